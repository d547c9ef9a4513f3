// Zoom steps, the double click and the view shifts of the board window.
#include "platform/forms/Component.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

namespace {

int TagOf(TObject* sender) {
    const auto* component = dynamic_cast<TComponent*>(sender);
    return component ? component->Tag : 0;
}

}  // namespace

void TForm2::ZoomOut1Click(TObject* Sender) { ZoomStep(this, TagOf(Sender), 0, 0); }

void TForm2::PaintBox1DblClick(TObject*) { ZoomWindow(this, 2, 0, 0); }

// Tags 4 to 7: up, down, left, right by half the visible window.
void TForm2::ShiftUp1Click(TObject* Sender) {
    const long double cx = (static_cast<long double>(ViewWindow[ViewMinX]) + ViewWindow[ViewMaxX]) * 0.5L;
    const long double cy = (static_cast<long double>(ViewWindow[ViewMinY]) + ViewWindow[ViewMaxY]) * 0.5L;
    const long double stepX = static_cast<long double>(ViewHalfWidth) * ViewScale * ViewFlipX;
    const long double stepY = static_cast<long double>(ViewHalfHeight) * ViewScale * ViewFlipY;
    long double x = cx;
    long double y = cy;
    switch (TagOf(Sender) % 4) {
    case 0: y = cy + stepY; break;
    case 1: y = cy - stepY; break;
    case 2: x = cx - stepX; break;
    default: x = cx + stepX; break;
    }
    SetViewWindow(this, ViewScale, static_cast<float>(x), static_cast<float>(y));
    AtHomeView = false;
    FitViewScale(this);
    DrawBoard(this);
}

// Left and Right: the view jumps to the mark of zoom window 1 or 2.
void TForm2::ShiftLeft2Click(TObject* Sender) { DrawZoomWindow(this, 2, TagOf(Sender), 0, 0); }
