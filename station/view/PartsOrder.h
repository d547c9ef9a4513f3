#pragma once
// Numbering order of the picked pins of one part. The parts-ID tools move the
// picked points to indices first .. last of a parts array; these routines
// reorder that inclusive range in place, so that array order is the order in
// which the pins are named. Ranges of fewer than two points are left alone.
#include "records/BoardRecords.h"

class TForm2;

// The three members that carry a direction into the two band sorts.
struct NumberingDirection {
    bool alongRows;
    bool reverseX;
    bool reverseY;
};
void SetNumberingDirection(TForm2* form, NumberingDirection direction);

// The band sorts over form->PartsPoints, steered by the three direction
// members and NumberingRowTolerance. Unbanded, the range is one line; banded,
// it is cut into lines (columns by X, rows by Y) measured from each line's
// first point, and each line runs opposite to the one before.
void SortColumnsByY(TForm2* form, int first, int last, bool banded);
void SortRowsByX(TForm2* form, int first, int last, bool banded);

// Normal order (serpentine rows or columns) for the Normal palette's buttons
// 0 .. 3, which keep their meaning on the screen under either view flip.
// MapNormalDirection gives the entry 0 .. 7 of the direction table, -1 for
// an unknown button.
int MapNormalDirection(const TForm2* form, int button);
void OrderNormalPoints(TForm2* form, int first, int last, int button);

// SMD order around the four sides of the part's outline for the SMD
// palette's buttons 0 .. 7 (0 .. 3 clockwise from the top, right, bottom and
// left side; 4 .. 7 counter-clockwise from the left, bottom, right and top
// side, as seen). Returns the index of the last point on a side; the points
// on no side (a centre pad) follow it and are not to be named.
// MapSmdDirection gives the board direction 0 .. 7, -1 for an unknown button.
int MapSmdDirection(const TForm2* form, int button);
int OrderSmdPoints(TForm2* form, int first, int last, int button);

// Side codes of ExtractSideBand.
constexpr int SmdSideRight = 1;
constexpr int SmdSideLeft = 2;
constexpr int SmdSideTop = 4;
constexpr int SmdSideBottom = 8;

// Moves the points of groupStart .. last that lie within the tolerance of the
// side's edge (or beyond it) to the front of that range, in their order, and
// stores their number in counts[groupIndex]. The channel number stays at its
// array position. Returns groupIndex + 1; an unknown side code moves nothing
// and returns groupIndex.
int ExtractSideBand(TForm2* form, int edge, int groupIndex, int groupStart, int last, int counts[4], int sideCode,
                    BoardRecords::POINT_DATA* points);

// The side-band width for a part's box: 30 .. 100 by its smaller extent.
int SmdBandTolerance(int minX, int maxY, int maxX, int minY);

// Narrows NumberingRowTolerance (never below 10, never upward) until the
// box's corners are clear of pins while every side keeps its pins.
void RefineSmdTolerance(TForm2* form, int first, int last, float minX, float maxY, float maxX, float minY);

// Raster order (every line the same way) and transistor groups (a lead pin
// and its two nearest pins) for directions 0 .. 7 (taken modulo 8), on the
// given array; TForm2::Side below 0 mirrors the X sense.
void OrderPermutePoints(TForm2* form, int first, int last, int direction, BoardRecords::POINT_DATA* points);
void OrderTransistorPoints(TForm2* form, int first, int last, int direction, BoardRecords::POINT_DATA* points);
