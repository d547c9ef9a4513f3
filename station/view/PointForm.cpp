/*
 * Shows one Gerber element at a time and steps through those found at the cursor. The caller must
 * fill ElementData and Unit before the form is shown, since FormShow displays them at once as
 * element 1. Each OK runs NextElementSearch, which overwrites ElementData, and TransferFields then
 * redraws the fields from it.
 */
#include "station/view/PointForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/MaskEdit.h"
#include "station/document/Form2.h"
#include "station/view/MouseTools.h"
#include "station/view/NumberField.h"

TPointForm* PointForm = nullptr;

namespace {

const char* KindText(std::int16_t kind) {
    switch (kind) {
    case BoardRecords::ImageKindLine: return "LINE Data";
    case BoardRecords::ImageKindFlash: return "FLASH Data";
    case BoardRecords::ImageKindPolygonStart:
    case BoardRecords::ImageKindPolygonEnd: return "OUTLINE Data";
    default: return "XXXXXXXX";
    }
}

}  // namespace

TPointForm::TPointForm(TComponent* owner) : TPointInspector(owner), NextElementSearch(&ShowGerberPointInfo) {
    BuildLayout();
}

TPointForm::~TPointForm() {
    // The global is cleared only if it points to this form, so destroying another instance leaves
    // it valid.
    if (PointForm == this) PointForm = nullptr;
}

void TPointForm::FormShow(TObject*) {
    PrepareShow();
    // The fields only show: nothing can be typed.
    Panel2->Enabled = false;
    Panel3->Enabled = false;

    ElementIndex = 1;
    // Panel3 is shown for lines only; OKBtnClick has to repeat this, as the next element may be of
    // another kind.
    Panel3->Visible = ElementData.Kind == BoardRecords::ImageKindLine;
    OKBtn->SetFocus();
    Edit->Enabled = false;
    TransferFields();
}

void TPointForm::OKBtnClick(TObject*) {
    // An empty search function counts as no further element, and the form closes.
    if (!NextElementSearch || !NextElementSearch(Form2, true, false)) {
        ModalResult = mrOk;
        return;
    }
    ++ElementIndex;
    Panel3->Visible = ElementData.Kind == BoardRecords::ImageKindLine;
    TransferFields();
}

void TPointForm::TransferFields() {
    const int resolution = PointCoordinateStyle(Unit).Resolution;
    groupX_.Show(ShowCoordinate(ElementData.X, Unit, resolution));
    groupY_.Show(ShowCoordinate(ElementData.Y, Unit, resolution));
    groupSecondX_.Show(ShowCoordinate(ElementData.X2, Unit, resolution));
    groupSecondY_.Show(ShowCoordinate(ElementData.Y2, Unit, resolution));
    MaskEdit4->Text = NumberFieldText(ElementData.Net);
    // The second element, a dark line, reads "LINE Data (2)+"; any polarity other than dark gives
    // "-".
    Label1->Caption = AnsiString(KindText(ElementData.Kind)) + " (" + AnsiString(ElementIndex) + ")" +
                      (ElementData.Polarity == BoardRecords::ImageDark ? "+" : "-");
}
