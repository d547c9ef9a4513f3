// The mouse wheel zooms about the cursor. Each notch only moves the view;
// the render waits until the wheel has been still for a whole timer tick.
#include "platform/forms/Timer.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"

namespace {

constexpr float kWheelFactor = 0.9f;
constexpr unsigned kSettleMs = 100;

void WheelStep(TForm2& form, bool zoomIn) {
    float bx = 0;
    float by = 0;
    ScreenToBoard(&form, form.DragEndX, form.DragEndY, &bx, &by);
    const long double factor = kWheelFactor;
    const long double cx = form.ViewWindow[ViewCentreX];
    const long double cy = form.ViewWindow[ViewCentreY];
    // The board point under the cursor stays under the cursor.
    const long double scale = zoomIn ? form.ViewScale * factor : form.ViewScale / factor;
    const long double x = zoomIn ? bx - (bx - cx) * factor : bx - (bx - cx) / factor;
    const long double y = zoomIn ? by - (by - cy) * factor : by - (by - cy) / factor;
    SetViewWindow(&form, static_cast<float>(scale), static_cast<float>(x), static_cast<float>(y));
    FitViewScale(&form);

    TTimer* timer = form.MouseWheelTimer;
    timer->Interval = kSettleMs;
    timer->Tag = 1;
    timer->Enabled = true;
}

}  // namespace

void TForm2::FormMouseWheelUp(TObject*, TShiftState, TPoint, bool& Handled) {
    WheelStep(*this, true);
    Handled = true;
}

void TForm2::FormMouseWheelDown(TObject*, TShiftState, TPoint, bool& Handled) {
    WheelStep(*this, false);
    Handled = true;
}

void TForm2::MouseWheelTimerTimer(TObject*) {
    // A wheel event since the last tick: wait one more.
    if (MouseWheelTimer->Tag > 0) {
        MouseWheelTimer->Tag = 0;
        return;
    }
    MouseWheelTimer->Enabled = false;
    AtHomeView = false;
    DrawBoard(this);
}
