// "KeyInNoteReport.txt" in the board folder: the notes counted per check
// state, repairs and scraps, open and short apart, then the notes listed.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/types/Clock.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/FileErrorBox.h"
#include "station/common/KeyInItemLists.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInNoteGrid.h"
#include "station/shell/Form1.h"

#include <ctime>
#include <string>
#include <vector>

using KeyInNoteGrid::CheckStateColumn;
using KeyInNoteGrid::DispositionColumn;
using KeyInNoteGrid::IsUsed;
using KeyInNoteGrid::KindColumn;
using KeyInNoteGrid::LastNoteColumn;
using KeyInNoteGrid::QueryColumn;

namespace {

constexpr const char* kReportFileName = "KeyInNoteReport.txt";
constexpr std::size_t kMostStatesPerKind = 256;
constexpr int kLabelWidth = 20;

constexpr int kRowCreateReport = 1195;
constexpr int kRowSaveReportTo = 1196;

// Titles of the note list; each cell is padded to its title's length.
constexpr const char* kColumnTitles[] = {"No", "KeyInData", "Open/Short", "Repair/Scrap", "Check Data"};

// One line of a kind's block: a check state with its repaired and scrapped notes.
struct StateCount {
    AnsiString state;
    int repair = 0;
    int scrap = 0;
};

// Blanks appended up to width; a longer text stays whole.
std::string PadTo(const std::string& text, int width) {
    std::string padded = text;
    // The test also guards the subtraction, which is unsigned and would wrap to a huge count for a
    // longer text.
    if (static_cast<int>(padded.size()) < width) padded.append(width - padded.size(), ' ');
    return padded;
}

// Gives the states of the item list zero counts in list order, leaving out blank lines. A state
// listed twice does no harm to the sums: Count uses the first match, and the second stays at zero
// and is not printed.
std::vector<StateCount> ListedStates(const std::vector<AnsiString>& lines) {
    std::vector<StateCount> states;
    for (std::size_t i = 0; i < lines.size() && states.size() < kMostStatesPerKind; ++i) {
        const AnsiString state = lines[i].Trim();
        if (!state.IsEmpty()) states.push_back({state});
    }
    return states;
}

// A state that is not in the item list is added at the end, so that its notes still reach the
// totals.
void Count(std::vector<StateCount>& states, const AnsiString& state, bool repair) {
    StateCount* found = nullptr;
    for (auto& s : states)
        if (s.state == state) {
            found = &s;
            break;
        }
    if (!found) {
        // Once a kind has 256 states, a note with a further one is left out of the counts and
        // totals, though it still appears in the note list.
        if (states.size() >= kMostStatesPerKind) return;
        states.push_back({state});
        // Taken after push_back, which may move the elements and make earlier pointers invalid.
        found = &states.back();
    }
    ++(repair ? found->repair : found->scrap);
}

// Each number follows a tab: 2 repaired and 1 scrapped give 2, 1 and 3.
std::string CountsText(int repair, int scrap) {
    return "\t" + std::to_string(repair) + "\t" + std::to_string(scrap) + "\t" + std::to_string(repair + scrap);
}

// One kind's block; its totals are added to the sums.
void WriteKind(std::string& out, const char* title, const std::vector<StateCount>& states, int& repairSum,
               int& scrapSum) {
    out += PadTo(title, kLabelWidth) + "\tREPAIR\tSCRAP\tTOTAL\r\n";
    // The block needs its own total line, while the caller's sums run on over both kinds.
    int repair = 0, scrap = 0;
    for (const auto& s : states) {
        // Listed states without a note are not printed.
        if (s.repair == 0 && s.scrap == 0) continue;
        out += PadTo("  " + s.state.str(), kLabelWidth) + CountsText(s.repair, s.scrap) + "\r\n";
        repair += s.repair;
        scrap += s.scrap;
    }
    out += PadTo("  ( TOTAL )", kLabelWidth) + CountsText(repair, scrap) + "\r\n";
    repairSum += repair;
    scrapSum += scrap;
}

std::string DateText(std::time_t seconds) {
    std::tm local {};
    localtime_r(&seconds, &local);
    // The format needs 19 characters and the closing zero for a four-digit year.
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace

void TForm1::CreateKeyInNoteReport(int tell) { WriteKeyInNoteReport(ActiveBoardWindow(), tell); }

// Writes the report from the grid as it stands, not from the notes file. A nonzero tell names the
// path in a message box after success; a failure is shown either way. SaveChangedKeyInNotes passes
// 0 to stay quiet when all goes well.
void TForm1::WriteKeyInNoteReport(TForm2* board, int tell) {
    if (!board) return;
    const KeyInItemLists items = ReadKeyInItemLists();
    std::vector<StateCount> open = ListedStates(items.open);
    std::vector<StateCount> shorts = ListedStates(items.shorts);
    // Both sides are put in upper case, so the case of the grid's text doesn't matter. A kind
    // other than this word counts as short, and a disposition other than the repair word as scrap.
    const AnsiString openText = MessageText(MessageRow::NoteOpen).UpperCase();
    const AnsiString repairText = MessageText(MessageRow::NoteRepair).UpperCase();
    TStringGrid* grid = KeyinNoteStringGrid;
    for (int row = 1; IsUsed(grid, row); ++row) {
        const bool isOpen = grid->Cells[KindColumn][row].UpperCase() == openText;
        const bool isRepair = grid->Cells[DispositionColumn][row].UpperCase() == repairText;
        Count(isOpen ? open : shorts, grid->Cells[CheckStateColumn][row], isRepair);
    }

    std::string out = "REPORT DATE: " + DateText(Platform::WallTime()) + "\r\n";
    out += "BOARD NAME:  " + board->BoardFolder.str() + "\r\n\r\n";
    int repairSum = 0, scrapSum = 0;
    WriteKind(out, "== OPEN ITEM == ", open, repairSum, scrapSum);
    out += "\r\n";
    WriteKind(out, "== SHORT ITEM ==", shorts, repairSum, scrapSum);
    out += "\r\n";
    out += PadTo("  ( SUM TOTAL )", kLabelWidth) + CountsText(repairSum, scrapSum) + "\r\n\r\n\r\n";

    // Built along with the titles so that the columns line up: "KeyInData" gets nine equal signs.
    std::string rule;
    for (const char* title : kColumnTitles) {
        out += std::string(title) + "\t";
        rule += std::string(std::string(title).size(), '=') + "\t";
    }
    out += "\r\n" + rule + "\r\n";
    for (int row = 1; IsUsed(grid, row); ++row) {
        out += std::to_string(row) + "\t";
        // The grid column is also the index into kColumnTitles, so the titles must keep the grid's
        // order and have an entry for each column up to LastNoteColumn.
        for (int col = QueryColumn; col <= LastNoteColumn; ++col)
            out += PadTo(grid->Cells[col][row].Trim().str(), static_cast<int>(std::string(kColumnTitles[col]).size())) +
                   "\t";
        out += "\r\n";
    }
    out += rule + "\r\n";

    const AnsiString path = IncludeTrailingBackslash(board->BoardFolder) + kReportFileName;
    if (!Platform::WriteFileAtomically(path, out)) {
        ShowFileErrorBox(Handle, path);
        return;
    }
    if (!tell) return;
    const AnsiString text = MessageText(kRowSaveReportTo) + " :\n\n" + path + "      ";
    MessageBox(Handle, text.c_str(), MessageText(kRowCreateReport).c_str(), MB_OK);
}

void TForm1::CreateNoteReport1Click(TObject*) { CreateKeyInNoteReport(1); }
