// The board window's Para Setup on the sample board: the parameter dialog
// answered through the scripted driver, then what the board window does with
// its outcome, read from renders, layer reloads, the layer count file and the
// point records.
#include "tests/station/support/NavigationFixture.h"

#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Canvas.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/SampleBoard.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::NavigationTest;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteNativeFile;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
namespace fs = std::filesystem;

constexpr TColor kUntouched = 0x0A0B0C;   // a colour no drawing uses

// Holds the board and the top image count from before any dialog, which the helpers compare with.
// Window, files and dialog live on between ParaSetup calls within one test, so later calls start
// from what earlier ones left.
class ParaSetupApply : public NavigationTest {
protected:
    // The dialog form must exist before the window can show it, and both point sets must be loaded
    // because the run buttons work on them.
    void SetUp() override {
        NavigationTest::SetUp();
        Application->CreateForm(ParaForm);
        board_ = SampleBoard::DemoBoard();
        OpenAtHome(board_);
        ASSERT_GT(window->LoadApsData(), 0);
        ASSERT_GT(window->LoadPartsData(), 0);
        // Taken after the image is loaded and before ParaSetup adds its pad to the file, so a
        // later reload gives another count.
        originalTopCount_ = window->TopImageCount;
        // Without alNone the parent's layout could override the bounds, and the pixel read by
        // OverviewRedrawn might fall outside the painted area.
        Form1->ViewPaintBox1->Align = alNone;
        Form1->ViewPaintBox1->SetBounds(0, 0, 100, 80);
        Form1->ViewPaintBox1->Visible = true;
    }

    // The board window's Para Setup, `inside` acting on the dialog. Before
    // it closes, the top layer file on disk gains a pad, so that a reload
    // shows in the top image's count, and the overview is painted over.
    void ParaSetup(std::function<void(TParaForm&)> inside) {
        // Registered before the click at the end, because the modal dialog opens inside that click
        // and runs this function while it is open.
        Script::expectModal("ParaForm", [this, inside](TForm& f) {
            auto& dialog = static_cast<TParaForm&>(f);
            EXPECT_EQ(dialog.Tag, -1);
            // A copy, so board_ stays as it was and repeated calls write the same file with one
            // extra pad instead of adding one more each time.
            Layer top = board_.layers.front();
            top.records.push_back(Flash({.x = 10, .y = 10, .halfX = 5}));
            WriteNativeFile(folder.native + "/" + top.name + "/QRNW.QZL", LayerFileBytes(top));
            TCanvas* overview = Form1->ViewPaintBox1->Canvas;
            overview->Brush->Style = bsSolid;
            overview->Brush->Color = kUntouched;
            overview->FillRect(Rect(0, 0, 100, 80));
            inside(dialog);
            // A run button may already have closed the dialog, so OK is clicked only while it is
            // still showing.
            if (dialog.Visible) dialog.OKBtn->Click();
        });
        // The result is dropped on purpose: this clears renders from before the click, so the
        // tests see only those the dialog caused.
        Rendered();
        window->ParaSetup2Click(window->ParaSetup2);
    }
    // Stays true for the rest of a test once the image has been reloaded, because the starting
    // count is never taken again.
    bool Reloaded() const { return window->TopImageCount != originalTopCount_; }
    // Reads the centre of the 100 by 80 box, which ParaSetup has just filled with kUntouched.
    bool OverviewRedrawn() const { return Form1->ViewPaintBox1->SurfacePixel(50, 40) != kUntouched; }
    bool CountFileWritten() const { return fs::exists(folder.native + "/LAYERCNT.INI"); }

    // Returns a copy, so a list taken before a run keeps its old values when the run changes the
    // window's points.
    std::vector<POINT_DATA> Aps() const { return {window->ApsPoints, window->ApsPoints + window->ApsCount}; }
    std::vector<POINT_DATA> Parts() const { return {window->PartsPoints, window->PartsPoints + window->PartsCount}; }
    float BoxCentreX() const { return (window->LayerTable[0].MinX + window->LayerTable[0].MaxX) / 2; }
    float BoxCentreY() const { return (window->LayerTable[0].MinY + window->LayerTable[0].MaxY) / 2; }

    Board board_;

private:
    int originalTopCount_ = 0;
};

TEST_F(ParaSetupApply, RendersAndReloadsFollowWhatTheDialogChanged) {
    // The cases share one window and none of them may reload, which keeps Reloaded and
    // CountFileWritten meaningful through the whole loop.
    const struct {
        const char* what;
        std::function<void(TParaForm&)> inside;
        bool rendered;
        bool reloaded;
    } cases[] = {
        {"nothing", [](TParaForm&) {}, false, false},
        {"a colour",
         [](TParaForm& f) {
             // The colour dialog's answer has to be waiting before the button is clicked.
             // Returning true accepts the chosen colour.
             Script::expectDialog<TColorDialog>(Script::kColorDialog, [](TColorDialog& d) {
                 d.Color = clAqua;
                 return true;
             });
             f.SpeedButton2->Click();
         },
         true, false},
        {"the print colour",
         [](TParaForm& f) {
             Script::expectDialog<TColorDialog>(Script::kColorDialog, [](TColorDialog& d) {
                 d.Color = clGray;
                 return true;
             });
             f.SpeedButton6->Click();
         },
         false, false},
        {"a count changed and back",
         [](TParaForm& f) {
             // What counts is the value at closing compared with the one at opening, so going from
             // 1 to 2 and back to 1 is no change.
             f.TopLayerCount->Text = "2";
             f.TopLayerCount->Text = "1";
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParaSetup(c.inside);
        EXPECT_EQ(Rendered(), c.rendered);
        EXPECT_EQ(Reloaded(), c.reloaded);
        EXPECT_FALSE(CountFileWritten());
        EXPECT_FALSE(OverviewRedrawn());
    }
}

TEST_F(ParaSetupApply, AChangedCountReloadsRedrawsTheSmallViewsAndWritesTheCountFile) {
    ParaSetup([](TParaForm& f) { f.TopLayerCount->Text = "2"; });
    EXPECT_TRUE(Reloaded());
    EXPECT_TRUE(Rendered());
    EXPECT_TRUE(OverviewRedrawn());
    // All four counts are written, one to a line with CR LF ends, although only the first was
    // changed.
    EXPECT_EQ(ReadNative(folder.native + "/LAYERCNT.INI"), "2\r\n1\r\n1\r\n1\r\n");
    // Merged, the top image holds the bottom layer's records too.
    EXPECT_GT(window->TopImageCount, static_cast<int>(board_.layers.front().records.size()) + 1);
}

TEST_F(ParaSetupApply, ApsRunWithNothingChosenLeavesThePointsAndStillRedraws) {
    const std::vector<POINT_DATA> before = Aps();
    ParaSetup([](TParaForm& f) { f.ApsRun1->Click(); });
    EXPECT_EQ(window->Side, 1);
    EXPECT_TRUE(Rendered());
    EXPECT_FALSE(Reloaded());
    const std::vector<POINT_DATA> after = Aps();
    ASSERT_EQ(after.size(), before.size());
    // Compared exactly, without float tolerance, because a run with nothing chosen must not
    // recalculate any coordinate.
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].X, before[i].X);
        EXPECT_EQ(after[i].Y, before[i].Y);
        EXPECT_EQ(after[i].Side, before[i].Side);
    }
}

TEST_F(ParaSetupApply, APointRunTurnsTheViewedSideMirrorsTheOtherAndComesBackToTheViewedSide) {
    const float cx = BoxCentreX();
    const float cy = BoxCentreY();
    // Mirroring about the middle of the box turns x into MinX + MaxX - x. With a box from 0 to
    // 1000, an x of 300 becomes 700.
    const float mirrorSum = window->LayerTable[0].MinX + window->LayerTable[0].MaxX;
    const struct {
        const char* what;
        std::function<void(TParaForm&)> choose;
        std::function<std::vector<POINT_DATA>()> points;
    } runs[] = {
        {"APS",
         [](TParaForm& f) {
             f.ApsRotate1->ItemIndex = 1;
             f.ApsMirror2->Checked = true;
             f.ApsRun1->Click();
         },
         [this] { return Aps(); }},
        {"parts",
         [](TParaForm& f) {
             f.PartsRotate1->ItemIndex = 1;
             f.PartsMirror2->Checked = true;
             f.PartsRun1->Click();
         },
         [this] { return Parts(); }},
    };
    // The second run starts from the window the first one left, so the points are read anew before
    // each run.
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        const std::vector<POINT_DATA> before = r.points();
        ParaSetup(r.choose);
        EXPECT_EQ(window->Side, 1);
        EXPECT_TRUE(Rendered());
        const std::vector<POINT_DATA> after = r.points();
        ASSERT_EQ(after.size(), before.size());
        int top = 0, bottom = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const POINT_DATA& b = before[i];
            // An offset (dx, dy) from the centre becomes (dy, -dx). With the centre at (500, 500),
            // the point (510, 500) goes to (500, 490).
            if (b.Side == PointSideTop) {   // a quarter turn about the board's centre
                ++top;
                EXPECT_FLOAT_EQ(after[i].X, cx + (b.Y - cy));
                EXPECT_FLOAT_EQ(after[i].Y, cy - (b.X - cx));
            } else if (b.Side == PointSideBottom) {
                // The side not viewed is only mirrored in x; the turn chosen in the same run does
                // not reach it.
                ++bottom;
                EXPECT_FLOAT_EQ(after[i].X, mirrorSum - b.X);
                EXPECT_FLOAT_EQ(after[i].Y, b.Y);
            }
        }
        // Without points on both sides one of the branches above would never run and the test
        // would prove only half of its claim.
        EXPECT_GT(top, 0);
        EXPECT_GT(bottom, 0);
    }
}

TEST_F(ParaSetupApply, ChangeOnAnApsRunAsksAndExchangesTheSides) {
    const std::vector<POINT_DATA> before = Aps();
    ParaSetup([](TParaForm& f) {
        // Queued from inside the dialog, so that it follows the modal step already in the script.
        Script::expectMessageBox(IDYES, "Change APS?");   // asked once the dialog has closed
        f.ApsChange1->Checked = true;
        f.ApsRun1->Click();
    });
    const std::vector<POINT_DATA> after = Aps();
    ASSERT_EQ(after.size(), before.size());
    // A true exchange: top points become bottom points and the others become top points, with the
    // viewed side unchanged afterwards.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].Side, before[i].Side == PointSideTop ? PointSideBottom : PointSideTop);
    EXPECT_EQ(window->Side, 1);
}

TEST_F(ParaSetupApply, FixtureRunShiftsThenTurnsAboutTheFixtureCentreWithoutARedraw) {
    ASSERT_GE(window->ApsCount, 2);
    // The shift of 10 comes first and gives (600, 500), and the quarter turn about (500, 500) then
    // gives (500, 400). Turning first would end at (510, 410), so these numbers also fix the
    // order.
    window->ApsPoints[0].FixtureX = 590;
    window->ApsPoints[0].FixtureY = 500;
    // Placed on the side not viewed, to show that a fixture run is not limited by side as the
    // point runs are.
    window->ApsPoints[1].Side = PointSideBottom;
    window->ApsPoints[1].FixtureX = 490;
    window->ApsPoints[1].FixtureY = 600;
    ParaSetup([](TParaForm& f) {
        f.FixEdit1->Text = "10";
        f.FixEdit2->Text = "0";
        f.FixRotate1->ItemIndex = 1;
        f.SpeedButton10->Click();
    });
    EXPECT_FALSE(Rendered());
    EXPECT_FLOAT_EQ(window->ApsPoints[0].FixtureX, 500);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].FixtureY, 400);
    // Every side: the bottom point too, (500, 600) turned to (600, 500).
    EXPECT_FLOAT_EQ(window->ApsPoints[1].FixtureX, 600);
    EXPECT_FLOAT_EQ(window->ApsPoints[1].FixtureY, 500);
    // The run must mark the APS points as changed even though nothing was drawn again.
    EXPECT_TRUE(window->ApsChanged);
}

// Going from hidden to shown on the same window checks that the dialog reads the main window's
// items at each opening. The parts page follows an item's Visible, the APS run button another
// item's Enabled.
TEST_F(ParaSetupApply, ThePartsPageAndApsRunFollowTheMainWindowsItems) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Form1->ShowPartData1->Visible = shown;
        Form1->ShowAPSData1->Enabled = shown;
        ParaSetup([shown](TParaForm& f) {
            EXPECT_EQ(f.TabSheet3->TabVisible.get(), shown);
            EXPECT_EQ(f.ApsRun1->Enabled.get(), shown);
        });
    }
}

TEST_F(ParaSetupApply, TheDialogReopensOnThePageLastUsed) {
    // Nothing but the page is touched and the dialog closes through OK, so the second opening
    // shows whether the page was kept.
    ParaSetup([](TParaForm& f) { f.PageControl1->ActivePage = f.ImageLayerPage; });
    ParaSetup([](TParaForm& f) { EXPECT_EQ(f.PageControl1->ActivePage.get(), f.ImageLayerPage); });
}

}  // namespace
