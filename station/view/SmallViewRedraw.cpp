/*
 * Redraws the overview without a cursor, then both zoom windows in mode 1, which sets no mark.
 */
#include "station/common/KeyInState.h"
#include "station/view/SmallViews.h"

void RedrawSmallViews(TForm2* form) {
    DrawOverview(form, -1, -1, KeyInWholeBoard());
    DrawZoomWindow(form, 1, 0, 0, 0);
    DrawZoomWindow(form, 1, 1, 0, 0);
}
