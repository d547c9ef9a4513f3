// Printing the board view: the page holds what the view covers, fitted to the
// page and mirrored as the view is, and the view comes back as it was.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/PrintDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Printer.h"
#include "platform/script/Script.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PrintedPage.h"
#include "tests/station/support/SampleBoard.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
namespace fs = std::filesystem;

constexpr TColor kCopper = clRed;
constexpr TColor kBottomCopper = clBlue;
constexpr TColor kHighlight = clYellow;   // the parameter dialog's first net colour
constexpr std::int32_t kGroundNet = 1;
constexpr int kDotsPerInch = 100;

std::string PrintedPdf() { return Platform::Testing::TestFolder() + "/printed.pdf"; }

// Every word of the view record, read field by field.
std::vector<double> ViewRecordOf(const TForm2& w) {
    std::vector<double> record = {double(w.ViewWidth),   double(w.ViewHeight),  double(w.ViewHalfWidth),
                                  double(w.ViewHalfHeight), double(w.ViewOriginX), double(w.ViewOriginY),
                                  double(w.ViewScale)};
    for (float word : w.ViewWindow) record.push_back(word);
    return record;
}

void AnswerPrintDialog(bool ok) {
    Script::expectDialog<TPrintDialog>(Script::kPrintDialog, [ok](TPrintDialog&) { return ok; }, "PrintDialog1");
}

class BoardPrint : public BoardWindowTest {
protected:
    // The demonstration board at the home view of a 400 x 300 paint box, on
    // the side and with the mirror flags given.
    void OpenDemo(int side = 1, int flipX = 1, int flipY = 1) {
        Application->Title = "WQzQrnX";
        // Traces and both point sets shown, as on the screen.
        Form1->LineSwitch1->Checked = true;
        Form1->ShowAPSData1->Checked = true;
        Form1->ShowPartData1->Checked = true;
        OpenWindow("DEMO", SampleBoard::DemoBoard());
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, 400, 300);
        ASSERT_EQ(window->OpenGerberImage(), 2);
        window->LoadApsData();
        window->LoadPartsData();
        window->FirstLayerColor = window->LayerColor[0] = kCopper;   // buffered and streamed
        window->LayerColor[1] = kBottomCopper;
        window->Side = side;
        window->ViewFlipX = flipX;
        window->ViewFlipY = flipY;
        LoadBoardView(window, false);
    }
    // The board window of a zoomed view: this box, fitted to the paint box.
    void Zoom(float minX, float minY, float maxX, float maxY) {
        window->ViewWindow[ViewMinX] = minX;
        window->ViewWindow[ViewMinY] = minY;
        window->ViewWindow[ViewMaxX] = maxX;
        window->ViewWindow[ViewMaxY] = maxY;
        FitViewScale(window);
        window->AtHomeView = false;
    }
};

TEST_F(BoardPrint, TheViewRecordIsTheSameAfterPrintingAtHomeAndZoomed) {
    OpenDemo();
    Screen->Cursor = crCross;
    for (bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "home");
        if (zoomed) Zoom(1500, 800, 1900, 1300);
        const std::vector<double> before = ViewRecordOf(*window);
        fs::remove(PrintedPdf());
        AnswerPrintDialog(true);
        window->Print1->Click();
        EXPECT_TRUE(fs::exists(PrintedPdf()));
        EXPECT_EQ(ViewRecordOf(*window), before);
        EXPECT_FALSE(window->Printing);
        EXPECT_FALSE(Printer()->Printing);
        EXPECT_EQ(Screen->Cursor, crCross);
    }
    EXPECT_EQ(Printer()->Title, AnsiString("WQzQrnX - QZ-QrnX Child Form"));
}

TEST_F(BoardPrint, CancellingThePrintDialogChangesNothing) {
    OpenDemo();
    Zoom(1500, 800, 1900, 1300);
    window->AlignCrossShown = true;
    const std::vector<double> before = ViewRecordOf(*window);
    Screen->Cursor = crCross;
    AnswerPrintDialog(false);
    window->Print1->Click();
    EXPECT_EQ(ViewRecordOf(*window), before);
    EXPECT_FALSE(fs::exists(PrintedPdf()));
    EXPECT_FALSE(window->Printing);
    EXPECT_TRUE(window->AlignCrossShown);
    EXPECT_EQ(Screen->Cursor, crCross);
}

// A board point and the colour the page must show there.
struct Probe {
    float x, y;
    TColor colour;
};

struct PageCase {
    const char* name;
    int side, flipX, flipY;
    bool zoomed;
    int highlightedNet;
    bool streamed;   // the top layer read from its file, as when it has no buffer
    std::vector<Probe> probes;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Board points of the demonstration board's top layer and points:
// (1740, 1050) lies on R7's 24-mil supply riser, (1680, 1050) and (260, 1050)
// on bare board, (1370, 1000) inside the APS point of R9 pin 1 (top side),
// (160, 1100) inside the APS point of J1 pin 3 (bottom side), (1000, 200)
// inside the ground pour of the bottom layer, (815, 500) on the ground pad of
// U1 pin 7 (top layer).
const PageCase kPageCases[] = {
    {"home, top side", 1, 1, 1, false, 0, false,
     {{1740, 1050, kCopper}, {1680, 1050, clWhite}, {260, 1050, clWhite}, {1370, 1000, clFuchsia},
      {1000, 200, clWhite}}},
    {"zoomed, top side", 1, 1, 1, true, 0, false, {{1740, 1050, kCopper}, {1680, 1050, clWhite}}},
    {"bottom side mirrored in X", -1, -1, 1, false, 0, false,
     {{1740, 1050, kCopper}, {1680, 1050, clWhite}, {260, 1050, clWhite}, {160, 1100, clFuchsia}}},
    {"top side mirrored in Y", 1, 1, -1, false, 0, false,
     {{1740, 1050, kCopper}, {1680, 1050, clWhite}, {260, 1050, clWhite}}},
    {"ground highlighted", 1, 1, 1, false, kGroundNet, false,
     {{1000, 200, kBottomCopper}, {815, 500, kHighlight}, {1740, 1050, kCopper}}},
    {"top layer streamed", 1, 1, 1, false, 0, true, {{1740, 1050, kCopper}, {1680, 1050, clWhite}}},
};

class PrintedPageFit : public BoardPrint, public ::testing::WithParamInterface<PageCase> {};

// The page fit worked out here from the view's board window: the window is
// centred on the page at the larger of its two scales, board Y upwards.
TEST_P(PrintedPageFit, ThePageShowsTheBoardWhereThePageFitPutsIt) {
    const PageCase& c = GetParam();
    OpenDemo(c.side, c.flipX, c.flipY);
    if (c.zoomed) Zoom(1500, 800, 1900, 1300);
    Form1->ShowNet1->Checked = true;
    window->MarkedNets[0] = c.highlightedNet;
    window->ShowNetPairIndex = 0;
    const double minX = window->ViewWindow[ViewMinX], maxX = window->ViewWindow[ViewMaxX];
    const double minY = window->ViewWindow[ViewMinY], maxY = window->ViewWindow[ViewMaxY];
    const int pageW = Printer()->PageWidth, pageH = Printer()->PageHeight;
    ASSERT_GT(pageW, 1000);
    const double scale = std::max((maxX - minX) / pageW, (maxY - minY) / pageH);

    BoardRecords::IMAGE_OBJ_DATA* const buffer = window->TopImage;
    if (c.streamed) window->TopImage = nullptr;
    AnswerPrintDialog(true);
    window->Print1->Click();
    window->TopImage = buffer;
    TBitmap page;
    if (!PrintedPage::Rasterise(PrintedPdf(), kDotsPerInch, page)) GTEST_SKIP() << "pdftoppm is not installed";
    const double toRaster = double(page.Width) / pageW;
    ASSERT_NEAR(page.Height, pageH * toRaster, 2);
    for (const Probe& p : c.probes) {
        const double x = pageW / 2.0 + c.flipX * (p.x - (minX + maxX) / 2) / scale;
        const double y = pageH / 2.0 - c.flipY * (p.y - (minY + maxY) / 2) / scale;
        const int rx = int(x * toRaster), ry = int(y * toRaster);
        EXPECT_EQ(page.Canvas->Pixels[rx][ry], p.colour) << "board " << p.x << "," << p.y << " at " << rx << "," << ry;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, PrintedPageFit, ::testing::ValuesIn(kPageCases));

// A job that cannot be written: the PDF's folder is a file.
void MakeTheJobFail() {
    const std::string blocker = Platform::Testing::TestFolder() + "/blocker";
    std::ofstream(blocker) << "a file, not a folder";
    Platform::SetPrinterPdfPath(blocker + "/printed.pdf");
}

TEST_F(BoardPrint, AFailingJobShowsPrintErrorAndLeavesTheViewAsItWas) {
    OpenDemo(-1, -1, 1);
    Zoom(1500, 800, 1900, 1300);
    const std::vector<double> before = ViewRecordOf(*window);
    Screen->Cursor = crCross;
    MakeTheJobFail();
    AnswerPrintDialog(true);
    bool printingMeanwhile = false;
    TCursor cursorMeanwhile = crDefault;
    Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, AnsiString("Print Error..."));
        EXPECT_EQ(call.caption, AnsiString("Error Message"));
        printingMeanwhile = window->Printing;
        cursorMeanwhile = Screen->Cursor;
    });
    window->Print1->Click();
    EXPECT_TRUE(printingMeanwhile);
    EXPECT_EQ(cursorMeanwhile, crHourGlass);
    EXPECT_EQ(ViewRecordOf(*window), before);
    EXPECT_FALSE(window->Printing);
    EXPECT_FALSE(Printer()->Printing);
    EXPECT_EQ(Screen->Cursor, crCross);

    // The printer is free again for the next job.
    Platform::SetPrinterPdfPath(PrintedPdf());
    AnswerPrintDialog(true);
    window->Print1->Click();
    EXPECT_TRUE(fs::exists(PrintedPdf()));
}

TEST_F(BoardPrint, WithNeitherAPrinterNorAFolderForThePdfAWarningShows) {
    OpenDemo();
    Platform::Testing::SetInstalledPrinters({});
    Platform::SetPrinterPdfPath({});
    const std::string nowhere = Platform::Testing::TestFolder() + "/no/such/home";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = config ? config : "";
    ::setenv("HOME", nowhere.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", nowhere.c_str(), 1);
    ExpectBox("Printer not found  ...   ", "Print...");
    window->Print1->Click();   // no print dialog follows
    home ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    config ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(window->Printing);
}

TEST_F(BoardPrint, APaintAskedForWhilePrintingHappensOnceThePrintEnds) {
    OpenDemo();
    Form1->Show();
    window->WindowState = wsNormal;
    window->Show();
    int paints = 0;
    const TNotifyEvent formPaint = window->PaintBox1->OnPaint;
    window->PaintBox1->OnPaint = [&](TObject* sender) {
        ++paints;
        formPaint(sender);
    };
    Application->ProcessMessages();
    ASSERT_GE(paints, 1) << "the shown board view paints";

    // The error box is shown while the job is still on: the window system
    // asks for a paint then, which must wait.
    MakeTheJobFail();
    AnswerPrintDialog(true);
    int paintsAfterRequest = 0;
    Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall&) {
        window->PaintBox1->Invalidate();
        Application->ProcessMessages();
        paintsAfterRequest = paints;
        EXPECT_TRUE(window->PaintDuringPrint);
    });
    window->Print1->Click();
    EXPECT_FALSE(window->Printing);
    Application->ProcessMessages();
    EXPECT_EQ(paints, paintsAfterRequest + 1);
}

}  // namespace
