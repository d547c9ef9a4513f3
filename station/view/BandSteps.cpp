#include "station/view/BandSteps.h"

#include "station/view/LayerPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using namespace BoardRecords;

// What BoxShows(StepBoxOf(...)) says, without building the box of a flash
// or a line: most steps of a layer are one of those.
bool StepShows(const IMAGE_OBJ_DATA* records, const ImageStep& step, const IndexBox& within) {
    const IMAGE_OBJ_DATA& r = records[step.first];
    if (step.figure == StepFigure::Flash) {
        if (!std::isfinite(r.X) || !std::isfinite(r.Y)) return true;
        return r.X >= within.minX && r.X <= within.maxX && r.Y >= within.minY && r.Y <= within.maxY;
    }
    if (step.figure == StepFigure::Line) {
        if (!std::isfinite(r.X) || !std::isfinite(r.Y) || !std::isfinite(r.X2) || !std::isfinite(r.Y2)) return true;
        return std::min(r.X, r.X2) <= within.maxX && std::max(r.X, r.X2) >= within.minX &&
               std::min(r.Y, r.Y2) <= within.maxY && std::max(r.Y, r.Y2) >= within.minY;
    }
    return BoxShows(StepBoxOf(records, step), within);
}

// A step a band may draw, where its walk found it, and the counts of
// aperture and polarity changes up to it.
template <typename Position>
struct BandCandidate {
    int first = 0;
    StepFigure figure = StepFigure::None;
    Position at{};
    std::int32_t apertureChanges = 0, polarityChanges = 0;
};

// A band's candidates: every step of the layer, each with the counts of
// aperture and polarity changes up to it.
class EveryStep {
public:
    using Position = int;
    EveryStep(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, std::int32_t layerPolarity)
        : records_(records), count_(count), rules_(rules), state_(layerPolarity) {}

    bool Next(BandCandidate<Position>& c) {
        for (;;) {
            if (next_ >= count_) return false;
            step_ = StepAt(records_, count_, next_, rules_);
            next_ = step_.end;
            if (step_.takesState) state_.Take(records_[step_.first]);
            if (step_.figure == StepFigure::None) continue;
            c = {step_.first, step_.figure, step_.first, state_.ApertureChanges(), state_.PolarityChanges()};
            return true;
        }
    }

    // Whether the candidate last given may draw within the box.
    bool Shows(const IndexBox& box) const { return StepShows(records_, step_, box); }
    const LayerIndex::Block* PassBlock(const IndexBox&, const LayerPainter&) { return nullptr; }

    // The steps from `from` up to the step beginning at record `before`.
    template <typename Visit>
    void Again(Position from, int before, Visit&& visit) const {
        for (int i = from; i < before;) {
            const ImageStep step = StepAt(records_, count_, i, rules_);
            visit(step);
            i = step.end;
        }
    }

private:
    const IMAGE_OBJ_DATA* records_;
    int count_;
    StepRules rules_;
    StepState state_;
    ImageStep step_;
    int next_ = 0;
};

// A band's candidates: the steps an index query of the whole view found,
// every other step of the layer lying beyond what the view draws.
class FoundSteps {
public:
    using Position = std::size_t;
    FoundSteps(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, const LayerIndex& index,
               const std::vector<int>& found)
        : records_(records), count_(count), rules_(rules), index_(index), steps_(index.Steps()), found_(found) {}

    bool Next(BandCandidate<Position>& c) {
        if (next_ >= found_.size()) return false;
        current_ = found_[next_];
        const LayerIndex::Step& s = Found(next_);
        // The index holds only steps that draw: a flash, a line, or else an outline.
        const std::int16_t kind = records_[s.first].Kind;
        const StepFigure figure =
            kind == ImageKindFlash ? StepFigure::Flash : kind == ImageKindLine ? StepFigure::Line : StepFigure::Polygon;
        c = {s.first, figure, next_++, s.apertureChanges, s.polarityChanges};
        return true;
    }

    // The index's box of the candidate last given, as a query tests it.
    bool Shows(const IndexBox& box) const { return BoxShows(index_.BoxOf(current_), box); }
    const LayerIndex::Block* PassBlock(const IndexBox&, const LayerPainter&) { return nullptr; }

    template <typename Visit>
    void Again(Position from, int before, Visit&& visit) const {
        for (Position k = from; k < found_.size() && Found(k).first < before; ++k)
            visit(StepAt(records_, count_, Found(k).first, rules_));
    }

private:
    const LayerIndex::Step& Found(Position k) const { return steps_[static_cast<std::size_t>(found_[k])]; }

    const IMAGE_OBJ_DATA* records_;
    int count_;
    StepRules rules_;
    const LayerIndex& index_;
    const std::vector<LayerIndex::Step>& steps_;
    const std::vector<int>& found_;
    Position next_ = 0;
    int current_ = 0;
};

// A band's candidates: every step of a layer's index, a block at a time. A
// block wholly beyond the band's reach whose figures the view all draws is
// passed over at once, by its sums.
class IndexSteps {
public:
    using Position = std::size_t;
    IndexSteps(const LayerIndex& index) : index_(index), steps_(index.Steps()) {}

    // The block that begins at the next step, stepped over, when the band
    // passes over all of it; else null.
    const LayerIndex::Block* PassBlock(const IndexBox& band, const LayerPainter& painter) {
        if (next_ % LayerIndex::kStepsPerBlock != 0 || next_ >= steps_.size()) return nullptr;
        const LayerIndex::Block& b = index_.Blocks()[next_ / LayerIndex::kStepsPerBlock];
        if (!b.finite || BoxShows({b.minX, b.minY, b.maxX, b.maxY}, band) ||
            !painter.DrawsAllWithin(b.minX, b.minY, b.maxX, b.maxY))
            return nullptr;
        next_ = static_cast<Position>(b.end);
        return &b;
    }

    bool Next(BandCandidate<Position>& c) {
        if (next_ >= steps_.size()) return false;
        const LayerIndex::Step& s = steps_[next_];
        c = {s.first, index_.FigureOf(static_cast<int>(next_)), next_, s.apertureChanges, s.polarityChanges};
        current_ = static_cast<int>(next_++);
        return true;
    }

    bool Shows(const IndexBox& box) const { return BoxShows(index_.BoxOf(current_), box); }

    template <typename Visit>
    void Again(Position from, int before, Visit&& visit) const {
        for (Position k = from; k < steps_.size() && steps_[k].first < before; ++k)
            visit(ImageStep{.first = steps_[k].first, .figure = index_.FigureOf(static_cast<int>(k))});
    }

private:
    const LayerIndex& index_;
    const std::vector<LayerIndex::Step>& steps_;
    Position next_ = 0;
    int current_ = 0;
};

// Draws the candidates that reach the band. The full walk draws the others
// too, on other bands' rows, and they change what the painter holds: the
// last segment (a line drawn again is drawn only once) and the pen width an
// outline is drawn with. Before a line the last segment the view drew is
// remembered; before an outline whose aperture's run passed figures over,
// the run is walked again without drawing, from its start or from the last
// outline that was caught up, for the pen it leaves.
template <typename Candidates>
void DrawBand(LayerPainter& painter, const IMAGE_OBJ_DATA* records, int count, const StepRules& rules,
              Candidates& candidates, const IndexBox& band) {
    using Position = typename Candidates::Position;
    std::int32_t drawnApertures = 0, drawnPolarities = 0;
    std::int32_t runApertures = -1;
    int lastLine = -1;                // the last line the view draws, on any band
    bool lastLineHere = true;         // ... drawn here, so the painter has it
    Position caughtUp{};              // where a walk again would start
    int caughtUpLine = -1;            // the last segment there
    int caughtUpPen = 0;              // the pen width there (0: the reset pen)
    bool passedSince = false;         // figures passed over since then
    BandCandidate<Position> c;
    for (;;) {
        if (const LayerIndex::Block* b = candidates.PassBlock(band, painter)) {
            // What passing over each of its steps would leave.
            if (b->apertureChanges != runApertures) {
                runApertures = b->apertureChanges;
                caughtUp = static_cast<Position>(b->runFirst);
                caughtUpLine = b->lineBeforeRun >= 0 ? b->lineBeforeRun : lastLine;
                caughtUpPen = 0;
                passedSince = b->figuresInRun;
            } else {
                passedSince = passedSince || b->figures;
            }
            if (b->lastLine >= 0) {
                lastLine = b->lastLine;
                lastLineHere = false;
            }
            continue;
        }
        if (!candidates.Next(c)) break;
        const IMAGE_OBJ_DATA& r = records[c.first];
        if (c.apertureChanges != runApertures) {
            // An aperture change resets the pen.
            runApertures = c.apertureChanges;
            caughtUp = c.at;
            caughtUpLine = lastLine;
            caughtUpPen = 0;
            passedSince = false;
        }
        const bool line = c.figure == StepFigure::Line;
        if (!candidates.Shows(band)) {
            if (c.figure != StepFigure::Polygon && painter.Draws(r)) {
                passedSince = true;
                if (line) {
                    lastLine = c.first;
                    lastLineHere = false;
                }
            }
            continue;
        }
        // As after an index query: the records passed over changed the
        // aperture or the polarity, so the step takes its own afresh.
        if (c.apertureChanges != drawnApertures) painter.ForgetAperture();
        if (c.polarityChanges != drawnPolarities) painter.ForgetPolarity();
        drawnApertures = c.apertureChanges;
        drawnPolarities = c.polarityChanges;
        if (line && !lastLineHere) {
            painter.RememberSegment(lastLine >= 0 ? &records[lastLine] : nullptr);
            lastLineHere = true;
        }
        if (c.figure == StepFigure::Polygon && passedSince && painter.TakeAperture(r)) {
            painter.RememberSegment(caughtUpLine >= 0 ? &records[caughtUpLine] : nullptr);
            if (caughtUpPen > 0) painter.Canvas().Pen->Width = caughtUpPen;
            else painter.ResetPen();
            candidates.Again(caughtUp, c.first, [&](const ImageStep& s) {
                if (s.figure == StepFigure::Flash || s.figure == StepFigure::Line) painter.PassOver(records[s.first]);
            });
            caughtUp = c.at;
            caughtUpLine = lastLine;
            caughtUpPen = painter.Canvas().Pen->Width;
            passedSince = false;
            lastLineHere = true;
        }
        DrawStep(painter, records, count, c.first, rules);
        if (line && painter.Draws(r)) lastLine = c.first;
    }
}

}  // namespace

void DrawBandSteps(LayerPainter& painter, const ImageIndexes::Layer& layer, const std::vector<int>* found,
                   const StepRules& rules, std::int32_t layerPolarity, const IndexBox& band) {
    if (found && layer.index) {
        FoundSteps candidates(layer.records, layer.count, rules, *layer.index, *found);
        DrawBand(painter, layer.records, layer.count, rules, candidates, band);
        return;
    }
    if (layer.index) {
        IndexSteps candidates(*layer.index);
        DrawBand(painter, layer.records, layer.count, rules, candidates, band);
        return;
    }
    EveryStep candidates(layer.records, layer.count, rules, layerPolarity);
    DrawBand(painter, layer.records, layer.count, rules, candidates, band);
}

