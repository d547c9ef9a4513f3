// The tool bar's and its menus' board commands: each works on the active
// board window, and without one nothing changes, not even a board window
// that is open but not active.
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/shell/Form1.h"
#include "station/shell/SelBoardName.h"
#include "tests/station/support/FindControl.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using BoardFixture::NavigationTest;
using StationTest::Find;

// What a board command could change on the board window and the main window.
struct BoardState {
    // A defaulted comparison checks this float for exact equality. That suits the unchanged case,
    // where no command may write the scale at all.
    float scale;
    // The flips are signs: turning the board over negates one of them, so a wrong flip shows up
    // here as a changed value.
    int side, flipX, flipY;
    bool home, skipPaint;
    // Names in list order, so a mere reordering of the layers counts as a change too.
    std::vector<std::string> layers;
    bool operator==(const BoardState&) const = default;
};

class BoardCommands : public NavigationTest {
protected:
    // Copies the values out of the window, so a snapshot taken before the commands stays as it
    // was. The initializer follows the field order of BoardState, and the layers are filled in
    // afterwards.
    BoardState State() const {
        BoardState s{window->ViewScale, window->Side, window->ViewFlipX, window->ViewFlipY, window->AtHomeView,
                     window->SkipNextPaint, {}};
        for (int i = 0; i < window->LayerList->Count; ++i) s.layers.push_back((*window->LayerList)[i].str());
        return s;
    }
    TMenuItem* Item(const char* name) const { return Find<TMenuItem>(Form1, name); }
    // A release of a mouse button on a tool button, after its press.
    static void Release(TControl* button, TMouseButton which) {
        // Click() names no mouse button, while Reverse1 acts differently for each. The press and
        // the release are therefore sent one by one, at the same point inside the button.
        Script::mouseDown(button, which, 5, 5);
        Script::mouseUp(button, which, 5, 5);
    }
};

TEST_F(BoardCommands, WithoutAnActiveBoardWindowNothingChanges) {
    OpenAtHome();
    ShowActive();
    // Another kind of child window is active over the board window.
    auto* other = new TForm(Form1);
    // As an MDI child the form can become the main window's active child, while the board window
    // stays open behind it.
    other->FormStyle = fsMDIChild;
    other->Show();
    Application->ProcessMessages();
    // Both conditions must hold before the commands run; otherwise the rest would be testing the
    // ordinary case with an active board.
    ASSERT_EQ(Form1->ActiveMDIChild.get(), other);
    ASSERT_EQ(ActiveBoardWindow(), nullptr);
    // A checked row gives the list's handlers below a selection they could wrongly carry over to
    // the board.
    Form1->CheckListBox1->Items->Add("TOP  ---  L1");
    Form1->CheckListBox1->Checked[0] = true;
    const BoardState before = State();
    const int mode = Form1->Tag;
    // The result is dropped on purpose: the call uses up the drawing done so far, so that the last
    // check answers for the commands alone.
    Rendered();

    for (TToolButton* button : {Form1->ZoomIn1, Form1->ZoomOut1, Form1->GoHome1, Form1->Layer1, Form1->KeyIn1,
                                Form1->Output1})
        button->Click();
    // Two buttons with two mouse buttons each make four press and release pairs.
    for (TToolButton* button : {Form1->Reverse1, Form1->Input1})
        for (TMouseButton which : {mbLeft, mbRight}) Release(button, which);
    for (const char* name : {"RotateAPS1", "MirrorAPS1", "ChangeAps1", "RotatePart1", "MirrorPart1", "ChangePart1",
                             "RotateFixture1", "MirrorFixture1", "LoadAps1", "LoadPart1", "LoadPartsFrame1",
                             "DeleteNoPartId1"}) {
        TMenuItem* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        // Calling the event directly runs the handler even if the item happens to be disabled, so
        // the handler itself has to cope without a board.
        item->OnClick(item);
    }
    Form1->SpeedWire2->Click();
    Form1->APSMode->Click();
    Form1->Panel2Resize(Form1->Panel2);
    Form1->CheckListBox1ClickCheck(Form1->CheckListBox1);
    // The key handler takes its key by reference, hence a variable and not a constant.
    WORD key = VK_PRIOR;
    Form1->CheckListBox1->OnKeyUp(Form1->CheckListBox1, key, {});
    // The timer is switched on and its handler called by hand, so the test need not wait for an
    // interval; the handler must switch it off again.
    Form1->DrawImageTimer->Enabled = true;
    Form1->DrawImageTimerTimer(Form1->DrawImageTimer);
    EXPECT_FALSE(Form1->DrawImageTimer->Enabled.get()) << "the drawing stops without a board";

    EXPECT_EQ(State(), before);
    EXPECT_EQ(Form1->Tag, mode);
    EXPECT_FALSE(Rendered());
    // Form1 owns the form, but deleting it here is sound: a component leaves its owner's list when
    // it is destroyed.
    delete other;
}

TEST_F(BoardCommands, TheToolBarWorksOnTheActiveBoardWindow) {
    OpenAtHome();
    ShowActive();
    const float home = window->ViewScale;
    Form1->ZoomIn1->Click();
    // A smaller scale is a closer view. Each step is a factor of two: one step in gives home / 2,
    // then two steps out give home and home * 2.
    EXPECT_FLOAT_EQ(window->ViewScale, home / 2);
    Form1->ZoomOut1->Click();
    Form1->ZoomOut1->Click();
    EXPECT_FLOAT_EQ(window->ViewScale, home * 2);
    // Starts from twice the home scale, so the button has something to restore.
    Form1->GoHome1->Click();
    EXPECT_TRUE(window->AtHomeView);
    EXPECT_FLOAT_EQ(window->ViewScale, home);

    // The left button turns the board over in X, the right one in Y; the
    // middle one does nothing.
    const int flipX = window->ViewFlipX;
    const int flipY = window->ViewFlipY;
    Release(Form1->Reverse1, mbLeft);
    EXPECT_EQ(window->ViewFlipX, -flipX);
    EXPECT_EQ(window->ViewFlipY, flipY);
    Release(Form1->Reverse1, mbRight);
    EXPECT_EQ(window->ViewFlipY, -flipY);
    // Both flips are already negated by the two releases before, so the expected values stay those
    // of the previous steps.
    Release(Form1->Reverse1, mbMiddle);
    EXPECT_EQ(window->ViewFlipX, -flipX);
    EXPECT_EQ(window->ViewFlipY, -flipY);
}

TEST_F(BoardCommands, TheOpenButtonAsksForABoardWithoutOne) {
    Form1->DataFolder = "C:\\WinQrnX.qzl";
    std::filesystem::create_directories(Platform::NativePath("C:\\WinQrnX.qzl"));
    bool asked = false;
    // Registered before the click, because the dialog is modal: Click() returns only after this
    // callback has closed it.
    Script::expectModal("SelBoardName", [&](TForm& f) {
        asked = true;
        static_cast<TSelBoardName&>(f).CancelBtn->Click();
    });
    Form1->Open1->Click();
    EXPECT_TRUE(asked);
    // Cancelling the dialog leaves no child window behind.
    EXPECT_EQ(Form1->ChildCount, 0);
}

TEST_F(BoardCommands, MinimizeAllMinimizesEveryChild) {
    OpenAtHome();
    ShowActive();
    Item("MinimizeAll1")->Click();
    EXPECT_EQ(window->WindowState.get(), wsMinimized);
}

}  // namespace
