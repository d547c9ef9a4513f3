// The design of "Universal Tester Parameter Setup".
#include "station/output/UnivTesterParaForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"

#include <string>

// Creates the controls with the form as owner and stores them in the public members, which the
// handlers bound here rely on. A control placed inside a group box takes that box as Parent, so
// its bounds count from the box and not from the form.
void TUnivTesterParaForm::BuildLayout() {
    Name = "UnivTesterParaForm";
    Caption = "Universal Test Program Parameter Setup";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 443;
    ClientHeight = 225;
    // The form's own OnKeyPress then runs before that of the focused control, so FormKeyPress sees
    // a key first even while an edit has the focus.
    KeyPreview = true;

    GroupBox1 = new TGroupBox(this);
    GroupBox1->Name = "GroupBox1";
    GroupBox1->SetBounds(8, 8, 241, 148);
    GroupBox1->Caption = "The Grid Number of Shift from Center";
    // These tables hold the addresses of the members, as the members are still null here. The
    // three arrays run in step: index 2 is Label3, Edit3 and the top side X caption.
    TLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
    TEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    const char* const captions[] = {"Down Side X Grid Shift : ", "Down Side Y Grid Shift : ",
                                    "Top Side X Grid Shift : ", "Top Side Y Grid Shift : "};
    // Rows lie 28 apart: for i = 3 the edit starts at 108 and ends at 129, inside the box height
    // of 148.
    for (int i = 0; i < 4; ++i) {
        TLabel*& label = *labels[i];
        label = new TLabel(this);
        label->Name = ("Label" + std::to_string(i + 1)).c_str();
        label->Parent = GroupBox1;
        label->SetBounds(10, 28 + 28 * i, 140, 16);
        label->Caption = captions[i];
        TEdit*& edit = *edits[i];
        edit = new TEdit(this);
        edit->Name = ("Edit" + std::to_string(i + 1)).c_str();
        edit->Parent = GroupBox1;
        edit->SetBounds(160, 24 + 28 * i, 69, 21);
        edit->Text = "0";
        // One handler serves all four edits, so a change to its key filter reaches each shift.
        edit->OnKeyPress = [this](TObject* s, char& k) { Edit1KeyPress(s, k); };
    }

    GroupBox2 = new TGroupBox(this);
    GroupBox2->Name = "GroupBox2";
    GroupBox2->SetBounds(256, 8, 179, 82);
    GroupBox2->Caption = "Save Directory : ";
    Edit5 = new TEdit(this);
    Edit5->Name = "Edit5";
    Edit5->Parent = GroupBox2;
    Edit5->SetBounds(8, 22, 163, 21);
    BrowseButton = new TButton(this);
    BrowseButton->Name = "BrowseButton";
    BrowseButton->Parent = GroupBox2;
    BrowseButton->SetBounds(96, 50, 75, 25);
    BrowseButton->Caption = "Browse";
    BrowseButton->OnClick = [this](TObject* s) { BrowseButtonClick(s); };

    GroupBox3 = new TGroupBox(this);
    GroupBox3->Name = "GroupBox3";
    GroupBox3->SetBounds(256, 96, 179, 60);
    GroupBox3->Caption = "Save File : ";
    Edit6 = new TEdit(this);
    Edit6->Name = "Edit6";
    Edit6->Parent = GroupBox3;
    Edit6->SetBounds(8, 26, 163, 21);

    OKBitBtn = new TBitBtn(this);
    OKBitBtn->Name = "OKBitBtn";
    OKBitBtn->SetBounds(132, 184, 75, 25);
    OKBitBtn->Caption = "OK";
    OKBitBtn->OnClick = [this](TObject* s) { OKBitBtnClick(s); };

    CancelBitBtn = new TBitBtn(this);
    CancelBitBtn->Name = "CancelBitBtn";
    CancelBitBtn->SetBounds(236, 184, 75, 25);
    CancelBitBtn->Caption = "Cancel";
    CancelBitBtn->OnClick = [this](TObject* s) { CancelBitBtnClick(s); };

    // FormClose gets the close action by reference and so can change it.
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}
