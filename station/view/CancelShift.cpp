// Cancel Shift: gives up a pending shift or a measurement's first point.
#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/view/MeasureTool.h"
#include "station/view/ShiftGesture.h"

void TForm2::CancelShift1Click(TObject*) {
    if (ShiftState != ShiftStep::Idle) EndShift(this);
    if (MeasurePending) CancelMeasure(this);
    CancelShift1->Visible = false;
}
