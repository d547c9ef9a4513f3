// The ZPC931 INI editor's handlers: the file loaded into the grid when shown,
// sorted by part name, saved whole, and a question on the way out when the
// grid differs from what was last loaded or saved.
#include "station/output/EditZpc931iniForm.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/output/Zpc931IniText.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

#include <utility>

namespace {

constexpr char kFourBlanks[] = "    ";
constexpr char kSavedText[] = "Data Already Save To \n\n";
constexpr char kSavedCaption[] = " Data Save To File ";
// An empty part name sorts after every name.
const AnsiString kEmptyNameKey(std::string(4, '\xFF'));

// The key serves comparison only; the cell keeps its blanks. A name of blanks alone counts as
// empty.
AnsiString SortKey(const AnsiString& partName) {
    const AnsiString trimmed = partName.Trim();
    return trimmed.IsEmpty() ? kEmptyNameKey : trimmed;
}

}  // namespace

// The grid is set up before loading because LoadFile writes into its rows and grows it only where
// the file needs more.
void TEditZpc931iniForm::FormShow(TObject*) {
    SetUpGrid();
    ForceDirectories(Zpc931Ini::kFolder);
    if (FileExists(Zpc931Ini::kPath)) LoadFile();
}

void TEditZpc931iniForm::LoadFile() {
    TStringList lines;
    try {
        lines.LoadFromFile(Zpc931Ini::kPath);
    } catch (const EFOpenError&) {
        // Left empty, as without a file; the user knows why.
        ShowFileErrorBox(Handle, Zpc931Ini::kPath);
        return;
    }
    const Zpc931Ini::Contents contents = Zpc931Ini::Read(lines);
    // Row 0 holds the titles and column 0 the row numbers, so parts start at row 1 and field 0
    // lands in column 1.
    int row = 1;
    for (const Zpc931Ini::PartRow& part : contents.parts) {
        // The grid only grows: with 129 rows, the 129th part arrives at row 129 and raises the
        // count to 130.
        if (row >= StringGrid1->RowCount) StringGrid1->RowCount = row + 1;
        for (int field = 0; field < Zpc931Ini::kFieldCount; ++field) StringGrid1->Cells[field + 1][row] = part[field];
        ++row;
    }
    if (contents.use) UseZpc931iniFileCkBox->Checked = true;
    // The copy is taken once all cells are in. The flag is cleared last, because ticking the box
    // above can run its click handler, which sets it.
    TakeCopy();
    SetChanged(false);
}

// A selection sort on the part name. The names B, empty, A become A, empty, B after the first swap
// and A, B, empty after the second. Rows with equal names may change their order, since a swap can
// carry one past the other.
void TEditZpc931iniForm::SortBtnClick(TObject*) {
    const int rowCount = StringGrid1->RowCount;
    for (int row = 1; row < rowCount - 1; ++row) {
        int smallest = row;
        AnsiString smallestKey = SortKey(StringGrid1->Cells[1][row]);
        for (int other = row + 1; other < rowCount; ++other) {
            AnsiString key = SortKey(StringGrid1->Cells[1][other]);
            // Byte order (bytes compare unsigned); only a strictly smaller key wins.
            if (key < smallestKey) {
                smallest = other;
                smallestKey = std::move(key);
            }
        }
        // A row already in place is not swapped, so sorting a sorted grid leaves the changed flag
        // alone.
        if (smallest == row) continue;
        // Whole parts move together, while column 0 is left out so that the row numbers stay in
        // sequence.
        for (int col = 1; col <= Zpc931Ini::kFieldCount; ++col) {
            const AnsiString held = StringGrid1->Cells[col][row];
            StringGrid1->Cells[col][row] = StringGrid1->Cells[col][smallest];
            StringGrid1->Cells[col][smallest] = held;
        }
        SetChanged(true);
    }
    StringGrid1->Invalidate();
}

void TEditZpc931iniForm::SaveBtnClick(TObject*) { SaveFile(); }

// Collects every row below the titles, blank ones included, and leaves it to Zpc931Ini::Lines to
// turn them into file lines.
bool TEditZpc931iniForm::SaveFile() {
    std::vector<Zpc931Ini::PartRow> rows;
    const int rowCount = StringGrid1->RowCount;
    for (int row = 1; row < rowCount; ++row) {
        Zpc931Ini::PartRow& part = rows.emplace_back();
        for (int field = 0; field < Zpc931Ini::kFieldCount; ++field) part[field] = StringGrid1->Cells[field + 1][row];
    }
    Platform::TextWriter file;
    // The folder comes first, as Begin needs a place to write; if it cannot be made, Begin is not
    // called.
    bool written = ForceDirectories(Zpc931Ini::kFolder) && file.Begin(Zpc931Ini::kPath);
    if (written) {
        for (const std::string& line : Zpc931Ini::Lines(UseZpc931iniFileCkBox->Checked, rows)) file.WriteLine(line);
        // Only Commit's result decides success, so the message, the new copy and the cleared flag
        // all wait for it.
        written = file.Commit();
    }
    if (!written) {
        // The old file stays, and so do the changes and their flag.
        ShowFileErrorBox(Handle, Zpc931Ini::kPath);
        return false;
    }
    const AnsiString text = AnsiString(kSavedText) + Zpc931Ini::kPath + kFourBlanks;
    MessageBox(Handle, text.c_str(), kSavedCaption, MB_OK | MB_ICONINFORMATION);
    TakeCopy();
    SetChanged(false);
    return true;
}

// The check box is not part of the cell copy, so DiffersFromCopy cannot notice it and the click
// has to set the flag.
void TEditZpc931iniForm::UseZpc931iniFileCkBoxClick(TObject*) { SetChanged(true); }

void TEditZpc931iniForm::ExitBtnClick(TObject*) { Close(); }

void TEditZpc931iniForm::FormCloseQuery(TObject*, bool& CanClose) {
    // Typing in a cell sets no flag; such edits are found here by comparison. A cell changed and
    // then typed back compares equal and raises no question.
    if (!Changed() && DiffersFromCopy()) SetChanged(true);
    if (!Changed()) return;
    const AnsiString text =
        AnsiString(Zpc931Ini::kPath) + kFourBlanks + "\n\n" + MessageText(MessageRow::SaveChangedFile) + kFourBlanks;
    const int answer = MessageBox(Handle, text.c_str(), MessageText(MessageRow::MessageCaption).c_str(),
                                  MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    // Answering No leaves CanClose as it came, and the changes are dropped with the dialog.
    if (answer == IDCANCEL) CanClose = false;
    // A save that failed keeps the dialog, and with it the changes, open.
    else if (answer == IDYES && !SaveFile()) CanClose = false;
}

void TEditZpc931iniForm::FormClose(TObject*, TCloseAction&) {
    SavedCells.clear();
    SavedCells.shrink_to_fit();
    // The counts must go to zero with the cells, since DiffersFromCopy trusts them when it indexes
    // the copy.
    SavedColCount = 0;
    SavedRowCount = 0;
}

bool TEditZpc931iniForm::Changed() const { return SaveBtn->Tag != 0; }

void TEditZpc931iniForm::SetChanged(bool changed) { SaveBtn->Tag = changed ? 1 : 0; }

void TEditZpc931iniForm::TakeCopy() {
    SavedColCount = StringGrid1->ColCount;
    SavedRowCount = StringGrid1->RowCount;
    // The copy is indexed column first, like Cells, and includes the title row and number column
    // so that the indices match the grid's.
    SavedCells.assign(static_cast<std::size_t>(SavedColCount), {});
    for (int col = 0; col < SavedColCount; ++col) {
        std::vector<AnsiString>& column = SavedCells[static_cast<std::size_t>(col)];
        column.reserve(static_cast<std::size_t>(SavedRowCount));
        for (int row = 0; row < SavedRowCount; ++row) column.push_back(StringGrid1->Cells[col][row]);
    }
}

bool TEditZpc931iniForm::DiffersFromCopy() {
    // Equal counts are what keep the indexing below within the copy, so this test has to come
    // first.
    if (StringGrid1->ColCount != SavedColCount || StringGrid1->RowCount != SavedRowCount) return true;
    // Starting at 1 skips the row numbers and titles, which are not the user's data.
    for (int col = 1; col < SavedColCount; ++col)
        for (int row = 1; row < SavedRowCount; ++row)
            if (StringGrid1->Cells[col][row] != SavedCells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)])
                return true;
    return false;
}
