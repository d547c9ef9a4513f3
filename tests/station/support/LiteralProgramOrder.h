#pragma once
// The test program's orders made the long way, as the exchange passes make
// them, one neighbour exchange at a time: the reference the writer's quick
// orders must match on any list of names.
#include "records/BoardRecords.h"

#include <vector>

namespace LiteralProgramOrder {

using Records = std::vector<BoardRecords::POINT_DATA>;

// Forward-and-backward passes by signed channel until one exchanges nothing.
void ByChannel(Records& records);
// The selection of the "_ZPC931.ITP" form by trimmed name.
void SelectByTrimmedName(Records& records);
// The four stages of the ITP forms; true when any pass exchanged records.
bool ByPartName(Records& records);

}  // namespace LiteralProgramOrder
