#pragma once
// PNG's row filters chosen as libpng 1.6 chooses them when it may use all
// five: the one whose bytes, read as signed, sum to the least, the first
// of equals. A PNG filtered so deflates into the bytes libpng writes.
#include <cstddef>
#include <vector>

namespace Platform::Graphics {

// The filters libpng tries on a picture's rows: none that looks at the row
// above in a picture one row high, none that looks left in one a pixel wide.
struct PngFilterSet {
    bool sub = true;
    bool up = true;
    bool average = true;
    bool paeth = true;
};
PngFilterSet PngFiltersFor(int width, int height);

// Filters rows of 8-bit RGB of one length.
class RgbRowFilter {
public:
    RgbRowFilter(std::size_t rowBytes, PngFilterSet filters);
    // Writes the chosen filter's type and `row` so filtered (rowBytes + 1
    // bytes) to `out`; `above` is the row above, all zeros for the first.
    void Filter(const unsigned char* row, const unsigned char* above, unsigned char* out);

private:
    std::size_t rowBytes_;
    PngFilterSet filters_;
    std::vector<unsigned char> tried_;  // the row by each filter but none
};

}  // namespace Platform::Graphics
