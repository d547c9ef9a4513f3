/*
 * Stores a point record into the APS or part set and keeps the set's count, capacity and header in
 * step with it. A slot is looked for in three stages: a deleted point close by, then a free
 * record, then the first slot of a grown block. SetOf hands out references into the form, so the
 * helpers change the form's own fields. The count is raised before the header is updated, because
 * both header steps use it.
 */
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "records/RecordBlocks.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/AddPoint.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace BoardRecords;

// A deleted point this close to the new one in X and in Y is overwritten.
constexpr float kReuseDistance = 1;

// Holds references, so assigning through even a const PointSet changes the form's members.
struct PointSet {
    POINT_DATA*& points;
    void*& handle;
    int& count;
    int& capacity;
    POINT_FILE_HEADER& header;
};

PointSet SetOf(TForm2* form, PointSets which) {
    if (which == PointSets::Parts)
        return {form->PartsPoints, form->PartsPointsHandle, form->PartsCount, form->PartsCapacity, form->PartsHeader};
    return {form->ApsPoints, form->ApsPointsHandle, form->ApsCount, form->ApsCapacity, form->ApsHeader};
}

POINT_DATA FreeRecord() {
    POINT_DATA record;
    ClearPointRecord(record);
    record.State = PointStateDeleted;
    record.X = record.Y = 0;
    return record;
}

// Free means deleted and at exactly (0, 0). A point deleted elsewhere keeps its position and is
// not free, so it can be reused just near its old place.
bool IsFree(const POINT_DATA& p) { return p.State == PointStateDeleted && p.X == 0 && p.Y == 0; }

// The limits are included: for a record at X = 100, deleted points from 99 to 101 qualify. Near
// the origin this can also match a free record.
int ReusableSlot(const PointSet& set, int slots, const POINT_DATA& record) {
    for (int i = 0; i < slots; ++i) {
        const POINT_DATA& p = set.points[i];
        if (p.State == PointStateDeleted && p.X >= record.X - kReuseDistance && p.X <= record.X + kReuseDistance &&
            p.Y >= record.Y - kReuseDistance && p.Y <= record.Y + kReuseDistance)
            return i;
    }
    return -1;
}

int FirstFreeSlot(const PointSet& set, int slots) {
    for (int i = 0; i < slots; ++i)
        if (IsFree(set.points[i])) return i;
    return -1;
}

void ReportGrowthFailure(TForm2* form, PointSets which) {
    const char* text = which == PointSets::Parts ? "Work Parts Buffer Allocation..." : "Work APS Buffer Allocation...";
    TForm* active = Screen->ActiveForm;
    MessageBox(active ? active->Handle : form->Handle, text, "Memory Edrror", MB_OK | MB_ICONWARNING);
}

// The new block is filled before the old one goes, so a failure leaves the
// set usable as it was.
bool Grow(TForm2* form, PointSets which, const PointSet& set, int slots) {
    // A set of 500 slots grows to 700, and slot 500 is the first new one.
    const int grown = slots + kPointSetGrowth;
    POINT_DATA* block = AllocateRecordBlock<POINT_DATA>(grown);
    if (!block) {
        ReportGrowthFailure(form, which);
        return false;
    }
    std::copy(set.points, set.points + slots, block);
    std::fill(block + slots, block + grown, FreeRecord());
    FreeRecordBlock(set.points);
    // Pointer and handle are two views of the same block and have to change together, or one would
    // still name the freed memory.
    set.points = block;
    set.handle = block;
    set.capacity = grown;
    // The count now covers the old slots; AddPointRecord raises it by one when it fills the first
    // new slot.
    set.count = slots;
    return true;
}

// The box grows to take in the record but never shrinks, even when the record overwrites another.
void WidenHeader(POINT_FILE_HEADER& header, const POINT_DATA& record, int count) {
    header.MinX = std::min(header.MinX, record.X);
    header.MinY = std::min(header.MinY, record.Y);
    header.MaxX = std::max(header.MaxX, record.X);
    header.MaxY = std::max(header.MaxY, record.Y);
    // The header's count in memory stays the array's.
    header.Count = std::max(header.Count, count);
}

}  // namespace

void ClearPointRecord(POINT_DATA& record) {
    record = POINT_DATA {};
    record.Chnb = -1;
    record.Net = -1;
    record.PadHalfWidth = 5;
    record.PadHalfHeight = 5;
}

int MaxChannelNumber(int count, const POINT_DATA* points) {
    // Starting from -1 lets callers add 1 and get channel 0 for an empty set.
    int highest = -1;
    for (int i = 0; i < count; ++i)
        if (points[i].State != PointStateDeleted) highest = std::max(highest, points[i].Chnb);
    return highest;
}

// `record` must not lie inside the set itself: Grow frees the old block before the record is
// copied into its slot.
bool AddPointRecord(TForm2* form, PointSets which, const POINT_DATA& record) {
    const PointSet set = SetOf(form, which);
    if (!set.points) return false;
    // The search runs past the count up to the capacity, so the spare slots must hold initialised
    // records, as Grow leaves them.
    int slots = std::max(set.capacity, set.count);

    int slot = ReusableSlot(set, slots, record);
    if (slot < 0) {
        slot = FirstFreeSlot(set, slots);
        if (slot < 0) {
            if (!Grow(form, which, set, slots)) return false;
            slot = slots;
        }
    }
    // Filling slot 10 of a set with count 10 makes it 11; reusing slot 4 leaves the count alone.
    if (slot >= set.count) set.count = slot + 1;
    set.points[slot] = record;
    WidenHeader(set.header, record, set.count);
    TForm2::UpdateChnbRange(set.header, set.count, set.points);
    form->SetDataChanged(true, which);
    return true;
}

bool AddPointRecord(TForm2* form, PointSets which) {
    return AddApsPartForm && AddPointRecord(form, which, AddApsPartForm->PointRecord);
}
