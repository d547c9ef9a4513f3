/*
 * Works out where the element inspector goes beside a gesture on the board form, from the
 * gesture's box, the inspector's size and the main window's bounds.
 */
#include "platform/forms/Form.h"
#include "station/common/MainWindow.h"
#include "station/view/AskPoint.h"
#include "station/view/GesturePlacement.h"
#include "station/view/PointForm.h"

namespace {

constexpr int kGap = 10;

}  // namespace

TPoint PointInfoPosition(const TRect& g, int w, int h, TPoint clientOrigin, const TRect& bounds) {
    return PlaceBesideGesture(g, w, h, kGap, clientOrigin, bounds);
}

void PlacePointInfoForm(TForm2* form, TPoint& position) {
    // Only `position` is written; moving the form is left to the caller.
    position = PointInfoPosition(GesturePixelBox(form), PointForm->Width, PointForm->Height, form->ClientToScreen(TPoint(0, 0)),
                                 TheMainWindow()->WindowBounds());
}
