#include "station/import/SelectApsDataUnitForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/types/Clock.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"
#include "station/import/DirectApsFormats.h"

#include <memory>

namespace {

constexpr int kFormRow = 495;        // "Load APS Data"
constexpr int kFileRow = 736;        // "File:"
constexpr int kUnitRow = 738;        // "Unit:"
constexpr int kOkRow = 823;          // "OK"
constexpr int kCancelRow = 824;      // "Canael"
constexpr std::uint32_t kClickSettleMs = 100;

// Set while one box's click checks the pair: the programmatic changes click again.
bool unitClickRunning = false;

}  // namespace

TSelectApsDataUnitForm::TSelectApsDataUnitForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TSelectApsDataUnitForm::FormShow(TObject*) {
    Caption = MessageText(kFormRow);
    FileNameLabel->Caption = MessageText(kFileRow);
    UnitLabel->Caption = MessageText(kUnitRow);
    OkBtn->Caption = MessageText(kOkRow);
    CancelBtn->Caption = MessageText(kCancelRow);
    ApsDataFileName->Font->Color = clMaroon;
    ApsData1->Font->Color = clNavy;

    const AnsiString path = ApsDataFileName->Caption;
    if (!FileExists(path)) return;
    // The file's lines as text, each up to the longest a pane shows: the
    // reader reads the file itself. One that cannot be read leaves the box
    // empty; the reader reports it.
    try {
        ApsData1->Lines->LoadFromFile(path, TRichEditStrings::LongLines::Cut);
    } catch (const EFOpenError&) {
    }
}

void TSelectApsDataUnitForm::ImperialCheckBoxClick(TObject* sender) {
    if (unitClickRunning) return;
    unitClickRunning = true;
    ImperialCheckBox->Checked = false;
    MetricCheckBox->Checked = false;
    if (sender == MetricCheckBox) MetricCheckBox->Checked = true;
    else ImperialCheckBox->Checked = true;
    Sleep(kClickSettleMs);
    unitClickRunning = false;
}

double TSelectApsDataUnitForm::UnitFactor() const {
    if (ImperialCheckBox->Checked) return DirectAps::kImperialUnit;
    if (MetricCheckBox->Checked) return DirectAps::kMetricUnit;
    return DirectAps::kImperialUnit;
}

bool AskApsDataUnit(TComponent* owner, const AnsiString& hlsPath, double& unit) {
    auto form = std::make_unique<TSelectApsDataUnitForm>(owner);
    form->ApsDataFileName->Caption = hlsPath;
    if (form->ShowModal() != mrOk) return false;
    unit = form->UnitFactor();
    return true;
}
