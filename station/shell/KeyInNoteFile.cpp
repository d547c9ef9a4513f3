// The key-in notes of a board in "KeyInNoteData.dat" in the board folder,
// with six generations of backups: loaded with the board, saved when the
// board window closes with changed notes.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/types/Clock.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/FileErrorBox.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInNoteGrid.h"
#include "station/shell/Form1.h"

#include <string>

using KeyInNoteGrid::CheckStateColumn;
using KeyInNoteGrid::DispositionColumn;
using KeyInNoteGrid::GrowthRows;
using KeyInNoteGrid::GrowTo;
using KeyInNoteGrid::IsUsed;
using KeyInNoteGrid::KindColumn;
using KeyInNoteGrid::LastNoteColumn;
using KeyInNoteGrid::QueryColumn;

namespace {

constexpr const char* kNoteFileName = "KeyInNoteData.dat";
constexpr const char* kBackupStem = "KeyInNoteData.bak";
constexpr int kBackupGenerations = 6;
// Between removing a backup and copying over it.
constexpr std::uint32_t kBackupWaitMs = 10;
// The header, the empty line and the four box lines at least.
constexpr int kLeastNoteFileLines = 6;

// SaveKeyInNotes writes these texts and LoadKeyInNotes looks for the same ones, so changing one
// makes the matching lines of files already in board folders unreadable. The keys include the :=
// so that what is left after the key is the value alone.
constexpr const char* kHeaderLine = "*** Key In Note Data ***";
constexpr const char* kDataStartLine = "=== Data_Start ===";
constexpr const char* kDataEndLine = "=== Data_End ===";
constexpr const char* kOpenKey = "OpenCheckBox:=";
constexpr const char* kShortKey = "ShortCheckBox:=";
constexpr const char* kRepairKey = "RepairCheckBox:=";
constexpr const char* kScrapKey = "ScrapCheckBox:=";
constexpr const char* kOpenHintKey = "OpenHint:=";
constexpr const char* kShortHintKey = "ShortHint:=";
constexpr const char* kCheckStateKey = "CheckState:=";

// The number is joined straight to the stem, so generation 1 is KeyInNoteData.bak1 and the oldest
// KeyInNoteData.bak6.
AnsiString BackupPath(const AnsiString& folder, int generation) {
    return folder + kBackupStem + IntToStr(generation);
}

// The oldest generation drops out; the file itself becomes backup 1.
void RotateBackups(const AnsiString& folder) {
    const AnsiString file = folder + kNoteFileName;
    // On a board's first save there is nothing to keep, and the existing backups stay where they
    // are.
    if (!FileExists(file)) return;
    // Runs from the oldest down, 5 to 6, then 4 to 5, and last 1 to 2, so that each backup is
    // copied on before its own place is overwritten. Counting upwards would carry backup 1 into
    // every generation.
    for (int n = kBackupGenerations - 1; n >= 1; --n) {
        const AnsiString older = BackupPath(folder, n + 1);
        if (!FileExists(BackupPath(folder, n))) continue;
        if (FileExists(older)) DeleteFile(older);
        Sleep(kBackupWaitMs);
        CopyFile(BackupPath(folder, n), older, false);
    }
    const AnsiString newest = BackupPath(folder, 1);
    if (FileExists(newest)) DeleteFile(newest);
    Sleep(kBackupWaitMs);
    // A copy and not a move: the notes file stays in place until the new text replaces it.
    CopyFile(file, newest, false);
}

const char* BoolText(bool value) { return value ? "true" : "false"; }

bool StartsWith(const AnsiString& text, const char* key) { return text.str().starts_with(key); }

// The caller must have checked that the text starts with the key, since only the key's length is
// used here and substr throws when the text is shorter. "OpenCheckBox:=true" gives "true".
AnsiString RestAfter(const AnsiString& text, const char* key) {
    return AnsiString(text.str().substr(std::string(key).size())).Trim();
}

}  // namespace

// Builds the whole file in memory and writes it in one call. Having no board counts as success;
// false means that the write failed and the user has been shown the error box. The changed mark is
// left alone, as SaveChangedKeyInNotes clears it.
bool TForm1::SaveKeyInNotes(TForm2* board) {
    if (!board) return true;
    const AnsiString folder = IncludeTrailingBackslash(board->BoardFolder);
    // Has to come before the write, so that backup 1 receives the notes as they were before this
    // save.
    RotateBackups(folder);

    std::string text;
    const auto line = [&text](const AnsiString& s) { text += s.str() + "\r\n"; };
    line(kHeaderLine);
    line("");
    line(AnsiString(kOpenKey) + BoolText(OpenCheckBox->Checked));
    line(AnsiString(kShortKey) + BoolText(ShortCheckBox->Checked));
    line(AnsiString(kRepairKey) + BoolText(RepairCheckBox->Checked));
    line(AnsiString(kScrapKey) + BoolText(ScrapCheckBox->Checked));
    // The hints of the two kind boxes are data: SelectKeyInNote takes the check state of a new
    // note from them, so they are kept with the board.
    line(AnsiString(kOpenHintKey) + OpenCheckBox->Hint.get());
    line(AnsiString(kShortHintKey) + ShortCheckBox->Hint.get());
    line(AnsiString(kCheckStateKey) + CheckState->Text.get());
    line("");
    line(kDataStartLine);
    TStringGrid* grid = KeyinNoteStringGrid;
    // Notes are an unbroken run from row 1. The first row that IsUsed refuses ends the list, so a
    // note below a gap would not be written.
    for (int row = 1; IsUsed(grid, row); ++row)
        line(grid->Cells[QueryColumn][row] + "\t" + grid->Cells[KindColumn][row] + "\t" +
             grid->Cells[DispositionColumn][row] + "\t" + grid->Cells[CheckStateColumn][row]);
    line(kDataEndLine);

    const AnsiString path = folder + kNoteFileName;
    if (Platform::WriteFileAtomically(path, text)) return true;
    ShowFileErrorBox(Handle, path);
    return false;
}

// Reads the file in two passes over one index: settings up to the data start line, then one note
// per line. A missing, unreadable or foreign file leaves an empty grid without a message.
void TForm1::LoadKeyInNotes(TForm2* board) {
    if (!board) return;
    TStringGrid* grid = KeyinNoteStringGrid;
    // Cleared before the file is looked for, so that the notes of the previous board don't stay
    // when this one has none. It also lets a short line below leave its last cells unset.
    for (int row = 1; row < grid->RowCount; ++row)
        for (int col = QueryColumn; col <= LastNoteColumn; ++col) grid->Cells[col][row] = "";

    const AnsiString path = IncludeTrailingBackslash(board->BoardFolder) + kNoteFileName;
    TStringList lines;
    if (!FileExists(path)) return;
    try {
        lines.LoadFromFile(path);
    } catch (const Exception&) {
        return;
    }
    // The count is tested first because lines[0] needs at least one line.
    if (lines.Count < kLeastNoteFileLines || lines[0].Trim() != kHeaderLine) return;

    // Starts behind the header and is shared by both loops. The break below skips the loop's own
    // increment, so the start line is stepped over by hand.
    int index = 1;
    bool dataFound = false;
    for (; index < lines.Count; ++index) {
        const AnsiString text = lines[index].Trim();
        if (text.IsEmpty()) continue;
        if (text == kDataStartLine) {
            dataFound = true;
            ++index;
            break;
        }
        const struct { const char* key; TCheckBox* box; } boxes[] = {
            {kOpenKey, OpenCheckBox}, {kShortKey, ShortCheckBox},
            {kRepairKey, RepairCheckBox}, {kScrapKey, ScrapCheckBox},
        };
        bool taken = false;
        for (const auto& b : boxes) {
            // The line must be longer than the key: "OpenCheckBox:=" with no value leaves the box
            // as it is, while a value other than "true" unchecks it.
            if (text.Length() > static_cast<int>(std::string(b.key).size()) && StartsWith(text, b.key)) {
                // Through the pair's click handling: the later line of a pair wins.
                b.box->Checked = RestAfter(text, b.key) == "true";
                taken = true;
                break;
            }
        }
        if (taken) continue;
        // Unlike the boxes, these keys accept an empty value, which clears the text.
        if (StartsWith(text, kOpenHintKey)) OpenCheckBox->Hint = RestAfter(text, kOpenHintKey);
        else if (StartsWith(text, kShortHintKey)) ShortCheckBox->Hint = RestAfter(text, kShortHintKey);
        else if (StartsWith(text, kCheckStateKey)) SetCheckStateText(RestAfter(text, kCheckStateKey));
    }

    if (dataFound) {
        int row = 1;
        for (; index < lines.Count; ++index) {
            const AnsiString text = lines[index].Trim();
            if (text == kDataEndLine) break;
            if (text.IsEmpty()) continue;
            // Asks for GrowthRows rows beyond the current one, so that a long file doesn't resize
            // the grid for each note.
            if (row >= grid->RowCount) GrowTo(grid, row + GrowthRows);
            const std::string& s = text.str();
            std::size_t start = 0;
            // Cuts the line at its tabs. In "N5", tab, "Open", tab, "Repair", tab, "Burnt" the
            // tabs are at 2, 7 and 14, so the cells start at 0, 3, 8 and 15. The last cell has no
            // tab after it and takes the rest.
            for (int col = QueryColumn; col <= LastNoteColumn; ++col) {
                const std::size_t tab = s.find('\t', start);
                grid->Cells[col][row] = AnsiString(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
                if (tab == std::string::npos) break;
                start = tab + 1;
            }
            ++row;
        }
    }
    // With no note in the first row there is nothing to modify or delete.
    const bool notes = IsUsed(grid, 1);
    ModifyButton->Enabled = notes;
    DeleteButton->Enabled = notes;
}

// Works on the board window active at the time of the call. The result of the save is not passed
// on; a failed write has already been shown to the user.
void TForm1::LoadSaveKeyInNotes(bool save) {
    if (save) SaveKeyInNotes(ActiveBoardWindow());
    else LoadKeyInNotes(ActiveBoardWindow());
}

// The changed mark lives in the panel's Tag, so other code must not use that Tag for anything
// else.
void TForm1::SetKeyInNotesChanged(bool changed) { KeyinNotePanel->Tag = changed ? 1 : 0; }

bool TForm1::KeyInNotesChanged() const { return KeyinNotePanel->Tag > 0; }

// The report is written only after the notes are saved. When saving fails the mark stays set, so a
// later call tries again; a failed report doesn't change the result.
bool TForm1::SaveChangedKeyInNotes(TForm2* board) {
    if (!board || !KeyInNotesChanged()) return true;
    if (!SaveKeyInNotes(board)) return false;
    WriteKeyInNoteReport(board, 0);
    SetKeyInNotesChanged(false);
    return true;
}
