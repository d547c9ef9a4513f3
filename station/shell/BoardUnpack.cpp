// Unpack: a cabinet, an ARJ archive or a set of ARJ volumes becomes a board
// of the data folder, which then opens. The names the archive would write
// are read first, and an archive that would write outside its folder is
// refused unopened; the archiver extracts into a private folder, where the
// older layouts are tidied, and only what is left there moves into the data
// folder, so the data folder's own folders are never touched by an archive.
#include "station/shell/Form1.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Bars.h"
#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/system/PrivateTempFile.h"
#include "platform/system/SysFiles.h"
#include "station/shell/ArchiveCheck.h"
#include "station/shell/BoardArchivers.h"
#include "station/shell/FileErrorBox.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFormatErrorRow = 11;  // "File Version or Format Error."
constexpr char kTempPrefix[] = "wq-unpack-";
constexpr char kCabinet[] = ".CAB";
constexpr char kArj[] = ".ARJ";
constexpr char kFirstVolume[] = ".A01";
constexpr char kOldLayout[] = "MERVEL";
constexpr char kOldBoards[] = "MERVEL/PCB";
constexpr char kOldProgramFolder[] = "CN_PRO";
constexpr char kOldProgramSubFolder[] = "CN_PRO/QRNX";

// Links, devices and pipes are not board files: any of them refuses the
// extraction. Links are seen, never followed.
bool OnlyFilesAndFolders(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (error || (!fs::is_regular_file(status) && !fs::is_directory(status))) return false;
    }
    return !error;
}

// True when the folder holds a folder of that name, in any case, as the
// data folder's names are found.
bool HoldsFolderNamed(const fs::path& folder, const AnsiString& name) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory(error) &&
            Platform::WindowsPath(entry.path().filename().string()).UpperCase() == name.UpperCase())
            return true;
    return false;
}

// Moves an entry into `target`: renamed, or copied and removed across file
// systems; a folder merges into a folder of its name.
bool MoveInto(const fs::path& entry, const fs::path& target) {
    std::error_code error;
    if (fs::is_directory(entry) && fs::is_directory(target)) {
        for (const fs::directory_entry& inner : fs::directory_iterator(entry, error))
            if (!MoveInto(inner.path(), target / inner.path().filename())) return false;
        return !error;
    }
    fs::rename(entry, target, error);
    if (!error) return true;
    fs::copy(entry, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error && fs::remove_all(entry, error) != static_cast<std::uintmax_t>(-1) && !error;
}

}  // namespace

void TForm1::UnpackBoard() {
    OpenDialog1->Title = UnPack1->Caption.get();
    OpenDialog1->FileName = "";
    if (!OpenDialog1->Execute()) return;
    const AnsiString archive = OpenDialog1->FileName.UpperCase();
    OpenDialog1->InitialDir = ExtractFilePath(archive);
    AnsiString ext = ExtractFileExt(archive).UpperCase();
    AnsiString name = ExtractFileName(archive);
    name = name.SubString(1, name.Length() - ext.Length());

    if (ext == kCabinet || ext == kArj || ext == kFirstVolume) {
        const bool inside =
            ext == kCabinet ? ArchiveCheck::CabinetStaysInside(archive) : ArchiveCheck::ArjSetStaysInside(archive);
        if (!inside) return ShowFileErrorBox(Handle, kFormatErrorRow, archive);
        const Platform::PrivateTempFolder work(kTempPrefix);
        if (work.Path().empty()) return ShowFileErrorBox(Handle, archive);
        const fs::path folder = work.Path();
        const AnsiString windowsFolder = Platform::WindowsPath(work.Path());

        // One archiver run in the private folder; false after its box.
        const auto extract = [&](const char* archiver, const std::vector<AnsiString>& args) {
            return RunArchiver(*this, archiver, args, windowsFolder, archive);
        };
        std::error_code error;
        bool movedUp = false;
        if (ext == kFirstVolume && FileExists(ChangeFileExt(archive, kArj))) ext = kArj;
        if (ext == kCabinet) {
            if (!extract(kCabinetArchiver, {"-p", "x", archive})) return;
        } else {
            if (!extract(kArjArchiver, {"x", "-y", "-va", archive, windowsFolder})) return;
            const std::string board = Platform::ToUtf8(name.str());
            if (ext == kFirstVolume) {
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
                    // The archive carried a cabinet: it is opened in turn.
                    const AnsiString cabinet = Platform::WindowsPath(carried.string());
                    if (!ArchiveCheck::CabinetStaysInside(cabinet))
                        return ShowFileErrorBox(Handle, kFormatErrorRow, archive);
                    if (!extract(kCabinetArchiver, {"-p", "x", cabinet})) return;
                    fs::remove(carried, error);
                } else if (fs::is_directory(folder / kOldBoards)) {
                    // The older layout keeps the board in MERVEL\PCB: it moves up.
                    for (const fs::directory_entry& entry : fs::directory_iterator(folder / kOldBoards, error)) {
                        const fs::path target = folder / entry.path().filename();
                        fs::remove_all(target, error);
                        fs::rename(entry.path(), target, error);
                        // Only a board that did move up may replace the user's board of its name.
                        if (error || !fs::is_directory(target))
                            return ShowFileErrorBox(Handle, kFormatErrorRow, archive);
                        name = Platform::WindowsPath(entry.path().filename().string());
                        movedUp = true;
                        break;
                    }
                }
                fs::remove_all(folder / kOldLayout, error);
            }
        }
        if (!OnlyFilesAndFolders(folder)) return ShowFileErrorBox(Handle, kFormatErrorRow, archive);
        // An archiver that said it succeeded but left no board of the name
        // has no result: nothing of it goes into the data folder.
        if (!HoldsFolderNamed(folder, name)) return ShowFileErrorBox(Handle, archive);
        const fs::path data = Platform::NativePath(DataFolder);
        fs::create_directories(data, error);
        // A board moved up from the older layout replaces the board of its name.
        if (movedUp) DeleteFolder(DataFolder + "\\" + name);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
            if (!MoveInto(entry.path(), data / entry.path().filename())) return ShowFileErrorBox(Handle, DataFolder);
    }
    BoardPath = (DataFolder + "\\" + name).UpperCase();
    OpenBoard();
}
