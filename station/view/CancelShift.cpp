// Cancel Shift: gives up a pending shift or a measurement's first point.
#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/view/MeasureTool.h"

void TForm2::CancelShift1Click(TObject*) {
    if (ShiftState != 0) {
        ShiftState = 0;
        ShiftAreaMode = false;
        Cursor = ShiftSavedCursor;
    }
    if (MeasurePending) CancelMeasure(this);
    CancelShift1->Visible = false;
}
