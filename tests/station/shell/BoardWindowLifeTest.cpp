// Opening a board, opening another over it, closing it and ending the station
// with it open, by every road a user takes, while the main window is shown
// and its small views repaint from the event loop: no repaint may reach a
// board window that has given back its data, and the overview follows the
// board that is open. The channel-range panel follows the board window.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Images.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "support/BoardFixture.h"
#include "tests/station/support/OpenedBoard.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteBoard;
using BoardRecords::LayerTypeSignalTop;
using StationTest::OpenWithLayersOk;

// A top layer with one pad at the origin, where the overview looks while
// the cursor has not moved, and its corners far apart.
void WriteBoardWithPad(const char* name, std::int16_t padHalfWidth) {
    // The two corner pads differ from the origin pad in size only slightly mattering: they stretch
    // the board to 2000 units each way, so two boards written here share the same extent and only
    // the origin pad's half width tells them apart.
    Layer top{"TOP", LayerTypeSignalTop,
              {Flash({.x = -2000, .y = -2000, .halfX = 1}), Flash({.x = 2000, .y = 2000, .halfX = 1}),
               Flash({.x = 0, .y = 0, .halfX = padHalfWidth, .net = 1})}};
    Board board{{top}};
    // One test point on the origin pad's net, placed well away from the pad at 1500,1500.
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 1500, .y = 1500, .chnb = 1, .net = 1})};
    // The folder is written here in mixed case and opened by the tests as WINQRNX.QZL, so both
    // spellings have to lead to the same folder on disk.
    WriteBoard(Platform::NativePath((std::string("C:\\WinQrnX.qzl\\") + name).c_str()), board);
}

class BoardWindowLife : public ::testing::Test {
protected:
    void SetUp() override {
        CreateStationForms();
        // The root of the drive has to exist before a board is written below it.
        ASSERT_TRUE(ForceDirectories("C:\\"));
        // The main window is shown before the board opens, so its paint boxes have real repaints
        // waiting whenever a test runs the event loop.
        Form1->Show();
        WriteBoardWithPad("ONE", 200);
        OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // Form2 without checking it first.
        ASSERT_NE(Form2, nullptr);
        ASSERT_GT(Form2->LayerCount, 0);
        // The pixel counts say nothing unless the overview is on screen.
        ASSERT_TRUE(Form1->ViewPaintBox1->Visible.get());
    }

    // Counts the overview's pixels in the colour of the board's first layer. It reads Form2, so it
    // may be called only while a board is open.
    static int OverviewCopper() { return StationTest::OverviewPixels(Form2->LayerColor[0]); }

    // The board window is gone, and the main window is back to no board.
    static void ExpectNoBoard() {
        // The global pointer, the platform's list of child windows and the main window's own count
        // are kept separately, so each is checked for itself.
        EXPECT_EQ(Form2, nullptr);
        EXPECT_EQ(Form1->MDIChildCount.get(), 0);
        EXPECT_EQ(Form1->ChildCount, 0);
        EXPECT_FALSE(Form1->DedicatedRange1->Enabled.get());
    }
};

TEST_F(BoardWindowLife, ExitWithABoardOpenClosesItAndEndsTheProgram) {
    // Termination is expected as soon as the click returns. The messages are run afterwards, so
    // that a repaint still queued meets the state without a board.
    Form1->Exit1Click(Form1);
    EXPECT_TRUE(Application->Terminated.get());
    Application->ProcessMessages();
    ExpectNoBoard();
}

struct SaveAnswer {
    const char* name;
    int answer;
    bool ends;
};

class ExitWithChangedData : public BoardWindowLife, public ::testing::WithParamInterface<SaveAnswer> {};

TEST_P(ExitWithChangedData, TheSaveQuestionDecidesWhetherTheProgramEnds) {
    const SaveAnswer& c = GetParam();
    // Set directly instead of by an edit: this flag is what makes the exit ask about saving.
    Form2->ApsChanged = true;
    // The answer has to be scripted before the click, because the question comes up while the
    // click is still being handled.
    Script::expectMessageBox(c.answer);
    Form1->Exit1Click(Form1);
    Application->ProcessMessages();
    EXPECT_EQ(Application->Terminated.get(), c.ends);
    if (c.ends) {
        ExpectNoBoard();
        return;
    }
    // Cancelled: the board stays open and still draws in the overview.
    ASSERT_NE(Form2, nullptr);
    // Cancel neither saves nor drops the change, so a later exit would have to ask again.
    EXPECT_TRUE(Form2->ApsChanged);
    Form1->ViewPaintBox1->Refresh();
    Application->ProcessMessages();
    // The origin pad, 200 units in half width, covers well over a thousand pixels, so a count
    // above that shows the board itself was drawn and not just its corner pads.
    EXPECT_GT(OverviewCopper(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitWithChangedData,
                         ::testing::Values(SaveAnswer{"Yes", IDYES, true}, SaveAnswer{"No", IDNO, true},
                                           SaveAnswer{"Cancel", IDCANCEL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CloseRoad {
    const char* name;
    // A function and not a stored window: the parameter values are built before any fixture has
    // opened a board, so Form2 must be read when the road is taken.
    std::function<void()> close;
};

class ClosingTheBoardWindow : public BoardWindowLife, public ::testing::WithParamInterface<CloseRoad> {};

TEST_P(ClosingTheBoardWindow, LeavesTheMainWindowWithoutABoardAndExitStillEnds) {
    GetParam().close();
    Application->ProcessMessages();
    ExpectNoBoard();
    // Closing the board alone must leave the program running; the exit that follows then ends it
    // with no board to close.
    EXPECT_FALSE(Application->Terminated.get());
    Form1->Exit1Click(Form1);
    EXPECT_TRUE(Application->Terminated.get());
}

INSTANTIATE_TEST_SUITE_P(Roads, ClosingTheBoardWindow,
                         ::testing::Values(CloseRoad{"FileClose", [] { Form2->CloseFile1Click(Form2->CloseFile1); }},
                                           CloseRoad{"PopupClose", [] { Form2->CloseFile2->Click(); }},
                                           CloseRoad{"TitleBarButton", [] { Script::closeWindow(Form2); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardWindowLife, ASecondBoardOpenedOverTheFirstIsShownInTheOverviewAtOnce) {
    // Taken first as the measure for the second board: half widths of 200 and 8 differ by a factor
    // of 25, so the two counts cannot be mistaken for each other.
    EXPECT_GT(OverviewCopper(), 1000) << "the first board's big pad";
    TForm2* window = Form2;
    WriteBoardWithPad("TWO", 8);
    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    // The second board is loaded into the window already there; a new window at another address
    // would fail here.
    ASSERT_EQ(Form2, window);
    // No messages are run here between opening and counting, because the overview has to show the
    // new board at once.
    const int copper = OverviewCopper();
    EXPECT_GT(copper, 0) << "the second board's small pad";
    EXPECT_LT(copper, 100) << "no trace of the first board";
    // The exit after the second opening shows that reusing the window left one child to close and
    // not two.
    Form1->Exit1Click(Form1);
    Application->ProcessMessages();
    ExpectNoBoard();
}

TEST_F(BoardWindowLife, TheChannelRangePanelMarksThePictureBelowTheTitleBarWhereverTheWindowStands) {
    TPanel* range = Form1->DedicatedRange1;
    ASSERT_TRUE(range->Enabled.get());
    // The steps run in this order on one window, each starting from what the last one left. The
    // first does nothing, so the placement made by opening is checked too.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"maximised as opened", [] {}},
        {"restored", [] {
             Form2->WindowState = wsNormal;
             Form2->SetBounds(0, 0, 500, 400);
         }},
        {"moved", [] { Form2->SetBounds(120, 90, 500, 400); }},
        {"maximised again", [] { Form2->WindowState = wsMaximized; }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // Resizing and moving may leave work in the message queue; it is run before the positions
        // are read.
        Application->ProcessMessages();
        // The paint box and the panel have different parents, so the picture's corner goes through
        // screen coordinates into those of the main window, where the panel's Left and Top count.
        const TPoint picture = Form1->ScreenToClient(Form2->PaintBox1->ClientToScreen(TPoint(0, 0)));
        // The panel starts one pixel inside the picture: a corner at 120,140 puts it at 121,141.
        EXPECT_EQ(range->Left.get(), picture.x + 1);
        EXPECT_EQ(range->Top.get(), picture.y + 1);
        EXPECT_GT(picture.y, Form1->Image1->Top.get()) << "the title bar lies above the picture";
    }
}

TEST_F(BoardWindowLife, TheProgramsOwnEndWithABoardOpenFreesItQuietly) {
    bool boardDestroyed = false;
    // The handler writes to a local by reference, which holds because the window is destroyed by
    // the Reset below, while the test is still running.
    Form2->OnDestroy = [&](TObject*) { boardDestroyed = true; };
    // Reset takes the forms down without the exit command, and no message box is scripted, so no
    // question is expected on this way out.
    Application->Reset();
    EXPECT_TRUE(boardDestroyed);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
}

}  // namespace
