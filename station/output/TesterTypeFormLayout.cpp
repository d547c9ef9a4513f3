// The design of "Select Tester Type".
#include "station/output/TesterTypeForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"

// Creates the dialog's controls, places them by fixed coordinates and ties their events to the
// form's methods. Each control is stored in its member before its properties and handlers are set,
// so this must run before other methods use those members. The check boxes, file name and Select
// button sit inside one panel, so they show and hide together.
void TTesterTypeForm::BuildLayout() {
    Name = "TesterTypeForm";
    Caption = "Select Tester Type";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 355;
    ClientHeight = 302;
    // Lets the form's OnKeyPress see keys before the focused control does.
    KeyPreview = true;

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->Name = "RadioGroup1";
    RadioGroup1->SetBounds(8, 8, 170, 248);
    RadioGroup1->Caption = "Company";
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };

    RadioGroup2 = new TRadioGroup(this);
    RadioGroup2->Name = "RadioGroup2";
    RadioGroup2->SetBounds(186, 8, 161, 80);
    RadioGroup2->Caption = "Type";

    ForeverPanel = new TPanel(this);
    ForeverPanel->Name = "ForeverPanel";
    ForeverPanel->SetBounds(186, 88, 161, 168);
    // Hidden at the start; the space below the type list stays empty until the panel is shown.
    ForeverPanel->Visible = false;

    // The pointer is taken by reference so that the new box lands in the form's member.
    auto addCheck = [this](TCheckBox*& box, const char* name, const char* caption, int left, int top) {
        box = new TCheckBox(this);
        box->Name = name;
        box->Parent = ForeverPanel;
        // The right edge stays 4 short of the panel's 161: left 8 gives width 149, left 20 gives
        // 137.
        box->SetBounds(left, top, 161 - left - 4, 17);
        box->Caption = caption;
    };
    addCheck(ForeverCheckBox, "ForeverCheckBox", "Forever File ( 2 point )", 8, 8);
    addCheck(GenAllPointCheckBox, "GenAllPointCheckBox", "Generation All Point", 20, 32);
    addCheck(MirrorCheckBox, "MirrorCheckBox", "X - Mirror", 20, 56);
    addCheck(UseDefFileCheckBox, "UseDefFileCheckBox", "Use Definition File ", 20, 80);
    ForeverCheckBox->OnClick = [this](TObject*) { UpdateForeverControls(); };
    UseDefFileCheckBox->OnClick = [this](TObject*) { UpdateForeverControls(); };

    FileNameEdit = new TEdit(this);
    FileNameEdit->Name = "FileNameEdit";
    FileNameEdit->Parent = ForeverPanel;
    FileNameEdit->SetBounds(8, 106, 145, 21);
    FileNameEdit->ReadOnly = true;
    // Without this the hint, which carries the full path, would not appear.
    FileNameEdit->ShowHint = true;

    SelectButton = new TButton(this);
    SelectButton->Name = "SelectButton";
    SelectButton->Parent = ForeverPanel;
    SelectButton->SetBounds(78, 134, 75, 25);
    SelectButton->Caption = "Select";
    SelectButton->OnClick = [this](TObject* s) { SelectButtonClick(s); };

    OKBitBtn = new TBitBtn(this);
    OKBitBtn->Name = "OKBitBtn";
    // With Cancel ending at 259, the pair is centred in the 355 width.
    OKBitBtn->SetBounds(96, 266, 75, 25);
    OKBitBtn->Caption = "OK";
    OKBitBtn->OnClick = [this](TObject* s) { OKBitBtnClick(s); };

    CancelBitBtn = new TBitBtn(this);
    CancelBitBtn->Name = "CancelBitBtn";
    CancelBitBtn->SetBounds(184, 266, 75, 25);
    CancelBitBtn->Caption = "Cancel";
    CancelBitBtn->OnClick = [this](TObject* s) { CancelBitBtnClick(s); };

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    OpenDialog1->Filter = "*.UGO|*.UGO";

    OnShow = [this](TObject* s) { FormShow(s); };
    // The action passes by reference so FormClose can change it.
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}
