#include "station/view/SharedBandWalk.h"

#include "station/view/LayerPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindPolygonEnd;

// Which bands each step's box meets, a bit each. Bands are rows of the
// picture: their boxes share their sides and follow each other up or down,
// so the bands a box meets are a run found by counting, not eight tests.
class BandMasks {
public:
    explicit BandMasks(const std::vector<IndexBox>& boxes) : count_(static_cast<int>(boxes.size())) {
        for (int b = 0; b < count_; ++b) {
            const IndexBox& box = boxes[static_cast<std::size_t>(b)];
            minX_[b] = box.minX;
            minY_[b] = box.minY;
            maxX_[b] = box.maxX;
            maxY_[b] = box.maxY;
        }
        all_ = static_cast<std::uint8_t>((1u << count_) - 1);
        bool sameSides = true, up = true, down = true;
        for (int b = 1; b < count_; ++b) {
            sameSides = sameSides && minX_[b] == minX_[0] && maxX_[b] == maxX_[0];
            up = up && minY_[b] >= minY_[b - 1] && maxY_[b] >= maxY_[b - 1];
            down = down && minY_[b] <= minY_[b - 1] && maxY_[b] <= maxY_[b - 1];
        }
        runs_ = sameSides && (up || down);
        reversed_ = !up;
        // Counted from the lowest band up.
        for (int i = 0; i < count_; ++i) {
            const int b = reversed_ ? count_ - 1 - i : i;
            lowMinY_[i] = minY_[b];
            lowMaxY_[i] = maxY_[b];
        }
    }

    // What BoxShows says of the box for each band: a box with a coordinate
    // that is no number shows on every band.
    std::uint8_t Of(const IndexBox& box) const {
        if (!std::isfinite(box.minX) || !std::isfinite(box.minY) || !std::isfinite(box.maxX) || !std::isfinite(box.maxY))
            return all_;
        if (!runs_) {
            std::uint8_t bands = 0;
            for (int b = 0; b < count_; ++b) {
                const bool shows = box.minX <= maxX_[b] && minX_[b] <= box.maxX && box.minY <= maxY_[b] &&
                                   minY_[b] <= box.maxY;
                bands |= static_cast<std::uint8_t>(shows ? 1u << b : 0u);
            }
            return bands;
        }
        if (!(box.minX <= maxX_[0] && minX_[0] <= box.maxX)) return 0;
        // The bands below the box, and those not above it.
        int below = 0, notAbove = 0;
        for (int i = 0; i < count_; ++i) {
            below += lowMaxY_[i] < box.minY;
            notAbove += lowMinY_[i] <= box.maxY;
        }
        if (notAbove <= below) return 0;
        const unsigned run = ((1u << notAbove) - 1) & ~((1u << below) - 1);
        if (!reversed_) return static_cast<std::uint8_t>(run);
        return static_cast<std::uint8_t>(((1u << (count_ - below)) - 1) & ~((1u << (count_ - notAbove)) - 1));
    }

private:
    int count_;
    std::uint8_t all_ = 0;
    bool runs_ = false, reversed_ = false;
    double minX_[SharedBandWalk::kMostBands]{}, minY_[SharedBandWalk::kMostBands]{};
    double maxX_[SharedBandWalk::kMostBands]{}, maxY_[SharedBandWalk::kMostBands]{};
    double lowMinY_[SharedBandWalk::kMostBands]{}, lowMaxY_[SharedBandWalk::kMostBands]{};
};

// The box StepShows tests: a flash's centre, a line's ends (no number in
// the box when one end has none), an outline's vertices.
IndexBox ShownBox(const IMAGE_OBJ_DATA* records, const ImageStep& step, const IMAGE_OBJ_DATA& r) {
    if (step.figure == StepFigure::Flash) return {r.X, r.Y, r.X, r.Y};
    if (step.figure == StepFigure::Line) {
        IndexBox box{std::min(r.X, r.X2), std::min(r.Y, r.Y2), std::max(r.X, r.X2), std::max(r.Y, r.Y2)};
        if (!std::isfinite(r.X) || !std::isfinite(r.X2) || !std::isfinite(r.Y) || !std::isfinite(r.Y2))
            box.minX = std::numeric_limits<double>::quiet_NaN();
        return box;
    }
    return StepBoxOf(records, step);
}

// The pieces' lists of the walks gone, kept for the next walks of the
// picture: a list taken fresh costs a fault for each of its pages at its
// first touch.
struct KeptLists {
    std::mutex mutex;
    std::vector<SharedBandWalk::Piece> pieces;
};
KeptLists& Kept() {
    static auto* const kept = new KeptLists;
    return *kept;
}
// Two layers' worth: a picture holds at most two middle layers at a time.
constexpr std::size_t kMostKeptPieces = 32;

void TakeKeptLists(SharedBandWalk::Piece& piece) {
    KeptLists& kept = Kept();
    std::lock_guard lock(kept.mutex);
    if (kept.pieces.empty()) return;
    SharedBandWalk::Piece& lists = kept.pieces.back();
    piece.steps.swap(lists.steps);
    piece.kinds.swap(lists.kinds);
    piece.polarity.swap(lists.polarity);
    piece.bands.swap(lists.bands);
    kept.pieces.pop_back();
}

bool OpensOrEnds(std::int16_t kind, const StepRules& rules) {
    return kind == ImageKindPolygonEnd || StartsPolygon(kind, rules);
}

}  // namespace

int SharedBandWalk::PieceStart(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules, int from,
                               int wanted) {
    wanted = std::clamp(wanted, from, count);
    // Without lines no record begins an outline: every record is a step.
    if (!rules.lines) return wanted;
    // An outline runs from a record that opens one to the end marker (or
    // to a start once it has its points): after an end marker, and where no
    // record since `from` (a step's beginning, with no outline open) opens
    // one, a step always begins.
    int last = wanted - 1;
    while (last >= from && !OpensOrEnds(records[last].Kind, rules)) --last;
    if (last < from || records[last].Kind == ImageKindPolygonEnd) return wanted;
    int end = wanted;
    while (end < count && records[end].Kind != ImageKindPolygonEnd) ++end;
    return std::min(end + 1, count);
}

std::shared_ptr<SharedBandWalk> SharedBandWalk::Plan(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules,
                                                     std::int32_t layerPolarity, std::vector<IndexBox> bandBoxes,
                                                     const float viewWindow[4], int pieces) {
    if (!records || count <= 0 || bandBoxes.empty() || bandBoxes.size() > kMostBands || pieces < 1) return nullptr;
    auto walk = std::make_shared<SharedBandWalk>();
    walk->records_ = records;
    walk->count_ = count;
    walk->rules_ = rules;
    walk->layerPolarity_ = layerPolarity;
    walk->bandBoxes_ = std::move(bandBoxes);
    std::copy(viewWindow, viewWindow + 4, walk->view_);
    walk->pieces_.resize(static_cast<std::size_t>(pieces));
    int from = 0;
    for (int p = 0; p < pieces; ++p) {
        const auto wanted = static_cast<int>(static_cast<std::int64_t>(count) * (p + 1) / pieces);
        const int to = p + 1 == pieces ? count : PieceStart(records, count, rules, from, wanted);
        walk->pieces_[static_cast<std::size_t>(p)].from = from;
        walk->pieces_[static_cast<std::size_t>(p)].to = to;
        from = to;
    }
    return walk;
}

std::size_t SharedBandWalk::Piece::NextMeeting(std::size_t from, std::uint8_t bit) const {
    // Eight steps at a time: most steps meet one band of eight.
    const std::size_t count = bands.size();
    const std::uint64_t each = 0x0101010101010101ull * bit;
    std::size_t s = from;
    for (; s + 8 <= count; s += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, bands.data() + s, sizeof eight);
        if (const std::uint64_t meeting = eight & each) return s + static_cast<std::size_t>(std::countr_zero(meeting)) / 8;
    }
    for (; s < count; ++s)
        if (bands[s] & bit) return s;
    return count;
}

void SharedBandWalk::LetKeptListsGo() {
    std::vector<Piece> going;
    {
        KeptLists& kept = Kept();
        std::lock_guard lock(kept.mutex);
        going.swap(kept.pieces);
    }
}

SharedBandWalk::~SharedBandWalk() {
    KeptLists& kept = Kept();
    std::lock_guard lock(kept.mutex);
    for (Piece& piece : pieces_) {
        if (kept.pieces.size() >= kMostKeptPieces) break;
        piece.steps.clear();
        piece.kinds.clear();
        piece.polarity.clear();
        piece.bands.clear();
        try {
            kept.pieces.push_back(std::move(piece));
        } catch (const std::bad_alloc&) {
            break;
        }
    }
}

bool SharedBandWalk::Walk(Piece& piece) const {
    const auto records = static_cast<std::size_t>(piece.to - piece.from);
    TakeKeptLists(piece);
    try {
        piece.steps.reserve(records);
        piece.kinds.reserve(records);
        piece.bands.reserve(records);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const BandMasks masks(bandBoxes_);
    StepState state(layerPolarity_);
    // Counted from the first record taken: what it changes is the join's.
    std::int32_t apertureFrom = 0, polarityFrom = 0;
    try {
        for (int i = piece.from; i < piece.to;) {
            const ImageStep step = StepAt(records_, count_, i, rules_);
            i = step.end;
            if (step.takesState) {
                state.Take(records_[step.first]);
                if (piece.firstTaken < 0) {
                    piece.firstTaken = step.first;
                    apertureFrom = state.ApertureChanges();
                    polarityFrom = state.PolarityChanges();
                }
                piece.lastTaken = step.first;
            }
            if (step.figure == StepFigure::None) continue;
            const IMAGE_OBJ_DATA& r = records_[step.first];
            // Most pieces keep one polarity: their counts are held only from
            // the first change on.
            const std::int32_t polarity = state.PolarityChanges() - polarityFrom;
            if (polarity != 0) {
                if (piece.polarity.empty()) piece.polarity.reserve(records);
                piece.polarity.resize(piece.steps.size(), 0);
                piece.polarity.push_back(polarity);
            }
            piece.steps.push_back({step.first, state.ApertureChanges() - apertureFrom});
            const bool draws =
                step.figure != StepFigure::Polygon && LayerPainter::DrawsIn(r, view_[0], view_[1], view_[2], view_[3]);
            piece.kinds.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(step.figure) | (draws ? kDraws : 0)));
            piece.bands.push_back(masks.Of(ShownBox(records_, step, r)));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    piece.apertureAtEnd = state.ApertureChanges() - apertureFrom;
    piece.polarityAtEnd = state.PolarityChanges() - polarityFrom;
    return true;
}

void SharedBandWalk::Join() {
    // One walk's state carried over the pieces: each piece's first record
    // taken changes it as that walk would, and its last leaves it as the
    // piece does.
    StepState state(layerPolarity_);
    std::int32_t apertures = 0, polarities = 0;
    for (Piece& piece : pieces_) {
        if (piece.firstTaken < 0) continue;
        const std::int32_t aperturesBefore = state.ApertureChanges(), polaritiesBefore = state.PolarityChanges();
        state.Take(records_[piece.firstTaken]);
        piece.apertureBase = apertures + state.ApertureChanges() - aperturesBefore;
        piece.polarityBase = polarities + state.PolarityChanges() - polaritiesBefore;
        apertures = piece.apertureBase + piece.apertureAtEnd;
        polarities = piece.polarityBase + piece.polarityAtEnd;
        state.Take(records_[piece.lastTaken]);
    }
}

bool SharedBandWalk::Complete() {
    const int pieces = static_cast<int>(pieces_.size());
    for (int p = next_.fetch_add(1, std::memory_order_relaxed); p < pieces;
         p = next_.fetch_add(1, std::memory_order_relaxed)) {
        if (!Walk(pieces_[static_cast<std::size_t>(p)])) failed_.store(true, std::memory_order_relaxed);
        // The last piece walked makes the walk whole.
        if (walked_.fetch_add(1, std::memory_order_acq_rel) + 1 == pieces) {
            const bool failed = failed_.load(std::memory_order_relaxed);
            if (!failed) Join();
            state_.store(failed ? kFailed : kWhole, std::memory_order_release);
            state_.notify_all();
        }
    }
    // The pieces still being walked are on threads already drawing: a
    // wait of one piece at most.
    int state = state_.load(std::memory_order_acquire);
    while (state == kWalking) {
        state_.wait(kWalking, std::memory_order_acquire);
        state = state_.load(std::memory_order_acquire);
    }
    return state == kWhole;
}

int SharedBandWalk::BandOf(const IndexBox& box) const {
    for (std::size_t b = 0; b < bandBoxes_.size(); ++b) {
        const IndexBox& own = bandBoxes_[b];
        if (own.minX == box.minX && own.minY == box.minY && own.maxX == box.maxX && own.maxY == box.maxY)
            return static_cast<int>(b);
    }
    return -1;
}
