#pragma once
// The channels of a list in net groups, as the own and MASON test data write
// them: each net opens a line, its further channels are joined on it, and a
// line holds at most 11 channels (a longer net goes on below, joined again).
#include "records/BoardRecords.h"

#include <cstdint>
#include <functional>
#include <string>

struct NetLineMarks {
    const char* opener;   // before a net's first channel, with its line end
    const char* joiner;   // before each further channel of the net
};

// The net before a list's first channel.
inline constexpr std::int32_t kNoNet = -1;

// Called after a net's last channel with the net and its number of records.
using NetEnd = std::function<void(std::string& text, std::int32_t net, int records)>;

// Appends count records as " %-4d " channel fields, without a final line end.
void AppendChannelsByNet(std::string& text, const BoardRecords::TEST_POINT_DATA* points, int count,
                         const NetLineMarks& marks, const NetEnd& netEnd = {});
