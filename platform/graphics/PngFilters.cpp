/*
 * Filters a row of RGB bytes in all five PNG ways at once, adding up each result's weight, and
 * writes out the one with the smallest sum. Filter takes the first pixel byte by byte, the middle
 * eight bytes at a time where SSE2 is there, and the rest byte by byte again. Both paths must give
 * the same bytes and sums, since the choice of filter, and so the file, depends on them.
 */
#include "platform/graphics/PngFilters.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Platform::Graphics {

namespace {

// The values are the type bytes written before each row, and they also index the sums and the
// tried rows.
enum PngFilter : unsigned char { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };
constexpr int kFilters = 5;
constexpr std::size_t kBytesPerPixel = 3;

// A filtered byte's weight: its distance from zero as a signed byte.
unsigned Weight(unsigned char v) { return v < 128 ? v : 256u - v; }

// Picks the neighbour nearest to left + up - upLeft, with ties going to left, then up. For left
// 10, up 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
// The estimate itself cancels out of the differences: p is its distance from left, q from up.
int PaethPredictor(int left, int up, int upLeft) {
    const int p = up - upLeft;
    const int q = left - upLeft;
    const int toLeft = std::abs(p);
    const int toUp = std::abs(q);
    const int toUpLeft = std::abs(p + q);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

// Filters the bytes from `i` to `end` one at a time; `tried` holds a row
// for each filter but none.
void FilterBytes(const unsigned char* row, const unsigned char* above, std::size_t i, std::size_t end,
                 unsigned char* const* tried, std::uint64_t* sums) {
    for (; i < end; ++i) {
        // The row's first pixel has nothing to its left; PNG takes those bytes as 0.
        const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        const int upLeft = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
        const int v = row[i];
        const int up = above[i];
        const unsigned char filtered[kFilters] = {
            static_cast<unsigned char>(v), static_cast<unsigned char>(v - left), static_cast<unsigned char>(v - up),
            static_cast<unsigned char>(v - (left + up) / 2),
            static_cast<unsigned char>(v - PaethPredictor(left, up, upLeft))};
        for (int f = 0; f < kFilters; ++f) sums[f] += Weight(filtered[f]);
        // The row under kNone is the input itself, so it is not stored; tried[0] is null.
        for (int f = 1; f < kFilters; ++f) tried[f][i] = filtered[f];
    }
}

#ifdef __SSE2__
// Eight bytes at a time, from a byte with a whole pixel to its left; up to
// `end` less what does not fill eight. Returns where it stopped.
std::size_t FilterEights(const unsigned char* row, const unsigned char* above, std::size_t i, std::size_t end,
                         unsigned char* const* tried, std::uint64_t* sums) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_set1_epi16(0xff);
    const __m128i full = _mm_set1_epi16(256);
    const __m128i ones = _mm_set1_epi16(1);
    // Widens eight bytes to 16-bit lanes, so that differences and the sum of two bytes do not
    // wrap.
    auto load = [&](const unsigned char* at) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
    };
    auto absolute = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    __m128i total[kFilters] = {zero, zero, zero, zero, zero};
    auto add = [&](int f, __m128i filtered) {
        // Keeps the difference modulo 256: 5 - 10 is -5, stored as 251. The next line weighs it as
        // min(251, 5) = 5, the same as Weight does.
        const __m128i byte = _mm_and_si128(filtered, low);
        const __m128i weight = _mm_min_epi16(byte, _mm_sub_epi16(full, byte));
        // madd with ones adds neighbouring 16-bit weights into four 32-bit lanes.
        total[f] = _mm_add_epi32(total[f], _mm_madd_epi16(weight, ones));
        if (f > 0) _mm_storel_epi64(reinterpret_cast<__m128i*>(tried[f] + i), _mm_packus_epi16(byte, zero));
    };
    for (; i + 8 <= end; i += 8) {
        const __m128i v = load(row + i);
        // Reads three bytes back, so `i` must be at least kBytesPerPixel.
        const __m128i a = load(row + i - kBytesPerPixel);
        const __m128i b = load(above + i);
        const __m128i c = load(above + i - kBytesPerPixel);
        add(kNone, v);
        add(kSub, _mm_sub_epi16(v, a));
        add(kUp, _mm_sub_epi16(v, b));
        add(kAverage, _mm_sub_epi16(v, _mm_srli_epi16(_mm_add_epi16(a, b), 1)));
        const __m128i p = _mm_sub_epi16(b, c);
        const __m128i q = _mm_sub_epi16(a, c);
        const __m128i toLeft = absolute(p);
        const __m128i toUp = absolute(q);
        const __m128i toUpLeft = absolute(_mm_add_epi16(p, q));
        // The scalar ties turned into masks: left loses only to a strictly smaller distance, and
        // up then loses only to a strictly smaller upLeft. In each lane exactly one of left, up
        // and upLeft is let through to the predictor.
        const __m128i notLeft = _mm_or_si128(_mm_cmpgt_epi16(toLeft, toUp), _mm_cmpgt_epi16(toLeft, toUpLeft));
        const __m128i upOverUpLeft = _mm_andnot_si128(_mm_cmpgt_epi16(toUp, toUpLeft), notLeft);
        const __m128i upLeftChosen = _mm_andnot_si128(upOverUpLeft, notLeft);
        const __m128i predictor = _mm_or_si128(
            _mm_andnot_si128(notLeft, a), _mm_or_si128(_mm_and_si128(upOverUpLeft, b), _mm_and_si128(upLeftChosen, c)));
        add(kPaeth, _mm_sub_epi16(v, predictor));
    }
    for (int f = 0; f < kFilters; ++f) {
        std::uint32_t lanes[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), total[f]);
        sums[f] += std::uint64_t{lanes[0]} + lanes[1] + lanes[2] + lanes[3];
    }
    return i;
}
#endif

}  // namespace

PngFilterSet PngFiltersFor(int width, int height) {
    PngFilterSet set;
    if (height == 1) set.up = set.average = set.paeth = false;
    if (width == 1) set.sub = set.average = set.paeth = false;
    return set;
}

// One buffer holds the four stored rows end to end and is reused for each call, so an object must
// not filter two rows at the same time.
RgbRowFilter::RgbRowFilter(std::size_t rowBytes, PngFilterSet filters)
    : rowBytes_(rowBytes), filters_(filters), tried_((kFilters - 1) * rowBytes) {}

void RgbRowFilter::Filter(const unsigned char* row, const unsigned char* above, unsigned char* out) {
    unsigned char* const tried[kFilters] = {nullptr, tried_.data(), tried_.data() + rowBytes_,
                                            tried_.data() + 2 * rowBytes_, tried_.data() + 3 * rowBytes_};
    std::uint64_t sums[kFilters] = {};
    std::size_t i = 0;
#ifdef __SSE2__
    if (rowBytes_ >= kBytesPerPixel) {
        // Gives the eight-byte loop a whole pixel to its left.
        FilterBytes(row, above, 0, kBytesPerPixel, tried, sums);
        // A row's sums fit the lanes' 32 bits in pieces of up to 2^23 bytes.
        for (i = kBytesPerPixel; rowBytes_ - i >= 8;) {
            // A full piece is a multiple of eight, so only the row's last 0 to 7 bytes are left
            // for FilterBytes.
            const std::size_t end = i + std::min<std::size_t>(rowBytes_ - i, std::size_t{1} << 23);
            i = FilterEights(row, above, i, end, tried, sums);
        }
    }
#endif
    FilterBytes(row, above, i, rowBytes_, tried, sums);
    // Filters ruled out for the picture are still computed, but cannot be chosen.
    const bool allowed[kFilters] = {true, filters_.sub, filters_.up, filters_.average, filters_.paeth};
    int best = kNone;
    // The strict comparison keeps the lower type on equal sums: an all-zero row under an all-zero
    // row stays kNone.
    for (int f = kSub; f < kFilters; ++f)
        if (allowed[f] && sums[f] < sums[best]) best = f;
    out[0] = static_cast<unsigned char>(best);
    std::memcpy(out + 1, best == kNone ? row : tried[best], rowBytes_);
}

}  // namespace Platform::Graphics
