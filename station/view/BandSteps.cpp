#include "station/view/BandSteps.h"

#include "station/view/LayerPainter.h"
#include "station/view/SharedBandWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;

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

// The steps of records [from, before), walked again record by record.
template <typename Visit>
void WalkAgain(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, int from, int before, Visit&& visit) {
    for (int i = from; i < before;) {
        const ImageStep step = StepAt(records, count, i, rules);
        visit(step);
        i = step.end;
    }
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

// Steps passed over at once by a band, summed up: what passing over each of
// them would leave. "Figures" are the flashes and lines the view draws among
// them (an outline changes nothing a later step reads).
struct PassedSteps {
    std::int32_t apertureChanges = 0;  // at the last step
    std::int32_t runFirst = 0;         // the first step of that many changes
    std::int32_t lastLine = -1;        // the first record of the last line, or -1
    std::int32_t lineBeforeRun = -1;   // ... of the last line before runFirst, or -1
    bool figures = false;              // any figure
    bool figuresInRun = false;         // any figure from runFirst on
};

// Steps [from, end) of a list of steps summed up. `steps` tells of step s
// its count of aperture changes (`Changes`), its first record (`First`),
// whether it is a flash or a line the view draws (`Drawn`) or a line
// (`IsLine`), and where a walk again begins at it (`PositionOf`). The
// changes count up step by step, so the last run begins at the first step
// of its count: mostly one run throughout, or a short one at the end, so
// that the steps next to the two own steps are at hand.
template <typename Steps>
void SumUpSteps(const Steps& steps, std::int32_t from, std::int32_t end, PassedSteps& gap) {
    // The last figure (a line, when lines) in [low, high), or -1.
    const auto last = [&](std::int32_t low, std::int32_t high, bool lines) -> std::int32_t {
        for (std::int32_t s = high - 1; s >= low; --s)
            if ((!lines || steps.IsLine(s)) && steps.Drawn(s)) return s;
        return -1;
    };
    gap = {};
    gap.apertureChanges = steps.Changes(end - 1);
    std::int32_t runFirst = from;
    if (steps.Changes(from) != gap.apertureChanges) {
        runFirst = end - 1;
        while (steps.Changes(runFirst - 1) == gap.apertureChanges) --runFirst;
    }
    gap.runFirst = steps.PositionOf(runFirst);
    const std::int32_t lastFigure = last(from, end, false);
    gap.figures = lastFigure >= 0;
    gap.figuresInRun = lastFigure >= runFirst;
    const std::int32_t lastLine = last(from, end, true);
    if (lastLine >= 0) gap.lastLine = steps.First(lastLine);
    if (runFirst > from) {
        const std::int32_t before = lastLine < runFirst ? lastLine : last(from, runFirst, true);
        if (before >= 0) gap.lineBeforeRun = steps.First(before);
    }
}

// A band's candidates: every step of the layer, each with the counts of
// aperture and polarity changes up to it and whether it may draw within the
// band.
class EveryStep {
public:
    using Position = int;
    EveryStep(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, std::int32_t layerPolarity,
              const IndexBox& band)
        : records_(records), count_(count), rules_(rules), band_(band), state_(layerPolarity) {}

    bool Next(BandCandidate<Position>& c) {
        for (;;) {
            if (next_ >= count_) return false;
            const ImageStep step = StepAt(records_, count_, next_, rules_);
            next_ = step.end;
            if (step.takesState) state_.Take(records_[step.first]);
            if (step.figure == StepFigure::None) continue;
            // Asked of the step in hand: a step kept whole for a later
            // question is copied at every record, and the copy stalls.
            shows_ = StepShows(records_, step, band_);
            c = {step.first, step.figure, step.first, state_.ApertureChanges(), state_.PolarityChanges()};
            return true;
        }
    }

    // Whether the candidate last given may draw within the band.
    bool Shows(const IndexBox&) const { return shows_; }
    const PassedSteps* Pass(const LayerPainter&) { return nullptr; }

    // The steps from `from` up to the step beginning at record `before`.
    template <typename Visit>
    void Again(Position from, int before, Visit&& visit) const {
        WalkAgain(records_, count_, rules_, from, before, visit);
    }

private:
    const IMAGE_OBJ_DATA* records_;
    int count_;
    StepRules rules_;
    IndexBox band_;
    StepState state_;
    bool shows_ = false;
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
        c = {s.first, IndexedFigure(records_[s.first]), next_, s.apertureChanges,
             index_.PolarityChanges(static_cast<std::size_t>(current_))};
        ++next_;
        return true;
    }

    // The index's box of the candidate last given, as a query tests it.
    bool Shows(const IndexBox& box) const { return BoxShows(index_.BoxOf(current_), box); }
    const PassedSteps* Pass(const LayerPainter&) { return nullptr; }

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

// A band's candidates: the steps of a layer's index whose boxes meet the
// band, found by one pass over the boxes. The steps between two of them lie
// beyond the band; they are passed over at once, summed up by a walk back
// from the last of them, which stops at the first line and the first
// figure as a rule.
class OwnSteps {
public:
    using Position = std::size_t;
    OwnSteps(const IMAGE_OBJ_DATA* records, const LayerIndex& index, const IndexBox& band, const LayerPainter& painter)
        : records_(records), index_(index), steps_(index.Steps()) {
        const IndexBox& all = index.Bounds();
        allDrawn_ = index.AllFinite() && painter.DrawsAllWithin(static_cast<float>(all.minX), static_cast<float>(all.minY),
                                                                static_cast<float>(all.maxX), static_cast<float>(all.maxY));
        index.Scan(band, own_);
    }

    // The steps before the next own step not yet passed, summed up; null
    // when there are none or no own step is left.
    const PassedSteps* Pass(const LayerPainter& painter) {
        if (next_ >= own_.size()) return nullptr;
        const auto end = static_cast<std::int32_t>(own_[next_]);
        if (passed_ >= end) return nullptr;
        SumUp(passed_, end, painter);
        passed_ = end;
        return &gap_;
    }

    bool Next(BandCandidate<Position>& c) {
        if (next_ >= own_.size()) return false;
        // The own steps lie apart: what the next few read is fetched ahead.
        if (next_ + kAhead < own_.size()) {
            const std::size_t ahead = static_cast<std::size_t>(own_[next_ + kAhead]);
            __builtin_prefetch(&steps_[ahead]);
            const LayerIndex::Step& soon = steps_[static_cast<std::size_t>(own_[next_ + kAhead / 2])];
            __builtin_prefetch(records_ + soon.first);
            __builtin_prefetch(reinterpret_cast<const char*>(records_ + soon.first) + sizeof(IMAGE_OBJ_DATA) - 1);
        }
        const auto at = static_cast<std::size_t>(own_[next_++]);
        const LayerIndex::Step& s = steps_[at];
        c = {s.first, IndexedFigure(records_[s.first]), at, s.apertureChanges, index_.PolarityChanges(at)};
        passed_ = static_cast<std::int32_t>(at) + 1;
        return true;
    }

    // An own step meets the band: the pass over the boxes asked the same.
    bool Shows(const IndexBox&) const { return true; }

    template <typename Visit>
    void Again(Position from, int before, Visit&& visit) const {
        for (Position k = from; k < steps_.size() && steps_[k].first < before; ++k)
            visit(ImageStep{.first = steps_[k].first, .figure = FigureOf(static_cast<std::int32_t>(k))});
    }

private:
    StepFigure FigureOf(std::int32_t s) const { return IndexedFigure(records_[steps_[static_cast<std::size_t>(s)].first]); }
    // A flash or a line the view draws: what passing over it changes.
    bool Figure(std::int32_t s, const LayerPainter& painter) const {
        return FigureOf(s) != StepFigure::Polygon &&
               (allDrawn_ || painter.Draws(records_[steps_[static_cast<std::size_t>(s)].first]));
    }
    bool Line(std::int32_t s) const { return FigureOf(s) == StepFigure::Line; }
    // Steps [from, end) summed up, as the index lists them.
    void SumUp(std::int32_t from, std::int32_t end, const LayerPainter& painter) {
        struct Listed {
            const OwnSteps& own;
            const LayerPainter& painter;
            std::int32_t Changes(std::int32_t s) const { return own.steps_[static_cast<std::size_t>(s)].apertureChanges; }
            int First(std::int32_t s) const { return own.steps_[static_cast<std::size_t>(s)].first; }
            bool Drawn(std::int32_t s) const { return own.Figure(s, painter); }
            bool IsLine(std::int32_t s) const { return own.Line(s); }
            std::int32_t PositionOf(std::int32_t s) const { return s; }
        };
        SumUpSteps(Listed{*this, painter}, from, end, gap_);
    }

    const IMAGE_OBJ_DATA* records_;
    const LayerIndex& index_;
    const std::vector<LayerIndex::Step>& steps_;
    std::vector<int> own_;
    std::size_t next_ = 0;
    std::int32_t passed_ = 0;
    PassedSteps gap_;
    bool allDrawn_ = false;  // the view draws every flash and line of the layer
    static constexpr std::size_t kAhead = 16;
};

// A band's candidates: the steps of a layer's shared walk that meet the
// band, piece by piece. The steps between two of them lie beyond the band;
// they are passed over at once, summed up by a walk back from the last of
// them, as an index's own steps are.
class PieceSteps {
public:
    using Position = int;
    PieceSteps(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, const SharedBandWalk& walk, int band)
        : records_(records), count_(count), rules_(rules), walk_(walk), bit_(static_cast<std::uint8_t>(1u << band)) {}

    // The steps before the next own step not yet passed, summed up (the
    // last of a piece's when it has no own step left); null when there are
    // none, or no step is left.
    const PassedSteps* Pass(const LayerPainter&) {
        for (; piece_ < walk_.PieceCount(); NextPiece()) {
            const SharedBandWalk::Piece& piece = walk_.PieceAt(piece_);
            const std::size_t own = OwnFrom(piece);
            if (passed_ < own) {
                SumUp(piece, static_cast<std::int32_t>(passed_), static_cast<std::int32_t>(own));
                passed_ = own;
                return &gap_;
            }
            if (own < piece.steps.size()) return nullptr;
        }
        return nullptr;
    }

    bool Next(BandCandidate<Position>& c) {
        for (; piece_ < walk_.PieceCount(); NextPiece()) {
            const SharedBandWalk::Piece& piece = walk_.PieceAt(piece_);
            const std::size_t s = OwnFrom(piece);
            if (s >= piece.steps.size()) continue;
            passed_ = s + 1;
            // The bands' steps lie apart, written on other threads: what the
            // next few read is fetched ahead.
            if (s + kAhead < piece.steps.size()) __builtin_prefetch(&piece.steps[s + kAhead]);
            const int first = piece.steps[s].first;
            c = {first, piece.Figure(s), first, piece.ApertureChanges(s), piece.PolarityChanges(s)};
            return true;
        }
        return false;
    }

    // An own step meets the band: the walk asked the same.
    bool Shows(const IndexBox&) const { return true; }

    // The steps from record `from` up to the step beginning at record `before`.
    template <typename Visit>
    void Again(Position from, int before, Visit&& visit) const {
        WalkAgain(records_, count_, rules_, from, before, visit);
    }

private:
    void NextPiece() {
        ++piece_;
        passed_ = 0;
    }
    // The piece's first own step not yet passed, or its count.
    std::size_t OwnFrom(const SharedBandWalk::Piece& piece) {
        if (ownPiece_ != piece_ || ownFrom_ != passed_) {
            ownPiece_ = piece_;
            ownFrom_ = passed_;
            own_ = piece.NextMeeting(passed_, bit_);
        }
        return own_;
    }

    // Steps [from, end) of the piece summed up.
    void SumUp(const SharedBandWalk::Piece& piece, std::int32_t from, std::int32_t end) {
        struct Listed {
            const SharedBandWalk::Piece& piece;
            std::int32_t Changes(std::int32_t s) const { return piece.ApertureChanges(At(s)); }
            int First(std::int32_t s) const { return piece.steps[At(s)].first; }
            bool Drawn(std::int32_t s) const { return piece.Draws(At(s)); }
            bool IsLine(std::int32_t s) const { return piece.Figure(At(s)) == StepFigure::Line; }
            std::int32_t PositionOf(std::int32_t s) const { return First(s); }
            static std::size_t At(std::int32_t s) { return static_cast<std::size_t>(s); }
        };
        SumUpSteps(Listed{piece}, from, end, gap_);
    }

    const IMAGE_OBJ_DATA* records_;
    int count_;
    StepRules rules_;
    const SharedBandWalk& walk_;
    std::uint8_t bit_;
    std::size_t piece_ = 0;
    std::size_t passed_ = 0;    // the piece's steps passed or drawn
    std::size_t ownPiece_ = static_cast<std::size_t>(-1), ownFrom_ = 0, own_ = 0;
    static constexpr std::size_t kAhead = 64;
    PassedSteps gap_;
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
        if (const PassedSteps* b = candidates.Pass(painter)) {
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
        OwnSteps candidates(layer.records, *layer.index, band, painter);
        DrawBand(painter, layer.records, layer.count, rules, candidates, band);
        return;
    }
    EveryStep candidates(layer.records, layer.count, rules, layerPolarity, band);
    DrawBand(painter, layer.records, layer.count, rules, candidates, band);
}

void DrawBandSteps(LayerPainter& painter, const ImageIndexes::Layer& layer, const SharedBandWalk& walk, int band,
                   const IndexBox& box) {
    PieceSteps candidates(layer.records, layer.count, walk.Rules(), walk, band);
    DrawBand(painter, layer.records, layer.count, walk.Rules(), candidates, box);
}
