/*
 * Edits a new point in PointRecord through the form's fields. Showing the form fills them from the
 * record, and OK reads them back; ExchangeData does both, in the direction its argument gives. The
 * form must have been shown before OK, because filling also sets filled_, which the reading of the
 * number fields relies on.
 */
#include "station/view/AddApsPartForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "records/FieldCopy.h"
#include "station/view/NumberField.h"
#include "station/view/ValueUnitMenu.h"

TAddApsPartForm* AddApsPartForm = nullptr;

TAddApsPartForm::TAddApsPartForm(TComponent* owner) : TPointInspector(owner) { BuildLayout(); }

TAddApsPartForm::~TAddApsPartForm() {
    // Clears the global pointer only if it names this form, so another instance stays reachable.
    if (AddApsPartForm == this) AddApsPartForm = nullptr;
}

void TAddApsPartForm::FormShow(TObject*) {
    Unit = DisplayUnit;
    PrepareShow();
    ExchangeData(true);
    Panel2->Enabled = true;
    Panel3->Enabled = true;
    // Enter cancels: an add is confirmed only by a deliberate OK.
    CancelBtn->SetFocus();
}

void TAddApsPartForm::OKBtnClick(TObject*) {
    ExchangeData(false);
    // Must follow ExchangeData(false): the import position takes the coordinates just typed, not
    // the earlier ones.
    PointRecord.ImportX = PointRecord.X;
    PointRecord.ImportY = PointRecord.Y;
    Tag = 1;
}

void TAddApsPartForm::ohm1Click(TObject* Sender) { AppendValueUnit(Edit2, Sender); }

void TAddApsPartForm::ExchangeData(bool toEdits) {
    if (!toEdits) {
        ReadCoordinate(groupX_.Fields(), DisplayUnit, PointRecord.X);
        ReadCoordinate(groupY_.Fields(), DisplayUnit, PointRecord.Y);
        ReadCoordinate(groupSecondX_.Fields(), DisplayUnit, PointRecord.FixtureX);
        ReadCoordinate(groupSecondY_.Fields(), DisplayUnit, PointRecord.FixtureY);
        // The text first shown and the present number go along with the typed text.
        PointRecord.Net = ReadNumberField(MaskEdit4->Text, filled_.net, PointRecord.Net);
        PointRecord.Chnb = ReadNumberField(MaskEdit1->Text, filled_.chnb, PointRecord.Chnb);
        CopyTextField(PointRecord.PartsId, Edit1->Text.get().str());
        CopyTextField(PointRecord.Contents, Edit2->Text.get().str());
        return;
    }
    const int resolution = PointCoordinateStyle(DisplayUnit).Resolution;
    groupX_.Show(ShowCoordinate(PointRecord.X, DisplayUnit, resolution));
    groupY_.Show(ShowCoordinate(PointRecord.Y, DisplayUnit, resolution));
    groupSecondX_.Show(ShowCoordinate(PointRecord.FixtureX, DisplayUnit, resolution));
    groupSecondY_.Show(ShowCoordinate(PointRecord.FixtureY, DisplayUnit, resolution));
    MaskEdit4->Text = NumberFieldText(PointRecord.Net);
    MaskEdit1->Text = NumberFieldText(PointRecord.Chnb);
    Edit1->Text = AnsiString(FieldText(PointRecord.PartsId));
    Edit2->Text = AnsiString(FieldText(PointRecord.Contents));
    // Read back from the controls after filling, so it holds the text as they present it.
    filled_ = {groupX_.Fields(), groupY_.Fields(), groupSecondX_.Fields(), groupSecondY_.Fields(), MaskEdit4->Text,
               MaskEdit1->Text};
}
