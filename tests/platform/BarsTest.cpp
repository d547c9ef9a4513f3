// Tool bars, cool bars and splitters: buttons lined up in their order, check
// buttons that only a user's click fires, a drop-down button's menu, the
// right button's release before the bar's pop-up menu, bands in rows that
// break where told, and a splitter drag that resizes its neighbour within
// MinSize.
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PendingPopupMenu.h"
#include "platform/forms/Splitter.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives every test a shown 500 by 400 form with its pending messages handled, so bars added later
// are laid out in a live window. The controls have the form as owner and are freed with it, which
// is why nothing here is deleted.
struct BarsFixture : ::testing::Test {
    TForm form{nullptr};
    void SetUp() override {
        form.SetBounds(0, 0, 500, 400);
        form.Show();
        Application->ProcessMessages();
    }
};

TEST_F(BarsFixture, ToolBarLinesUpVisibleButtonsAndWrapsWhenNarrow) {
    auto* bar = new TToolBar(&form);
    bar->ButtonWidth = 57;
    bar->ButtonHeight = 48;
    const TToolButtonStyle styles[] = {tbsButton, tbsButton, tbsSeparator, tbsButton, tbsCheck};
    std::vector<TToolButton*> buttons;
    for (TToolButtonStyle style : styles) {
        auto* button = new TToolButton(&form);
        button->Style = style;
        button->Parent = bar;
        buttons.push_back(button);
    }
    EXPECT_EQ(bar->ButtonCount.get(), 5);
    // Each left is the sum of the widths before it: two buttons of 57 give 114, the separator adds
    // 8 and not ButtonWidth, giving 122, and one more button gives 179.
    const int lefts[] = {0, 57, 114, 122, 179};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->Left.get(), lefts[i]) << i;
    EXPECT_EQ(buttons[2]->Width.get(), 8);

    buttons[1]->Visible = false;
    EXPECT_EQ(buttons[3]->Left.get(), 65);
    // Alignment is taken off first, since an aligned bar gets its width from the form and not from
    // the Width set here.
    bar->Align = alNone;
    bar->Width = 100;   // room for one button and the separator a row
    // Button 0 takes 57 and the separator 8, so button 3 would end at 65 + 57 = 122, past 100. It
    // starts a second row, one ButtonHeight down.
    EXPECT_EQ(buttons[3]->Left.get(), 0);
    EXPECT_EQ(buttons[3]->Top.get(), 48);
}

TEST_F(BarsFixture, CheckButtonsToggleOnAUsersClickOnly) {
    auto* bar = new TToolBar(&form);
    TToolButton* buttons[3];
    std::vector<std::string> clicks;
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new TToolButton(&form);
        buttons[i]->Style = tbsCheck;
        // B0 and B1 form a group in which one going down releases the other; B2 is ungrouped and
        // toggles by itself.
        buttons[i]->Grouped = i < 2;
        buttons[i]->Parent = bar;
        buttons[i]->Caption = AnsiString("B" + std::to_string(i));
        // The button pointer is copied into the handler because the loop moves on, while clicks is
        // shared by reference. Down is read inside the handler, so the log also proves that the
        // state changes before OnClick runs.
        buttons[i]->OnClick = [&clicks, b = buttons[i]](TObject*) {
            clicks.push_back(b->Caption.get().str() + (b->Down ? " down" : " up"));
        };
    }
    buttons[0]->Down = true;   // a program change fires nothing
    EXPECT_TRUE(clicks.empty());
    Script::clickAt(buttons[1], 5, 5);
    EXPECT_TRUE(buttons[1]->Down.get());
    EXPECT_FALSE(buttons[0]->Down.get());   // released by its group
    Script::clickAt(buttons[2], 5, 5);
    Script::clickAt(buttons[2], 5, 5);
    EXPECT_TRUE(buttons[1]->Down.get());    // not in the group of B2
    EXPECT_EQ(clicks, (std::vector<std::string>{"B1 down", "B2 down", "B2 up"}));
}

TEST_F(BarsFixture, TheDropDownArrowOpensTheMenuAndTheFaceClicks) {
    auto* bar = new TToolBar(&form);
    auto* menu = new TPopupMenu(&form);
    auto* item = new TMenuItem(&form);
    item->Caption = "Line Switch";
    menu->Items->Add(item);
    auto* button = new TToolButton(&form);
    button->Parent = bar;
    button->Style = tbsDropDown;
    button->DropdownMenu = menu;
    std::vector<std::string> events;
    menu->OnPopup = [&](TObject* sender) {
        EXPECT_EQ(sender, menu);
        events.push_back("popup");
        item->Enabled = false;   // the handler prepares the items
    };
    button->OnClick = [&](TObject*) { events.push_back("click"); };

    Script::clickAt(button, 3, button->Height / 2);
    EXPECT_EQ(events, std::vector<std::string>{"click"});
    EXPECT_FALSE(menu->Showing());
    // Three pixels from the right edge is the arrow. The press alone opens the menu, with no
    // release sent, and adds no click.
    Script::mouseDown(button, mbLeft, button->Width - 3, button->Height / 2);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "popup"}));
    EXPECT_TRUE(menu->Showing());
    EXPECT_EQ(menu->PopupComponent, button);
    EXPECT_FALSE(item->Enabled.get());
}

TEST_F(BarsFixture, ARightClickReachesTheButtonBeforeTheBarsPopupMenuOpens) {
    auto* bar = new TToolBar(&form);
    bar->PopupMenu = new TPopupMenu(&form);
    bar->PopupMenu->Items->Add(new TMenuItem(&form));
    auto* button = new TToolButton(&form);
    button->Parent = bar;
    std::vector<std::string> events;
    // Runs on the release, while the menu must still be closed; the check inside the handler and
    // the order of events both pin that.
    button->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) {
        events.push_back(b == mbRight ? "right release" : "other release");
        EXPECT_FALSE(bar->PopupMenu->Showing());
    };
    bar->PopupMenu->OnPopup = [&](TObject*) { events.push_back("popup"); };
    Script::rightClick(button, 5, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"right release", "popup"}));
    EXPECT_TRUE(bar->PopupMenu->Showing());
    // The button has no menu of its own, so the bar's is used and PopupComponent is the bar, not
    // the button under the mouse.
    EXPECT_EQ(bar->PopupMenu->PopupComponent, bar);
}

TEST_F(BarsFixture, ARightReleaseThatRunsACommandKeepsTheBarsPopupMenuClosed) {
    auto* bar = new TToolBar(&form);
    bar->PopupMenu = new TPopupMenu(&form);
    bar->PopupMenu->Items->Add(new TMenuItem(&form));
    auto* button = new TToolButton(&form);
    button->Parent = bar;
    bool popped = false;
    bar->PopupMenu->OnPopup = [&](TObject*) { popped = true; };
    button->OnMouseUp = [](TObject*, TMouseButton b, TShiftState, int, int) {
        // The menu is still pending when OnMouseUp runs, so the handler can cancel it here; left
        // alone, it would open after the handler returns.
        if (b == mbRight) Platform::Forms::DropPendingPopupMenu();
    };
    Script::rightClick(button, 5, 5);
    EXPECT_FALSE(popped);
    EXPECT_FALSE(bar->PopupMenu->Showing());
    // The next right click that runs nothing opens it as before.
    button->OnMouseUp = nullptr;
    Script::rightClick(button, 5, 5);
    EXPECT_TRUE(popped);
    EXPECT_TRUE(bar->PopupMenu->Showing());
}

TEST_F(BarsFixture, CoolBarPutsBandsInRowsThatBreakWhereTold) {
    auto* cool = new TCoolBar(&form);
    cool->Width = 400;
    struct BandSize {
        int height;
        bool breaks;
        int width;
    };
    const BandSize sizes[] = {{30, true, 150}, {20, false, 100}, {40, true, 200}};
    std::vector<TPanel*> panels;
    for (const BandSize& size : sizes) {
        auto* panel = new TPanel(&form);
        panel->Height = size.height;
        TCoolBand* band = cool->Bands->Add();
        band->Control = panel;
        band->Break = size.breaks;
        band->Width = size.width;
        panels.push_back(panel);
    }
    // Row 1: 30 deep (+ margins), the second band runs to the end; row 2 below it.
    EXPECT_EQ(panels[0]->Top.get(), 2);
    EXPECT_EQ(panels[1]->Top.get(), 2);
    EXPECT_EQ(panels[1]->Left.get(), 150 + 9);
    EXPECT_EQ(panels[1]->Width.get() + panels[1]->Left.get(), cool->ClientWidth - 2);
    // A row is as deep as its tallest panel plus 2 above and 2 below: 30 + 4 = 34, then 40 + 4 =
    // 44, so the bar is 78 high. With the first band hidden, row 1 shrinks to 20 + 4 = 24.
    EXPECT_EQ(panels[2]->Top.get(), 34 + 2);
    EXPECT_EQ(cool->ClientHeight.get(), 34 + 44);

    cool->Bands->Items[0]->Visible = false;   // the second band now starts the row
    EXPECT_EQ(panels[1]->Left.get(), 9);
    EXPECT_FALSE(panels[0]->Visible.get());
    EXPECT_EQ(cool->ClientHeight.get(), 24 + 44);

    // Docking at the side turns the bar vertical: rows become columns, the 9-pixel lead is
    // measured from the top, and the next column's panel starts 4 further on, 2 for each margin.
    cool->Align = alLeft;
    EXPECT_TRUE(cool->Vertical.get());
    EXPECT_EQ(panels[1]->Top.get(), 9);
    EXPECT_EQ(panels[2]->Left.get(), panels[1]->Left.get() + panels[1]->Width.get() + 4);
}

struct SplitCase {
    int dragBy;
    int expectedWidth;
    // Count of OnMoved calls since the start of the test, not for this drag alone.
    int moves;
};

TEST_F(BarsFixture, SplitterDragResizesItsNeighbourWithinMinSize) {
    auto* left = new TPanel(&form);
    left->Align = alLeft;
    left->Width = 100;
    auto* splitter = new TSplitter(&form);
    splitter->Align = alLeft;
    splitter->MinSize = 40;
    auto* rest = new TPanel(&form);
    rest->Align = alClient;
    ASSERT_EQ(splitter->FindControl(), left);
    const int client = form.ClientWidth;
    // The cases run in order on one form, each starting from the width the last one left. 100 + 50
    // gives 150; -500 stops at MinSize 40; 5000 stops where the client panel still has 40 beside
    // the 3-pixel splitter; a drag of 0 changes nothing and fires no OnMoved.
    const SplitCase cases[] = {{50, 150, 1}, {-500, 40, 2}, {5000, client - 3 - 40, 3}, {0, client - 3 - 40, 3}};
    int moves = 0;
    splitter->OnMoved = [&](TObject*) { ++moves; };
    for (const SplitCase& tc : cases) {
        Script::mouseDown(splitter, mbLeft, 1, 10);
        Script::mouseMove(splitter, 1 + tc.dragBy, 10, TShiftState{ssLeft});
        Script::mouseUp(splitter, mbLeft, 1 + tc.dragBy, 10);
        EXPECT_EQ(left->Width.get(), tc.expectedWidth) << tc.dragBy;
        EXPECT_EQ(splitter->Left.get(), tc.expectedWidth) << tc.dragBy;
        EXPECT_EQ(moves, tc.moves) << tc.dragBy;
    }
}

}  // namespace
