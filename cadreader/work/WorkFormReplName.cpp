// Renaming a family of parts in the work grid through the part-name dialog:
// every part whose leading name is the old one gets the new one in its
// place, the rest of its name kept (R to RES turns R12 into RES12, and leaves
// RA5 and CR3). The dialog stays open beside the window, above it, while the
// grid stays usable.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/LeadingName.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/text/SysText.h"

using QzRdCad::DataModified;
using QzRdCad::GridColumnOr;
namespace GridTitle = QzRdCad::GridTitle;
using QzRdCad::LeadingName;
using QzRdCad::MessageText;

namespace {

constexpr int kChangePartsNameRow = 677;   // "Change Parts name"
constexpr int kNameNotLettersRow = 678;    // "Part name Is A~Z English"
constexpr int kChangeCountRow = 708;       // "Total Change Count: "
constexpr int kNoPartFoundRow = 709;       // "Not found Part data  "
constexpr int kDefaultNameColumn = 1;

}  // namespace

void TfrmWork::pop1ReplPartClick(TObject*) {
    if (!frmReplName) return;
    // The layer never rescales a form: the dialog keeps its design pixels.
    frmReplName->FormStyle = fsStayOnTop;
    frmReplName->Show();
}

void TfrmWork::btnReplPartClick(TObject* sender) { pop1ReplPartClick(sender); }

void TfrmWork::btnCancClick(TObject*) {
    if (frmReplName) frmReplName->Hide();
    if (CanFocus()) SetFocus();
}

void TfrmWork::ReportFromReplNameDialog(const AnsiString& text, unsigned icon) {
    frmReplName->Hide();
    Application->MessageBox(text.c_str(), MessageText(kChangePartsNameRow).c_str(), MB_OK | icon);
    frmReplName->Show();
    if (CanFocus()) SetFocus();
}

void TfrmWork::btnReplClick(TObject*) {
    if (!frmReplName) return;
    const bool keepCase = chkUpperCase->Checked;
    AnsiString oldName = LeadingName(edtOldName->Text.get().Trim());
    AnsiString newName = LeadingName(edtNewName->Text.get().Trim());
    if (!keepCase) {
        oldName = UpperCase(oldName);
        newName = UpperCase(newName);
    }
    edtOldName->Text = oldName;
    edtNewName->Text = newName;
    if (oldName.IsEmpty() || newName.IsEmpty()) {
        ReportFromReplNameDialog(MessageText(kNameNotLettersRow), MB_ICONERROR);
        return;
    }

    const int column = GridColumnOr(StrGrid, GridTitle::PartsPins, kDefaultNameColumn);
    int count = 0;
    for (int row = 1; row < StrGrid->RowCount; ++row) {
        const AnsiString cell = StrGrid->Cells[column][row];
        const AnsiString leading = LeadingName(cell);
        if ((keepCase ? leading : UpperCase(leading)) != oldName) continue;
        StrGrid->Cells[column][row] = newName + cell.SubString(oldName.Length() + 1, cell.Length());
        ++count;
    }
    if (count > 0) {
        DataModified = true;
        ReportFromReplNameDialog(MessageText(kChangeCountRow) + AnsiString(count), 0);
    } else {
        ReportFromReplNameDialog(MessageText(kNoPartFoundRow), MB_ICONEXCLAMATION);
    }
}
