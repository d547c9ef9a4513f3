#pragma once
// The add operation of the Add/Delete tool: a new APS point or part pin on
// the pad or trace under the click, and storing it into its point set.
#include "station/document/Form2.h"
#include "station/common/PointSets.h"

// Slots added to a point set that has no free record left.
inline constexpr int kPointSetGrowth = 200;

// The defaults of a new point: no channel, no net, half sizes 5.
void ClearPointRecord(TForm2::POINT_DATA& record);

// The highest channel number among the points not deleted; -1 when none.
int MaxChannelNumber(int count, const TForm2::POINT_DATA* points);

// Stores `record` into the set `which`:
// over a deleted point within 1 unit of it, else into the first free slot,
// growing the set by kPointSetGrowth slots when there is none. False, with
// the set as it was, when there is no set or growing fails (after telling
// the operator).
bool AddPointRecord(TForm2* form, PointSets which, const TForm2::POINT_DATA& record);
// The same with the add-point dialog's record.
bool AddPointRecord(TForm2* form, PointSets which);

// The tool's click: finds the pad or trace and the points already there,
// asks with the add-point dialog and stores what it confirms.
void AddPointAt(TForm2* form);
