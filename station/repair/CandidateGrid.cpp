/*
 * Spreads boxes over a uniform grid and answers which of them may touch a point. Build measures
 * the extent of the non-empty boxes, tries cell sizes through Divide and References until the
 * memory budgets are met, and has Place write the entries into one flat array. At then returns one
 * cell's slice of that array. Box edges and points go through the same Column and Row, so origin
 * and scale must not change once Place has run. The span from At points into entries_, so a later
 * Build invalidates it.
 */
#include "station/repair/CandidateGrid.h"

#include <algorithm>
#include <limits>

namespace PointCompile {
namespace {

// Memory bounds per box: cells and references to boxes.
constexpr long long CellsPerBox = 2;
constexpr long long ReferencesPerBox = 6;
constexpr long long SpareCells = 64;
// Boxes looked at when the cell size is first guessed.
constexpr std::size_t SampleBoxes = 4096;
constexpr double GuessGrowth = 1.25;
constexpr double RetryGrowth = 1.5;

struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Take(double v) {
        // An infinite edge must not stretch the extent; Slot later puts it in the first or last
        // cell.
        if (!std::isfinite(v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

}  // namespace

void CandidateGrid::Divide(double size, long long cells) {
    const double columns = std::clamp(std::ceil(width_ / size), 1.0, static_cast<double>(cells));
    columns_ = static_cast<int>(columns);
    // Whole division keeps columns times rows within `cells`: for 100 by 50 and 66 cells, size 8.7
    // gives 12 columns, and the 6 rows wanted are cut to 66 / 12 = 5.
    const double rowLimit = std::max(1.0, static_cast<double>(cells / columns_));
    rows_ = static_cast<int>(std::clamp(std::ceil(height_ / size), 1.0, rowLimit));
    inverseX_ = columns_ / width_;
    inverseY_ = rows_ / height_;
}

long long CandidateGrid::References(const std::vector<Bounds>& boxes, std::size_t stride, long long limit) const {
    long long references = 0;
    for (std::size_t i = 0; i < boxes.size() && references <= limit; i += stride) {
        const Bounds& b = boxes[i];
        if (b.Empty()) continue;
        references += static_cast<long long>(Column(b.highX) - Column(b.lowX) + 1) * (Row(b.highY) - Row(b.lowY) + 1);
    }
    return references;
}

void CandidateGrid::Build(const std::vector<Bounds>& boxes) {
    Extent x;
    Extent y;
    long long count = 0;
    for (const Bounds& b : boxes) {
        if (b.Empty()) continue;
        ++count;
        x.Take(b.lowX);
        x.Take(b.highX);
        y.Take(b.lowY);
        y.Take(b.highY);
    }
    // With no finite edge, low stays above high and the origin falls back to 0; a zero width
    // becomes 1 because Divide divides by it.
    originX_ = x.low <= x.high ? x.low : 0;
    originY_ = y.low <= y.high ? y.low : 0;
    width_ = x.low < x.high ? x.high - x.low : 1;
    height_ = y.low < y.high ? y.high - y.low : 1;

    if (count == 0) {
        columns_ = rows_ = 1;
        Place(boxes);
        return;
    }
    const long long cells = CellsPerBox * count + SpareCells;
    const long long budget = ReferencesPerBox * count + SpareCells;
    const double largest = std::max(width_, height_);
    // The smallest cells that the cell budget allows, grown on a sample of
    // the boxes until they fit the reference budget, then checked on all.
    double size = std::sqrt(width_ * height_ / static_cast<double>(cells));
    // A product that underflows gives size 0, which no growth factor could enlarge, so the loop
    // below would not end.
    if (!(size > 0)) size = largest;
    const std::size_t stride = std::max<std::size_t>(1, boxes.size() / SampleBoxes);
    const double sampled = static_cast<double>(boxes.size() / stride);
    for (;;) {
        Divide(size, cells);
        // Scales the sample to all boxes: 10000 boxes give stride 2 and 5000 sampled, so the count
        // doubles. A count cut short past the budget stays above it, as the factor is at least 1.
        const double estimate = static_cast<double>(References(boxes, stride, budget)) * boxes.size() / sampled;
        if (estimate <= static_cast<double>(budget) || size >= largest) break;
        size *= GuessGrowth;
    }
    // The sample can miss large boxes, so this counts them all. At `largest` the grid is a single
    // cell with one reference per box, which fits.
    while (References(boxes, 1, budget) > budget && size < largest) {
        size *= RetryGrowth;
        Divide(size, cells);
    }
    Place(boxes);
}

void CandidateGrid::Place(const std::vector<Bounds>& boxes) {
    const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cellStart_.assign(cellCount + 1, 0);
    auto forEachCell = [&](const Bounds& b, auto visit) {
        const int c0 = Column(b.lowX), c1 = Column(b.highX);
        for (int r = Row(b.lowY), r1 = Row(b.highY); r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(static_cast<std::size_t>(r) * columns_ + c);
    };
    for (const Bounds& b : boxes)
        if (!b.Empty()) forEachCell(b, [&](std::size_t cell) { ++cellStart_[cell + 1]; });
    // Turns counts, stored one place up, into offsets: 2, 0 and 1 entries become 0, 2, 2, 3.
    for (std::size_t i = 0; i < cellCount; ++i) cellStart_[i + 1] += cellStart_[i];
    entries_.resize(static_cast<std::size_t>(cellStart_[cellCount]));
    std::vector<std::int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    // Ascending order here is what keeps each cell's entries in entry order.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].Empty())
            forEachCell(boxes[i], [&](std::size_t cell) { entries_[next[cell]++] = static_cast<std::int32_t>(i); });
}

std::span<const std::int32_t> CandidateGrid::At(double x, double y) const {
    if (cellStart_.empty()) return {};
    const std::size_t cell = static_cast<std::size_t>(Row(y)) * columns_ + Column(x);
    return {entries_.data() + cellStart_[cell], entries_.data() + cellStart_[cell + 1]};
}

}  // namespace PointCompile
