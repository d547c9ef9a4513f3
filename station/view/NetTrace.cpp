#include "station/view/NetTrace.h"

#include "records/BoardRecords.h"
#include "station/view/ViewTransform.h"

#include <algorithm>

namespace NetTrace {

// The quotient is taken to a float first, as the view takes an aperture's
// size in pixels, so that the highlight of a trace is as wide as the view
// draws it also where the quotient falls a hair short of a whole pixel.
int HalfPixels(float sizeX, float scale) {
    return PixelLength(static_cast<float>(sizeX / static_cast<long double>(scale)));
}

void Draw(TCanvas& canvas, const TPoint& from, const TPoint& to, int shape, int half, int base) {
    canvas.Pen->Width = std::max(2 * half, base);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    canvas.Pen->Width = base;
    if (BoardRecords::HasSquareEnds(shape) || shape == BoardRecords::ShapeRotatedRectangle) {
        canvas.Rectangle(from.x - half, from.y - half, from.x + half, from.y + half);
        canvas.Rectangle(to.x - half, to.y - half, to.x + half, to.y + half);
    }
}

}  // namespace NetTrace
