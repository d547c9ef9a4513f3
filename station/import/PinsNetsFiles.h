#pragma once
// The Fabmaster "NETS.ASC" and "PINS.ASC" as Load Parts Frame reads them: the
// net table, then one pin record per pin line and, after each part's pins,
// the part's frame record.
#include "records/BoardRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace PinsNets {

using BoardRecords::POINT_DATA;

// A line is read in pieces of at most this many characters, its line end
// (LF or CR LF) counted as one.
inline constexpr std::size_t kLineMax = 249;
// Names held in a record: 31 characters and the NUL.
inline constexpr std::size_t kNameMax = 31;
// Every pin's pad: half width and half height in mils.
inline constexpr std::int16_t kPinPadHalf = 5;
// A part's frame lies this far outside its pins' pads.
inline constexpr float kFrameMargin = 5;

// The pieces of a text as a reader of kLineMax-character lines gets them,
// without their line ends.
std::vector<std::string_view> Lines(std::string_view text);

struct Net {
    std::int32_t Number = 0;
    std::string Name;
};

struct NetTable {
    std::vector<Net> Nets;                                  // in file order
    std::int32_t Smallest = 0;                              // the smallest number
    std::unordered_map<std::string, std::int32_t> First;    // each name's first entry
    // The number of the first entry of that name; below every net without one.
    std::int32_t NumberOf(std::string_view name) const;
};

enum class NetsRead { NoNetLines, NoEntries, Read };
// Lines starting with "#" are net lines; one of at least 12 characters is an
// entry: its number right after the "#", its name from the 12th character,
// cut at kNameMax characters and at the first blank, control character or
// byte of 128 or more.
NetsRead ReadNetTable(std::string_view text, NetTable& table);

// The record a pin or frame becomes: cleared, then its name (cut at
// kNameMax), the centre of the box and half its size (truncated), side,
// net, shape and channel index + 1.
POINT_DATA MakePointRecord(int index, std::string_view name, float minX, float minY, float maxX, float maxY,
                           int side, int net, int shape);

// The pins of PINS.ASC in file order, each part's frame after its pins.
std::vector<POINT_DATA> ReadPinsAndFrames(std::string_view text, const NetTable& nets);

}  // namespace PinsNets
