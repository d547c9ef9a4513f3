// The layer check list: its checked rows, in order, are the layers the board
// shows. Rows are reordered by pressing one and releasing over another;
// at least one layer always stays shown.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::NavigationTest;
using BoardFixture::POINT_DATA;

TEST(LayerListRows, TheLayerNameIsTheRowBeforeItsSeparator) {
    const struct { const char* row; const char* name; } cases[] = {
        {"TOP  ---  L1", "TOP"},
        {"INNER-2  ---  SIGINR", "INNER-2"},       // a dash in the name
        {"PARTSFRAME.TOP  ---  SILK_TOP", "PARTSFRAME.TOP"},
        {"LAYER 3  ---  =====", "LAYER 3"},        // a space in the name
        {"TOP", ""},                               // no separator: no name
    };
    for (const auto& c : cases) EXPECT_EQ(LayerNameOfRow(c.row), c.name) << c.row;
}

// From a row's left edge to the middle of its check box.
constexpr int kCheckBoxMiddle = 9;

class LayerList : public NavigationTest {
protected:
    // Five layers, each a pad of its own, the list as the layer dialog fills
    // it with the third row unchecked; the list shown in the overview's place.
    void SetUp() override {
        NavigationTest::SetUp();
        Board board;
        for (int i = 1; i <= 5; ++i)
            board.layers.push_back(
                Layer{"L" + std::to_string(i), BoardRecords::LayerTypeSignalInner,
                      {Flash({.x = 100.0f * i, .y = 100, .halfX = 20, .net = i}), Flash({.x = 0, .y = 0, .halfX = 1})}});
        board.aps = std::vector<POINT_DATA>{};
        board.parts = std::vector<POINT_DATA>{};
        OpenAtHome(board);
        ShowActive();
        list = Form1->CheckListBox1;
        for (int i = 1; i <= 5; ++i) list->Items->Add(("L" + std::to_string(i) + "  ---  SIGINR").c_str());
        for (int i = 0; i < 5; ++i) list->Checked[i] = i != 2;
        // The view bar's panels leave the overview's panel room for the rows.
        Form1->Panel4->Height = 40;
        Form1->Panel2->Height = 40;
        Form1->ShowLayerName3->Click();
        Application->ProcessMessages();
        ASSERT_TRUE(list->Showing());
        ASSERT_GE(list->ClientHeight.get(), 5 * 16);
    }

    // "L2+" for a checked row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < list->Items->Count; ++i)
            rows.push_back(LayerNameOfRow((*list->Items)[i]).str() + (list->Checked[i] ? "+" : ""));
        return rows;
    }
    std::vector<std::string> BoardLayers() const {
        std::vector<std::string> names;
        for (int i = 0; i < window->LayerList->Count; ++i) names.push_back((*window->LayerList)[i].str());
        return names;
    }
    TPoint Middle(int row) const {
        const TRect r = list->ItemRect(row);
        return Point(r.Left + 40, (r.Top + r.Bottom) / 2);
    }
    void ClickCheckBox(int row) {
        const TRect r = list->ItemRect(row);
        Script::clickAt(list, r.Left + kCheckBoxMiddle, (r.Top + r.Bottom) / 2);
    }
    // A press on one row and the release over another place, as after a
    // board load (drag mode manual).
    void Drag(TPoint from, TPoint to) {
        Script::mouseDown(list, mbLeft, from.x, from.y);
        Script::mouseMove(list, to.x, to.y, TShiftState{ssLeft});
        Script::mouseUp(list, mbLeft, to.x, to.y);
    }

    TCheckListBox* list = nullptr;
};

TEST_F(LayerList, ADraggedRowMovesWithItsCheckAndTheBoardFollows) {
    list->DragMode = dmManual;
    // Row 2 onto row 5: behind the old row 5.
    Drag(Middle(1), Middle(4));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"L1+", "L3", "L4+", "L5+", "L2+"}));
    EXPECT_EQ(BoardLayers(), (std::vector<std::string>{"L1", "L4", "L5", "L2"}));
    EXPECT_EQ(window->LayerCount, 4);
    EXPECT_TRUE(Rendered());
    // An unchecked row moves unchecked; then row 5 onto row 2: in row 2,
    // ahead of the old row 2.
    Drag(Middle(1), Middle(3));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"L1+", "L4+", "L5+", "L3", "L2+"}));
    Drag(Middle(4), Middle(1));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"L1+", "L2+", "L4+", "L5+", "L3"}));
    EXPECT_EQ(BoardLayers(), (std::vector<std::string>{"L1", "L2", "L4", "L5"}));
}

TEST_F(LayerList, AReleaseOutsideTheRowsOrOnTheSameRowMovesNothing) {
    list->DragMode = dmManual;
    const std::vector<std::string> before = Rows();
    const TRect last = list->ItemRect(4);
    Drag(Middle(1), Point(40, last.Bottom + 10));
    Drag(Middle(3), Middle(3));
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(BoardLayers(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5"}));
    EXPECT_FALSE(Rendered());
}

TEST_F(LayerList, TheLastCheckedRowCannotBeUnchecked) {
    // The user's clicks on the check boxes. (Space is the board's key-in
    // step while a board window is open, as a menu shortcut.)
    const auto toggle = [this](int row) { ClickCheckBox(row); };
    for (int row : {0, 1, 3}) toggle(row);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5+"}));
    EXPECT_EQ(BoardLayers(), (std::vector<std::string>{"L5"}));
    Rendered();
    toggle(4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5+"}));
    EXPECT_EQ(BoardLayers(), (std::vector<std::string>{"L5"}));
    EXPECT_FALSE(Rendered()) << "the board is left alone";
    // A row index left from a longer list is kept within the rows.
    FirstCheckedLayer = 9;
    list->Checked[4] = false;
    Form1->CheckListBox1ClickCheck(list);
    EXPECT_TRUE(list->Checked[4]);
}

TEST_F(LayerList, WhileTheBottomSideIsShownItsLayerComesFirst) {
    window->Side = 0;
    ClickCheckBox(2);
    EXPECT_EQ(BoardLayers(), (std::vector<std::string>{"L5", "L2", "L3", "L4", "L1"}));
}

}  // namespace
