/*
 * Reads a released mouse gesture as a click or a region, finds the points it hits, and moves a
 * pending shift from step to step. Both point searches pass through one filter for side, deletion
 * and visible window, so they agree on which points count. The pending shift lives wholly on the
 * form: an area may come before the reference, and EndShift puts back the cursor saved by
 * whichever step came first.
 */
#include "station/view/ShiftGesture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "station/common/MessageRows.h"
#include "station/view/GerberSearch.h"
#include "station/view/PointHits.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

#include <cmath>

using BoardRecords::POINT_DATA;
using BoardRecords::PointStateDeleted;

namespace {

constexpr int kAreaNoPointRow = 47;
constexpr int kSelectOnlyOnePointRow = 1006;

void ShowShiftMessage(TForm2* form, int row, UINT icon) {
    MessageBox(form->Handle, MessageText(row).c_str(), MessageText(MessageRow::MessageCaption).c_str(), MB_OK | icon);
}

}  // namespace

ShiftGesture ReadShiftGesture(const TForm2* form) {
    ShiftGesture g;
    GestureBox(form, g.minX, g.minY, g.maxX, g.maxY);
    // Both sides must reach the size: a drag 100 wide and 5 high is still a click, tested at
    // (minX, maxY).
    g.region = g.maxX - g.minX >= GerberSearch::RegionSize && g.maxY - g.minY >= GerberSearch::RegionSize;
    return g;
}

bool InVisibleWindow(const TForm2* form, float x, float y) {
    const float* w = form->ViewWindow;
    return x >= w[ViewMinX] && x <= w[ViewMaxX] && y >= w[ViewMinY] && y <= w[ViewMaxY];
}

namespace {

// A point's strict half-size box holds (qx, qy).
bool PointHitByClick(const POINT_DATA& point, float qx, float qy) {
    // With X = 100 and a half width of 10, 109 hits and 110 misses; a half size of zero can never
    // be hit.
    return std::fabs(qx - point.X) < point.PadHalfWidth && std::fabs(qy - point.Y) < point.PadHalfHeight;
}

// A point the tools look at: on the viewed side, shown (deleted points are
// not drawn, so a click cannot mean them), inside the visible window.
bool Considered(const TForm2* form, const POINT_DATA& p, std::int16_t side) {
    return p.Side == side && p.State != PointStateDeleted && InVisibleWindow(form, p.X, p.Y);
}

}  // namespace

int FirstPointHitByClick(const TForm2* form, int count, const POINT_DATA* points, float qx, float qy) {
    if (!points) return -1;
    const std::int16_t side = ViewedPointSide(form->Side);
    for (int i = 0; i < count; ++i)
        if (Considered(form, points[i], side) && PointHitByClick(points[i], qx, qy)) return i;
    return -1;
}

PointHits CountPointHits(const TForm2* form, int count, const POINT_DATA* points, const ShiftGesture& gesture) {
    PointHits hits;
    if (!points) return hits;
    const std::int16_t side = ViewedPointSide(form->Side);
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = points[i];
        if (!Considered(form, p, side)) continue;
        // A region looks only at the centre, so a pad that merely overlaps its edge is not hit.
        const bool hit =
            gesture.region ? gesture.Contains(p.X, p.Y) : PointHitByClick(p, gesture.TestX(), gesture.TestY());
        if (!hit) continue;
        // Only the first hit sees a count of 0: hits at 4 and 9 give count 2 and first 4.
        if (hits.count++ == 0) hits.first = i;
    }
    return hits;
}

void StoreShiftArea(TForm2* form, const ShiftGesture& gesture) {
    form->ShiftArea[0] = gesture.minX;
    form->ShiftArea[1] = gesture.maxY;
    form->ShiftArea[2] = gesture.maxX;
    form->ShiftArea[3] = gesture.minY;
}

ShiftGesture ShiftAreaBox(const TForm2* form) {
    ShiftGesture box;
    box.minX = form->ShiftArea[0];
    box.maxY = form->ShiftArea[1];
    box.maxX = form->ShiftArea[2];
    box.minY = form->ShiftArea[3];
    // Contains rejects every point when a minimum exceeds its maximum, so the pairs are ordered
    // before use.
    OrderPair(box.minX, box.maxX);
    OrderPair(box.minY, box.maxY);
    box.region = true;
    return box;
}

void BeginShiftArea(TForm2* form) {
    // Must start from idle: with a shift pending, this would save that shift's cursor as the one
    // to restore.
    form->ShiftSavedCursor = form->Cursor;
    form->Cursor = kShiftAreaCursor;
    form->ShiftState = ShiftStep::AreaChosen;
    form->CancelShift1->Visible = true;
}

void BeginShiftReference(TForm2* form, ShiftTool tool) {
    // After an area the saved cursor is already the right one; saving again would make EndShift
    // restore the area cursor.
    if (form->ShiftState == ShiftStep::Idle) {
        form->ShiftSavedCursor = form->Cursor;
        form->CancelShift1->Visible = true;
    }
    form->ShiftState = ShiftStep::ReferenceChosen;
    form->Cursor = kShiftReferenceCursor;
    form->ViewState.shift.referenceOwner = tool;
}

// EndShift leaves the owner in place, so the answer counts only while the state is
// ReferenceChosen.
bool ReferenceChosenBy(const TForm2* form, ShiftTool tool) { return form->ViewState.shift.referenceOwner == tool; }

void EndShift(TForm2* form) {
    form->ShiftState = ShiftStep::Idle;
    form->ShiftAreaMode = false;
    form->Cursor = form->ShiftSavedCursor;
    form->CancelShift1->Visible = false;
}

void ShowAreaNoPoint(TForm2* form) { ShowShiftMessage(form, kAreaNoPointRow, MB_ICONSTOP); }

void ShowSelectOnlyOnePoint(TForm2* form) { ShowShiftMessage(form, kSelectOnlyOnePointRow, MB_ICONINFORMATION); }
