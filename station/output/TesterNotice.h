#pragma once
// What a tester writer leaves for the command that ran it to tell the user:
// why it made no program, or what the Forever two-point table found. The
// writers show no box; the command shows these, in the order they arose,
// before it tells the outcome.
#include "platform/system/types/WinTypes.h"
#include "station/output/ForeverTwoPoint.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/TesterRange.h"

#include <variant>
#include <vector>

namespace UniversalTest {

// The Forever file's table of the nets written could not be had.
struct ForeverNetTableRefused {
    bool operator==(const ForeverNetTableRefused&) const = default;
};

using TesterNotice = std::variant<OutOfTesterRange, TecnostWarning, ForeverNetTableRefused, ForeverTwoPointNotice>;

// Each notice's box, in order. `owner` owns the boxes that belong to the
// board window; the others are the station's plain boxes, with no owner.
void ShowTesterNotices(HWND owner, const std::vector<TesterNotice>& notices);

}  // namespace UniversalTest
