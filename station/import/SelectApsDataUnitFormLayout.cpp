// The design of "Select Aps Data Unit".
#include "station/import/SelectApsDataUnitForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/RichEdit.h"

// Called from the constructor. The label and button captions set here last only until FormShow
// replaces them with the message table's texts.
void TSelectApsDataUnitForm::BuildLayout() {
    Name = "SelectApsDataUnitForm";
    Caption = "Select Aps Data Unit";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 520;
    ClientHeight = 372;
    // The event comes with ShowModal, after AskApsDataUnit has put the path into ApsDataFileName;
    // FormShow relies on that order to find the file it loads.
    OnShow = [this](TObject* s) { FormShow(s); };

    FileNameLabel = new TLabel(this);
    FileNameLabel->Name = "FileNameLabel";
    FileNameLabel->SetBounds(8, 10, 40, 13);
    FileNameLabel->Caption = "File:";

    ApsDataFileName = new TLabel(this);
    ApsDataFileName->Name = "ApsDataFileName";
    // Clear of the caption before it in every language.
    ApsDataFileName->SetBounds(64, 10, 448, 13);
    ApsDataFileName->Caption = "";
    ApsDataFileName->Font->Color = clMaroon;

    ApsData1 = new TRichEdit(this);
    ApsData1->Name = "ApsData1";
    ApsData1->SetBounds(8, 30, 504, 260);
    ApsData1->Font->Color = clNavy;
    ApsData1->ReadOnly = true;
    // Without wrapping, each file line stays on one row, and the horizontal scroll bar reaches the
    // rest of a long one.
    ApsData1->WordWrap = false;
    ApsData1->ScrollBars = ssBoth;

    UnitPanel = new TPanel(this);
    UnitPanel->Name = "UnitPanel";
    UnitPanel->SetBounds(8, 298, 504, 32);
    UnitPanel->Caption = "";

    UnitLabel = new TLabel(this);
    UnitLabel->Name = "UnitLabel";
    UnitLabel->Parent = UnitPanel;
    UnitLabel->SetBounds(8, 9, 40, 13);
    UnitLabel->Caption = "Unit:";

    auto addUnit = [this](TCheckBox*& box, const char* name, const char* caption, int left) {
        box = new TCheckBox(this);
        box->Name = name;
        box->Parent = UnitPanel;
        box->SetBounds(left, 7, 90, 17);
        box->Caption = caption;
    };
    addUnit(ImperialCheckBox, "ImperialCheckBox", "Imperial", 60);
    addUnit(MetricCheckBox, "MetricCheckBox", "Metric", 160);
    // Checked before the handlers are attached, so this first setting does not run
    // ImperialCheckBoxClick with its 100 ms wait.
    ImperialCheckBox->Checked = true;
    ImperialCheckBox->OnClick = [this](TObject* s) { ImperialCheckBoxClick(s); };
    // Both boxes share one handler, which tells them apart by the sender: MetricCheckBox selects
    // metric, another sender imperial.
    MetricCheckBox->OnClick = [this](TObject* s) { ImperialCheckBoxClick(s); };

    OkBtn = new TButton(this);
    OkBtn->Name = "OkBtn";
    OkBtn->SetBounds(170, 338, 75, 25);
    OkBtn->Caption = "OK";
    OkBtn->Default = true;
    // AskApsDataUnit stores the unit factor only for mrOk; with another result the caller's value
    // stays untouched.
    OkBtn->ModalResult = mrOk;

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(275, 338, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;
}
