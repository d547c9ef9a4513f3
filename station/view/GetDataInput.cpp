/*
 * Asks the user for up to three short texts in a modal dialog made for the one call. GetDataInput
 * loads the texts into the form, LayOut labels, sizes and orders the controls around them, and the
 * answers go back through the caller's strings. They pass through a local array first, so that a
 * failure on the way leaves those strings alone. A row's maxLen hides the second or third row when
 * below 1, sets the field width and cuts the answer.
 */
#include "station/view/GetDataInput.h"

#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/KeyQueue.h"
#include "platform/graphics/Canvas.h"
#include "station/view/GetDataForm.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kRows = 3;

// The controls belong to the form; a Row only points at them and must not outlive it.
struct Row {
    TLabel* label;
    TEdit* field;
    AnsiString caption;   // as the caller gave it
    int maxLen;
};

// A negative length gives an empty text.
AnsiString Cut(const AnsiString& text, int maxLen) { return text.SubString(1, std::max(maxLen, 0)); }

void ShowRow(const Row& row, const AnsiString& defaultCaption, const AnsiString& text, bool shown) {
    row.label->Caption = !shown ? AnsiString() : row.caption.IsEmpty() ? defaultCaption : row.caption;
    row.field->Text = shown ? text : AnsiString();
    for (TControl* control : {static_cast<TControl*>(row.label), static_cast<TControl*>(row.field)}) {
        // Both flags go together because the form's Enter key test looks at both on the second
        // row.
        control->Visible = shown;
        control->Enabled = shown;
    }
}

// Sizes the dialog to its font, its texts and the widest row.
void LayOut(TGetDataForm& form, const AnsiString& title, const std::array<Row, kRows>& rows) {
    // With AutoSize on, the labels would fit themselves to their text and lose the shared width
    // set below.
    for (const Row& row : rows) row.label->AutoSize = false;
    form.Label4->Visible = false;
    form.Label4->Enabled = false;
    form.ComboBox1->Visible = false;
    form.ComboBox1->Enabled = false;

    TCanvas* canvas = form.Canvas;
    const int s = form.Font->Size;
    const int h = canvas->TextHeight("H");

    form.Caption = title.IsEmpty() ? AnsiString("Get  Data  Input") : title;
    static const char* const kDefaultCaptions[kRows] = {"Data_1", "Data_2", "Data_3"};
    // Has to come before the measuring, which reads the captions set here.
    for (int i = 0; i < kRows; ++i) ShowRow(rows[i], kDefaultCaptions[i], form.WorkText[i], i == 0 || rows[i].maxLen >= 1);

    // The widest row: on a tie the first of rows 1 and 2, row 3 only when wider.
    int widest = rows[1].maxLen > rows[0].maxLen ? 1 : 0;
    if (rows[2].maxLen > rows[widest].maxLen) widest = 2;
    const int labelWidth = canvas->TextWidth(rows[widest].label->Caption) + s;
    // With s = 8, a caption 50 wide and maxLen 20, the label is 58 wide, the field is 160 wide and
    // starts at 74, and the client width starts out at 242.
    const int fieldWidth = rows[widest].maxLen * s;
    const int rowHeight = static_cast<int>(h * 1.5);
    const int fieldLeft = s + labelWidth + s;
    for (const Row& row : rows) {
        row.label->SetBounds(s, row.label->Top, labelWidth, rowHeight);
        row.field->SetBounds(fieldLeft, row.field->Top, fieldWidth, rowHeight);
    }
    form.Label1->Top = h;
    form.Edit1->Top = h;

    int clientWidth = fieldLeft + fieldWidth + s;
    clientWidth = std::max(clientWidth, form.Button1->Width + form.Button2->Width + 4 * s);
    clientWidth = std::max(clientWidth, canvas->TextWidth(form.Caption) + 2 * s);
    const int titleWidth = canvas->TextWidth(title);
    // With s = 8 a title 300 wide has asked for 316 so far; if nothing else was wider, that is
    // under 332 and the width becomes 348.
    if (clientWidth < titleWidth + 4 * s) clientWidth = titleWidth + 6 * s;

    const int buttonHeight = form.Button1->Height;
    // Reads the first row's new top, so it must follow the lines that set it. With h = 16 and a
    // button height of 25 this is 16 + 24 + 16 + 25 + 16 = 97, and each further row counted adds
    // 40.
    int clientHeight = form.Label1->Top + form.Label1->Height + h + buttonHeight + h;
    // Rows below the first count when they are shown and their label was
    // given; a row shown under its default label takes no room of its own.
    for (int i = 1; i < kRows; ++i)
        if (rows[i].maxLen >= 1 && !rows[i].caption.IsEmpty()) clientHeight += h + rowHeight;
    form.ClientWidth = clientWidth;
    form.ClientHeight = clientHeight;

    const int buttonTop = clientHeight - h - buttonHeight;
    // Each button stands s away from the middle; with buttons of equal width, the 4 * s in the
    // minimum width leaves at least as much at the outer sides.
    form.Button1->SetBounds(clientWidth / 2 - s - form.Button1->Width, buttonTop, form.Button1->Width, buttonHeight);
    form.Button2->SetBounds(clientWidth / 2 + s, buttonTop, form.Button2->Width, buttonHeight);

    int tab = 0;
    for (const Row& row : rows) {
        row.field->TabStop = true;
        if (row.field->Enabled && row.field->Visible) row.field->TabOrder = tab++;
    }
    form.Button1->TabOrder = tab++;
    form.Button2->TabOrder = tab;
    form.Button1->TabStop = false;
    form.Button2->TabStop = false;
    form.ActiveControl = form.Edit1;
    if (rows[0].maxLen > 0 && !form.Edit1->Text.get().IsEmpty()) form.Edit1->SelectAll();
}

}  // namespace

int GetDataInput(const AnsiString& title, const AnsiString& label1, const AnsiString& label2,
                 const AnsiString& label3, AnsiString& text1, AnsiString& text2, AnsiString& text3, int maxLen1,
                 int maxLen2, int maxLen3) {
    Application->ProcessMessages();
    std::array<AnsiString*, kRows> texts = {&text1, &text2, &text3};
    const int maxLens[kRows] = {maxLen1, maxLen2, maxLen3};
    std::array<AnsiString, kRows> answers;
    int result = TGetDataForm::ResultCancel;
    try {
        // The form has no owner, so this pointer alone frees it, also when something below throws.
        auto form = std::make_unique<TGetDataForm>(nullptr);
        for (int i = 0; i < kRows; ++i) form->WorkText[i] = Cut(*texts[i], TGetDataForm::WorkTextMax);
        LayOut(*form, title,
               {Row{form->Label1, form->Edit1, label1, maxLen1}, Row{form->Label2, form->Edit2, label2, maxLen2},
                Row{form->Label3, form->Edit3, label3, maxLen3}});
        form->ShowModal();
        result = form->Result;
        // After Cancel the work texts still hold the texts as they came.
        for (int i = 0; i < kRows; ++i) answers[i] = Cut(form->WorkText[i], maxLens[i]);
    } catch (...) {
        // Nothing is handed back: the texts stay as the caller gave them.
        return TGetDataForm::ResultCancel;
    }
    // The key that closed the dialog must not reach the window below.
    Platform::Forms::RemovePendingKeyMessages();
    // This happens after Cancel too, and the texts come back cut: one of 10 characters with maxLen
    // 4 returns with 4, and with maxLen 0 it returns empty.
    for (int i = 0; i < kRows; ++i) *texts[i] = answers[i];
    return result;
}
