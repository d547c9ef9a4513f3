#pragma once
// Part pins gathered into parts for their frames. A pin names its part by the
// text before the first "." of its name, else the first "-", else the first
// blank; the part takes every later pin not yet taken whose name starts with
// that text (in any letter case) followed by the same separator. Pins named
// "VIA...", pins without a separator and deleted pins make no part.
#include "records/BoardRecords.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace PartsFrames {

using BoardRecords::POINT_DATA;

struct PartGroup {
    int FirstPin = 0;          // the pin the part was named by
    std::string PartName;      // in capital letters
};

struct PartGrouping {
    std::vector<PartGroup> Groups;    // in the order of their first pins
    std::vector<int> GroupOfPin;      // one per pin: its group, or -1
};

// Called with each pin the pass starts a part from (taken or not), in order.
using PinReached = std::function<void(int pin)>;

// The grouping through an index of the names' prefixes: each part's pins are
// found without looking at every later pin.
PartGrouping GroupPins(std::span<const POINT_DATA> pins, const PinReached& reached = {});

// The same grouping by comparing each pin with every later one: the
// reference the indexed grouping must equal.
PartGrouping GroupPinsPlain(std::span<const POINT_DATA> pins, const PinReached& reached = {});

// One frame record per group, numbered from 1: a copy of the group's first
// pin, centred on the box of its pins' pads with half that box's size, shape
// 5 and the part name.
std::vector<POINT_DATA> MakeFrames(std::span<const POINT_DATA> pins, const PartGrouping& grouping);

}  // namespace PartsFrames
