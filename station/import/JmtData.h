#pragma once
// JMT ".AN2" point lists: after the line holding "DATA BLOCK", one point per
// line of thirteen comma-separated integers (net, -, X, Y in hundredths of a
// millimetre, side 0 bottom / 1 top, second X, Y, five unused, channel).
#include "station/document/BoardRecords.h"

#include <optional>
#include <string_view>
#include <vector>

namespace JmtData {

inline constexpr char kDataBlockMarker[] = "DATA BLOCK";

enum class LoadSide { Bottom, Top, Both };

// The points of `side` in ascending channel order (equal channels keep their
// file order); nothing when the text holds no "DATA BLOCK" line. A line that
// does not read as thirteen numbers is passed over.
std::optional<std::vector<BoardRecords::POINT_DATA>> ReadPoints(std::string_view text, LoadSide side);

// The working file header of `points`: their box, per side the lowest and
// highest channel (-1 for a side without points) and their count.
BoardRecords::POINT_FILE_HEADER HeaderFor(const std::vector<BoardRecords::POINT_DATA>& points);

}  // namespace JmtData
