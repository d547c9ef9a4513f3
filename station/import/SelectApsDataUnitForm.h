#pragma once
// "Select Aps Data Unit": the PROBOT point file shown, and whether its
// coordinates are in imperial or metric units. Created per use and freed.
#include "platform/forms/Form.h"

class TButton;
class TCheckBox;
class TLabel;
class TPanel;
class TRichEdit;

class TSelectApsDataUnitForm : public TForm {
public:
    explicit TSelectApsDataUnitForm(TComponent* owner);

    TLabel* FileNameLabel {};
    TLabel* ApsDataFileName {};
    TRichEdit* ApsData1 {};
    TPanel* UnitPanel {};
    TLabel* UnitLabel {};
    TCheckBox* ImperialCheckBox {};
    TCheckBox* MetricCheckBox {};
    TButton* OkBtn {};
    TButton* CancelBtn {};

    void FormShow(TObject* sender);
    // The click of both check boxes: they act as a pair of radio buttons.
    void ImperialCheckBoxClick(TObject* sender);

    // The unit factor of the checked box (imperial when neither is checked).
    double UnitFactor() const;

private:
    void BuildLayout();
};

// Shows the dialog for the HLS file; false when the user cancelled.
bool AskApsDataUnit(TComponent* owner, const AnsiString& hlsPath, double& unit);
