/*
 * Runs one print job at a time, painting either to a system printer or to a PDF built in memory.
 * BeginDoc picks the target, opens the painter and hands it to the canvas; NewPage moves on, and
 * EndDoc or Abort takes the painter back and closes the job. A PDF reaches the disk only in
 * EndDoc. The forced path, the chosen printer and the test list are process-wide and share one
 * mutex, while the printer object itself is created on first use.
 */
#include "platform/graphics/Printer.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/CodePage.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <filesystem>
#include <mutex>
#include <optional>

namespace {

constexpr int kPdfResolution = 600;

// Guards ForcedPdfPath, ChosenPrinterName and StandInPrinters. It is not recursive, so it must be
// released before calling a function that locks it again.
std::mutex& PdfPathMutex() {
    static std::mutex m;
    return m;
}
// Empty means that no path is forced.
std::string& ForcedPdfPath() {
    static std::string path;
    return path;
}
std::string& ChosenPrinterName() {
    static std::string name;
    return name;
}
// Set by tests in place of the system's list.
std::optional<std::vector<std::string>>& StandInPrinters() {
    static std::optional<std::vector<std::string>> names;
    return names;
}

QPageLayout PdfLayout(TPrinterOrientation orientation) {
    const auto size = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4;
    // With zero margins the paintable area is the whole page.
    return QPageLayout(QPageSize(size),
                       orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// A title made into one plain file name.
std::string PdfFileName(const AnsiString& title) {
    // Converted before the replacement below: in Shift_JIS or Big5 the second byte of a character
    // can be 0x5C, the backslash, while in UTF-8 a byte below 0x80 is a character of its own.
    std::string name = Platform::ToUtf8(title.str());
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            c = '_';
    }
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
    if (name.size() > 200) name.resize(200);
    // "A/B: 1" becomes "A_B_ 1.pdf"; an empty title, or one of dots and spaces alone, becomes
    // "Print.pdf".
    return (name.empty() ? std::string("Print") : name) + ".pdf";
}

// The documents folder, or the home folder when there is none: the print
// dialog refuses a file in a folder that does not exist.
std::filesystem::path DefaultPdfFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    std::error_code ec;
    // The error_code form makes a failed lookup count as no folder instead of throwing.
    if (!docs.isEmpty() && std::filesystem::is_directory(docs.toStdString(), ec)) return docs.toStdString();
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
}

std::string DefaultPdfPath(const AnsiString& title) { return (DefaultPdfFolder() / PdfFileName(title)).string(); }

// PDF output when the layer asks for it or when no printer is set up.
std::string PdfTarget(const AnsiString& title) {
    {
        // The lock ends with this block because InstalledPrinters takes the same mutex.
        std::lock_guard lock(PdfPathMutex());
        if (!ForcedPdfPath().empty()) return ForcedPdfPath();
    }
    // An empty result tells the caller to use a printer. A forced path has already won over
    // installed printers by this point.
    if (!Platform::InstalledPrinters().empty()) return {};
    return DefaultPdfPath(title);
}

std::unique_ptr<QPrinter> MakePrinter(const AnsiString& title, TPrinterOrientation orientation) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    p->setDocName(QString::fromStdString(Platform::ToUtf8(title.str())));
    // With no name chosen, QPrinter keeps the default it picked itself.
    if (const std::string chosen = Platform::PrinterName(); !chosen.empty())
        p->setPrinterName(QString::fromStdString(chosen));
    return p;
}

}  // namespace

// Either printer or pdfWriter is set, never both. The order of the members matters: they are
// destroyed in reverse, so the painter goes before its device, the writer before its buffer, and
// the buffer before the bytes it writes to.
struct TPrinter::Job {
    std::unique_ptr<QPrinter> printer;  // a printer that is set up
    QByteArray pdf;                     // or a PDF document built in memory
    QBuffer pdfBuffer{&pdf};
    std::unique_ptr<QPdfWriter> pdfWriter;
    std::string pdfPath;
    QPainter painter;
    int page = 1;

    QPagedPaintDevice* Device() {
        return printer ? static_cast<QPagedPaintDevice*>(printer.get()) : static_cast<QPagedPaintDevice*>(pdfWriter.get());
    }
};

TPrinter::TPrinter() : canvas_(std::make_unique<TCanvas>()) {}

TPrinter::~TPrinter() {
    // An unfinished job is dropped, so a PDF still being built is not written.
    if (job_) Abort();
}

void TPrinter::BeginDoc() {
    if (job_) throw EPrinter("Printing in progress");
    // The job stays local until its painter has started; if that throws, job_ is still null and
    // BeginDoc can be called again.
    auto job = std::make_unique<Job>();
    job->pdfPath = PdfTarget(Title);
    if (job->pdfPath.empty()) {
        job->printer = MakePrinter(Title, Orientation);
    } else {
        job->pdfBuffer.open(QIODevice::WriteOnly);
        job->pdfWriter = std::make_unique<QPdfWriter>(&job->pdfBuffer);
        job->pdfWriter->setResolution(kPdfResolution);
        job->pdfWriter->setPageLayout(PdfLayout(Orientation));
        job->pdfWriter->setTitle(QString::fromStdString(Platform::ToUtf8(Title.str())));
        job->pdfWriter->setCreator(QStringLiteral("WQzQrnX"));
    }
    if (!job->painter.begin(job->Device())) throw EPrinter("Printer selected is not valid");
    job->painter.setRenderHint(QPainter::Antialiasing, false);
    // Composed bitmaps carry thin traces: no lossy compression of images.
    job->painter.setRenderHint(QPainter::LosslessImageRendering, true);
    aborted_ = false;
    job_ = std::move(job);
    // The canvas gets a pointer into the job, so EndDoc and Abort clear it before the job is
    // destroyed.
    Canvas->SetPainterTarget(&job_->painter, job_->Device()->width(), job_->Device()->height());
}

void TPrinter::NewPage() {
    if (!job_) throw EPrinter("Printer is not currently printing");
    job_->Device()->newPage();
    ++job_->page;
}

void TPrinter::EndDoc() {
    if (!job_) throw EPrinter("Printer is not currently printing");
    Canvas->ClearTarget();
    // Taking the job out of job_ first means that a throw below still leaves the printer idle and
    // ready for another BeginDoc.
    std::unique_ptr<Job> job = std::move(job_);
    // Painting has to end before the writer is destroyed and its bytes are read.
    const bool ended = job->painter.end();
    if (!ended) throw EPrinter("The print job could not be completed");
    if (job->pdfWriter) {
        job->pdfWriter.reset();  // finishes the document in the buffer
        std::error_code ec;
        // An error here is left in ec; the write below decides whether the job failed.
        std::filesystem::create_directories(std::filesystem::path(job->pdfPath).parent_path(), ec);
        std::string error;
        if (!Platform::ReplaceFileContents(job->pdfPath,
                                           std::string_view(job->pdf.constData(), static_cast<std::size_t>(job->pdf.size())),
                                           &error))
            throw EPrinter("Cannot write " + job->pdfPath + ": " + error);
    }
}

void TPrinter::Abort() {
    if (!job_) return;
    Canvas->ClearTarget();
    std::unique_ptr<Job> job = std::move(job_);
    // Aborted before the painter ends, since ending the painting would otherwise complete the job.
    if (job->printer) job->printer->abort();
    job->painter.end();
    aborted_ = true;  // a PDF job leaves no file behind
}

// Outside a job the size is that of the page a job would get now: a temporary printer is asked, or
// the PDF layout is worked out. A portrait Letter page of 8.5 by 11 inches at 600 dots per inch is
// 5100 by 6600.
int TPrinter::GetPageWidth() const {
    if (job_) return job_->Device()->width();
    if (PdfTarget(Title).empty()) return MakePrinter(Title, Orientation)->width();
    return PdfLayout(Orientation).paintRectPixels(kPdfResolution).width();
}

int TPrinter::GetPageHeight() const {
    if (job_) return job_->Device()->height();
    if (PdfTarget(Title).empty()) return MakePrinter(Title, Orientation)->height();
    return PdfLayout(Orientation).paintRectPixels(kPdfResolution).height();
}

// Counts from 1 within a job and is 0 outside one.
int TPrinter::GetPageNumber() const { return job_ ? job_->page : 0; }
bool TPrinter::GetPrinting() const { return job_ != nullptr; }
// Stays set after Abort until the next BeginDoc succeeds.
bool TPrinter::GetAborted() const { return aborted_; }

namespace {
std::unique_ptr<TPrinter>& GlobalPrinter() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}
}  // namespace

TPrinter* Printer() {
    auto& printer = GlobalPrinter();
    if (!printer) printer = std::make_unique<TPrinter>();
    return printer.get();
}

namespace Platform {

// An empty path lifts the forcing, and PdfTarget decides again.
void SetPrinterPdfPath(const std::string& nativePath) {
    std::lock_guard lock(PdfPathMutex());
    ForcedPdfPath() = nativePath;
}

void ChoosePrinterPdfPath(const std::string& nativePath) {
    // Worked out before the lock is taken, as it needs only the title.
    const std::string byTitle = DefaultPdfPath(Printer()->Title);
    std::lock_guard lock(PdfPathMutex());
    // Accepting the suggested path forces nothing. Stored, the path made from one title would also
    // catch later documents with other titles.
    if (ForcedPdfPath().empty() && nativePath == byTitle) return;
    ForcedPdfPath() = nativePath;
}

std::string PrinterPdfPath() {
    std::lock_guard lock(PdfPathMutex());
    return ForcedPdfPath();
}

void SetPrinterName(const std::string& name) {
    std::lock_guard lock(PdfPathMutex());
    ChosenPrinterName() = name;
}

std::string PrinterName() {
    std::lock_guard lock(PdfPathMutex());
    return ChosenPrinterName();
}

bool PrinterAvailable() {
    if (!PrinterPdfPath().empty() || !InstalledPrinters().empty()) return true;
    const std::filesystem::path folder = DefaultPdfFolder();
    std::error_code ec;
    // DefaultPdfFolder does not check its home folder fallback, so the folder is tested here.
    return !folder.empty() && std::filesystem::is_directory(folder, ec);
}

// Empty when a job started now would go to a printer.
std::string PrinterPdfDestination() { return PdfTarget(Printer()->Title); }

std::vector<std::string> InstalledPrinters() {
    {
        std::lock_guard lock(PdfPathMutex());
        // A list that is set but empty counts as a system without printers, unlike one that is not
        // set.
        if (StandInPrinters()) return *StandInPrinters();
    }
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

}  // namespace Platform

namespace Platform::Testing {

void SetInstalledPrinters(std::vector<std::string> names) {
    std::lock_guard lock(PdfPathMutex());
    StandInPrinters() = std::move(names);
}

// Pointers that Printer() returned earlier dangle after this, and its next call makes a new
// object. The forced path and the chosen printer name stay as they are.
void ResetPrinter() {
    GlobalPrinter().reset();
    std::lock_guard lock(PdfPathMutex());
    StandInPrinters().reset();
}

}  // namespace Platform::Testing
