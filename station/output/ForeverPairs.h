#pragma once
// The checks of the Forever two-point pairs, without files or boxes: the
// definition lines are parsed, looked up among the test points and checked,
// giving the lines of each report section and the node rows.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <vector>

namespace ForeverPairs {

using BoardRecords::NET_CHNB_DATA;
using BoardRecords::OUT_FOREVER_DATA;
using BoardRecords::TEST_POINT_DATA;

// State bits of a pair's end.
inline constexpr std::int32_t Found = 1;
inline constexpr std::int32_t Repeated = 2;
inline constexpr std::int32_t NetsDiffer = 4;
inline constexpr std::int32_t OnlyPairOfNet = 8;
inline constexpr std::int32_t OneOfSeveral = 0x10;

struct Findings {
    std::vector<AnsiString> formatErrors;
    std::vector<AnsiString> notFound;
    std::vector<AnsiString> repeated;
    std::vector<AnsiString> differentNets;
    std::vector<AnsiString> onlyPairOnNet;
    std::vector<OUT_FOREVER_DATA> rows;   // in the order they are written
};

// "/ 12 - 34" for a pair of channels.
AnsiString DefinitionLine(std::int32_t first, std::int32_t second);

// The two channels of a line: its runs of decimal digits, of which exactly two
// among the first three; false for any other line or a number beyond 32 bits.
bool ParsePair(const AnsiString& line, std::int32_t& first, std::int32_t& second);

// A pair as it starts: not found, no side, no bits.
NET_CHNB_DATA NewPair(int lineIndex, std::int32_t first, std::int32_t second);

// `pairs` hold the parsed pairs with their line index into `lines`. A pair
// with a negative channel is listed as not found and takes no part in the
// other checks.
Findings CheckPairs(std::vector<NET_CHNB_DATA>& pairs, const std::vector<AnsiString>& lines,
                    const std::vector<TEST_POINT_DATA>& points, bool allCombinations);

// One row as written: "w", the four channels, each node's side letter and
// position, then the five fixed columns.
AnsiString RowLine(const OUT_FOREVER_DATA& row);

}  // namespace ForeverPairs
