/*
 * Measures between two board points, with an inverting line shown meanwhile. MeasureDistance
 * stores the start on the form and sets MeasurePending; DrawMeasureLine then moves the line until
 * a second gesture, or the same one if it was a region, reports the result. The start is kept in
 * board units and the shown line in pixels, because erasing must hit exactly the pixels drawn.
 */
#include "station/view/MeasureTool.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/system/text/Format.h"
#include "station/document/Form2.h"
#include "station/common/LengthUnits.h"
#include "station/common/MainWindow.h"
#include "station/view/Geometry.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

namespace {

void SetCancelVisible(TForm2* form, bool visible) {
    if (form->CancelShift1) form->CancelShift1->Visible = visible;
}

void StartMeasure(TForm2* form, float x, float y) {
    form->MeasureStartX = x;
    form->MeasureStartY = y;
    form->MeasurePending = true;
    SetCancelVisible(form, true);
}

void ReportMeasure(float dX, float dY, float R) {
    const MainWindowSeam* mainWindow = TheMainWindow();
    const bool mm = mainWindow->ShownUnit() == LengthUnit::Mm;
    const char* unit = mm ? "mm" : "mils";
    const AnsiString text =
        Platform::Format(" X = %f %s\n Y = %f %s\n R = %f %s", mainWindow->ConvertUnit(true, dX), unit,
                         mainWindow->ConvertUnit(true, dY), unit, mainWindow->ConvertUnit(true, R), unit);
    ShowMessage(text);
}

}  // namespace

void MeasureDistance(TForm2* form) {
    float minX, minY, maxX, maxY;
    GestureBox(form, minX, minY, maxX, maxY);
    // Both sides must reach kRegionSize; a long but flat drag counts as a click.
    const bool region = maxX - minX >= kRegionSize && maxY - minY >= kRegionSize;

    if (!form->MeasurePending) {
        StartMeasure(form, minX, maxY);
        // A region measures its own diagonal at once; a click waits for the end.
        if (!region) return;
    }

    // The end is the corner opposite the start: a region over X 100 to 400 and Y 200 to 600 gives
    // dX = 300 and dY = -400.
    const float endX = maxX;
    const float endY = minY;
    int startPixelX, startPixelY, endPixelX, endPixelY;
    BoardToScreen(form, &endPixelX, &endPixelY, endX, endY);
    BoardToScreen(form, &startPixelX, &startPixelY, form->MeasureStartX, form->MeasureStartY);
    // Must run while MeasurePending is still true, since DrawMeasureLine returns at once without
    // it.
    DrawMeasureLine(form, endPixelX, endPixelY, false);

    const float R = PointDistance(form->MeasureStartX, form->MeasureStartY, endX, endY);
    const float dX = endX - form->MeasureStartX;
    const float dY = endY - form->MeasureStartY;
    ReportMeasure(dX, dY, R);

    // The same pixels drawn a second time remove the line, which stayed visible behind the
    // message.
    form->DrawXorLine(startPixelX, startPixelY, endPixelX, endPixelY);
    form->MeasurePending = false;
    form->MeasureLineShown = false;
    SetCancelVisible(form, false);
}

void DrawMeasureLine(TForm2* form, int X, int Y, bool again) {
    if (!form->MeasurePending) return;
    BoardViewState::PixelLine& shownLine = form->ViewState.measure.shownLine;
    if (again) {
        X = shownLine.x2;
        Y = shownLine.y2;
    }
    // MeasureLineShown must be false once a repaint has wiped the line; otherwise this call would
    // draw the old line instead of erasing it.
    if (form->MeasureLineShown) form->DrawXorLine(shownLine.x1, shownLine.y1, shownLine.x2, shownLine.y2);
    // The start is a board point: after a zoom or pan it has a new pixel.
    int startX, startY;
    BoardToScreen(form, &startX, &startY, form->MeasureStartX, form->MeasureStartY);
    form->DrawXorLine(startX, startY, X, Y);
    shownLine = {startX, startY, X, Y};
    form->MeasureLineShown = true;
}

void CancelMeasure(TForm2* form) {
    const BoardViewState::PixelLine& shownLine = form->ViewState.measure.shownLine;
    if (form->MeasureLineShown) form->DrawXorLine(shownLine.x1, shownLine.y1, shownLine.x2, shownLine.y2);
    form->MeasurePending = false;
    form->MeasureLineShown = false;
}
