// The TRI board view command's frame: the checks before anything is written,
// the folder "TR518", the side markers, the date line, the five files in
// turn and the box that lists the files written.
#include "station/output/TriBoardView.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/types/Clock.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/common/MainWindowLists.h"
#include "station/output/UniversalWriters.h"

#include <new>
#include <string>
#include <utility>

namespace {

using BoardRecords::POINT_DATA;

constexpr int kFewestPoints = 2;
constexpr char kReportHead[] = "Output File\n";
constexpr const char* kFileNames[TriBoardViewFileCount] = {"FORMAT.ASC", "NAILS.ASC", "NETS.ASC", "PINS.ASC",
                                                           "PARTS.ASC"};
enum FileIndex { kFormat, kNails, kNets, kPins, kParts };

// Where ctime writes the day of the month, space-padded; the board view
// writes it as two digits.
constexpr std::size_t kDayTensAt = 8;

HWND ActiveWindowHandle() {
    TForm* active = Screen ? static_cast<TForm*>(Screen->ActiveForm) : nullptr;
    return active ? active->Handle.get() : nullptr;
}

// A drive root ("C:\") or a folder called "0" is taken for a board folder
// that was never set.
bool IsBoardFolder(const AnsiString& folder) {
    if (folder.Length() <= 1 || !DirectoryExists(folder)) return false;
    const AnsiString last = ExtractFileName(ExcludeTrailingBackslash(folder));
    return !last.IsEmpty() && last != "0";
}

// A checked row of the layer list as the markers compare it.
AnsiString Comparable(const AnsiString& row) { return row.Trim().UpperCase(); }

bool EndsWith(const AnsiString& text, const char* tail) {
    const int length = static_cast<int>(std::char_traits<char>::length(tail));
    const int at = text.Length() - length + 1;
    // A trail byte of a double-byte character is no letter of the tail.
    return at >= 1 && !text.IsTrailByte(at) && text.SubString(at, length) == tail;
}

// Side 0 is the top while the layer that decides lies in the upper half of
// the checked stack: a top layer there, or a bottom layer in the lower half,
// leaves the markers as they are.
bool Swapped(bool topLayer, int position, int half) { return topLayer ? position > half : position <= half; }

}  // namespace

const char* TriSideMarkers::Of(std::int16_t side) const { return side == 1 ? marker[1] : marker[0]; }

bool TriSideMarkersSwapped(const std::vector<AnsiString>& checkedRows) {
    const int half = (static_cast<int>(checkedRows.size()) + 1) / 2;
    int position = 0;
    for (const AnsiString& row : checkedRows) {
        ++position;
        const AnsiString text = Comparable(row);
        const bool top = text.Pos(" SIGTOP") > 0;
        if (top || text.Pos(" SIGBOT") > 0) return Swapped(top, position, half);
    }
    position = 0;
    for (const AnsiString& row : checkedRows) {
        ++position;
        const AnsiString text = Comparable(row);
        const bool top = EndsWith(text, "TOP");
        if (top || EndsWith(text, "BOT")) return Swapped(top, position, half);
    }
    return false;
}

TriSideMarkers ChooseTriSideMarkers() {
    TriSideMarkers markers;
    if (TriSideMarkersSwapped(CheckedLayerRows())) std::swap(markers.marker[0], markers.marker[1]);
    return markers;
}

AnsiString TriBoardViewFilePath(int index, const AnsiString& folder) {
    if (index < 0 || index >= TriBoardViewFileCount) return {};
    const AnsiString viewFolder = folder + "\\" + TriBoardViewFolder;
    // A folder that cannot be made shows when its files cannot be written.
    if (!DirectoryExists(viewFolder)) {
        if (TheMainWindow()) TheMainWindow()->MakeFolders(viewFolder);
        else ForceDirectories(viewFolder);
    }
    return viewFolder + "\\" + kFileNames[index];
}

std::string TriTimeStamp(std::time_t seconds) {
    std::string text = Platform::CTimeText(seconds);
    if (text.size() > kDayTensAt && text[kDayTensAt] == ' ') text[kDayTensAt] = '0';
    return text;
}

TriPartsTable ReserveTriPartsTable(int partPins) {
    TriPartsTable table;
    try {
        table.parts.reserve(static_cast<std::size_t>(partPins > 0 ? partPins : 0));
        table.reserved = true;
    } catch (const std::bad_alloc&) {
        table.reserved = false;
    }
    return table;
}

TriFileOutcome WriteTriText(const AnsiString& path, const std::string& text) {
    return Platform::WriteFileAtomically(path, UniversalTest::TextModeBytes(text)) ? TriFileOutcome::Written
                                                                                      : TriFileOutcome::Failed;
}

int WriteTriBoardView(const AnsiString& boardFolder, int partsCount, const POINT_DATA* partsPoints, int apsCount,
                      const POINT_DATA* apsPoints) {
    if (!partsPoints || !apsPoints || partsCount < kFewestPoints || apsCount < kFewestPoints) return 0;
    if (!IsBoardFolder(boardFolder)) return 0;
    const AnsiString folder = ExcludeTrailingBackslash(boardFolder);

    AnsiString report = kReportHead;
    int written = 0;
    {
        const HourGlass hourGlass;
        TriPartsTable table = ReserveTriPartsTable(partsCount);
        const TriSideMarkers markers = ChooseTriSideMarkers();
        const std::string stamp = TriTimeStamp(Platform::WallTime());
        for (int index = kFormat; index <= kParts; ++index) {
            const AnsiString path = TriBoardViewFilePath(index, folder);
            TriFileOutcome outcome = TriFileOutcome::Failed;
            switch (index) {
            case kFormat: outcome = WriteTriFormatFile(path, partsCount, partsPoints, stamp); break;
            case kNails: outcome = WriteTriNailsFile(path, apsCount, apsPoints, markers, stamp); break;
            case kNets: outcome = WriteTriNetsFile(path, partsCount, partsPoints, stamp); break;
            case kPins: outcome = WriteTriPinsFile(path, partsCount, partsPoints, markers, stamp, table); break;
            case kParts: outcome = WriteTriPartsFile(path, table, markers, stamp); break;
            }
            if (outcome == TriFileOutcome::Failed) ShowFileErrorBox(ActiveWindowHandle(), path);
            if (outcome != TriFileOutcome::Written) continue;
            report += path + "\n";
            ++written;
        }
    }
    MessageBox(ActiveWindowHandle(), report.c_str(), TriBoardViewCaption, MB_OK);
    return written;
}
