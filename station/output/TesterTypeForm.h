#pragma once
// "Select Tester Type": the tester company and type of a universal test
// program, stored as the active board window's tester code, and the Forever
// options, which are kept in the registry.
#include "platform/forms/Form.h"

class TBitBtn;
class TButton;
class TCheckBox;
class TEdit;
class TOpenDialog;
class TPanel;
class TRadioGroup;

class TTesterTypeForm : public TForm {
public:
    // Company list indexes.
    static constexpr int CompanyAtg = 0;
    static constexpr int CompanyTecnost = 4;
    static constexpr int CompanyForever = 8;

    explicit TTesterTypeForm(TComponent* owner);

    TRadioGroup* RadioGroup1 {};      // company
    TRadioGroup* RadioGroup2 {};      // type, for the companies that have types
    TPanel* ForeverPanel {};
    TCheckBox* ForeverCheckBox {};
    TCheckBox* GenAllPointCheckBox {};
    TCheckBox* MirrorCheckBox {};
    TCheckBox* UseDefFileCheckBox {};
    TEdit* FileNameEdit {};           // the definition file's name; its hint holds the full path
    TButton* SelectButton {};
    TBitBtn* OKBitBtn {};
    TBitBtn* CancelBitBtn {};
    TOpenDialog* OpenDialog1 {};

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, char& Key);
    void RadioGroup1Click(TObject* Sender);
    void UpdateForeverControls();
    void SelectButtonClick(TObject* Sender);
    void OKBitBtnClick(TObject* Sender);
    void CancelBitBtnClick(TObject* Sender);
    // The Forever options under "SOFTWARE\Corvane\WQZ730\Universal".
    void LoadSaveOptions(bool save);

private:
    void BuildLayout();
};
