// Unpack: a cabinet, an ARJ archive or a set of ARJ volumes becomes a board
// of the data folder, which then opens. The names the archive would write
// are read first, and an archive that would write outside its folder, or
// more than a board archive may, is refused unopened. The archiver extracts
// into a private folder (held while the unpack lasts, so that one a killed
// station left is told apart and removed by the next unpack), where the
// older layouts are tidied; what is left there must be the one board folder
// of the archive's name, which then takes the place of the data folder's
// board of that name: the board data all the archive's, the technician's
// own files of the older board carried over. No other folder of the data
// folder is touched; when it holds that name in more than one letter case,
// the unpack is refused.
#include "station/shell/Form1.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Bars.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/folders/FolderTree.h"
#include "platform/system/files/Paths.h"
#include "platform/system/folders/HeldTempFolder.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/shell/ArchiveCheck.h"
#include "station/shell/BoardArchivers.h"
#include "station/shell/BoardFolderReplace.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"
#include "station/shell/UnpackedTree.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kUnpackTempPrefix[] = "wq-unpack-";
constexpr char kCabinet[] = ".CAB";
constexpr char kOldLayout[] = "MERVEL";
constexpr char kOldBoards[] = "MERVEL/PCB";
constexpr char kOldProgramFolder[] = "CN_PRO";
constexpr char kOldProgramSubFolder[] = "CN_PRO/QRNX";

// An open board of the folder that the unpacked board replaces goes first,
// through its own close: its changed data saved as the user answers, its
// notes and layer list written. A close that is cancelled or whose save
// fails keeps the board open and ends the unpack. The window is freed once
// the command is done (it may be the one whose menu ran it), so it is no
// longer the board window from here on.
bool CloseBoardOf(TForm1& form, const std::string& folder) {
    if (form.ChildCount <= 0 || !Form2) return true;
    std::error_code error;
    if (!fs::equivalent(Platform::NativePath(Form2->BoardFolder), folder, error)) return true;
    TForm2* board = Form2;
    board->Close();
    if (!board->Destroying()) return false;
    Form2 = nullptr;
    form.ChildCount = 0;
    return true;
}

// The folders of the data folder, one to a line, as the system writes paths.
AnsiString BoardFolderList(const std::string& data, const std::vector<std::string>& names) {
    AnsiString list;
    for (const std::string& name : names) {
        if (!list.IsEmpty()) list += "\n";
        list += Platform::WindowsPath(data + "/" + name);
    }
    return list;
}

}  // namespace

void TForm1::UnpackBoard() {
    OpenDialog1->Title = UnPack1->Caption.get();
    OpenDialog1->FileName = "";
    if (!OpenDialog1->Execute()) return;
    const AnsiString archive = OpenDialog1->FileName.UpperCase();
    // The ARJ archiver opens the volumes after the first by names it derives
    // from the name it is given: it gets the chosen file's name on disk.
    const AnsiString arjArchive = Platform::WindowsPath(Platform::NativePath(OpenDialog1->FileName));
    OpenDialog1->InitialDir = ExtractFilePath(archive);
    AnsiString ext = ExtractFileExt(archive).UpperCase();
    AnsiString name = ExtractFileName(archive);
    name = name.SubString(1, name.Length() - ext.Length());

    if (ext == kCabinet || ext == kArjExtension || ext == kArjVolumeOne) {
        // The dialog takes a typed name: one that is not there extracts nothing.
        if (!FileExists(archive)) return ShowFileErrorBox(Handle, archive);
        std::uint64_t room = kMostArchiveBytes;
        const bool inside = ext == kCabinet ? ArchiveCheck::CabinetStaysInside(archive, room)
                                            : ArchiveCheck::ArjSetStaysInside(arjArchive, room);
        if (!inside) return ShowFileErrorBox(Handle, MessageRow::FormatError, archive);
        Platform::RemoveLeftTempFolders(kUnpackTempPrefix);
        const Platform::HeldTempFolder work(kUnpackTempPrefix);
        if (work.Path().empty()) return ShowFileErrorBox(Handle, archive);
        const fs::path folder = work.Path();
        const AnsiString windowsFolder = Platform::WindowsPath(work.Path());

        // One archiver run in the private folder; false after its box.
        const auto extract = [&](const char* archiver, const std::vector<AnsiString>& args) {
            return RunArchiver(*this, archiver, args, windowsFolder, archive);
        };
        std::error_code error;
        if (ext == kArjVolumeOne && FileExists(ChangeFileExt(archive, kArjExtension))) ext = kArjExtension;
        if (ext == kCabinet) {
            if (!extract(kCabinetArchiver, {"-p", "x", archive})) return;
        } else {
            if (!extract(kArjArchiver, {"x", "-y", "-va", arjArchive, windowsFolder})) return;
            const std::string board = Platform::ToUtf8(name.str());
            if (ext == kArjVolumeOne) {
                // A self-extracting copy of the board is left out.
                const fs::path beside = folder / board / (board + ".EXE");
                const fs::path old = folder / kOldProgramSubFolder / (board + ".EXE");
                if (fs::exists(beside)) {
                    fs::remove(beside, error);
                } else if (fs::exists(old)) {
                    fs::remove(old, error);
                    fs::remove(folder / kOldProgramSubFolder, error);   // only when empty
                    fs::remove(folder / kOldProgramFolder, error);
                }
            } else {
                const fs::path carried = folder / (board + kCabinet);
                if (fs::exists(carried)) {
                    // The archive carried a cabinet: it is opened in turn,
                    // within what the archive left of the room.
                    const AnsiString cabinet = Platform::WindowsPath(carried.string());
                    if (!ArchiveCheck::CabinetStaysInside(cabinet, room))
                        return ShowFileErrorBox(Handle, MessageRow::FormatError, archive);
                    if (!extract(kCabinetArchiver, {"-p", "x", cabinet})) return;
                    fs::remove(carried, error);
                } else if (fs::is_directory(folder / kOldBoards)) {
                    // The older layout keeps the board in MERVEL\PCB: it moves up.
                    for (const fs::directory_entry& entry : fs::directory_iterator(folder / kOldBoards, error)) {
                        const fs::path target = folder / entry.path().filename();
                        fs::rename(entry.path(), target, error);
                        if (error || !fs::is_directory(target))
                            return ShowFileErrorBox(Handle, MessageRow::FormatError, archive);
                        name = Platform::WindowsPath(entry.path().filename().string());
                        break;
                    }
                }
                Platform::DeleteNativeFolderTree((folder / kOldLayout).string());
            }
        }
        // What the archiver left is the board of the name and nothing else, or
        // nothing of it goes into the data folder.
        std::string board;
        switch (JudgeUnpackedTree(folder, name, board)) {
        case UnpackedTree::Board: break;
        case UnpackedTree::NoBoard: return ShowFileErrorBox(Handle, archive);
        case UnpackedTree::Refused: return ShowFileErrorBox(Handle, MessageRow::FormatError, archive);
        }
        // A board that an unpack stopped half-way had set aside is back
        // first, to be replaced as the board it is.
        const std::string data = Platform::NativePath(DataFolder);
        TidyStagingFolders(data);
        // The unpack acts on one folder of the data folder: the board of the
        // name as it is on disk. Two of that name in different letter cases
        // are two boards, and which one the archive's replaces is not for
        // the station to guess: refused before anything is written.
        const std::vector<std::string> olds = Platform::NamesInAnyCase(data, fs::path(board).filename().string());
        if (olds.size() > 1) return ShowFileErrorBox(Handle, BoardFolderList(data, olds));
        const std::string old = olds.empty() ? std::string() : olds.front();
        fs::create_directories(data, error);
        // An open board of that folder is closed first, so that its notes and
        // layer list are written before its own files are carried over.
        if (!old.empty() && !CloseBoardOf(*this, data + "/" + old)) return;
        std::string failed;
        if (!ReplaceBoardFolder(board, data, old, failed))
            return ShowFileErrorBox(Handle, Platform::WindowsPath(failed));
    }
    BoardPath = (DataFolder + "\\" + name).UpperCase();
    OpenBoard();
}
