/*
 * Computes the corners of rotated shapes into the caller's array and closes each by repeating its
 * first point. RegularPolygon works directly in pixels and ignores the view flips, while
 * RotatedRectangle turns board coordinates first, then scales and flips them.
 */
#include "platform/graphics/Geometry.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/Truncate.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace {

using Ext = long double;
constexpr Ext kDegreesPerRadian = 57.2958;
constexpr int kMostVertices = 36;

}  // namespace

int RegularPolygon(TForm2*, int centreX, int centreY, float rotation, TPoint* points, int vertices, float radius) {
    vertices = std::min(vertices, kMostVertices);
    if (vertices < 1) return 0;
    const float step = 360.0f / vertices;
    const Ext full = Ext{rotation} + 360;
    float angle = rotation;
    int made = 0;
    for (int i = 0; i < vertices; ++i) {
        if (angle > 360) angle -= 360;
        // Stops short of a full turn: at rotation 0 with 36 vertices the point at 350 degrees is
        // within 10 of 360, so 35 are made. Rely on the returned count.
        if (std::fabs(full - angle) <= full / 36) break;
        const float degrees = angle > 180 ? angle - 360 : angle;
        const Ext radians = degrees / kDegreesPerRadian;
        points[made++] = TPoint(centreX + TruncToInt(radius * std::cos(radians)),
                                centreY + TruncToInt(radius * std::sin(radians)));
        angle += step;
    }
    if (made > 0) points[made] = points[0];
    return made;
}

// Y comes before X in the origin, half and board pairs, but after it in the scales; swapped
// arguments still compile.
void RotatedRectangle(TForm2* form, TPoint* points, int* count, float scaleX, float scaleY, int originY, int originX,
                      float rotation, float halfY, float halfX, float boardY, float boardX) {
    if (rotation > 360) rotation -= 360;
    if (rotation > 180) rotation -= 360;
    const Ext radians = rotation / kDegreesPerRadian;
    const Ext c = std::cos(radians);
    const Ext s = std::sin(radians);
    // At 90 degrees with halfX 10 and halfY 5, the first corner (10, -5) turns to about (5, 10)
    // from the centre.
    const float corners[4][2] = {{halfX, -halfY}, {halfX, halfY}, {-halfX, halfY}, {-halfX, -halfY}};
    for (int i = 0; i < 4; ++i) {
        const Ext u = corners[i][0];
        const Ext t = corners[i][1];
        const float x = static_cast<float>(boardX + u * c - t * s);
        const float y = static_cast<float>(boardY + u * s + t * c);
        points[i] = TPoint(PixelX(TruncToInt(Ext{x} / scaleX), form->ViewFlipX, originX),
                           PixelY(TruncToInt(Ext{y} / scaleY), form->ViewFlipY, originY));
    }
    points[4] = points[0];
    *count = 5;
}
