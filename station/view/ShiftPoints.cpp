// Shift APS Data and Shift Parts Data: a click on a reference point, then a
// click where it belongs, snapped to a pad of the image or to a part pin;
// with Ctrl first, a dragged area limits the move.
#include "station/view/MouseTools.h"
#include "station/view/PointHits.h"
#include "station/view/PointShift.h"
#include "station/view/ShiftGesture.h"
#include "station/view/ShiftTools.h"
#include "station/view/ViewCaches.h"

#include <cmath>

using namespace BoardRecords;

namespace {

// Pads the target snaps to: round, rectangular, oblong and ring flashes.
bool SnapsToFlash(const IMAGE_OBJ_DATA& r) {
    if ((r.Kind & 7) != 3) return false;
    switch (r.Shape & ImageShapeMask) {
    case ShapeRound:
    case ShapeRectangleAlt:
    case ShapeRoundedRectangle:
    case ShapeRingAlt: return true;
    default: return false;
    }
}

// The place a target click means: a pad's centre, else a part pin's centre
// (unless the pin is rectangular or oblong), else the click itself.
void SnapTarget(const TForm2* form, const ShiftGesture& click, float& x, float& y) {
    x = click.TargetX();
    y = click.TargetY();
    // Pads are tested at the box's bottom left, pins at its top left.
    const float fx = click.minX, fy = click.minY;
    for (int i = form->TopImage ? form->TopImageCount - 1 : -1; i >= 0; --i) {
        const IMAGE_OBJ_DATA& r = form->TopImage[i];
        if (!SnapsToFlash(r) || !InVisibleWindow(form, r.X, r.Y)) continue;
        if (std::fabs(fx - r.X) < r.SizeX && std::fabs(fy - r.Y) < r.SizeY) {
            x = r.X;
            y = r.Y;
            return;
        }
    }
    const int pin = FirstPointHitByClick(form, form->PartsCount, form->PartsPoints, click.TestX(), click.TestY());
    if (pin < 0) return;
    const POINT_DATA& p = form->PartsPoints[pin];
    const int shape = p.Shape & PointShapeMask;
    if (shape == ShapeRectangle || shape == ShapeRoundedRectangle) return;
    x = p.X;
    y = p.Y;
}

void RememberAreaGesture(TForm2* form) {
    BoardViewState::Shift& kept = form->ViewState.shift;
    kept.areaStartX = form->DragStartX;
    kept.areaStartY = form->DragStartY;
    kept.areaEndX = form->DragEndX;
    kept.areaEndY = form->DragEndY;
}

void RestoreAreaGesture(TForm2* form) {
    const BoardViewState::Shift& kept = form->ViewState.shift;
    form->DragStartX = kept.areaStartX;
    form->DragStartY = kept.areaStartY;
    form->DragEndX = kept.areaEndX;
    form->DragEndY = kept.areaEndY;
}

}  // namespace

bool CountPointsInRect(TForm2* form, int count, TForm2::POINT_DATA* points) {
    if (!points) return false;
    const ShiftGesture gesture = ReadShiftGesture(form);
    if (!gesture.region) return false;
    StoreShiftArea(form, gesture);
    if (CountPointHits(form, count, points, gesture).count == 0) {
        ShowAreaNoPoint(form);
        return false;
    }
    return true;
}

void ShiftPointData(TForm2* form, int count, TForm2::POINT_DATA* points, TShiftState shift, PointSets which) {
    if (!points) return;
    DropViewedHomeCache(form);
    const bool ctrl = shift.Contains(ssCtrl);
    if (!form->ShiftAreaMode && ctrl && form->ShiftState == ShiftStep::Idle) form->ShiftAreaMode = true;

    if (form->ShiftAreaMode && form->ShiftState == ShiftStep::Idle) {
        form->ShiftAreaMode = CountPointsInRect(form, count, points);
        if (!form->ShiftAreaMode) return;
        RememberAreaGesture(form);
        BeginShiftArea(form);
        return;
    }

    const ShiftGesture gesture = ReadShiftGesture(form);
    if (form->ShiftState != ShiftStep::ReferenceChosen) {
        const PointHits hits = CountPointHits(form, count, points, gesture);
        if (hits.count == 1) {
            form->ViewState.shift.pointX = points[hits.first].X;
            form->ViewState.shift.pointY = points[hits.first].Y;
            BeginShiftReference(form, ShiftTool::Points);
        } else if (hits.count > 1) {
            ShowSelectOnlyOnePoint(form);
        } else if (gesture.region) {
            ShowAreaNoPoint(form);
        }
        return;
    }

    if (gesture.region || !ReferenceChosenBy(form, ShiftTool::Points)) return;
    float targetX, targetY;
    if (ctrl) {
        targetX = gesture.TargetX();
        targetY = gesture.TargetY();
    } else {
        SnapTarget(form, gesture, targetX, targetY);
    }
    const float dx = form->ViewState.shift.pointX - targetX;
    const float dy = form->ViewState.shift.pointY - targetY;
    if (form->ShiftAreaMode) RestoreAreaGesture(form);
    ApplyShift(form, ViewedPointSide(form->Side), count, dx, dy, points, which, form->ShiftAreaMode);
    EndShift(form);
}
