// Press, move and release on the board view: the rubber band or the
// drag-pan, the passive displays that follow the cursor, and the tool run at
// the release.
#include "platform/forms/Application.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/document/Form2.h"
#include "station/common/KeyInState.h"
#include "station/common/MainWindow.h"
#include "station/view/MeasureTool.h"
#include "station/view/MouseTools.h"
#include "station/view/SmallViews.h"
#include "station/view/SurfaceBitmap.h"
#include "station/view/ToolDispatch.h"
#include "station/view/ToolModes.h"
#include "station/view/ZoomSteps.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The overview follows only moves of more than this many pixels.
constexpr int kOverviewStep = 3;

// Prepares a drag-view gesture: saves the cursor, copies the visible picture, makes a second
// bitmap of the same size and keeps the window and scale from before the drag. FormMouseUp
// restores the cursor.
void StartDragPan(TForm2* form) {
    TPaintBox* box = form->PaintBox1;
    form->PanSavedCursor = Screen->Cursor;
    Screen->Cursor = crSizeAll;
    const int width = box->Width;
    const int height = box->Height;
    delete form->PanScreenImage;
    // Cleared first so that the member does not dangle if NewSurfaceBitmap throws.
    form->PanScreenImage = nullptr;
    form->PanScreenImage = NewSurfaceBitmap(width, height);
    form->PanRect = Rect(0, 0, width, height);
    form->PanScreenImage->Canvas->CopyMode = cmSrcCopy;
    form->PanScreenImage->Canvas->CopyRect(form->PanRect, box->Canvas, form->PanRect);
    delete form->PanWorkImage;
    form->PanWorkImage = nullptr;
    form->PanWorkImage = NewSurfaceBitmap(width, height);
    std::copy(std::begin(form->ViewWindow), std::end(form->ViewWindow), std::begin(form->PanSavedWindow));
    form->PanSavedScale = form->ViewScale;
}

void FollowInOverview(TForm2* form, int X, int Y) {
    TPoint cursor;
    GetCursorPos(&cursor);
    // A newer move is on its way: let that one redraw.
    if (form->ScreenToClient(cursor) != TPoint(X, Y)) return;
    TPoint& followedAt = form->ViewState.smallViews.followedAt;
    // Measured from the last redraw, so slow movement adds up: after one at (100, 100), a move to
    // (103, 97) is skipped and one to (104, 100) redraws.
    if (std::abs(X - followedAt.x) <= kOverviewStep && std::abs(Y - followedAt.y) <= kOverviewStep) return;
    DrawOverview(form, X, Y, KeyInWholeBoard());
    followedAt = TPoint(X, Y);
}

}  // namespace

void TForm2::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (!Focused()) SetFocus();
    TheMainWindow()->LeaveLayerCheckList();
    // Focus and the check list are handled for any button; only an enabled left press starts a
    // gesture.
    if (Button != mbLeft || !MouseEnabled) return;

    MouseDragging = true;
    DragStartX = DragEndX = X;
    DragStartY = DragEndY = Y;
    // The band is drawn even at zero size, because each band move begins by erasing the previous
    // rectangle.
    if (ToolMode::IsDragView(TheMainWindow()->CurrentToolMode())) StartDragPan(this);
    else DrawXorRect(DragStartX, DragStartY, DragEndX, DragEndY);
}

void TForm2::FormMouseMove(TObject*, TShiftState, int X, int Y) {
    if (Printing) return;
    const int mode = TheMainWindow()->CurrentToolMode();
    // The drag views come first and return, so neither the cross nor the hover displays are drawn
    // during them.
    if (MouseDragging && ToolMode::IsDragView(mode)) {
        DragEndX = X;
        DragEndY = Y;
        if (mode == ToolMode::DragPan) DragPanMove();
        else DragZoomMove();
        return;
    }
    if ((AlignCross1 && AlignCross1->Checked) || (AlignCross45deg1 && AlignCross45deg1->Checked))
        DrawAlignCross(X, Y, true);
    if (!PaintBox1->Enabled) return;

    if (MouseDragging) {
        // The band's moving corner stays inside the window.
        DrawXorRect(DragStartX, DragStartY, DragEndX, DragEndY);
        // With a client width of 800, X = 850 becomes 799. The inner max keeps the upper bound at
        // 0 or more for an empty window, as std::clamp needs bounds in order.
        DragEndX = std::clamp(X, 0, std::max(ClientWidth - 1, 0));
        DragEndY = std::clamp(Y, 0, std::max(ClientHeight - 1, 0));
        DrawXorRect(DragStartX, DragStartY, DragEndX, DragEndY);
        return;
    }

    // Without a drag both corners follow the cursor, so the hover query below finds the current
    // point in them.
    DragStartX = DragEndX = X;
    DragStartY = DragEndY = Y;
    if (ToolMode::IsRuler(mode)) DrawMeasureLine(this, X, Y, false);
    AskPoint(this, KeyInMode(), true);
    FollowInOverview(this, X, Y);
}

// Ends the gesture that FormMouseDown began; a release without one is ignored. The release
// position is not used: the corners from the last move count.
void TForm2::FormMouseUp(TObject*, TMouseButton, TShiftState Shift, int, int) {
    if (!MouseDragging) return;
    const int mode = TheMainWindow()->CurrentToolMode();
    if (ToolMode::IsDragView(mode)) {
        MouseDragging = false;
        if (mode == ToolMode::DragPan) DragPanRelease();
        else DragZoomRelease();
        Screen->Cursor = PanSavedCursor;
        return;
    }

    // Erases the band before a tool changes the picture under it. MouseDragging is cleared before
    // the tool runs, so moves that arrive meanwhile do not stretch a band that is gone.
    DrawXorRect(DragStartX, DragStartY, DragEndX, DragEndY);
    MouseDragging = false;
    // Alt zooms to the band in place of the current tool.
    if (Shift.Contains(ssAlt)) {
        ZoomWindow(this, 2, -1, -1);
        return;
    }
    RunReleaseTool(this, Shift);
}
