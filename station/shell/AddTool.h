#pragma once
// "Add Tool" (also captioned "Edit"): a tool's title and program, with a
// browse button for the program. Tag is -1 while it is open and after
// Cancel, 1 after an OK with both fields filled.
#include "platform/forms/Form.h"

class TBitBtn;
class TButton;
class TEdit;
class TLabel;
class TOpenDialog;

class TAddTool : public TForm {
public:
    explicit TAddTool(TComponent* owner);

    TLabel* Label1 {};
    TEdit* TitleEdit1 {};
    TLabel* Label2 {};
    TEdit* ProgramEdit1 {};
    TBitBtn* BitBtn2 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};
    TOpenDialog* OpenDialog1 {};

    AnsiString ErrorCaption = "Error Message";

    void FormShow(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void OKBtnClick(TObject* Sender);

private:
    void BuildLayout();
};
