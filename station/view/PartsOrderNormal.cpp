#include "station/document/Form2.h"
#include "station/view/PartsOrder.h"

namespace {

constexpr int kNormalButtons = 4;

// Board order of each entry (lines; the order they are taken in; the way the
// first line runs; each further line runs the other way):
// 0 rows, Y up, X up       4 rows, Y down, X up
// 1 rows, Y down, X down   5 rows, Y up, X down
// 2 columns, X up, Y down  6 columns, X down, Y down
// 3 columns, X down, Y up  7 columns, X up, Y up
constexpr NumberingDirection kNormalDirections[8] = {
    {true, true, false},  {true, false, true}, {false, true, true}, {false, false, false},
    {true, true, true},   {true, false, false}, {false, false, true}, {false, true, false},
};

// Per view flip (rows: X and Y unflipped, Y flipped, X flipped, both), the
// entry that keeps each button's order on the screen: 0 from the lower-left
// along rows moving up, 1 from the upper-right along rows moving down, 2 from
// the upper-left down columns moving right, 3 from the lower-right up columns
// moving left.
constexpr int kNormalEntryByFlip[4][kNormalButtons] = {
    {0, 1, 2, 3},
    {4, 5, 7, 6},
    {5, 4, 6, 7},
    {1, 0, 3, 2},
};

}  // namespace

int MapNormalDirection(const TForm2* form, int button) {
    if (button < 0 || button >= kNormalButtons) return -1;
    const int flip = (form->ViewFlipX < 0 ? 2 : 0) + (form->ViewFlipY < 0 ? 1 : 0);
    return kNormalEntryByFlip[flip][button];
}

void OrderNormalPoints(TForm2* form, int first, int last, int button) {
    if (last - first < 1) return;
    const int entry = MapNormalDirection(form, button);
    if (entry < 0) return;
    SetNumberingDirection(form, kNormalDirections[entry]);
    if (form->NumberingAlongRows) {
        SortColumnsByY(form, first, last, false);
        SortRowsByX(form, first, last, true);
    } else {
        form->NumberingReverseY = !form->NumberingReverseY;
        SortRowsByX(form, first, last, false);
        SortColumnsByY(form, first, last, true);
    }
}
