/*
 * Runs the dialog that edits a list of tools, each row holding a title as its caption and a
 * program as its first sub-item. Add and Edit both ask through AskTool and change the list only
 * when it returns true, while Delete asks for confirmation. Changes go straight into ListView1,
 * from which the caller reads the rows once the dialog has closed.
 */
#include "station/shell/CustomTool.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "station/shell/AddTool.h"

#include <memory>

namespace {

// The Add Tool dialog with its caption and error caption, filled from a row
// when one is given; the title and program confirmed, or false.
bool AskTool(TCustomTool* owner, const char* caption, AnsiString& title, AnsiString& program) {
    std::unique_ptr<TAddTool> dialog(new TAddTool(owner));
    dialog->Caption = caption;
    dialog->ErrorCaption = owner->ErrorCaption;
    dialog->TitleEdit1->Text = title;
    dialog->ProgramEdit1->Text = program;
    dialog->ProgramEdit1->Hint = program;
    dialog->ShowModal();
    // The dialog's Tag, not its modal result, tells whether the entry was confirmed; at zero or
    // below, title and program keep the caller's values.
    if (dialog->Tag <= 0) return false;
    title = dialog->TitleEdit1->Text;
    program = dialog->ProgramEdit1->Text;
    return true;
}

}  // namespace

TCustomTool::TCustomTool(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TCustomTool::AddRow(const AnsiString& title, const AnsiString& program) {
    TListItem* row = ListView1->Items->Add();
    row->Caption = title;
    row->SubItems->Add(program);
    // Adding a row does not by itself put it in title order, so a checked Sort is applied again
    // here.
    if (Sort1->Checked) ListView1->AlphaSort();
}

void TCustomTool::Add1Click(TObject*) {
    AnsiString title;
    AnsiString program;
    if (AskTool(this, "Add", title, program)) AddRow(title, program);
    EnableRowButtons();
}

void TCustomTool::Edit1Click(TObject*) {
    TListItem* row = ListView1->Selected;
    if (!row) return;
    AnsiString title = row->Caption;
    // A row without a sub-item counts as having an empty program; a confirmed edit then adds the
    // sub-item instead of replacing it.
    AnsiString program = row->SubItems->Count > 0 ? row->SubItems->Strings[0] : AnsiString();
    if (!AskTool(this, "Edit", title, program)) return;
    row->Caption = title;
    if (row->SubItems->Count > 0) row->SubItems->Strings[0] = program;
    else row->SubItems->Add(program);
    if (Sort1->Checked) ListView1->AlphaSort();
}

void TCustomTool::Delete1Click(TObject*) {
    TListItem* row = ListView1->Selected;
    if (!row) return;
    const AnsiString question = "Delete <" + row->Caption.get() + "> ??";
    // The second button, No, is the default, so a stray Enter keeps the row.
    if (MessageBox(Handle, question.c_str(), MessageCaption.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
        IDNO)
        return;
    row->Delete();
    EnableRowButtons();
}

void TCustomTool::Sort1Click(TObject*) {
    Sort1->Checked = !Sort1->Checked;
    // Switching Sort off leaves the rows in their present order and only stops later sorting.
    ListView1->SortType = Sort1->Checked ? stText : stNone;
    if (Sort1->Checked) ListView1->AlphaSort();
}

void TCustomTool::ListView1Click(TObject*) { EnableRowButtons(); }

void TCustomTool::FormShow(TObject*) { EnableRowButtons(); }

void TCustomTool::EnableRowButtons() {
    const bool selected = ListView1->Selected != nullptr;
    Edit1->Enabled = selected;
    Delete1->Enabled = selected;
}
