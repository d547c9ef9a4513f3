#pragma once
// The orders the in-circuit test program is written in, applied to the parts
// array in place: by channel number for ".PRO" and ".QZN", by part name and
// pin for the ITP forms (the order of reference designators, C before R, R1
// before RN1, R2 before R10, and of pins, 1, 2, 10). The ITP order is not a
// plain sort: names without a letter prefix may move across the runs of
// their first characters.
//
// Each function gives the order that repeated exchanges of neighbouring
// records reach, without making them: a board's 20,000 pins are ordered at
// once. `betweenPasses` runs between the steps, so that the window stays
// responsive.
#include "records/BoardRecords.h"

#include <functional>
#include <string_view>

namespace TestProgramOrder {

using BoardRecords::POINT_DATA;
using BetweenPasses = std::function<void()>;

// Where a part name splits: s the index of its first "." or, without one, of
// its first "-" (0 when it has neither); p the length of its letter prefix,
// the index of the first decimal digit among the first s characters (s when
// there is none).
struct PartNameKey {
    int s = 0;
    int p = 0;
};
PartNameKey KeyOf(std::string_view name);
// At least one character follows the separator (the character at s).
bool HasPin(std::string_view name, PartNameKey key);

// The record's part name, up to its NUL and never beyond its field.
std::string_view NameOf(const POINT_DATA& record);
// A name the "_ZPC931.ITP" form writes and orders: not empty once trimmed,
// and without "==".
bool IsListedName(std::string_view name);

// Smaller channel numbers first (signed); equal channels keep their order.
void SortByChannel(POINT_DATA* records, int count, const BetweenPasses& betweenPasses);

// A selection by trimmed name over the listed names only: position by
// position, the first of the smallest names from there on is exchanged into
// it. Unlisted records stay where they are.
void SelectByTrimmedName(POINT_DATA* records, int count);

// The four steps of the part name order: first character (signed, so bytes
// above 127 come first), letter prefix, name up to the separator, pins of a
// part. True when any step moved a record.
bool SortByPartName(POINT_DATA* records, int count, const BetweenPasses& betweenPasses);

}  // namespace TestProgramOrder
