/*
 * Moves the board view by a dragged window, a clicked point or a fixed step. Each path sets the
 * window through SetViewWindow and FitViewScale and then renders it through RenderMovedView. The
 * view's scale, window and drag points all live in the form, so a drag must be stored there before
 * ZoomWindow is called.
 */
#include "station/view/ZoomSteps.h"

#include "platform/forms/CursorPos.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

namespace {

using Ext = long double;

// A zoom window must be this many board units wide and high; anything
// smaller is a click, whatever the zoom.
constexpr float kLargeWindow = 40;

// Any zoom or recentre leaves the home view, so the flag is cleared before the board is drawn.
void RenderMovedView(TForm2* form) {
    form->AtHomeView = false;
    DrawBoard(form);
}

}  // namespace

void OrderPair(float& first, float& second) {
    if (first > second) {
        const float t = first;
        first = second;
        second = t;
    }
}

// The corners are ordered after the conversion, because a drag can go in any direction and the
// view may run an axis the other way.
void GestureBox(const TForm2* form, float& minX, float& minY, float& maxX, float& maxY) {
    ScreenToBoard(form, form->DragStartX, form->DragStartY, &minX, &minY);
    ScreenToBoard(form, form->DragEndX, form->DragEndY, &maxX, &maxY);
    OrderPair(minX, maxX);
    OrderPair(minY, maxY);
}

void ZoomWindow(TForm2* form, int mode, int a, int b) {
    if (mode != 1 && mode != 2) return;
    float minX, minY, maxX, maxY;
    GestureBox(form, minX, minY, maxX, maxY);
    // Both sides must reach the limit: a box of 100 by 30 still counts as a click.
    const bool large = maxX - minX >= kLargeWindow && maxY - minY >= kLargeWindow;

    if (mode == 1) {
        if (!large) return;
        form->ViewWindow[ViewMinX] = minX;
        form->ViewWindow[ViewMinY] = minY;
        form->ViewWindow[ViewMaxX] = maxX;
        form->ViewWindow[ViewMaxY] = maxY;
        FitViewScale(form);
        // The arguments are read after FitViewScale has worked on the new corners, so these two
        // calls cannot change places.
        SetViewWindow(form, form->ViewScale, form->ViewWindow[ViewCentreX], form->ViewWindow[ViewCentreY]);
    } else {
        if (large) return;
        // Centres on the low corner of the box, which is the clicked point itself when the mouse
        // did not move.
        SetViewWindow(form, form->ViewScale, minX, minY);
        FitViewScale(form);
    }
    RenderMovedView(form);

    // The clicked point is now the centre: keep the pointer on it.
    if (mode == 2 && a == -1 && b == -1 && form->PaintBox1) {
        // The middle of the view is in paint box coordinates, while SetCursorPos takes screen
        // coordinates.
        const TPoint centre = form->PaintBox1->ClientToScreen(TPoint(form->ViewHalfWidth, form->ViewHalfHeight));
        SetCursorPos(centre.x, centre.y);
    }
}

void ZoomStep(TForm2* form, int mode, float centreX, float centreY) {
    float scale = form->ViewScale;
    if (mode != 2) {
        // A smaller scale shows the board larger: zooming in takes 8 to 4, zooming out takes it to
        // 16.
        scale = static_cast<float>(Ext{scale} * (mode == 1 ? 0.5 : 2.0));
        // Zooming in or out ignores the centre passed in and keeps the middle of the present
        // window.
        centreX = static_cast<float>((Ext{form->ViewWindow[ViewMinX]} + form->ViewWindow[ViewMaxX]) / 2);
        centreY = static_cast<float>((Ext{form->ViewWindow[ViewMinY]} + form->ViewWindow[ViewMaxY]) / 2);
    }
    SetViewWindow(form, scale, centreX, centreY);
    FitViewScale(form);
    RenderMovedView(form);
}
