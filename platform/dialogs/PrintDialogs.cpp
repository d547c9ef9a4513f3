/*
 * Runs Qt's print and page set-up dialogs on a temporary QPrinter. Each Execute first lets an
 * active script answer. Otherwise it copies the program printer's settings to the temporary
 * device, shows the dialog and copies the choice back after the user accepts. Cancelling leaves
 * both the program's printer and the dialog object's fields as they were.
 */
#include "platform/dialogs/PrintDialogs.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/graphics/Printer.h"
#include "platform/system/text/CodePage.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace {

// A device that shows the program printer's settings in the dialogs, and
// the PDF file the job would become, so that the user sees where it goes.
void ShowSettings(QPrinter& device) {
    device.setPageOrientation(Printer()->Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (const std::string chosen = Platform::PrinterName(); !chosen.empty())
        device.setPrinterName(QString::fromStdString(chosen));
    device.setDocName(QString::fromStdString(Platform::ToUtf8(Printer()->Title.str())));
    if (const std::string pdf = Platform::PrinterPdfDestination(); !pdf.empty())
        device.setOutputFileName(QString::fromStdString(pdf));
}

// The program's printer takes what the user chose: the orientation, and the
// printer, or the PDF file of "print to file".
void TakeSettings(const QPrinter& device) {
    Printer()->Orientation =
        device.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
    // PDF output without a file name matches neither branch, so the earlier printer and path stay.
    if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty()) {
        Platform::ChoosePrinterPdfPath(device.outputFileName().toStdString());
    } else if (device.outputFormat() == QPrinter::NativeFormat) {
        // A native printer was chosen, so the PDF path is set to empty before the printer's name
        // is stored.
        Platform::SetPrinterPdfPath({});
        Platform::SetPrinterName(device.printerName().toStdString());
    }
}

}  // namespace

bool TPrintDialog::Execute() {
    if (Script::Active()) return Platform::Dialogs::PlayScripted(Script::kPrintDialog, *this);
    QPrinter device(QPrinter::HighResolution);
    ShowSettings(device);
    // Copies of zero or less is shown as 1.
    device.setCopyCount(std::max(1, Copies));
    QPrintDialog dialog(&device, Platform::Dialogs::DialogOwner());
    QAbstractPrintDialog::PrintDialogOptions options;
    if (Options.Contains(poPageNums)) options |= QAbstractPrintDialog::PrintPageRange;
    if (Options.Contains(poSelection)) options |= QAbstractPrintDialog::PrintSelection;
    if (!Options.Contains(poDisablePrintToFile)) options |= QAbstractPrintDialog::PrintToFile;
    options |= QAbstractPrintDialog::PrintShowPageSize;
    dialog.setOptions(options);
    // A MaxPage of 0 means no limits. Qt counts pages from 1, so MinPage 0 with MaxPage 12 gives 1
    // to 12.
    if (MaxPage > 0) dialog.setMinMax(std::max(1, MinPage), MaxPage);
    // An unset or reversed range, such as 5 to 3, is not passed on.
    if (FromPage > 0 && ToPage >= FromPage) dialog.setFromTo(FromPage, ToPage);
    if (dialog.exec() != QDialog::Accepted) return false;
    TakeSettings(device);
    Copies = device.copyCount();
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection: PrintRange = prSelection; break;
    case QAbstractPrintDialog::PageRange:
        PrintRange = prPageNums;
        // The page numbers are written back only for a page range; the other choices keep the old
        // ones.
        FromPage = dialog.fromPage();
        ToPage = dialog.toPage();
        break;
    default: PrintRange = prAllPages; break;
    }
    return true;
}

bool TPrinterSetupDialog::Execute() {
    if (Script::Active()) return Platform::Dialogs::PlayScripted(Script::kPrinterSetupDialog, *this);
    QPrinter device(QPrinter::HighResolution);
    ShowSettings(device);
    QPageSetupDialog dialog(&device, Platform::Dialogs::DialogOwner());
    if (dialog.exec() != QDialog::Accepted) return false;
    TakeSettings(device);
    return true;
}
