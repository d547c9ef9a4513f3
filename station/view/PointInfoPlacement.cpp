#include "platform/forms/Form.h"
#include "station/shell/Form1.h"
#include "station/view/AskPoint.h"
#include "station/view/PointForm.h"

#include <algorithm>

namespace {

constexpr int kGap = 10;

}  // namespace

TPoint PointInfoPosition(const TRect& g, int w, int h, TPoint clientOrigin, const TRect& bounds) {
    const TPoint places[] = {
        {g.Right + kGap, g.Bottom + kGap}, {g.Right + kGap, g.Bottom - h},    {g.Right - w, g.Bottom + kGap},
        {g.Right + kGap, g.Top - h - kGap}, {g.Right + kGap, g.Top},          {g.Right - w, g.Top - h - kGap},
        {g.Left - w - kGap, g.Bottom + kGap}, {g.Left, g.Bottom + kGap},
    };
    for (const TPoint& place : places) {
        const TPoint p(clientOrigin.x + place.x, clientOrigin.y + place.y);
        if (bounds.Left <= p.x && p.x + w <= bounds.Right && bounds.Top <= p.y && p.y + h <= bounds.Bottom) return p;
    }
    return {bounds.Left + (bounds.Right - bounds.Left - w) / 2, bounds.Top + (bounds.Bottom - bounds.Top - h) / 2};
}

void PlacePointInfoForm(TForm2* form, TPoint& position) {
    const TRect gesture(std::min(form->DragStartX, form->DragEndX), std::min(form->DragStartY, form->DragEndY),
                        std::max(form->DragStartX, form->DragEndX), std::max(form->DragStartY, form->DragEndY));
    position = PointInfoPosition(gesture, PointForm->Width, PointForm->Height, form->ClientToScreen(TPoint(0, 0)),
                                 Form1->BoundsRect());
}
