#pragma once
// "Universal Tester Parameter Setup": the grid shifts of both fixture sides,
// the save folder and the file name of a universal test program, stored in
// the active board window. The shifts are asked anew each time.
#include "platform/forms/Form.h"

class TBitBtn;
class TButton;
class TEdit;
class TGroupBox;
class TLabel;

class TUnivTesterParaForm : public TForm {
public:
    explicit TUnivTesterParaForm(TComponent* owner);

    TGroupBox* GroupBox1 {};
    TLabel* Label1 {};
    TLabel* Label2 {};
    TLabel* Label3 {};
    TLabel* Label4 {};
    TEdit* Edit1 {};                  // down X shift
    TEdit* Edit2 {};                  // down Y shift
    TEdit* Edit3 {};                  // up X shift
    TEdit* Edit4 {};                  // up Y shift
    TGroupBox* GroupBox2 {};
    TEdit* Edit5 {};                  // save folder
    TButton* BrowseButton {};
    TGroupBox* GroupBox3 {};
    TEdit* Edit6 {};                  // file name
    TBitBtn* OKBitBtn {};
    TBitBtn* CancelBitBtn {};

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, char& Key);
    // The shift edits take digits, "." and backspace only.
    void Edit1KeyPress(TObject* Sender, char& Key);
    void BrowseButtonClick(TObject* Sender);
    void OKBitBtnClick(TObject* Sender);
    void CancelBitBtnClick(TObject* Sender);

private:
    void BuildLayout();
};
