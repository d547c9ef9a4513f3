#pragma once
// The work list of the Permute and Transistor orders: one entry per point of
// the range, numbered as the lines or groups are taken, then put back into
// the parts array in that numbering.
#include "records/BoardRecords.h"

#include <vector>

struct PinWorkEntry {
    enum State { Waiting = -1, Taken = 0, Done = 1 };
    int state = Waiting;
    int order = -1;       // -1 until numbered
    int index = 0;        // the point's index in the parts array
    float x = 0;
    float y = 0;
    float halfWidth = 0;
    float halfHeight = 0;
};

std::vector<PinWorkEntry> MakePinWorkList(const BoardRecords::POINT_DATA* points, int first, int last);

// Rewrites points first .. last in the entries' numbering; the entries never
// numbered come first, in their order.
void ApplyPinNumbering(std::vector<PinWorkEntry>& entries, BoardRecords::POINT_DATA* points, int first);

// Index of the first entry not yet done, -1 when all are.
int FirstWaitingEntry(const std::vector<PinWorkEntry>& entries);

// The direction index of Permute and Transistor: any number, taken modulo 8.
inline int PinDirectionIndex(int direction) { return ((direction % 8) + 8) % 8; }
