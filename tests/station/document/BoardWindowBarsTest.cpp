// The board window's Option menu over the main window's bars: each bar by
// its item's Tag, Enable and Disable all, the checks of both windows kept in
// step, the board's resize handler kept, the hint switch, and the function
// bar's page switch.
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "station/shell/Form1.h"
#include "station/view/ToolModes.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;

struct BarPair {
    TMenuItem* board;   // the board window's item
    TMenuItem* main;    // the main window's item of the same bar
    TControl* bar;
};

class BoardWindowBars : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Form1->Show();
        OpenWindow("BARS", Board{});
        window->WindowState = wsNormal;
        window->Show();
        Application->ProcessMessages();
        // Every resize that reaches the board window's handler is counted.
        window->OnResize = [this](TObject*) { ++resizes; };
    }
    void TearDown() override {
        ToolPageShown = 0;
        ToolModePage0 = ToolMode::ZoomIn;
        ToolModePage1 = ToolMode::ZoomIn2;
        BoardWindowTest::TearDown();
    }

    std::vector<BarPair> Bars() const {
        return {{window->ToolBar1, Form1->ToolBar1, Form1->CoolBar1},
                {window->FunctionBar1, Form1->FunctionBar1, Form1->Notebook2},
                {window->ViewBar1, Form1->ViewBar1, Form1->PanelBar1},
                {window->StatusBar1, Form1->StatusBar2, Form1->StatusBar1},
                {window->ColorBar1, Form1->ColorBar1, Form1->ColorPanel1}};
    }

    // Both windows' checks follow the bars; the splitter follows the view bar.
    void ExpectChecksFollowTheBars() const {
        for (const BarPair& b : Bars()) {
            EXPECT_EQ(b.board->Checked.get(), b.bar->Visible.get()) << b.board->Name.str();
            EXPECT_EQ(b.main->Checked.get(), b.bar->Visible.get()) << b.main->Name.str();
        }
        EXPECT_EQ(window->Enable1->Enabled.get(), Form1->Enable1->Enabled.get());
        EXPECT_EQ(window->Disable1->Enabled.get(), Form1->Disable1->Enabled.get());
        EXPECT_EQ(Form1->Splitter1->Visible.get(), Form1->PanelBar1->Visible.get());
    }

    // The board window's resize handler is still in place.
    void ExpectResizeReachesTheHandler() {
        const int before = resizes;
        window->SetBounds(window->Left, window->Top, window->Width + 10, window->Height);
        Application->ProcessMessages();
        EXPECT_GT(resizes, before);
    }

    int resizes = 0;
};

TEST_F(BoardWindowBars, EachItemShowsOrHidesTheBarOfItsTag) {
    window->FormActivate(window);
    for (const BarPair& b : Bars()) {
        SCOPED_TRACE(b.board->Name.str());
        for (int click = 0; click < 2; ++click) {
            const bool before = b.bar->Visible;
            // Through the item's binding: the function bar's item is disabled in
            // this edition, its command works all the same.
            b.board->OnClick(b.board);
            EXPECT_EQ(b.bar->Visible.get(), !before);
            ExpectChecksFollowTheBars();
            ExpectResizeReachesTheHandler();
        }
    }
    // One of the four counted bars hidden: both Enable and Disable are offered.
    window->ColorBar1->OnClick(window->ColorBar1);
    EXPECT_TRUE(window->Enable1->Enabled.get());
    EXPECT_TRUE(window->Disable1->Enabled.get());
    window->ColorBar1->OnClick(window->ColorBar1);
}

TEST_F(BoardWindowBars, OtherSendersAndTagsChangeNoBar) {
    window->FormActivate(window);
    std::vector<bool> shown;
    for (const BarPair& b : Bars()) shown.push_back(b.bar->Visible);
    window->SwitchBar1Click(window->PaintBox1);
    window->Enable1Click(window->PaintBox1);
    TMenuItem* stray = window->AlignCross45deg1;   // a menu item of another Tag
    const bool checked = stray->Checked;
    window->SwitchBar1Click(stray);
    EXPECT_EQ(stray->Checked.get(), !checked);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Bars()[i].bar->Visible.get(), shown[i]);
    ExpectChecksFollowTheBars();
}

TEST_F(BoardWindowBars, EnableAndDisableAllLeaveTheFunctionBarAlone) {
    for (bool functionBar : {true, false}) {
        SCOPED_TRACE(functionBar ? "function bar shown" : "function bar hidden");
        Form1->Notebook2->Visible = functionBar;
        window->FormActivate(window);
        for (TMenuItem* command : {window->Disable1, window->Enable1}) {
            SCOPED_TRACE(command->Name.str());
            const bool shown = command == window->Enable1;
            command->OnClick(command);
            const std::vector<TControl*> bars = {Form1->CoolBar1, Form1->PanelBar1, Form1->Splitter1,
                                                 Form1->StatusBar1, Form1->ColorPanel1};
            for (TControl* bar : bars) EXPECT_EQ(bar->Visible.get(), shown) << bar->Name.str();
            EXPECT_EQ(Form1->Notebook2->Visible.get(), functionBar);
            EXPECT_EQ(window->FunctionBar1->Checked.get(), functionBar);
            // After Disable, Enable is the only item of All Bar offered.
            EXPECT_EQ(window->Enable1->Enabled.get(), !shown);
            EXPECT_EQ(window->Disable1->Enabled.get(), shown);
            ExpectChecksFollowTheBars();
            ExpectResizeReachesTheHandler();
        }
    }
}

TEST_F(BoardWindowBars, ActivationTakesOverABarChangedThroughTheMainWindow) {
    window->FormActivate(window);
    Form1->ToolBar1->OnClick(Form1->ToolBar1);
    Form1->StatusBar2->OnClick(Form1->StatusBar2);
    ASSERT_FALSE(Form1->CoolBar1->Visible.get());
    EXPECT_TRUE(window->ToolBar1->Checked.get()) << "the board window has not been activated yet";

    window->FormActivate(window);
    ExpectChecksFollowTheBars();
    EXPECT_FALSE(window->ToolBar1->Checked.get());
    EXPECT_FALSE(window->StatusBar1->Checked.get());
    EXPECT_TRUE(window->Enable1->Enabled.get());
}

TEST_F(BoardWindowBars, HintTextSwitchesTheHintsAndTheMainWindowsItemFollows) {
    window->FormActivate(window);
    ASSERT_TRUE(window->HintText1->Checked.get());
    const struct {
        bool checked;
        int pause, hidePause;
    } steps[] = {{false, 100000, 0}, {true, 50, 100000}};
    for (const auto& s : steps) {
        window->HintText1->OnClick(window->HintText1);
        EXPECT_EQ(window->HintText1->Checked.get(), s.checked);
        EXPECT_EQ(Form1->HintText1->Checked.get(), s.checked);
        EXPECT_EQ(Application->HintPause, s.pause);
        EXPECT_EQ(Application->HintHidePause, s.hidePause);
    }
}

TEST_F(BoardWindowBars, ThePageSwitchTurnsThePageAndTheHintAndEachPageKeepsItsMode) {
    ASSERT_EQ(Form1->Notebook2->PageIndex.get(), 0);
    Form1->Tag = ToolMode::AskPoint;
    TMenuItem* item = window->SwitchFunction1;

    window->SwitchFunction1Click(item);
    EXPECT_EQ(Form1->Notebook2->PageIndex.get(), 1);
    EXPECT_EQ(item->Hint, "");
    EXPECT_EQ(Form1->Tag, ToolMode::ZoomIn2);
    Form1->Tag = ToolMode::AddDelete2;

    window->SwitchFunction1Click(item);
    EXPECT_EQ(Form1->Notebook2->PageIndex.get(), 0);
    EXPECT_EQ(item->Hint, "For ICT Parts ID Edit");
    EXPECT_EQ(Form1->Tag, ToolMode::AskPoint);

    window->SwitchFunction1Click(item);
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);
}

}  // namespace
