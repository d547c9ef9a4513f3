#include "station/view/LayerIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace {

using BoardRecords::IMAGE_OBJ_DATA;

// About this many steps share a bin on a layer of evenly spread figures.
constexpr double kStepsPerBin = 2;
// Bins this many average step boxes wide and high: a step then sits in one
// bin or two. Bins of one box held it in five, outweighed the boxes, and
// found no step faster.
constexpr double kBoxesPerBin = 6;
constexpr int kMostBins = 1 << 20;
// A step over more bins than this is found by every query instead.
constexpr long long kMostBinsPerStep = 256;
// A ring with a cross gives its cross's width in thousandths of a mil.
constexpr double kCrossWidthUnit = 0.001;

bool Finite(const IndexBox& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}

bool Meets(const IndexBox& a, const IndexBox& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

void Widen(IndexBox& box, double x, double y) {
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
}

IndexBox PointBox(double x, double y) { return {x, y, x, y}; }

// Where the painter tests a step against the view window: a flash at its
// centre, a line by its two ends, a polygon by its vertices (a polygon
// without any draws nothing and sits at its start).
IndexBox StepBox(const IMAGE_OBJ_DATA* records, const ImageStep& step) {
    const IMAGE_OBJ_DATA& r = records[step.first];
    IndexBox box = PointBox(r.X, r.Y);
    if (step.figure == StepFigure::Line) {
        Widen(box, r.X2, r.Y2);
    } else if (step.figure == StepFigure::Polygon && step.vertexEnd > step.first + 1) {
        box = PointBox(records[step.first + 1].X, records[step.first + 1].Y);
        for (int i = step.first + 2; i < step.vertexEnd; ++i) Widen(box, records[i].X, records[i].Y);
    }
    // A coordinate that is no number leaves min and max as they were.
    for (int i = step.first; i < step.vertexEnd; ++i) {
        const IMAGE_OBJ_DATA& v = records[i];
        if (!std::isfinite(v.X) || !std::isfinite(v.Y) ||
            (step.figure == StepFigure::Line && (!std::isfinite(v.X2) || !std::isfinite(v.Y2))))
            return {NAN, NAN, NAN, NAN};
    }
    return box;
}

int Clamped(double value, int most) {
    if (!(value > 0)) return 0;
    return value >= most ? most : static_cast<int>(value);
}

// The largest float not above v and the smallest not below it: a float is
// at most v exactly when it is at most the first, at least v when at least
// the second.
float FloatAtMost(double v) {
    float f = static_cast<float>(v);
    if (static_cast<double>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}
float FloatAtLeast(double v) {
    float f = static_cast<float>(v);
    if (static_cast<double>(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

}  // namespace

double PenReachOf(int widestSize, int widestCross) { return 2.0 * widestSize + kCrossWidthUnit * widestCross; }

double StepState::PenReach() const { return PenReachOf(widestSize_, widestCross_); }

IndexBox StepBoxOf(const IMAGE_OBJ_DATA* records, const ImageStep& step) { return StepBox(records, step); }


LayerIndex::LayerIndex(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, std::int32_t layerPolarity,
                       bool bins)
    : rules_(rules), layerPolarity_(layerPolarity) {
    steps_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    boxes_.reserve(steps_.capacity());
    StepState state(layerPolarity);
    for (int i = 0; i < count;) {
        const ImageStep step = StepAt(records, count, i, rules);
        if (step.takesState) state.Take(records[i]);
        if (step.figure != StepFigure::None) {
            if (state.PolarityChanges() != 0) {
                // The steps before the first change counted none.
                if (polarityChanges_.empty()) polarityChanges_.reserve(steps_.capacity());
                polarityChanges_.resize(steps_.size(), 0);
                polarityChanges_.push_back(state.PolarityChanges());
            }
            steps_.push_back({i, state.ApertureChanges()});
            // Float coordinates: the box is exact in floats.
            const IndexBox b = StepBox(records, step);
            boxes_.push_back({static_cast<float>(b.minX), static_cast<float>(b.minY), static_cast<float>(b.maxX),
                              static_cast<float>(b.maxY)});
        }
        i = step.end;
    }
    // Room was made for a step per record; with lines hidden, most records
    // are none.
    if (steps_.size() < steps_.capacity() / 8 * 7) {
        steps_.shrink_to_fit();
        boxes_.shrink_to_fit();
        polarityChanges_.shrink_to_fit();
    }
    penReach_ = state.PenReach();
    bool anyFinite = false;
    for (int s = 0; s < static_cast<int>(steps_.size()); ++s) {
        const IndexBox box = BoxOf(s);
        if (!Finite(box)) {
            allFinite_ = false;
            continue;
        }
        if (!anyFinite) bounds_ = box;
        anyFinite = true;
        Widen(bounds_, box.minX, box.minY);
        Widen(bounds_, box.maxX, box.maxY);
    }
    if (bins) MakeBins();
}

void LayerIndex::MakeBins() {
    if (HasBins()) return;
    const int stepCount = static_cast<int>(steps_.size());
    // Bins some average boxes wide, so that a step sits in a few bins and
    // the bins' lists stay short.
    double sumWidth = 0, sumHeight = 0;
    std::size_t finite = 0;
    for (int s = 0; s < stepCount; ++s) {
        const IndexBox box = BoxOf(s);
        if (!Finite(box)) continue;
        sumWidth += box.maxX - box.minX;
        sumHeight += box.maxY - box.minY;
        ++finite;
    }
    const double width = std::max(bounds_.maxX - bounds_.minX, 1.0);
    const double height = std::max(bounds_.maxY - bounds_.minY, 1.0);
    const double bins = std::clamp(static_cast<double>(steps_.size()) / kStepsPerBin, 1.0, double{kMostBins});
    const double evenSide = std::sqrt(width * height / bins);
    const double binWidth = std::max(evenSide, finite ? kBoxesPerBin * sumWidth / static_cast<double>(finite) : 0.0);
    const double binHeight = std::max(evenSide, finite ? kBoxesPerBin * sumHeight / static_cast<double>(finite) : 0.0);
    // Clamped before the conversion: a damaged file's far-off coordinate
    // gives ratios no int holds.
    columns_ = static_cast<int>(std::clamp(std::ceil(width / binWidth), 1.0, double{kMostBins}));
    rows_ = static_cast<int>(std::clamp(std::ceil(height / binHeight), 1.0, static_cast<double>(std::max(kMostBins / columns_, 1))));
    binsPerUnitX_ = columns_ / width;
    binsPerUnitY_ = rows_ / height;

    // Counted first, then filled: each bin's steps stay in record order. A
    // step over too many bins, or at no number, is found by every query.
    auto binned = [this](int s, BinRange& range) {
        const IndexBox box = BoxOf(s);
        if (!Finite(box)) return false;
        range = BinsOf(box);
        return static_cast<long long>(range.x1 - range.x0 + 1) * (range.y1 - range.y0 + 1) <= kMostBinsPerStep;
    };
    binStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    BinRange range{};
    for (int s = 0; s < stepCount; ++s) {
        if (!binned(s, range)) {
            everywhere_.push_back(s);
            continue;
        }
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x) ++binStart_[static_cast<std::size_t>(y) * columns_ + x + 1];
    }
    for (std::size_t b = 1; b < binStart_.size(); ++b) binStart_[b] += binStart_[b - 1];
    binSteps_.resize(static_cast<std::size_t>(binStart_.back()));
    std::vector<std::int32_t> filled(binStart_.begin(), binStart_.end() - 1);
    for (int s = 0; s < stepCount; ++s) {
        if (!binned(s, range)) continue;
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x)
                binSteps_[static_cast<std::size_t>(filled[static_cast<std::size_t>(y) * columns_ + x]++)] = s;
    }
}

LayerIndex::BinRange LayerIndex::BinsOf(const IndexBox& box) const {
    return {Clamped((box.minX - bounds_.minX) * binsPerUnitX_, columns_ - 1),
            Clamped((box.minY - bounds_.minY) * binsPerUnitY_, rows_ - 1),
            Clamped((box.maxX - bounds_.minX) * binsPerUnitX_, columns_ - 1),
            Clamped((box.maxY - bounds_.minY) * binsPerUnitY_, rows_ - 1)};
}

void LayerIndex::CollectFrom(const BinRange& range, std::vector<int>& found) const {
    for (int y = range.y0; y <= range.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * columns_;
        const auto begin = binSteps_.begin() + binStart_[row + range.x0];
        const auto end = binSteps_.begin() + binStart_[row + range.x1 + 1];
        found.insert(found.end(), begin, end);
    }
}

bool LayerIndex::Shows(int step, const IndexBox& window) const {
    const IndexBox box = BoxOf(step);
    return !Finite(box) || Meets(box, window);
}

void LayerIndex::Scan(const IndexBox& window, std::vector<int>& found) const {
    found.clear();
    const float hiX = FloatAtMost(window.maxX), hiY = FloatAtMost(window.maxY);
    const float loX = FloatAtLeast(window.minX), loY = FloatAtLeast(window.minY);
    // Every step of a stretch is written and counted when it shows, so that
    // the loop has no branch; the stretch's finds then go to the end.
    constexpr std::size_t kStretch = 1024;
    int stretch[kStretch];
    for (std::size_t from = 0; from < boxes_.size(); from += kStretch) {
        const std::size_t to = std::min(boxes_.size(), from + kStretch);
        std::size_t n = 0;
#if defined(__SSE2__)
        static_assert(sizeof(FloatBox) == 4 * sizeof(float));
        constexpr float kInf = std::numeric_limits<float>::infinity();
        const __m128 upper = _mm_setr_ps(hiX, hiY, kInf, kInf);
        const __m128 lower = _mm_setr_ps(-kInf, -kInf, loX, loY);
        const __m128 zero = _mm_setzero_ps();
        for (std::size_t s = from; s < to; ++s) {
            const __m128 b = _mm_loadu_ps(&boxes_[s].minX);
            const int meets = _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(b, upper), _mm_cmpge_ps(b, lower)));
            const int finite = _mm_movemask_ps(_mm_cmpeq_ps(_mm_sub_ps(b, b), zero));
            stretch[n] = static_cast<int>(s);
            n += static_cast<std::size_t>((meets == 15) | (finite != 15));
        }
#else
        for (std::size_t s = from; s < to; ++s) {
            const FloatBox& b = boxes_[s];
            const bool finite =
                std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
            stretch[n] = static_cast<int>(s);
            n += static_cast<std::size_t>(!finite || (b.minX <= hiX && b.minY <= hiY && b.maxX >= loX && b.maxY >= loY));
        }
#endif
        found.insert(found.end(), stretch, stretch + n);
    }
}

void LayerIndex::Query(const IndexBox& window, std::vector<int>& found) const {
    found.clear();
    if (!Finite(window)) {
        found.resize(steps_.size());
        for (std::size_t s = 0; s < found.size(); ++s) found[s] = static_cast<int>(s);
        return;
    }
    if (!HasBins()) {
        Scan(window, found);
        return;
    }
    if (Meets(window, bounds_)) CollectFrom(BinsOf(window), found);
    found.insert(found.end(), everywhere_.begin(), everywhere_.end());
    // Into step order through a bit per step: a sort of the candidates
    // costs more in mispredicted branches than a pass over the bits.
    std::vector<std::uint64_t> marked((steps_.size() + 63) / 64);
    for (const int s : found) marked[static_cast<std::size_t>(s) / 64] |= std::uint64_t{1} << (s % 64);
    found.clear();
    for (std::size_t w = 0; w < marked.size(); ++w)
        for (std::uint64_t bits = marked[w]; bits != 0; bits &= bits - 1)
            found.push_back(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
    // The bins' edges are coarser than the boxes.
    found.erase(std::remove_if(found.begin(), found.end(), [&](int s) { return !Shows(s, window); }), found.end());
}
