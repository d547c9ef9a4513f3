#pragma once
// Testers whose words hold a coordinate beside flag bits: a value that does
// not fit the coordinate's bits would change the flags, so such a writer
// looks at every record before it writes anything and refuses the board;
// the command that ran it shows the refusal.
#include "station/output/UniversalTestFile.h"
#include "station/view/Truncate.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace UniversalTest {

// A record that a tester cannot take: its channel and the value that does
// not fit (saturated to int).
struct OutOfTesterRange {
    std::int32_t channel;
    int value;
    bool operator==(const OutOfTesterRange&) const = default;
};

// The first record, in file order, with a value that lies outside 0..highest
// once truncated toward zero (a value that is not a number never fits).
// `valuesOf` gives a record's values as a range of doubles.
template <class ValuesOf>
std::optional<OutOfTesterRange> FirstOutOfTesterRange(const std::vector<UNIV_TEST_RECORD>& records, double highest,
                                                      ValuesOf valuesOf) {
    for (const UNIV_TEST_RECORD& r : records)
        for (const double value : valuesOf(r)) {
            const double whole = std::trunc(value);
            if (!(whole >= 0 && whole <= highest)) return OutOfTesterRange{r.Channel, TruncToInt(whole)};
        }
    return std::nullopt;
}

// "Point out of tester range: channel %d, value %d" in an error box under
// row 10 "Error Message".
void ShowOutOfTesterRange(const OutOfTesterRange& fault);

}  // namespace UniversalTest
