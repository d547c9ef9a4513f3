// The reverse-side views and the layer commands of the board window, driven
// through their shortcut keys where the board window has the keyboard.
#include "platform/forms/Application.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::NavigationTest;
using BoardFixture::TwoLayerBoard;

// TColor keeps red in the low byte, then green, then blue, so 0x0000FFFF is full red plus full
// green.
constexpr TColor kYellowBar = static_cast<TColor>(0x0000FFFF);

// Copies the list into a vector of standard strings, so one EXPECT_EQ compares length, order and
// text together. An empty list gives an empty vector.
std::vector<std::string> Names(const TStringList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count; ++i) names.push_back(list[i].str());
    return names;
}

using BoardSideView = NavigationTest;

TEST_F(BoardSideView, TabTwiceComesBackToTheFirstViewAndLayerOrder) {
    OpenAtHome();
    ShowActive();
    // Both counts are taken before the first reversal, because Tab is expected to exchange them
    // and the second Tab to put them back.
    const int topCount = window->TopImageCount;
    const int bottomCount = window->BottomImageCount;
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);

    Press(VK_TAB);
    EXPECT_EQ(window->ViewFlipX, -1);
    EXPECT_EQ(window->ViewFlipY, 1);
    EXPECT_EQ(window->Side, -1);
    EXPECT_TRUE(window->RSideX1->Checked.get());
    EXPECT_TRUE(window->RSideX2->Checked.get());
    EXPECT_EQ(Form1->StatusBar1->Color.get(), kYellowBar);
    EXPECT_EQ(Names(*window->LayerList), (std::vector<std::string>{"BOTTOM", "TOP"}));
    EXPECT_EQ(window->TopImageCount, bottomCount);
    EXPECT_EQ(window->BottomImageCount, topCount);
    EXPECT_TRUE(Rendered());
    // Seen from below: the bottom layer is drawn last, in the first colour,
    // and board X runs to the left.
    EXPECT_EQ(PaintBoxPixel(1800, 1400), kTopColour);
    // TOP is now second in the layer list, so its pad takes the colour at index 1.
    EXPECT_EQ(PaintBoxPixel(100, 100), window->LayerColor[1]);
    int x1, y1, x2, y2;
    // Two board points with the same Y show the mirroring: with ViewFlipX at -1, board X 100 must
    // land further right on the screen than board X 1800.
    BoardToScreen(window, &x1, &y1, 100, 100);
    BoardToScreen(window, &x2, &y2, 1800, 100);
    EXPECT_GT(x1, x2);

    Press(VK_TAB);
    EXPECT_EQ(window->ViewFlipX, 1);
    EXPECT_EQ(window->Side, 1);
    EXPECT_FALSE(window->RSideX2->Checked.get());
    EXPECT_EQ(Form1->StatusBar1->Color.get(), clBtnFace);
    EXPECT_EQ(Names(*window->LayerList), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_EQ(window->TopImageCount, topCount);
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
}

// The steps build on each other, so their order matters. Alt+Q turns Y over and Tab turns X over.
// After the first two steps the flips are (-1, -1), which amounts to a half turn with the top side
// in view again, so the bar is plain.
TEST_F(BoardSideView, TheBarIsYellowAfterAnOddNumberOfReversals) {
    OpenAtHome();
    ShowActive();
    const TShiftState alt{ssAlt};
    const struct {
        WORD key;
        TShiftState shift;
        int flipX, flipY;
        bool yellow;
    } steps[] = {
        {'Q', alt, 1, -1, true},
        {VK_TAB, {}, -1, -1, false},
        {VK_TAB, {}, 1, -1, true},
        {'Q', alt, 1, 1, false},
    };
    for (const auto& s : steps) {
        Press(s.key, s.shift);
        EXPECT_EQ(window->ViewFlipX, s.flipX);
        EXPECT_EQ(window->ViewFlipY, s.flipY);
        EXPECT_EQ(Form1->StatusBar1->Color.get() == kYellowBar, s.yellow);
        EXPECT_EQ(window->Side <= 0, s.yellow);
        // The Y menu item follows its own flip and not the bar: after the second step it is still
        // checked although the bar is no longer yellow.
        EXPECT_EQ(window->RSideY2->Checked.get(), s.flipY < 0);
    }
}

TEST_F(BoardSideView, ReversingDropsEveryCachedImage) {
    OpenAtHome();
    // The flags are set by hand, so the test needs no real drawing of the overviews or of the
    // bottom side before the click.
    window->BottomHomeCached = window->TopOverviewCached = window->BottomOverviewCached = true;
    window->RSideY1->Click();
    EXPECT_FALSE(window->TopOverviewCached);
    EXPECT_FALSE(window->BottomOverviewCached);
    // The click turns the view to the bottom side, so the redraw at home fills the bottom's flag
    // and leaves the top's cleared.
    EXPECT_FALSE(window->TopHomeCached);
    EXPECT_TRUE(window->BottomHomeCached);   // drawn again at home just now
}

TEST_F(BoardSideView, SideHomeReloadsInStoredOrderFromABottomView) {
    OpenAtHome();
    ShowActive();
    Press(VK_TAB);
    // The test stops here unless the bottom view was reached; from the top view the checks below
    // would hold without Shift+Tab doing anything.
    ASSERT_EQ(window->Side, -1);
    Press(VK_TAB, TShiftState{ssShift});
    EXPECT_EQ(window->ViewFlipX, 1);
    EXPECT_EQ(window->Side, 1);
    EXPECT_FALSE(window->RSideX1->Checked.get());
    EXPECT_FALSE(window->RSideX2->Checked.get());
    EXPECT_EQ(Form1->StatusBar1->Color.get(), clBtnFace);
    EXPECT_EQ(Names(*window->LayerList), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_TRUE(window->AtHomeView);
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
    // The bottom pad in the second layer's colour shows that the drawing, and not just the list,
    // is back in stored order.
    EXPECT_EQ(PaintBoxPixel(1800, 1400), kBottomColour);
}

TEST_F(BoardSideView, OldLightTwiceRestoresTheFirstLayersColour) {
    OpenAtHome();
    ShowActive();
    Press('N', TShiftState{ssAlt});
    EXPECT_EQ(window->FirstLayerColor, static_cast<TColor>(0x808080));
    EXPECT_EQ(PaintBoxPixel(100, 100), static_cast<TColor>(0x808080));
    Press('N', TShiftState{ssAlt});
    EXPECT_EQ(window->FirstLayerColor, kTopColour);
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
}

// With exactly one layer checked the key moves one step and stops at either end of the list. With
// none or several checked it picks by direction: PgDn the first candidate, PgUp the last.
TEST_F(BoardSideView, CtrlPageKeysLeaveOneLayerOfTheCheckListShown) {
    // INNER goes in at index 1 so that the board's layers stand in the same order as the check
    // list items below.
    Board board = TwoLayerBoard();
    board.layers.insert(board.layers.begin() + 1, Layer{"INNER", BoardRecords::LayerTypeSignalInner,
                                                       {Flash({.x = 1000, .y = 800, .halfX = 30, .net = 3})}});
    OpenAtHome(board);
    ShowActive();
    TCheckListBox* list = Form1->CheckListBox1;
    const char* items[] = {"TOP  ---  SIGNAL TOP", "INNER  ---  SIGNAL INNER", "BOTTOM  ---  SIGNAL BOTTOM"};
    const struct {
        const char* what;
        bool down;
        std::vector<bool> checked;
        int shown;
    } cases[] = {
        {"Ctrl+PgDn, none checked: the first", true, {false, false, false}, 0},
        {"Ctrl+PgDn, only the last: stays", true, {false, false, true}, 2},
        {"Ctrl+PgDn, only the first: one down", true, {true, false, false}, 1},
        {"Ctrl+PgDn, several: the first of them", true, {false, true, true}, 1},
        {"Ctrl+PgUp, none checked: the last", false, {false, false, false}, 2},
        {"Ctrl+PgUp, only the first: stays", false, {true, false, false}, 0},
        {"Ctrl+PgUp, only the middle: one up", false, {false, true, false}, 0},
        {"Ctrl+PgUp, several: the last of them", false, {true, true, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is refilled for each case, but the window still has the single layer of the
        // case before. Going from BOTTOM to INNER in the third case therefore shows that the
        // choice comes from the check list and not from the open layers.
        list->Items->Clear();
        for (int i = 0; i < 3; ++i) {
            list->Items->Add(items[i]);
            list->Checked[i] = c.checked[i];
        }
        Press(c.down ? VK_NEXT : VK_PRIOR, TShiftState{ssCtrl});
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list->Checked[i], i == c.shown) << i;
        // The layer name is the item text up to its first space: "INNER  ---  SIGNAL INNER" gives
        // "INNER".
        const std::string name = std::string(items[c.shown]).substr(0, std::string(items[c.shown]).find(' '));
        EXPECT_EQ(Names(*window->LayerList), std::vector<std::string>{name});
        EXPECT_EQ(Names(*Form1->LayerList), std::vector<std::string>{name});
        EXPECT_EQ(window->LayerCount, 1);
        EXPECT_TRUE(Rendered());
    }
    // Only the middle layer is open: it is drawn as layer 0.
    EXPECT_EQ(PaintBoxPixel(1000, 800), window->FirstLayerColor);

    list->Items->Clear();
    Press(VK_NEXT, TShiftState{ssCtrl});   // an empty list: nothing happens
    EXPECT_FALSE(Rendered());
}

// F8 from the bottom view: the layer dialog sees the list in stored order,
// and the view keeps its side order afterwards.
TEST_F(BoardSideView, DisplayLayerSelectWorksOnTheStoredOrder) {
    OpenAtHome();
    ShowActive();
    Press(VK_TAB);
    // The result is dropped on purpose: it takes up the drawing caused by Tab, so that the check
    // after Cancel answers for F8 alone.
    Rendered();
    // The handler has to be registered before the key press, since the modal dialog runs inside
    // Press and must be closed from within.
    Script::expectModal("SelLayerFile", [](TForm& f) {
        auto& dialog = static_cast<TSelLayerFile&>(f);
        EXPECT_EQ(Names(*dialog.LayerList), (std::vector<std::string>{"TOP", "BOTTOM"}));
        dialog.CancelBtn->Click();
    });
    Press(VK_F8);
    EXPECT_EQ(Names(*window->LayerList), (std::vector<std::string>{"BOTTOM", "TOP"}));
    EXPECT_FALSE(Rendered());

    Script::expectModal("SelLayerFile", [](TForm& f) {
        auto& dialog = static_cast<TSelLayerFile&>(f);
        // Index 1 means BOTTOM in the dialog's stored order, while the view behind it lists TOP
        // there. Had the dialog used the view's order, TOP would be closed and the check for TOP
        // below would fail.
        dialog.CheckListBox1->Checked[1] = false;
        dialog.OKBtn->Click();
    });
    Press(VK_F8);
    EXPECT_EQ(Names(*window->LayerList), std::vector<std::string>{"TOP"});
    EXPECT_EQ(window->LayerCount, 1);
    EXPECT_TRUE(Rendered());
    // The closed layer keeps its entry in the main form's list, just unchecked. The count is
    // asserted first because the next two lines index both entries.
    ASSERT_EQ(Form1->CheckListBox1->Items->Count, 2);
    EXPECT_TRUE(Form1->CheckListBox1->Checked[0]);
    EXPECT_FALSE(Form1->CheckListBox1->Checked[1]);
}

}  // namespace
