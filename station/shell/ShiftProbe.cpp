// Set Coordinate for Probe: the fixture pair of one APS point is typed, and
// every APS point's fixture pair moves by the same offset.
#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "station/common/MessageRows.h"
#include "station/document/FixtureTransforms.h"
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"
#include "station/view/MouseTools.h"
#include "station/view/ShiftGesture.h"
#include "station/view/XYForm.h"

#include <memory>

// Works on exactly one picked point. A miss is reported only when the gesture was a region, and
// several hits are refused, because the typed pair replaces the pair of a single point.
void ShiftApsByOffset(TForm2* form, int count, TForm2::POINT_DATA* points, PointSets which) {
    if (!points) return;
    const ShiftGesture gesture = ReadShiftGesture(form);
    const PointHits hits = CountPointHits(form, count, points, gesture);
    if (hits.count == 0) {
        if (gesture.region) ShowAreaNoPoint(form);
        return;
    }
    if (hits.count > 1) {
        ShowSelectOnlyOnePoint(form);
        return;
    }

    // Kept from before the dialog, as the offset is measured from here: with FixtureX at 1000 and
    // 1250 typed, the points move by 250.
    const float ux = points[hits.first].FixtureX;
    const float uy = points[hits.first].FixtureY;
    auto dialog = std::make_unique<TXYForm>(form);
    dialog->Caption = Form1->SpeedWire1->Hint;
    dialog->OKBtn->Caption = MessageText(MessageRow::DialogOk);
    dialog->CancelBtn->Caption = MessageText(MessageRow::DialogCancel);
    dialog->Unit = LengthUnit::Mils;
    dialog->X = ux;
    dialog->Y = uy;
    dialog->ShowModal();
    // The answer is copied out before reset() destroys the dialog.
    const int tag = dialog->Tag;
    const float x = dialog->X;
    const float y = dialog->Y;
    dialog.reset();
    // A negative Tag leaves the points untouched.
    if (tag < 0) return;
    TransformPoints(form, count, points, which, FixtureTransform::Shift, BoardRecords::PointSideAll, x - ux, y - uy);
}
