#pragma once
// The texts of the TR518A short-group files, lines ended by "\n": the groups
// of channels per net, in the ".SPG" file and in its numbered listing.
#include "records/BoardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tr518aSpg {

struct Entry {
    std::int32_t net = 0;
    std::int32_t channel = 0;
};

// One entry per live point (state below 2) with a channel of 0 or more,
// sorted by net and then by channel.
std::vector<Entry> Entries(int count, const BoardRecords::POINT_DATA* points);

struct Texts {
    std::string spg;
    std::string listing;
};
// The nets of two or more entries, 20 channels a line; the listing ends with
// the no-group line when no net had two.
Texts GroupTexts(const std::vector<Entry>& entries);

}  // namespace Tr518aSpg
