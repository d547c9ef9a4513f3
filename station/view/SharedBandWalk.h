#pragma once
// One walk of a layer drawn whole on several bands, made once for all of
// them: without it every band walks every record to find the eighth it
// draws. The walk is made in pieces, taken side by side by the bands as
// they start, so that the thread feeding the bands pays for none of it; each
// band then visits only the steps that meet it.
#include "station/view/ImageSteps.h"
#include "station/view/LayerIndex.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class SharedBandWalk {
public:
    static constexpr std::size_t kMostBands = 8;
    // The kind of a step: its figure, and whether the view draws it (a
    // flash or a line within the view window; an outline never is said to).
    static constexpr std::uint8_t kDraws = 0x80;
    static constexpr std::uint8_t kFigureMask = 0x03;
    static_assert(static_cast<int>(StepFigure::Polygon) <= kFigureMask);

    // The steps that draw of a run of records: their first records and
    // their changes of aperture and polarity counted from the run's first
    // record that takes them (the join adds what comes before).
    struct Piece {
        int from = 0, to = 0;                   // its records
        std::vector<LayerIndex::Step> steps;    // first record, aperture changes
        std::vector<std::uint8_t> kinds;
        std::vector<std::int32_t> polarity;     // empty: no change of polarity in the piece
        std::vector<std::uint8_t> bands;        // bit b: the step meets band b
        std::int32_t apertureBase = 0, polarityBase = 0;

        // The first and the last record whose aperture and polarity the
        // piece's steps take (-1: none), and the counts at its end.
        int firstTaken = -1, lastTaken = -1;
        std::int32_t apertureAtEnd = 0, polarityAtEnd = 0;

        std::int32_t ApertureChanges(std::size_t step) const { return apertureBase + steps[step].apertureChanges; }
        std::int32_t PolarityChanges(std::size_t step) const {
            return polarityBase + (polarity.empty() ? 0 : polarity[step]);
        }
        StepFigure Figure(std::size_t step) const { return static_cast<StepFigure>(kinds[step] & kFigureMask); }
        bool Draws(std::size_t step) const { return (kinds[step] & kDraws) != 0; }
        // The first step from `from` on that meets band `bit`, or the count.
        std::size_t NextMeeting(std::size_t from, std::uint8_t bit) const;
    };

    SharedBandWalk() = default;
    ~SharedBandWalk();
    SharedBandWalk(const SharedBandWalk&) = delete;
    SharedBandWalk& operator=(const SharedBandWalk&) = delete;

    // The walk of `count` records for the bands of the boxes given (each a
    // band's own widened by the pen reach, as its walk asks), with what the
    // view window given lets draw, in about `pieces` pieces. Null when there
    // are too many bands: the bands then walk on their own.
    static std::shared_ptr<SharedBandWalk> Plan(const BoardRecords::IMAGE_OBJ_DATA* records, int count,
                                                const StepRules& rules, std::int32_t layerPolarity,
                                                std::vector<IndexBox> bandBoxes, const float viewWindow[4],
                                                int pieces);

    // Walks the pieces no band has taken yet, then waits for the others'
    // and returns: every step is then there. False when a piece could not
    // be walked (no memory): each band then walks on its own.
    bool Complete();

    // The pieces' lists of the walks gone are kept for the next walks of
    // the picture (a list taken fresh costs a fault for each of its pages);
    // this lets them go once the picture is drawn.
    static void LetKeptListsGo();

    // The band whose box this is, or -1.
    int BandOf(const IndexBox& box) const;
    const StepRules& Rules() const { return rules_; }
    std::size_t PieceCount() const { return pieces_.size(); }
    const Piece& PieceAt(std::size_t piece) const { return pieces_[piece]; }

    // Where the piece after one beginning at record `from` begins, near
    // record `wanted`: there when no outline may be open at it, else after
    // the end marker that ends the one open.
    static int PieceStart(const BoardRecords::IMAGE_OBJ_DATA* records, int count, const StepRules& rules, int from,
                          int wanted);

private:
    bool Walk(Piece& piece) const;
    // The counts before each piece, once every piece is there.
    void Join();

    const BoardRecords::IMAGE_OBJ_DATA* records_ = nullptr;
    int count_ = 0;
    StepRules rules_;
    std::int32_t layerPolarity_ = 0;
    std::vector<IndexBox> bandBoxes_;
    float view_[4] = {};
    std::vector<Piece> pieces_;
    std::atomic<int> next_{0};     // the next piece not taken
    std::atomic<int> walked_{0};   // pieces walked
    std::atomic<bool> failed_{false};
    std::atomic<int> state_{kWalking};
    static constexpr int kWalking = 0, kWhole = 1, kFailed = 2;
};
