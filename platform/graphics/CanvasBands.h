#pragma once
// Drawing on a canvas's image by several threads at once. The figures drawn
// on Canvas() are kept in a list; Flush (and a full list) replays the list
// on horizontal bands of the image, a thread per band. Each band makes every
// call that reaches it and changes only its own rows, so the picture is the
// one the canvas alone would draw, while the work of the pixels is shared out.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawingList.h"

#include <functional>
#include <memory>
#include <vector>

class CanvasBands {
public:
    // At most `most` bands, no more than the machine has threads. A target
    // that is no image or is too low to split is drawn on directly.
    CanvasBands(TCanvas& target, int most);
    ~CanvasBands();
    CanvasBands(const CanvasBands&) = delete;
    CanvasBands& operator=(const CanvasBands&) = delete;

    // Where to draw: the target itself when it is not split, else a canvas
    // that keeps the figures (no text, no copies) with the target's pen,
    // brush, font and clip rectangle to begin with.
    TCanvas& Canvas();
    // Draws what was kept so far; the target's listener hears what changed.
    void Flush();

private:
    class Workers;
    struct BandState;
    // Runs job(i) for every band i at once, band 0 on the calling thread; the
    // first exception of a job is thrown again here once all are done.
    void Run(const std::function<void(int band)>& job);

    TCanvas& target_;
    std::vector<std::unique_ptr<BandState>> bands_;
    std::unique_ptr<Workers> workers_;
    DrawingList list_;
    TCanvas recorder_;
};
