// Print: what the board view covers, fitted to the printer page, through the
// screen's drawers with the view record pointed at the page.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Printer.h"
#include "station/common/BoardPrintDialogs.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/view/Renderer.h"
#include "station/view/ViewRecord.h"
#include "station/view/ViewTransform.h"

namespace {

constexpr int kPrintRow = 15;
constexpr int kPrintErrorRow = 141;

// Only the first layer is printed as an image; the others appear through the
// net highlight alone. A printer has no raster operations: direct drawing.
void DrawPage(TForm2& form, TCanvas* page) {
    DrawLayerZero(&form, page);
    DrawPoints(&form, page, form.ApsCount, PointKind::Aps, form.Side, form.ApsPoints);
    DrawPoints(&form, page, form.PartsCount, PointKind::Parts, form.Side, form.PartsPoints);
    DrawNets(&form, form.ShowNetPairIndex, page, false);
}

}  // namespace

void TForm2::Print1Click(TObject*) {
    // Without a printer the job becomes a PDF file; only when that has no
    // folder either is there nothing to print to.
    if (!Platform::PrinterAvailable()) {
        MessageBox(Handle, "Printer not found  ...   ", MessageText(kPrintRow).c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    TPrinter* printer = Printer();
    // Named before the dialog, which shows the PDF file that the title gives.
    printer->Title = Application->Title.get() + " - " + Caption.get();
    if (!ExecutePrintDialog()) return;

    Printing = true;
    PaintDuringPrint = false;
    HourGlass busy;
    const SavedViewRecord saved = SaveViewRecord(*this);
    // The net highlight clears the flag, but the cross on the screen stays.
    const bool crossShown = AlignCrossShown;
    try {
        SetViewSurface(*this, printer->PageWidth, printer->PageHeight);
        FitViewScale(this);
        printer->BeginDoc();
        DrawPage(*this, printer->Canvas);
        printer->EndDoc();
    } catch (...) {
        if (printer->Printing) printer->Abort();
        MessageBox(Handle, MessageText(kPrintErrorRow).c_str(), MessageText(MessageRow::ErrorCaption).c_str(),
                   MB_OK | MB_ICONSTOP);
    }
    RestoreViewRecord(*this, saved);
    AlignCrossShown = crossShown;
    busy.Restore();
    Printing = false;
    if (PaintDuringPrint && PaintBox1) PaintBox1->Invalidate();
}
