#pragma once
// A test record (317, 327, 367 or any other code with a net and an access
// side) as one pad flash on the top or bottom conductor layer.
#include "converter/ipc356/Ipc356Record.h"

#include "records/BoardRecords.h"

namespace Ipc356 {

// The flash of a test record of the net given, and the slot it goes to: the
// lowest layer's when the access side is at most the lowest layer, else the
// highest layer's. False when the record lacks its access side or centre, or
// when the pad is smaller than 4 mils both ways.
bool ReadTestPoint(const Record& record, const NetField& net, int lowestLayer, int highestLayer,
                   BoardRecords::IMAGE_OBJ_DATA& flash, int& slot);

}  // namespace Ipc356
