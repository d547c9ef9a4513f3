/*
 * Shows a coordinate pair in the chosen unit and takes it back when OK is clicked. FormShow styles
 * both field groups for Unit before it fills them; OK reads them back through the same
 * TransferFields. The zero buttons change just the field texts, so X and Y stay as they were until
 * OK.
 */
#include "station/view/XYForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/MaskEdit.h"

TXYForm::TXYForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TXYForm::FormShow(TObject*) {
    const CoordinateFieldStyle style = XYCoordinateStyle(Unit);
    const int rightEdge = Qty1->Left + Qty1->Width;
    groupX_.ApplyStyle(style, rightEdge);
    groupY_.ApplyStyle(style, rightEdge);
    TransferFields(true);
    MaskEdit2->SetFocus();
    // Counts as cancelled until OKBtnClick sets 1, however the dialog is closed.
    Tag = -1;
}

void TXYForm::OKBtnClick(TObject*) {
    TransferFields(false);
    Tag = 1;
    ModalResult = mrOk;
}

void TXYForm::SpeedButton1Click(TObject*) {
    // The sign box keeps its state.
    MaskEdit2->Text = "0";
    MaskEdit6->Text = "0";
}

void TXYForm::SpeedButton2Click(TObject*) {
    MaskEdit3->Text = "0";
    MaskEdit7->Text = "0";
}

void TXYForm::TransferFields(bool toFields) {
    const int resolution = XYCoordinateStyle(Unit).Resolution;
    if (toFields) {
        groupX_.Show(ShowCoordinate(X, Unit, resolution));
        groupY_.Show(ShowCoordinate(Y, Unit, resolution));
        return;
    }
    // A field that does not convert keeps its value.
    ReadCoordinate(groupX_.Fields(), Unit, X);
    ReadCoordinate(groupY_.Fields(), Unit, Y);
}
