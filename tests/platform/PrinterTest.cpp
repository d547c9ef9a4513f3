// Printing to a PDF file: the page holds the drawing, the file is whole or absent.
#include "CanvasTestSupport.h"

#include "platform/graphics/Printer.h"
#include "platform/system/process/Process.h"
#include "platform/testing/TestEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using CanvasTest::Fill;
namespace fs = std::filesystem;

namespace {

std::string Folder() { return Platform::Testing::TestFolder(); }

// The tests that name a file all use this path, so within one test a later job meets whatever the
// earlier one left here.
std::string Pdf() { return Folder() + "/page.pdf"; }

// Page `page` of the PDF at 72 pixels per inch, read back as a bitmap.
// False when pdftoppm is not installed.
bool Rasterise(const std::string& pdf, int page, TBitmap& out) {
    // The page number in the prefix keeps two pages of one PDF apart. With -singlefile, pdftoppm
    // adds only ".png" to the prefix, so page 2 comes out as page2.png, the name loaded below.
    const std::string prefix = Folder() + "/page" + std::to_string(page);
    Platform::Child pdftoppm = Platform::StartChild(
        "pdftoppm", {"-r", "72", "-png", "-f", std::to_string(page), "-l", std::to_string(page), "-singlefile", pdf, prefix});
    // Only a child that did not start gives false. A non-zero exit is recorded as a failure, and
    // the load is still tried.
    if (!pdftoppm.Started()) return false;
    EXPECT_EQ(pdftoppm.Wait(), 0);
    out.LoadFromFile((prefix + ".png").c_str());
    return true;
}

// Searches PATH for an executable pdftoppm by hand, so that a test can skip before it prints
// anything. An unset PATH is read as /usr/bin:/bin.
bool HavePdftoppm() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With "/a:/b", start goes 0, 3 and the last part ends the loop. The <= lets a trailing colon
    // through: start then equals the size, find gives npos, substr gives an empty part, and that
    // part is skipped.
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((dir + "/pdftoppm").c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

TEST(Printer, PagePrintedToPdfHoldsTheDrawingAndPenModesDrawAsCopy) {
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
    // The path has to be in place before the job starts, since BeginDoc takes no file name.
    Platform::SetPrinterPdfPath(Pdf());
    TPrinter* printer = Printer();
    printer->Title = "WQzQrnX - Board";
    printer->Orientation = poPortrait;
    printer->BeginDoc();
    ASSERT_TRUE(printer->Printing);
    // Every position below is a fraction of these two, so the checks do not depend on the
    // printer's resolution.
    const int w = printer->PageWidth, h = printer->PageHeight;
    ASSERT_GT(w, 1000);
    ASSERT_GT(h, w);
    TCanvas* c = printer->Canvas;
    EXPECT_EQ(c->ClipRect.get(), Rect(0, 0, w, h));
    // Without an outline a rectangle is its brush colour alone, which is what the pixel checks
    // look for.
    c->Pen->Style = psClear;
    c->Brush->Color = clRed;
    c->Rectangle(0, 0, w / 2, h / 2);
    // XOR is not available on a printer: this draws blue, not white XOR blue.
    c->Pen->Mode = pmXor;
    c->Brush->Color = clBlue;
    c->Rectangle(w / 2, h / 2, w, h);
    c->Pen->Mode = pmCopy;
    // A composed bitmap stretched onto the page.
    TBitmap composed;
    Fill(composed, 4, 4, clLime);
    c->StretchDraw(Rect(w / 2, 0, w, h / 2), &composed);
    // Text sized in points whatever the page's resolution.
    c->Font->Size = 48;
    c->Font->Color = clBlack;
    // The brush is still blue here; the clear style keeps it from filling the cell behind the
    // letters.
    c->Brush->Style = bsClear;
    c->TextOut(w / 8, 5 * h / 8, "WQ");
    // Measured in printer pixels while the job is still open; the checks scale both by pw / w or
    // ph / h to bitmap pixels.
    const int textWidth = c->TextWidth("WQ"), textHeight = c->TextHeight("WQ");
    printer->EndDoc();
    EXPECT_FALSE(printer->Printing);
    ASSERT_TRUE(std::filesystem::exists(Pdf()));

    TBitmap page;
    ASSERT_TRUE(Rasterise(Pdf(), 1, page));
    const int pw = page.Width, ph = page.Height;
    ASSERT_GT(pw, 100);
    // The samples are the centres of the four quarters. On a page of 595 by 842 the text starts at
    // y = 526 and is about 56 high, so it ends near 582, above the white sample at y = 631.
    EXPECT_EQ(page.Canvas->Pixels[pw / 4][ph / 4], clRed);
    EXPECT_EQ(page.Canvas->Pixels[3 * pw / 4][3 * ph / 4], clBlue);
    EXPECT_EQ(page.Canvas->Pixels[3 * pw / 4][ph / 4], clLime);
    EXPECT_EQ(page.Canvas->Pixels[pw / 4][3 * ph / 4], clWhite);
    // 48 points are 48 pixels at 72 per inch; the text cell adds some leading.
    EXPECT_NEAR(textHeight * double(pw) / w, 56, 14);
    int dark = 0;
    // Only pure black counts, so the grey edge pixels of smoothed letters are left out and the
    // limit can stay low.
    for (int y = 5 * ph / 8; y < 5 * ph / 8 + textHeight * ph / h; ++y)
        for (int x = pw / 8; x < pw / 8 + textWidth * pw / w; ++x) dark += page.Canvas->Pixels[x][y] == clBlack;
    EXPECT_GT(dark, 50);
}

TEST(Printer, NewPageStartsASecondPageAndLandscapeTurnsThePage) {
    if (!HavePdftoppm()) GTEST_SKIP() << "pdftoppm is not installed";
    Platform::SetPrinterPdfPath(Pdf());
    TPrinter* printer = Printer();
    printer->Orientation = poLandscape;
    EXPECT_GT(printer->PageWidth, printer->PageHeight);
    printer->BeginDoc();
    const int w = printer->PageWidth, h = printer->PageHeight;
    EXPECT_GT(w, h);
    EXPECT_EQ(printer->PageNumber, 1);
    // Page 1 is left blank on purpose: its white centre shows that the fill went to page 2 alone.
    printer->NewPage();
    EXPECT_EQ(printer->PageNumber, 2);
    printer->Canvas->Brush->Color = clNavy;
    printer->Canvas->FillRect(Rect(0, 0, w, h));
    printer->EndDoc();
    // Printer() gives later callers the same printer, so the orientation is put back.
    printer->Orientation = poPortrait;

    TBitmap first, second;
    ASSERT_TRUE(Rasterise(Pdf(), 1, first));
    ASSERT_TRUE(Rasterise(Pdf(), 2, second));
    EXPECT_GT(second.Width, second.Height);
    EXPECT_EQ(first.Canvas->Pixels[first.Width / 2][first.Height / 2], clWhite);
    EXPECT_EQ(second.Canvas->Pixels[second.Width / 2][second.Height / 2], clNavy);
}

TEST(Printer, AbortLeavesNoFileAndAnEarlierFileUntouched) {
    Platform::SetPrinterPdfPath(Pdf());
    TPrinter* printer = Printer();
    printer->BeginDoc();
    printer->Canvas->Rectangle(10, 10, 100, 100);
    printer->Abort();
    EXPECT_FALSE(printer->Printing);
    EXPECT_TRUE(printer->Aborted);
    EXPECT_FALSE(std::filesystem::exists(Pdf()));

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next job begins.
    std::ofstream(Pdf()) << "earlier";
    printer->BeginDoc();
    printer->Abort();
    std::ifstream in(Pdf());
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "earlier");
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        // A leftover is a name that contains page.pdf but is longer, such as page.pdf.tmp.
        // Unrelated names pass.
        EXPECT_TRUE(name == "page.pdf" || name.find("page.pdf") == std::string::npos) << "left behind: " << name;
    }
}

TEST(Printer, EndingOrStartingAJobOutOfTurnIsAnError) {
    Platform::SetPrinterPdfPath(Pdf());
    TPrinter* printer = Printer();
    EXPECT_THROW(printer->EndDoc(), EPrinter);
    EXPECT_THROW(printer->NewPage(), EPrinter);
    printer->BeginDoc();
    // The refused second BeginDoc must leave the first job running: EndDoc still succeeds and the
    // file starts as a PDF.
    EXPECT_THROW(printer->BeginDoc(), EPrinter);
    printer->EndDoc();
    std::ifstream in(Pdf(), std::ios::binary);
    char head[5] = {};
    in.read(head, 5);
    EXPECT_EQ(std::string(head, 5), "%PDF-");
}

TEST(Printer, WithoutAPathEveryTestPrintsIntoItsOwnFolder) {
    // rfind from position 0 can match only at the start, so 0 means that the path begins with the
    // test folder.
    EXPECT_EQ(Platform::PrinterPdfPath().rfind(Folder(), 0), 0u);
}

TEST(Printer, WithoutANamedFileOrAPrinterAJobBecomesAPdfInTheDocumentsOrHomeFolder) {
    const std::string home = Folder() + "/home";
    fs::create_directories(home);
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer from getenv. The pointer itself is still
    // tested later, to tell an unset variable from an empty one.
    const std::string homeText = savedHome ? savedHome : "";
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string configText = savedConfig ? savedConfig : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);

    Platform::Testing::SetInstalledPrinters({});
    Platform::SetPrinterPdfPath(Pdf());
    EXPECT_EQ(Platform::PrinterPdfDestination(), Pdf());   // the named file first
    // An empty path forgets the named file, so the destination now comes from the job's title.
    Platform::SetPrinterPdfPath({});
    Printer()->Title = "WQzQrnX - C:\\DEMO";
    const std::string withoutDocuments = Platform::PrinterPdfDestination();
    const bool availableAtHome = Platform::PrinterAvailable();
    // The order matters: the destination was asked once while home had no Documents folder, and is
    // asked again now that it has one.
    fs::create_directories(home + "/Documents");
    const std::string withDocuments = Platform::PrinterPdfDestination();
    ::setenv("HOME", (home + "/gone").c_str(), 1);
    // HOME now names a folder that does not exist, so there is nowhere to put a PDF.
    const bool availableWithoutHome = Platform::PrinterAvailable();

    savedHome ? ::setenv("HOME", homeText.c_str(), 1) : ::unsetenv("HOME");
    savedConfig ? ::setenv("XDG_CONFIG_HOME", configText.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    // The colon and the backslash each become an underscore, so C:\DEMO turns into C__DEMO.
    EXPECT_EQ(withoutDocuments, home + "/WQzQrnX - C__DEMO.pdf");
    EXPECT_EQ(withDocuments, home + "/Documents/WQzQrnX - C__DEMO.pdf");
    EXPECT_TRUE(availableAtHome);
    EXPECT_FALSE(availableWithoutHome);
}

TEST(Printer, TheDefaultFileOfOneJobIsNotKeptForTheNextButANamedOneIs) {
    const std::string home = Folder() + "/home";
    fs::create_directories(home + "/Documents");
    const char* savedHome = std::getenv("HOME");
    const std::string homeText = savedHome ? savedHome : "";
    ::setenv("HOME", home.c_str(), 1);
    Platform::Testing::SetInstalledPrinters({});
    Platform::SetPrinterPdfPath({});

    Printer()->Title = "WQzQrnX - C:\\ONE";
    Platform::ChoosePrinterPdfPath(Platform::PrinterPdfDestination());   // accepted as shown
    // Choosing the very path that was offered leaves no named file, so the next title makes a new
    // name.
    const std::string keptAfterDefault = Platform::PrinterPdfPath();
    Printer()->Title = "WQzQrnX - C:\\TWO";
    const std::string nextJob = Platform::PrinterPdfDestination();
    // This path differs from the offered one, so it counts as named and outlasts the change of
    // title.
    Platform::ChoosePrinterPdfPath(home + "/mine.pdf");
    Printer()->Title = "WQzQrnX - C:\\THREE";
    const std::string afterNamed = Platform::PrinterPdfDestination();

    savedHome ? ::setenv("HOME", homeText.c_str(), 1) : ::unsetenv("HOME");
    EXPECT_EQ(keptAfterDefault, "");
    EXPECT_EQ(nextJob, home + "/Documents/WQzQrnX - C__TWO.pdf");
    EXPECT_EQ(afterNamed, home + "/mine.pdf");
}
