#pragma once
// What the shift tools share: the released gesture as a click or a region in
// board units, the tests of what it hits on the viewed side inside the
// visible window, and the steps of a pending shift (area, reference, done)
// with their cursors, the Cancel item and the messages.
#include "station/document/Form2.h"

#include <cstdint>

// Screen cursors registered at start: an area is chosen, a reference is chosen.
inline constexpr short kShiftAreaCursor = 1;
inline constexpr short kShiftReferenceCursor = 2;

// TForm2::ShiftState values.
namespace ShiftStep {
inline constexpr int Idle = 0;
inline constexpr int AreaChosen = -1;
inline constexpr int ReferenceChosen = 1;
}  // namespace ShiftStep

struct ShiftGesture {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // At least 20 board units wide and high; anything smaller is a click.
    bool region = false;

    // A click is tested at the box's top left; a target that nothing snaps
    // to is its bottom left. For a press and release at one pixel they meet.
    float TestX() const { return minX; }
    float TestY() const { return maxY; }
    float TargetX() const { return minX; }
    float TargetY() const { return minY; }
    bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

ShiftGesture ReadShiftGesture(const TForm2* form);

// The centre lies in the view's board window, bounds included.
bool InVisibleWindow(const TForm2* form, float x, float y);

// The first point in array order of the viewed side, not deleted, inside the
// visible window, whose pad a click at (qx, qy) hits strictly inside its half
// sizes; -1 when none.
int FirstPointHitByClick(const TForm2* form, int count, const BoardRecords::POINT_DATA* points, float qx, float qy);

// The points of the viewed side, not deleted, inside the visible window, that
// the gesture hits (its test point for a click, its box for a region).
struct PointHits {
    int count = 0;
    int first = -1;
};
PointHits CountPointHits(const TForm2* form, int count, const BoardRecords::POINT_DATA* points,
                         const ShiftGesture& gesture);

// ShiftArea := the region (min X, max Y, max X, min Y).
void StoreShiftArea(TForm2* form, const ShiftGesture& gesture);
// TForm2::ShiftArea ordered into a box.
ShiftGesture ShiftAreaBox(const TForm2* form);

// Area chosen: cursor saved, area cursor, state -1, Cancel shown.
void BeginShiftArea(TForm2* form);
// Reference chosen by `tool`: cursor saved and Cancel shown unless an area
// was chosen first, state 1, reference cursor.
void BeginShiftReference(TForm2* form, ShiftTool tool);
// The target click belongs to the tool that chose the reference.
bool ReferenceChosenBy(const TForm2* form, ShiftTool tool);
// Back to idle: state 0, area mode cleared, cursor restored, Cancel hidden.
void EndShift(TForm2* form);

// "Area no Point" (stop icon) and "Please select only point." (information
// icon), captioned "Message...".
void ShowAreaNoPoint(TForm2* form);
void ShowSelectOnlyOnePoint(TForm2* form);
