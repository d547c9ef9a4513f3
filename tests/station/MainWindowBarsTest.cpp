// The main window's bars through the Options menu and the tool bar's pop-up:
// each bar by its item, all of them but the function bar at once, the hints,
// the tool bar's captions and where it sits.
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "station/shell/Form1.h"
#include "tests/station/support/FindControl.h"

#include <gtest/gtest.h>

using StationTest::Find;

namespace {

// Drives the main window's bars through their menu items and checks that the bar, its check mark
// and the Enable and Disable items stay in step. Four bars count towards Enable and Disable; the
// function bar is switched only by its own item. Further tests cover the hint timing, the tool
// bar's captions and side, and the status panel widths. Each test creates and shows the form
// first, then compares the controls' state before and after a command.
class MainWindowBars : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        Form1->Show();
        Application->ProcessMessages();
    }
    TMenuItem* Item(const char* name) const { return Find<TMenuItem>(Form1, name); }
};

TEST_F(MainWindowBars, EachBarItemShowsAndHidesItsBarAndOffersEnableOrDisable) {
    // As shown: every bar's item follows its bar; the function bar is hidden
    // in this edition.
    EXPECT_FALSE(Form1->FunctionBar1->Checked.get());
    for (TMenuItem* item : {Form1->ToolBar1, Form1->ViewBar1, Form1->StatusBar2, Form1->ColorBar1})
        EXPECT_TRUE(item->Checked.get()) << item->Name.c_str();
    EXPECT_FALSE(Form1->Enable1->Enabled.get());
    EXPECT_TRUE(Form1->Disable1->Enabled.get());

    // The counts field tells whether hiding this bar makes Enable available. It is false for the
    // function bar, whose first click shows it while the other four stay visible, so Enable must
    // remain disabled.
    const struct { TMenuItem* item; TControl* bar; bool counts; } bars[] = {
        {Form1->ToolBar1, Form1->CoolBar1, true},     {Form1->FunctionBar1, Form1->Notebook2, false},
        {Form1->ViewBar1, Form1->PanelBar1, true},    {Form1->StatusBar2, Form1->StatusBar1, true},
        {Form1->ColorBar1, Form1->ColorPanel1, true},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.item->Name.c_str());
        const bool before = b.bar->Visible;
        // The item's command: this edition disables the function bar's item.
        b.item->OnClick(b.item);
        EXPECT_EQ(b.bar->Visible.get(), !before);
        EXPECT_EQ(b.item->Checked.get(), !before);
        // One of the four counted bars hidden: both Enable and Disable are offered.
        EXPECT_EQ(Form1->Enable1->Enabled.get(), b.counts);
        EXPECT_TRUE(Form1->Disable1->Enabled.get());
        // The splitter has no item of its own; it has to come and go with PanelBar1, whichever bar
        // was clicked.
        EXPECT_EQ(Form1->Splitter1->Visible.get(), Form1->PanelBar1->Visible.get());
        // The second click restores the start state, which the next row relies on: with the tool
        // bar left hidden, Enable would still be offered when the function bar's row expects it
        // not to be.
        b.item->OnClick(b.item);
        EXPECT_EQ(b.bar->Visible.get(), before);
    }
}

TEST_F(MainWindowBars, EnableAndDisableAllLeaveTheFunctionBarAlone) {
    // The function bar starts hidden, so it is shown first; otherwise Disable hiding it by mistake
    // would go unnoticed.
    Form1->FunctionBar1->OnClick(Form1->FunctionBar1);
    ASSERT_TRUE(Form1->Notebook2->Visible.get());
    TControl* counted[] = {Form1->CoolBar1, Form1->PanelBar1, Form1->Splitter1, Form1->StatusBar1, Form1->ColorPanel1};
    TMenuItem* items[] = {Form1->ToolBar1, Form1->ViewBar1, Form1->StatusBar2, Form1->ColorBar1};
    // Disable has to come first: with all four bars shown, Enable is disabled and its click would
    // do nothing.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "Enable" : "Disable");
        (shown ? Form1->Enable1 : Form1->Disable1)->Click();
        for (TControl* bar : counted) EXPECT_EQ(bar->Visible.get(), shown) << bar->Name.c_str();
        for (TMenuItem* item : items) EXPECT_EQ(item->Checked.get(), shown) << item->Name.c_str();
        // At either extreme just one command is offered: Enable when the counted bars are all
        // hidden, Disable when they are all shown.
        EXPECT_EQ(Form1->Enable1->Enabled.get(), !shown);
        EXPECT_EQ(Form1->Disable1->Enabled.get(), shown);
        EXPECT_TRUE(Form1->Notebook2->Visible.get());
        EXPECT_TRUE(Form1->FunctionBar1->Checked.get());
    }
}

TEST_F(MainWindowBars, HintTextSwitchesHintsOffInPracticeAndBack) {
    ASSERT_TRUE(Form1->HintText1->Checked.get());
    Form1->HintText1->Click();
    EXPECT_FALSE(Form1->HintText1->Checked.get());
    // Both values are in milliseconds. The pointer would have to rest for 100 seconds before a
    // hint appeared, and switching back gives 50 milliseconds and a hint that stays for 100
    // seconds.
    EXPECT_EQ(Application->HintPause, 100000);
    EXPECT_EQ(Application->HintHidePause, 0);
    Form1->HintText1->Click();
    EXPECT_TRUE(Form1->HintText1->Checked.get());
    EXPECT_EQ(Application->HintPause, 50);
    EXPECT_EQ(Application->HintHidePause, 100000);
}

TEST_F(MainWindowBars, ShowTextOffGivesSmallButtonsWithoutCaptions) {
    TToolBar* bar = Form1->ToolBar2;
    ASSERT_TRUE(Form1->ShowText1->Checked.get());
    // Hiding the captions must also shrink the buttons, here from 60 by 48 to 27 by 26, and the
    // second click must bring the larger size back.
    Form1->ShowText1->Click();
    EXPECT_FALSE(Form1->ShowText1->Checked.get());
    EXPECT_FALSE(bar->ShowCaptions.get());
    EXPECT_EQ(bar->ButtonWidth.get(), 27);
    EXPECT_EQ(bar->ButtonHeight.get(), 26);
    EXPECT_EQ(Form1->GoHome1->Width.get(), 27);
    // With the captions back the buttons fit them again.
    Form1->ShowText1->Click();
    EXPECT_TRUE(bar->ShowCaptions.get());
    EXPECT_EQ(bar->ButtonWidth.get(), 60);
    EXPECT_EQ(bar->ButtonHeight.get(), 48);
}

TEST_F(MainWindowBars, TheAlignTypePlacesTheToolBarAndItsSeparators) {
    // The order makes each row move the bar to another side or keep its bottom place only by a
    // fresh choice: type 5 follows the right side, so its bottom alignment cannot be left over
    // from Down1. Separators show only when the bar lies along the top or bottom.
    const struct { const char* item; int type; TAlign align; bool separators; } cases[] = {
        {"Left1", 1, alLeft, false}, {"Down1", 2, alBottom, true}, {"Right1", 3, alRight, false},
        {nullptr, 5, alBottom, true},   // a stored type no item gives
        {"Top1", 0, alTop, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.item) Item(c.item)->Click();
        else Form1->SetCoolBarAlign(c.type);
        // An unknown type is kept as given: after 5 the field still reads 5, although the bar is
        // placed as for type 2.
        EXPECT_EQ(Form1->CoolBarAlignType, c.type);
        EXPECT_EQ(Form1->CoolBar1->Align.get(), c.align);
        EXPECT_EQ(Form1->ToolBar2->Align.get(), c.align);
        for (TToolButton* separator : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3}) {
            EXPECT_EQ(separator->Visible.get(), c.separators);
            EXPECT_EQ(separator->Style.get(), c.separators ? tbsSeparator : tbsButton);
        }
    }
}

TEST_F(MainWindowBars, StatusPanelsGetTheirWidthsWhenTheWindowShows) {
    const int widths[] = {85, 85, 80, 150, 30, 300, 50};
    // All seven panels start at 10, a width the call never sets, so a changed panel can be told
    // from an untouched one.
    for (int panel = 0; panel < 7; ++panel) Form1->StatusBar1->Panels[panel]->Width = 10;
    Form1->SetStatusPanelWidths();
    for (int panel = 0; panel < 5; ++panel) EXPECT_EQ(Form1->StatusBar1->Panels[panel]->Width.get(), widths[panel]);
    // The tools' panels keep what they were given.
    EXPECT_EQ(Form1->StatusBar1->Panels[5]->Width.get(), 10);
    EXPECT_EQ(Form1->StatusBar1->Panels[6]->Width.get(), 10);
}

}  // namespace
