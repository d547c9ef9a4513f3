/*
 * Turns a drag in either direction into an ordered box and finds the screen position for a window
 * beside it.
 */
#include "station/view/GesturePlacement.h"

#include "station/document/Form2.h"

#include <algorithm>

TRect GesturePixelBox(const TForm2* form) {
    return TRect(std::min(form->DragStartX, form->DragEndX), std::min(form->DragStartY, form->DragEndY),
                 std::max(form->DragStartX, form->DragEndX), std::max(form->DragStartY, form->DragEndY));
}

TPoint PlaceBesideGesture(const TRect& g, int w, int h, int gap, TPoint clientOrigin, const TRect& bounds) {
    const TPoint places[] = {
        {g.Right + gap, g.Bottom + gap},   {g.Right + gap, g.Bottom - h}, {g.Right - w, g.Bottom + gap},
        {g.Right + gap, g.Top - h - gap},  {g.Right + gap, g.Top},        {g.Right - w, g.Top - h - gap},
        {g.Left - w - gap, g.Bottom + gap}, {g.Left, g.Bottom + gap},
    };
    // The first fit wins, so the order of the table is the preference; touching the edge of the
    // bounds still fits.
    for (const TPoint& place : places) {
        const TPoint p(clientOrigin.x + place.x, clientOrigin.y + place.y);
        if (bounds.Left <= p.x && p.x + w <= bounds.Right && bounds.Top <= p.y && p.y + h <= bounds.Bottom) return p;
    }
    // A window larger than the bounds sticks out on both sides: 120 wide in 0 to 100 starts at
    // -10.
    return {bounds.Left + (bounds.Right - bounds.Left - w) / 2, bounds.Top + (bounds.Bottom - bounds.Top - h) / 2};
}
