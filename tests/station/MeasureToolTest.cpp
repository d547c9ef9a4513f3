// The measure tool driven by clicks and drags on the board view: the texts
// of its report in both units, signed differences, a region's diagonal at
// once, and the Cancel item that a pending start shows.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "tests/station/support/GestureFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace BoardFixture;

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
