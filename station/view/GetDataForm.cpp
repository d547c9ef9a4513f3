/*
 * Turns the dialog's buttons and keys into a Result and, after an OK, copies the typed rows to the
 * work texts. The handlers set Result before Close because FormClose reads it; it starts as
 * Cancel, so closing the window by its system menu gives Cancel as well.
 */
#include "station/view/GetDataForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/VirtualKeys.h"
#include "station/common/MessageRows.h"

namespace {

constexpr char kEscape = 27;

// SubString counts from 1, and a shorter text comes back whole.
AnsiString WorkCopy(const AnsiString& text) { return text.SubString(1, TGetDataForm::WorkTextMax); }

}  // namespace

TGetDataForm::TGetDataForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TGetDataForm::FormShow(TObject*) {
    Button1->Caption = MessageText(MessageRow::DialogOk);
    Button2->Caption = MessageText(MessageRow::DialogCancel);
}

void TGetDataForm::Button1Click(TObject*) {
    Result = ResultOk;
    Close();
}

void TGetDataForm::Button2Click(TObject*) {
    Result = ResultCancel;
    Close();
}

void TGetDataForm::FormKeyPress(TObject*, char& Key) {
    if (Key != kEscape) return;
    Result = ResultCancel;
    Close();
}

void TGetDataForm::Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState) {
    // With one row, Enter confirms; with more it leaves the row as it is.
    if (Key == VK_RETURN && !Edit2->Enabled && !Edit2->Visible) Button1Click(Sender);
}

void TGetDataForm::FormClose(TObject*, TCloseAction&) {
    // The caller frees the dialog.
    if (Result != ResultOk) return;
    WorkText[0] = WorkCopy(Edit1->Text);
    // A hidden row keeps the work text it came with.
    if (Edit2->Visible) WorkText[1] = WorkCopy(Edit2->Text);
    if (Edit3->Visible) WorkText[2] = WorkCopy(Edit3->Text);
}
