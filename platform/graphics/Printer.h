#pragma once
// The printer. Pages are drawn on Canvas in device pixels through the
// printer, so pen modes draw as pmCopy there. With no printer set up, or
// when the layer names a PDF file, the job becomes a PDF file: the file is
// complete after EndDoc and absent after Abort.
#include "platform/base/Property.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/SysErrors.h"

#include <memory>
#include <string>
#include <vector>

class EPrinter : public Exception { using Exception::Exception; };

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
    struct Job;
    std::unique_ptr<Job> job_;  // declared first: the properties below read it
    std::unique_ptr<TCanvas> canvas_;


public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    TCanvas* const Canvas = canvas_.get();
    AnsiString Title;
    // Read when a job begins.
    TPrinterOrientation Orientation = poPortrait;
    // Size of the printable page in device pixels.
    ReadOnlyProperty<int> PageWidth = BindReadOnly<&TPrinter::GetPageWidth>(this);
    ReadOnlyProperty<int> PageHeight = BindReadOnly<&TPrinter::GetPageHeight>(this);
    ReadOnlyProperty<int> PageNumber = BindReadOnly<&TPrinter::GetPageNumber>(this);
    ReadOnlyProperty<bool> Printing = BindReadOnly<&TPrinter::GetPrinting>(this);
    ReadOnlyProperty<bool> Aborted = BindReadOnly<&TPrinter::GetAborted>(this);

    // EPrinter when a job is running already or the printer cannot start one.
    void BeginDoc();
    void NewPage();
    // EPrinter when no job is running or the output cannot be completed.
    void EndDoc();
    void Abort();

    int GetPageWidth() const;
    int GetPageHeight() const;
    int GetPageNumber() const;
    bool GetPrinting() const;
    bool GetAborted() const;

private:
    bool aborted_ = false;
};

// The one printer of the program.
TPrinter* Printer();

namespace Platform {
// Sends print jobs to this PDF file (native path) even when a printer is set
// up; empty: print to the printer, or without one to "<title>.pdf" in the
// user's documents folder (the home folder when there is none).
void SetPrinterPdfPath(const std::string& nativePath);
std::string PrinterPdfPath();
// The file that a print dialog's "print to file" named. A name the user
// gave holds for later jobs; the default name of the current job does not,
// so that printing another board never overwrites this one's file.
void ChoosePrinterPdfPath(const std::string& nativePath);
// The printer that jobs go to (its system name), as the print dialogs chose
// it; empty: the system's default printer.
void SetPrinterName(const std::string& name);
std::string PrinterName();
// Jobs have somewhere to go: a printer is set up, a PDF file is named, or
// there is a documents or home folder for the PDF file.
bool PrinterAvailable();
// The PDF file that the next job of the program's printer becomes (native
// path); empty when it goes to a printer.
std::string PrinterPdfDestination();
// The system names of the printers that are installed; none means print
// jobs become PDF files and there is nothing to set up.
std::vector<std::string> InstalledPrinters();
}  // namespace Platform

namespace Platform::Testing {
// Tests stand in for the system's printer list; ResetPrinter gives it back.
void SetInstalledPrinters(std::vector<std::string> names);
// A fresh printer, as every run of the program starts with: pens, brushes and
// fonts left by one test never reach the next. The test main calls it before
// every test.
void ResetPrinter();
}  // namespace Platform::Testing
