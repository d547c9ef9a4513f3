// Shift Gerber Image: a click on a reference pad, then a click where it
// belongs, snapped to an APS point; every layer file moves by the offset.
// With Ctrl first, a dragged area limits the move to what lies inside it.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "station/common/RenderOptions.h"
#include "station/document/LayerRewrite.h"
#include "station/view/Geometry.h"
#include "station/view/MouseTools.h"
#include "station/view/ShiftGesture.h"
#include "station/view/ShiftTools.h"
#include "station/view/ViewCaches.h"

#include <cmath>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeRotatedRectangle;

namespace {

// A flash counts by its centre, any other record by both its ends.
bool RecordInBox(const IMAGE_OBJ_DATA& r, const ShiftGesture& box) {
    if (r.Kind == ImageKindFlash) return box.Contains(r.X, r.Y);
    return box.Contains(r.X, r.Y) && box.Contains(r.X2, r.Y2);
}

// The pad the reference gesture means: the topmost flash in the visible
// window whose centre a region holds or whose aperture a click hits.
int FindReferenceFlash(const TForm2* form, const ShiftGesture& gesture) {
    if (!form->TopImage) return -1;
    for (int i = form->TopImageCount - 1; i >= 0; --i) {
        const IMAGE_OBJ_DATA& r = form->TopImage[i];
        if (r.Kind != ImageKindFlash || !InVisibleWindow(form, r.X, r.Y)) continue;
        if (gesture.region) {
            if (gesture.Contains(r.X, r.Y)) return i;
            continue;
        }
        float qx = gesture.TestX(), qy = gesture.TestY();
        if ((r.Shape & ImageShapeMask) == ShapeRotatedRectangle) RotatePadRect(r, qx, qy);
        if (std::fabs(qx - r.X) < r.SizeX && std::fabs(qy - r.Y) < r.SizeY) return i;
    }
    return -1;
}

}  // namespace

bool CheckGerberArea(TForm2* form) {
    if (!GerberImageShown()) return false;
    const ShiftGesture gesture = ReadShiftGesture(form);
    if (!gesture.region) return false;
    StoreShiftArea(form, gesture);
    bool found = false;
    {
        HourGlass wait;
        for (int i = form->TopImage ? form->TopImageCount - 1 : -1; i >= 0 && !found; --i)
            found = RecordInBox(form->TopImage[i], gesture);
    }
    if (!found) ShowAreaNoPoint(form);
    return found;
}

void ApplyGerberShift(TForm2* form, bool areaMode, float dx, float dy) {
    if (!GerberImageShown()) return;
    const ShiftGesture area = ShiftAreaBox(form);
    HourGlass wait;
    RewriteEveryLayer(*form, [&](IMAGE_OBJ_DATA* records, int count) {
        for (int i = 0; i < count; ++i) {
            IMAGE_OBJ_DATA& r = records[i];
            if (areaMode && !RecordInBox(r, area)) continue;
            r.X -= dx;
            r.X2 -= dx;
            r.Y -= dy;
            r.Y2 -= dy;
        }
    });
    form->OpenGerberImage();
    form->RedrawView();
}

void ShiftGerberImage(TForm2* form, TShiftState shift) {
    if (!GerberImageShown()) return;
    DropHomeCaches(form);
    if (!form->ShiftAreaMode && shift.Contains(ssCtrl) && form->ShiftState == ShiftStep::Idle)
        form->ShiftAreaMode = true;

    if (form->ShiftAreaMode && form->ShiftState == ShiftStep::Idle) {
        form->ShiftAreaMode = CheckGerberArea(form);
        if (form->ShiftAreaMode) BeginShiftArea(form);
        return;
    }

    const ShiftGesture gesture = ReadShiftGesture(form);
    if (form->ShiftState != ShiftStep::ReferenceChosen) {
        int flash;
        {
            HourGlass wait;
            flash = FindReferenceFlash(form, gesture);
        }
        if (flash < 0) {
            ShowMessage("Flash Data not found...");
            return;
        }
        form->ViewState.shift.padX = form->TopImage[flash].X;
        form->ViewState.shift.padY = form->TopImage[flash].Y;
        BeginShiftReference(form, ShiftTool::Image);
        return;
    }

    if (gesture.region || !ReferenceChosenBy(form, ShiftTool::Image)) return;
    float targetX = gesture.TargetX(), targetY = gesture.TargetY();
    const int point = FirstPointHitByClick(form, form->ApsCount, form->ApsPoints, gesture.TestX(), gesture.TestY());
    if (point >= 0) {
        targetX = form->ApsPoints[point].X;
        targetY = form->ApsPoints[point].Y;
    }
    const BoardViewState::Shift& kept = form->ViewState.shift;
    ApplyGerberShift(form, form->ShiftAreaMode, kept.padX - targetX, kept.padY - targetY);
    EndShift(form);
}
