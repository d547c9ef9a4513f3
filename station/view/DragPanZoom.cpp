// The moves and the release of Shift Any Map (drag-pan) and Zoom Any Map
// (drag-zoom). Every move starts again from the view saved at the press, so
// previews never add up; the preview is the screen picture of the press
// moved or scaled, or the layers redrawn slice by slice. The release sets
// the view and renders it whole.
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "station/common/DragPreviewControls.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// The frame around a moved or shrunk screen picture.
constexpr TColor kPreviewFrameColour = clBtnFace;
constexpr int kPreviewFrameWidth = 3;
// A drag across the whole paint box scales the view by this much plus one.
constexpr double kZoomPerPaintBox = 8;

bool HasPreviewBitmaps(const TForm2& form) { return form.PanScreenImage && form.PanWorkImage; }

// The common start of a move: the work bitmap cleared to the window's colour.
bool StartPreview(TForm2& form) {
    if (!HasPreviewBitmaps(form)) return false;
    FillWithFormColour(form, *form.PanWorkImage->Canvas, Rect(0, 0, form.PanWorkImage->Width, form.PanWorkImage->Height));
    return true;
}

void ShowPreview(TForm2& form) {
    TCanvas* screen = form.PaintBox1->Canvas;
    screen->CopyMode = cmSrcCopy;
    screen->CopyRect(form.PanRect, form.PanWorkImage->Canvas, form.PanRect);
}

void FramePreview(TCanvas* canvas, const TRect& frame) {
    canvas->Pen->Style = psSolid;
    canvas->Pen->Mode = pmCopy;
    canvas->Pen->Width = kPreviewFrameWidth;
    canvas->Pen->Color = kPreviewFrameColour;
    canvas->Brush->Style = bsClear;
    canvas->Rectangle(frame);
}

void RestoreSavedView(TForm2& form) {
    std::copy(std::begin(form.PanSavedWindow), std::end(form.PanSavedWindow), std::begin(form.ViewWindow));
    form.ViewScale = form.PanSavedScale;
}

// The saved view moved so that the board follows the mouse.
void PanSavedView(TForm2& form) {
    RestoreSavedView(form);
    float bx0, by0, bx1, by1;
    ScreenToBoard(&form, 0, 0, &bx0, &by0);
    ScreenToBoard(&form, form.DragEndX - form.DragStartX, form.DragEndY - form.DragStartY, &bx1, &by1);
    const float centreX = form.ViewWindow[ViewCentreX] - (bx1 - bx0);
    const float centreY = form.ViewWindow[ViewCentreY] - (by1 - by0);
    SetViewWindow(&form, form.ViewScale, centreX, centreY);
    FitViewScale(&form);
}

// What a drag-zoom does: right or up zooms in, left or down out, by q.
struct DragZoom {
    double halfWidth = 0;
    double halfHeight = 0;
    double q = 1;
    bool in = true;

    // Half the side of the middle part that the zoom shows over the whole
    // paint box; at least one pixel, so that a long drag on a small window
    // never scales by zero or without end.
    static double KeptHalf(double half, double q) { return std::max(std::trunc(half / q), 1.0); }
    // The factor applied to the scale: the kept part's share of the paint box.
    double Factor() const { return (halfWidth - std::trunc(halfWidth - KeptHalf(halfWidth, q))) / halfWidth; }
    float Scaled(float scale) const {
        return static_cast<float>(in ? scale * Factor() : scale / Factor());
    }
};

bool ZoomOfDrag(const TForm2& form, DragZoom* zoom) {
    const int width = form.PaintBox1->Width;
    const int height = form.PaintBox1->Height;
    if (width < 1 || height < 1) return false;
    zoom->halfWidth = width * 0.5;
    zoom->halfHeight = height * 0.5;
    const double dx = form.DragEndX - form.DragStartX;
    const double dy = form.DragEndY - form.DragStartY;
    const double t = (dx / width - dy / height) * kZoomPerPaintBox;
    zoom->in = t >= 0;
    zoom->q = std::abs(t) + 1;
    return true;
}

void ZoomSavedView(TForm2& form, const DragZoom& zoom) {
    RestoreSavedView(form);
    SetViewWindow(&form, zoom.Scaled(form.ViewScale), form.ViewWindow[ViewCentreX], form.ViewWindow[ViewCentreY]);
    FitViewScale(&form);
}

// The redrawn preview: the drawing timer's slices start again on the view
// just set.
void RedrawPreview(TForm2& form) {
    form.PanRedrawPending = true;
    form.DrawImageStep();
}

void RenderFinalView(TForm2& form) {
    form.AtHomeView = false;
    DrawBoard(&form);
}

}  // namespace

void TForm2::DragPanMove() {
    if (!StartPreview(*this)) return;
    const int dx = DragEndX - DragStartX;
    const int dy = DragEndY - DragStartY;
    if (PreviewFromScreen()) {
        TCanvas* work = PanWorkImage->Canvas;
        work->Draw(dx, dy, PanScreenImage);
        FramePreview(work, Rect(dx, dy, dx + PanScreenImage->Width, dy + PanScreenImage->Height));
        ShowPreview(*this);
        return;
    }
    SetDrawingTimer(false);
    PanSavedView(*this);
    RedrawPreview(*this);
}

void TForm2::DragPanRelease() {
    SetDrawingTimer(false);
    if (!HasPreviewBitmaps(*this)) return;
    PanSavedView(*this);
    RenderFinalView(*this);
}

void TForm2::DragZoomMove() {
    if (!StartPreview(*this)) return;
    DragZoom zoom;
    if (!ZoomOfDrag(*this, &zoom)) return;
    if (PreviewFromScreen()) {
        const double f = DragZoom::KeptHalf(zoom.halfWidth, zoom.q);
        const double h = DragZoom::KeptHalf(zoom.halfHeight, zoom.q);
        const TRect kept = Rect(static_cast<int>(zoom.halfWidth - f), static_cast<int>(zoom.halfHeight - h),
                                static_cast<int>(zoom.halfWidth + f), static_cast<int>(zoom.halfHeight + h));
        TCanvas* work = PanWorkImage->Canvas;
        if (zoom.in) {
            work->CopyMode = cmSrcCopy;
            work->CopyRect(PanRect, PanScreenImage->Canvas, kept);
        } else {
            work->StretchDraw(kept, PanScreenImage);
            FramePreview(work, kept);
        }
        ShowPreview(*this);
        return;
    }
    SetDrawingTimer(false);
    ZoomSavedView(*this, zoom);
    RedrawPreview(*this);
}

void TForm2::DragZoomRelease() {
    SetDrawingTimer(false);
    if (!HasPreviewBitmaps(*this)) return;
    DragZoom zoom;
    if (!ZoomOfDrag(*this, &zoom)) return;
    ZoomSavedView(*this, zoom);
    RenderFinalView(*this);
}
