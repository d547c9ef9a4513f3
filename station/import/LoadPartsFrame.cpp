// Load Parts Frame: a Fabmaster PINS.ASC, with the NETS.ASC beside it, gives
// the board its pins and part frames in one pass: all of them go to the
// frame point file and layers, the pins alone to the parts point file.
#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/text/Blanks.h"
#include "platform/system/text/Format.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/FieldCopy.h"
#include "station/document/Form2.h"
#include "station/import/PartsFrames.h"
#include "station/import/PinsNetsFiles.h"
#include "station/common/MainWindow.h"

#include <new>
#include <string>
#include <vector>

namespace {

using BoardRecords::PartsFileName;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;
using BoardRecords::ShapeRound;

constexpr char kPinsFile[] = "PINS.ASC";
constexpr char kNetsFile[] = "NETS.ASC";
constexpr char kTextPrefix[] = "wqzqrnx-partsframe-";
constexpr int kFileOpenFailureRow = 565;   // "File Open Failure"
constexpr int kOpenFileRow = 687;          // "Open File"
// Stands in for an empty name, which would otherwise leave its padded column in the text all
// blank.
constexpr char kNoName[] = "-";

// A name as the point text carries it: trimmed, "-" when nothing is left.
std::string TextName(std::string_view name) {
    while (!name.empty() && Platform::IsBlankControlOrDelete(name.front())) name.remove_prefix(1);
    while (!name.empty() && Platform::IsBlankControlOrDelete(name.back())) name.remove_suffix(1);
    return name.empty() ? std::string(kNoName) : std::string(name);
}

// Everything but these three fields is zero, the box included. DataOffset equals the header's own
// size, so the records are expected directly behind it.
POINT_FILE_HEADER BareHeader(int count) {
    POINT_FILE_HEADER header{};
    header.Version = PointFileVersion;
    header.DataOffset = static_cast<std::int32_t>(sizeof header);
    header.Count = count;
    return header;
}

}  // namespace

// Works in two stages: the round records become lines of a temporary text, which
// ConvertTextToWorkingFile then turns into the parts point file. Returns the number of pins
// written; 0 stands for any failure as well as for a set without pins, so a caller can take a
// positive result as a new parts file.
int TForm2::WritePinsAsPartsText(int count, const POINT_DATA* records, const AnsiString& boardFolder) {
    if (count <= 0 || !records || !DirectoryExists(boardFolder)) return 0;
    Platform::PrivateTempFile text;
    if (!text.Create(kTextPrefix)) {
        // No file exists yet to be named, so the message shows the folder and the name prefix
        // instead.
        const AnsiString path = Platform::PrivateTempFile::Folder().c_str();
        Application->MessageBox((MessageText(kFileOpenFailureRow) + "\n\n" + path + "/" + kTextPrefix).c_str(),
                                MessageText(kOpenFileRow).c_str(), MB_ICONSTOP);
        return 0;
    }
    std::string lines;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& r = records[i];
        // The shape tells pins from frames: only round records are pins, and the others stay out
        // of the parts file.
        if (r.Shape != ShapeRound) continue;
        // The widths are minimums, so a longer value widens its column and is not cut. The blanks
        // between the formats still keep neighbouring columns apart.
        lines += Platform::Format("%7.1f %7.1f %7.1f %7.1f %5d %5d %16s %16s %2d\n", r.X, r.Y,
                                  static_cast<double>(r.PadHalfWidth), static_cast<double>(r.PadHalfHeight), r.Net,
                                  static_cast<int>(r.Side), TextName(FieldText(r.PartsId)),
                                  TextName(FieldText(r.Contents)), static_cast<int>(r.Shape))
                     .str();
        ++written;
    }
    if (!text.Write(lines)) {
        Application->MessageBox((MessageText(kFileOpenFailureRow) + "\n\n" + text.Path()).c_str(),
                                MessageText(kOpenFileRow).c_str(), MB_ICONSTOP);
        return 0;
    }
    // AnsiString counts from 1, so folder[Length()] is the last character. All trailing
    // backslashes go, and the join below then puts in exactly one.
    AnsiString folder = boardFolder;
    while (folder.Length() > 0 && folder[folder.Length()] == '\\') folder = folder.SubString(1, folder.Length() - 1);
    // The text must stay on disk until this call returns, as it is read by path; it is removed
    // afterwards whether or not the conversion worked.
    const int converted = ConvertTextToWorkingFile(text.Path(), folder + "\\" + PartsFileName, PointSets::Parts);
    text.Remove();
    // Only a result of exactly 1 counts as converted.
    return converted == 1 ? written : 0;
}

// The dialog belongs to the main window, so nothing happens without one or when the user cancels.
void TForm2::LoadPartsFrame() {
    TOpenDialog* dialog = TheMainWindow() ? TheMainWindow()->PartsFrameDialog() : nullptr;
    if (!dialog || !dialog->Execute()) return;
    const AnsiString setFolder = IncludeTrailingBackslash(ExtractFilePath(dialog->FileName));
    // Remembered before the import runs, so the next dialog starts in this folder even if the
    // import fails.
    dialog->InitialDir = setFolder;
    LoadPartsFrameSet(*this, setFolder);
}

// Reads both input files and settles the overwrite question before anything is written, so leaving
// early up to that point changes nothing on disk. After that the order is frame file, image
// layers, parts file.
void LoadPartsFrameSet(TForm2& board, const AnsiString& setFolder) {
    const AnsiString pinsPath = IncludeTrailingBackslash(setFolder) + kPinsFile;
    const AnsiString netsPath = IncludeTrailingBackslash(setFolder) + kNetsFile;
    // Both files are required; if either is missing the command ends without a message.
    if (!FileExists(pinsPath) || !FileExists(netsPath)) return;

    std::string netsText;
    PinsNets::NetTable nets;
    // The nets come first because ReadPinsAndFrames needs the finished table.
    if (!Platform::ReadWholeFile(netsPath, netsText) || PinsNets::ReadNetTable(netsText, nets) != PinsNets::NetsRead::Read)
        return;
    std::string pinsText;
    if (!Platform::ReadWholeFile(pinsPath, pinsText)) return;
    const AnsiString framePath = PartsFramePath(board);
    if (framePath.IsEmpty()) return;
    if (FileExists(framePath) && !ConfirmPartsFrameOverwrite(framePath)) return;

    // Declared outside the block because it is set under the hourglass and needed after the cursor
    // object is gone.
    bool noLayerFailed = false;
    {
        const HourGlass cursor;
        std::vector<POINT_DATA> records;
        // Only building the records is guarded; running out of memory here is reported before any
        // output has been touched.
        try {
            records = PinsNets::ReadPinsAndFrames(pinsText, nets);
        } catch (const std::bad_alloc&) {
            ShowFrameMemoryError();
            return;
        }
        if (records.empty()) return;
        POINT_FILE_HEADER header = BareHeader(static_cast<int>(records.size()));
        // The frame file is the base of the rest: if it cannot be saved, neither the layers nor
        // the parts file are attempted.
        if (!board.SavePointFile(header, header.Count, records.data(), PointSets::PartFrames, framePath)) return;
        // A failed layer does not stop the import; the pins are still written, and the result only
        // decides whether the layers are shown at the end.
        noLayerFailed = WritePartsFrameImage(&board, header, records.data(), board.BoardFolder);
        // The parts are reloaded only when at least one pin reached the new file; otherwise the
        // window keeps the points it has.
        if (board.WritePinsAsPartsText(static_cast<int>(records.size()), records.data(), board.BoardFolder) > 0)
            board.ReloadPointData(PointSets::Parts);
    }
    // The layer selection may open: it is no longer busy. Layers that failed
    // were named already; the board keeps what it shows.
    if (noLayerFailed) board.ShowPartsFrameLayers();
}
