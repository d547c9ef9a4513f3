#pragma once
// "Get  Data  Input": one to three labelled text rows with OK and Cancel,
// built and sized at run time by GetDataInput (GetDataInput.h), which is its
// only user. The row texts travel through the form's work texts: they hold
// the initial texts while it is shown and the typed ones after an OK.
#include "platform/forms/Form.h"
#include "platform/system/text/AnsiString.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TGetDataForm : public TForm {
public:
    explicit TGetDataForm(TComponent* owner);

    TLabel* Label1 {};
    TEdit* Edit1 {};
    TLabel* Label2 {};
    TEdit* Edit2 {};
    TLabel* Label3 {};
    TEdit* Edit3 {};
    // Never shown.
    TLabel* Label4 {};
    TComboBox* ComboBox1 {};
    TButton* Button1 {};
    TButton* Button2 {};

    // What the call answers: 1 OK, 2 anything else.
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;
    int Result {ResultCancel};
    // The texts of the three rows, at most WorkTextMax characters each.
    static constexpr int WorkTextMax = 127;
    AnsiString WorkText[3];

    void FormShow(TObject* Sender);
    // OnClick and OnEnter of Button1.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Edit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, char& Key);

private:
    void BuildLayout();
};
