#pragma once
// A production-size board for the benchmarks: 8 layers of 125,000 image
// records each (traces of several widths, round and rectangular flashes and
// some filled outlines in clusters around parts, as routed boards look),
// 20,000 test points and, when asked for, part pins. The same sizes always
// give the same board.
#include "support/BoardFixture.h"

#include <string>

namespace BigBoard {

struct Size {
    int layers = 8;
    int recordsPerLayer = 125000;
    int testPoints = 20000;
    // Rotated rectangles and rings among the pads as well.
    bool everyPadShape = false;
    // As an object-file import writes them: each outline comes after two
    // flashes over its box, one dark and one clear.
    bool objectFile = false;
    // Part pins, in parts as described below.
    int partsPins = 0;
    // The image layers this many times as wide as Width (give them as many
    // times the records to keep the density); the points stay on the first.
    int widths = 1;
};

// Part pins come in parts of eight, part k named "U<k>". Most parts number
// their pins 1 to 8; every fiftieth (k % 50 == 49) is a grid part with pins
// A1 to A8, and the part before it numbers its pins 2 to 9, so that a part
// name keyed in without a pin finds them only through its fallbacks.
inline constexpr int PinsPerPart = 8;
inline constexpr int GridPartEvery = 50;

// The board's extent in mils: 0..Width by 0..Height.
inline constexpr float Width = 12000;
inline constexpr float Height = 9000;

BoardFixture::Board Generate(const Size& size = {});

// Writes the generated board into a native folder (created when missing);
// throws std::runtime_error on failure.
void WriteTo(const std::string& nativeFolder, const Size& size = {});

}  // namespace BigBoard
