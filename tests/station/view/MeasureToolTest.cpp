// The measure tool driven by clicks and drags on the board view: the texts
// of its report in both units, signed differences, a region's diagonal at
// once, and the Cancel item that a pending start shows.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/graphics/Bitmap.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"
#include "tests/station/support/GestureFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using BoardFixture::GestureTest;

constexpr int kRuler = 1;
constexpr int kRulerSecondPage = 11;

class MeasureTool : public GestureTest {
protected:
    // Pixel (x, 200 - y) is board (x, y).
    void OpenRuler(int mode = kRuler) { OpenView(200, mode); }
    bool CancelShown() const { return window->CancelShift1->Visible; }
};

struct ReportCase {
    const char* name;
    int unit;              // TForm1::DisplayUnit
    int x1, y1, x2, y2;    // the two clicks, board units
    const char* text;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class MeasureReport : public MeasureTool, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(MeasureReport, TwoClicksReportTheSignedDifferencesAndTheDistance) {
    const ReportCase& c = GetParam();
    OpenRuler();
    Form1->DisplayUnit = c.unit;
    Click(c.x1, 200 - c.y1);
    EXPECT_TRUE(window->MeasurePending);
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(window->MeasureStartX, c.x1);
    EXPECT_EQ(window->MeasureStartY, c.y1);

    Script::expectMessageBox(IDOK, c.text);
    Click(c.x2, 200 - c.y2);
    EXPECT_FALSE(window->MeasurePending);
    EXPECT_FALSE(window->MeasureLineShown);
    EXPECT_FALSE(CancelShown());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MeasureReport,
    ::testing::Values(
        ReportCase{"HundredMils", 0, 50, 100, 150, 100, " X = 100.000000 mils\n Y = 0.000000 mils\n R = 100.000000 mils"},
        ReportCase{"HundredMilsInMm", 1, 50, 100, 150, 100, " X = 2.540000 mm\n Y = 0.000000 mm\n R = 2.540000 mm"},
        ReportCase{"BackAndDown", 0, 150, 100, 50, 50,
                   " X = -100.000000 mils\n Y = -50.000000 mils\n R = 111.803398 mils"},
        ReportCase{"UpInMm", 1, 20, 20, 20, 120, " X = 0.000000 mm\n Y = 2.540000 mm\n R = 2.540000 mm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureTool, ARegionReportsItsDiagonalAtOnce) {
    OpenRuler(kRulerSecondPage);
    // Board x 20 .. 50, y 140 .. 180, dragged from the bottom right corner.
    Script::expectMessageBox(IDOK, " X = 30.000000 mils\n Y = -40.000000 mils\n R = 50.000000 mils");
    Drag(50, 60, 20, 20);
    EXPECT_FALSE(window->MeasurePending);
    EXPECT_FALSE(CancelShown());
}

TEST_F(MeasureTool, BelowTwentyUnitsEitherWayAGestureIsAClickAtItsTopLeft) {
    OpenRuler();
    Drag(20, 20, 59, 39);   // 39 x 19
    EXPECT_TRUE(window->MeasurePending);
    EXPECT_EQ(window->MeasureStartX, 20);
    EXPECT_EQ(window->MeasureStartY, 180);
    // A pending start takes the next region's bottom right corner as the end.
    Script::expectMessageBox(IDOK, " X = 80.000000 mils\n Y = -120.000000 mils\n R = 144.222046 mils");
    Drag(70, 100, 100, 140);
}

// The rubber line runs from the start to the cursor; drawing the expected
// line once more must leave the view as it was.
TEST_F(MeasureTool, TheRubberLineFollowsTheCursorAndIsGoneAfterTheReport) {
    OpenRuler();
    const std::vector<TColor> clean = Surface();
    Click(40, 160);   // board (40, 40)
    EXPECT_EQ(Surface(), clean) << "no line before the cursor moves";
    Move(120, 60);
    Move(150, 100);
    ASSERT_TRUE(window->MeasureLineShown);
    EXPECT_NE(Surface(), clean);
    window->DrawXorLine(40, 160, 150, 100);
    EXPECT_EQ(Surface(), clean) << "exactly one line, from the start to the cursor";
    window->DrawXorLine(40, 160, 150, 100);

    // The line to the end stays while the report is open.
    Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, " X = 140.000000 mils\n Y = 20.000000 mils\n R = 141.421356 mils");
        window->DrawXorLine(40, 160, 180, 140);
        EXPECT_EQ(Surface(), clean);
        window->DrawXorLine(40, 160, 180, 140);
    });
    Press(180, 140);
    Release(180, 140);
    EXPECT_EQ(Surface(), clean);
    EXPECT_FALSE(window->MeasureLineShown);
}

TEST_F(MeasureTool, ZoomingWhileAStartIsPendingRedrawsTheLineFromItsNewPixel) {
    OpenRuler();
    Click(80, 120);   // board (80, 80)
    Move(150, 120);
    // Zoom in around the centre (100, 100): the view is board 50 .. 150 at
    // half a mil per pixel, so the start is now at pixel (60, 140).
    ZoomStep(window, 1, 0, 0);
    ASSERT_EQ(window->ViewScale, 0.5f);
    int x, y;
    BoardToScreen(window, &x, &y, 80, 80);
    ASSERT_EQ(x, 60);
    ASSERT_EQ(y, 140);
    ASSERT_TRUE(window->MeasureLineShown);
    const std::vector<TColor> withLine = Surface();
    window->DrawXorLine(60, 140, 150, 120);
    std::vector<TColor> rendered;
    for (int row = 0; row < 200; ++row)
        for (int column = 0; column < 200; ++column) rendered.push_back(window->BackBuffer->Canvas->Pixels[column][row]);
    EXPECT_NE(withLine, rendered);
    EXPECT_EQ(Surface(), rendered) << "the line runs from the start's new pixel to the cursor";
}

TEST_F(MeasureTool, CancelShiftGivesUpTheStartAndHidesItself) {
    OpenRuler();
    Click(40, 40);
    ASSERT_TRUE(CancelShown());
    window->CancelShift1->Click();
    EXPECT_FALSE(window->MeasurePending);
    EXPECT_FALSE(window->MeasureLineShown);
    EXPECT_FALSE(CancelShown());
    // The next click starts afresh: no report.
    Click(100, 100);
    EXPECT_TRUE(window->MeasurePending);
    EXPECT_EQ(window->MeasureStartX, 100);
}

TEST_F(MeasureTool, CancelShiftErasesTheLineOnlyWhenItIsShown) {
    OpenRuler();
    const std::vector<TColor> clean = Surface();
    Click(40, 160);
    Move(150, 100);
    window->CancelShift1->Click();
    EXPECT_EQ(Surface(), clean) << "shown line erased";

    // A start whose line was never drawn: the cursor moved in another mode.
    Click(40, 160);
    Form1->Tag = -1;
    Move(150, 100);
    ASSERT_FALSE(window->MeasureLineShown);
    window->CancelShift1->Click();
    EXPECT_EQ(Surface(), clean) << "nothing drawn";
    EXPECT_FALSE(window->MeasurePending);
}

TEST_F(MeasureTool, CancelShiftEndsAPendingShiftAndGivesTheCursorBack) {
    OpenRuler();
    window->ShiftState = 2;
    window->ShiftAreaMode = true;
    window->ShiftSavedCursor = crHandPoint;
    window->Cursor = crCross;
    window->CancelShift1->Visible = true;
    window->CancelShift1->Click();
    EXPECT_EQ(window->ShiftState, 0);
    EXPECT_FALSE(window->ShiftAreaMode);
    EXPECT_EQ(window->Cursor, crHandPoint);
    EXPECT_FALSE(CancelShown());
}

}  // namespace
