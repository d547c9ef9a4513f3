#pragma once
// A spatial index of one layer's image records: a grid of bins over the
// layer's box, each holding the steps (see ImageSteps.h) that draw something
// and whose box touches it. A polygon is one step with the box of its
// vertices; a flash is indexed at its centre, which is where a view window
// passes or culls it. A query gives the steps in record order, so that the
// figures are drawn in the order a full pass draws them.
//
// The records passed over between two steps found still change the
// painter's aperture and polarity; each step keeps how many times these
// changed up to it, so that the drawer can tell whether they changed in
// between.
#include "records/BoardRecords.h"
#include "station/view/ImageSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

struct IndexBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool Holds(const IndexBox& other) const {
        return minX <= other.minX && minY <= other.minY && maxX >= other.maxX && maxY >= other.maxY;
    }
};

// The painter's aperture and polarity as a walk of a layer's steps changes
// them: counts of the changes up to a step, and the widest aperture met.
class StepState {
public:
    explicit StepState(std::int32_t layerPolarity) : layerPolarity_(layerPolarity), polarity_(layerPolarity) {}
    // A step that takes its record's aperture and polarity (every step of
    // a walk: kept inline).
    void Take(const BoardRecords::IMAGE_OBJ_DATA& r) {
        const int s = r.Shape & BoardRecords::ImageShapeMask;
        if (!haveAperture_ || s != shape_ || r.SizeX != sizeX_ || r.SizeY != sizeY_) {
            haveAperture_ = true;
            shape_ = s;
            sizeX_ = r.SizeX;
            sizeY_ = r.SizeY;
            ++apertureChanges_;
        }
        const long long p = static_cast<long long>(r.Polarity) * layerPolarity_;
        if (p != polarity_) {
            polarity_ = p;
            ++polarityChanges_;
        }
        widestSize_ = std::max({widestSize_, std::abs(int{r.SizeX}), std::abs(int{r.SizeY})});
        widestCross_ = std::max(widestCross_, int{r.ShapeParam});
    }
    std::int32_t ApertureChanges() const { return apertureChanges_; }
    std::int32_t PolarityChanges() const { return polarityChanges_; }
    // How far, in board units, a figure of the widest aperture met reaches
    // beyond its step's box.
    double PenReach() const;

private:
    std::int32_t layerPolarity_;
    bool haveAperture_ = false;
    int shape_ = 0, sizeX_ = 0, sizeY_ = 0;
    long long polarity_;
    std::int32_t apertureChanges_ = 0, polarityChanges_ = 0;
    int widestSize_ = 0, widestCross_ = 0;
};

// The pen reach of a layer whose widest aperture size and cross are given.
double PenReachOf(int widestSize, int widestCross);

// The box of a step as the index keeps it: a flash's centre, a line's ends,
// a polygon's vertices; no number in any coordinate when one is no number.
IndexBox StepBoxOf(const BoardRecords::IMAGE_OBJ_DATA* records, const ImageStep& step);
// Whether a step of that box may be seen through the window (a box that is
// no number always may). Every band asks this for every step: kept inline.
inline bool BoxShows(const IndexBox& box, const IndexBox& window) {
    const bool finite = std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
                        std::isfinite(box.maxY);
    return !finite ||
           (box.minX <= window.maxX && window.minX <= box.maxX && box.minY <= window.maxY && window.minY <= box.maxY);
}

// The figure of a step the index holds, from its first record: it holds
// only steps that draw, a flash, a line or else an outline.
inline StepFigure IndexedFigure(const BoardRecords::IMAGE_OBJ_DATA& first) {
    return first.Kind == BoardRecords::ImageKindFlash  ? StepFigure::Flash
           : first.Kind == BoardRecords::ImageKindLine ? StepFigure::Line
                                                       : StepFigure::Polygon;
}

class LayerIndex {
public:
    struct Step {
        int first = 0;                  // the step's first record
        std::int32_t apertureChanges = 0;  // changes of aperture up to and with this step
    };

    // The bins are made at once or, with bins false, by MakeBins before a
    // query: a layer drawn whole needs only the steps and their boxes.
    LayerIndex(const BoardRecords::IMAGE_OBJ_DATA* records, int count, const StepRules& rules,
               std::int32_t layerPolarity, bool bins = true);
    void MakeBins();
    bool HasBins() const { return !binStart_.empty(); }

    // The indexes into Steps() of every step whose box meets the window,
    // ascending; steps with a coordinate that is no number are always among
    // them; every step for a window that is no number. Without bins, as
    // Scan finds them.
    void Query(const IndexBox& window, std::vector<int>& found) const;
    // The same by one pass over every step's box: for a window that meets
    // most bins, or an index without them.
    void Scan(const IndexBox& window, std::vector<int>& found) const;

    const std::vector<Step>& Steps() const { return steps_; }
    // Changes of polarity up to and with the step.
    std::int32_t PolarityChanges(std::size_t step) const {
        return polarityChanges_.empty() ? 0 : polarityChanges_[step];
    }
    // A step's box: a flash's centre, a line's ends, a polygon's vertices.
    IndexBox BoxOf(int step) const {
        const FloatBox& b = boxes_[static_cast<std::size_t>(step)];
        return {b.minX, b.minY, b.maxX, b.maxY};
    }
    // The box of the steps with finite coordinates.
    const IndexBox& Bounds() const { return bounds_; }
    // Whether every step's box is a number: then Bounds() holds them all.
    bool AllFinite() const { return allFinite_; }
    // How far, in board units, a pen of the layer's widest aperture reaches
    // beyond a polygon's vertices.
    double PenReach() const { return penReach_; }

    const StepRules& Rules() const { return rules_; }
    std::int32_t LayerPolarity() const { return layerPolarity_; }

private:
    struct BinRange {
        int x0, y0, x1, y1;
    };
    BinRange BinsOf(const IndexBox& box) const;
    void CollectFrom(const BinRange& range, std::vector<int>& found) const;
    // Same box or a coordinate that is no number.
    bool Shows(int step, const IndexBox& window) const;

    struct FloatBox {
        float minX, minY, maxX, maxY;
    };

    StepRules rules_;
    std::int32_t layerPolarity_;

    std::vector<Step> steps_;
    // Most layers keep one polarity throughout: the counts are held only
    // once a layer's polarity has changed (empty, every count is 0).
    std::vector<std::int32_t> polarityChanges_;
    std::vector<FloatBox> boxes_;
    IndexBox bounds_;
    bool allFinite_ = true;
    double penReach_ = 0;
    int columns_ = 1, rows_ = 1;
    double binsPerUnitX_ = 0, binsPerUnitY_ = 0;
    std::vector<std::int32_t> binStart_;  // columns_ * rows_ + 1 offsets into binSteps_
    std::vector<std::int32_t> binSteps_;
    std::vector<std::int32_t> everywhere_;  // steps in no bin: found by every query
};
