#pragma once
// Drawing on a canvas's image by several threads at once. The figures drawn
// on Canvas() are kept in a list; a full list is handed to the band threads,
// which replay it on horizontal bands of the image while the next list
// fills. Each band makes every call that reaches it and changes only its own
// rows, so the picture is the one the canvas alone would draw, while the work
// of the pixels is shared out. Until Flush returns, the image is drawn on
// through Canvas() only.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawingList.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CanvasBandsSeries;

class CanvasBands {
public:
    // At most `most` bands, drawn by fewer threads than the machine has
    // (the calling thread fills the lists; in DrawEach it takes bands too),
    // each thread taking bands as they come. With no band (most 0, one
    // thread, a target that is no image or is too low to split, no thread
    // allowed to start) the target is drawn on directly.
    CanvasBands(TCanvas& target, int most);
    ~CanvasBands();
    CanvasBands(const CanvasBands&) = delete;
    CanvasBands& operator=(const CanvasBands&) = delete;

    // Where to draw: the target itself when it is not split, else a canvas
    // that keeps the figures (no text, no copies) with the target's pen,
    // brush, font and clip rectangle to begin with.
    TCanvas& Canvas();
    // Returns once everything kept so far is drawn; the target's listener
    // hears what changed. A band's exception is thrown again here.
    void Flush();

    // Whether the picture is split into bands (else Canvas() is the target).
    bool Split() const { return !bands_.empty(); }
    // Calls draw once for each band's canvas, on the band threads at once,
    // after what is kept is drawn; returns when every band is done, and the
    // target's listener hears what changed. A band's canvas is clipped to its
    // rows and starts with the target's pen, brush, font and pen position;
    // draw must only draw on it. Unsplit, draw is called with the target.
    void DrawEach(const std::function<void(TCanvas&)>& draw);
    // The same with the rows cut into bands of about equal weight, one
    // weight per row of the target (the work expected there), so that no
    // band keeps its thread long after the others are done. Bands of equal
    // height when the weights are not one per row or all nothing.
    void DrawEach(const std::function<void(TCanvas&)>& draw, const std::vector<double>& rowWeights);
    // The same, but within a series open on the target it returns at once:
    // draw (and all it holds) is kept until its bands are done, and each
    // band starts once the bands drawn before on its rows are done. Outside
    // a series, as DrawEach.
    void DrawEachLater(std::function<void(TCanvas&)> draw, const std::vector<double>& rowWeights);
    // Whether DrawEachLater returns before the bands are drawn.
    bool Deferring() const { return series_ && !bands_.empty(); }
    // The target's rows when split (the weights DrawEach takes), else 0.
    int Rows() const;
    // The rows of each band (top, bottom) once DrawEach or DrawEachLater cut
    // them by these weights; the rows they have when the weights cannot.
    std::vector<std::pair<int, int>> RowsCutBy(const std::vector<double>& rowWeights) const;
    // Takes bands on the calling thread, of pictures given to draw later
    // too, until `ready` is true; false once no band is left that could
    // make it so (ready is then asked no more). `ready` is asked again after
    // each band is done, also one done on another thread, and must not draw.
    bool DrawUntil(const std::function<bool()>& ready);

    // The band threads are kept from one picture to the next; this ends
    // them when no picture is being drawn (they start again when needed).
    static void StopKeptThreads();
    // Calls run(0) to run(count - 1) side by side on the band threads and
    // the calling thread, and returns when all are done; the first exception
    // thrown is thrown here. Other work cut into parts (a board's layers
    // entered into its net index) thus starts no threads of its own, whose
    // start and the heap each keeps after it ends would cost more than they
    // save. A single part, or any while a picture holds the band threads,
    // runs on the calling thread.
    static void RunEach(int count, const std::function<void(int)>& run);

private:
    friend class CanvasBandsSeries;
    class Workers;
    class Shared;
    struct BandState;
    using BandStates = std::vector<std::unique_ptr<BandState>>;
    // The bands' canvases for `count` bands of equal height.
    BandStates MakeBands(int count) const;
    // Each band's first and one-past-last row.
    static std::vector<std::pair<int, int>> RowsOf(const BandStates& bands);
    // Hands the kept calls to the bands, once they are done with the last.
    void HandOver();
    // Waits for the bands and tells the target's listener what they changed.
    void Drain();
    // Sets the bands' rows (only between drawings).
    void CutByWeight(const std::vector<double>& rowWeights);

    TCanvas& target_;
    BandStates bands_;
    // The threads and the two lists: the one filling and the one the bands
    // draw; a series's when the target has one open, else own_.
    Shared* shared_ = nullptr;
    std::unique_ptr<Shared> own_;
    CanvasBandsSeries* series_ = nullptr;
    bool kept_ = false;  // own_ goes back to be kept for the next picture
    std::function<void(int)> job_;
    bool busy_ = false;
    TCanvas recorder_;
};

// Pictures drawn one over the other on one target, as a board's layers are:
// while a series is open, the bands of a picture given to DrawEachLater go
// on to the next picture as they finish, instead of all waiting for the
// slowest. Every other drawing on the target in the series (a split drawn
// at once, the target drawn on directly through a split of no bands) first
// waits for what is drawn later. No other drawing on the target may happen
// until Finish.
class CanvasBandsSeries {
public:
    // Bands of at most `most` for each picture, as CanvasBands takes them.
    CanvasBandsSeries(TCanvas& target, int most);
    // Waits for the bands (their exception is lost: Finish throws it).
    ~CanvasBandsSeries();
    CanvasBandsSeries(const CanvasBandsSeries&) = delete;
    CanvasBandsSeries& operator=(const CanvasBandsSeries&) = delete;

    // Returns once every picture is drawn; the target's listener hears what
    // changed. A band's exception is thrown again here. The series is closed.
    void Finish();

private:
    friend class CanvasBands;
    // Waits for every band given so far; the first exception, if any.
    void Settle();

    TCanvas& target_;
    std::unique_ptr<CanvasBands::Shared> shared_;  // null: pictures are drawn at once
    CanvasBands::BandStates drawn_;                // the bands given to draw later
};
