#pragma once
// What a run of point pads has left on the surface, so that a pad that can
// change no pixel is passed over. A pad larger than the view fills every
// pixel of it; 200,000 such pads would fill the whole surface 200,000 times
// for the picture the first one made.
//
// The surface is "settled" in a colour and brush style once a pad's inside
// has covered the whole clip with that fill; from then on only pixels of
// that colour were written, except for a few single pixels (pad centres)
// that are remembered. Another fill of the same colour and style (or any
// fill of that colour over a solid one) then changes only those pixels.
// Every figure is drawn with a copying pen one pixel wide.
#include "platform/graphics/Brush.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"

#include <vector>

class TCanvas;

class SettledSurface {
public:
    explicit SettledSurface(const TRect& clip) : clip_(clip) {}

    const TRect& Clip() const { return clip_; }

    // Whether a pad in the canvas's pen and brush can be passed over: its
    // inside covers the clip (so its outline misses it) and its fill
    // changes nothing, or it draws only the settled colour over a solid
    // settlement. Before passing over a fill, the remembered pixels it would
    // have changed are filled again on the canvas.
    bool PassOver(TCanvas& canvas, bool insideCoversClip);
    // A pad that was drawn; insideCoversClip as above.
    void Drawn(const TCanvas& canvas, bool insideCoversClip);
    // A single pixel written in a colour.
    void Pixel(int x, int y, TColor colour);

private:
    struct Spot {
        int x, y;
    };
    void Unsettle();

    TRect clip_;
    bool settled_ = false;
    TColor colour_ = 0;
    TBrushStyle style_ = bsSolid;
    std::vector<Spot> others_;   // pixels of other colours since the settlement
};

// Whether every pixel of the clip lies inside a convex outline by at least
// two pixels (so the one-pixel pen along the outline misses the clip).
bool CircleInsideCovers(int centreX, int centreY, int radius, const TRect& clip);
bool BoxInsideCovers(int left, int top, int right, int bottom, int cornerRadius, const TRect& clip);
bool QuadInsideCovers(const TPoint* corners, const TRect& clip);
