// Keys of the board window's menus on the sample board, pressed for real:
// F12 brings the top side back where Ctrl+F12 no longer does; the shortcuts
// of the hidden Edit menu change nothing; the hidden items take the keys that
// are theirs. And a board opened into the window it reuses is drawn with its
// own object-file flag and its own layer counts.
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "tests/station/support/NavigationFixture.h"
#include "tests/station/support/SampleBoard.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardFolder;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::NavigationTest;
using BoardFixture::NewBoardFolder;
using BoardFixture::WriteNativeFile;

class BoardMenuKeys : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome(SampleBoard::DemoBoard());
        ShowActive();
    }
    struct ViewState {
        int side, flipX, flipY;
        float scale, centreX, centreY;
        bool operator==(const ViewState&) const = default;
    };
    ViewState View() const {
        return {window->Side, window->ViewFlipX, window->ViewFlipY, window->ViewScale, CentreX(), CentreY()};
    }
    // The next loads go into this window, as into the one the user has open,
    // with the layer list the layer dialog would hand over.
    void ReuseWindowWithLayers(std::initializer_list<const char*> layers) {
        Form2 = window;
        Form1->ChildCount = 1;
        Form1->LayerList->Clear();
        for (const char* layer : layers) Form1->LayerList->Add(layer);
    }
    void LoadIntoTheWindow(const AnsiString& folder) {
        Form1->BoardPath = folder;
        Form1->LoadBoard();
        ASSERT_EQ(Form2, window);
    }
};

TEST_F(BoardMenuKeys, F12BringsTheTopSideBackAndCtrlF12NoLonger) {
    Press(VK_TAB);
    ASSERT_EQ(window->Side, -1);
    Press(VK_F12, TShiftState{ssCtrl});
    EXPECT_EQ(window->Side, -1);
    EXPECT_EQ(window->ViewFlipX, -1);
    Press(VK_F12);
    EXPECT_EQ(window->Side, 1);
    EXPECT_EQ(window->ViewFlipX, 1);
    EXPECT_EQ(window->ViewFlipY, 1);
    EXPECT_TRUE(window->AtHomeView);
}

// Their items hang under the hidden, disabled Edit menu: the key is taken
// there and goes no further.
TEST_F(BoardMenuKeys, ShortcutsOfTheHiddenEditMenuChangeNothing) {
    const struct {
        const char* what;
        WORD key;
        TShiftState shift;
    } keys[] = {
        {"F9", VK_F9, {}},
        {"Ctrl+C", 'C', TShiftState{ssCtrl}},
        {"Ctrl+1", '1', TShiftState{ssCtrl}},
        {"Ctrl+M", 'M', TShiftState{ssCtrl}},
        {"Ctrl+F9", VK_F9, TShiftState{ssCtrl}},
    };
    const int toolMode = Form1->Tag;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        const ViewState before = View();
        Press(k.key, k.shift);
        EXPECT_TRUE(View() == before);
        EXPECT_FALSE(Rendered());
        EXPECT_EQ(Form1->Tag, toolMode);
        EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
        Script::verifyAndReset();   // and no window opened
    }
}

// The item a key reaches in the main window's bar with the board's menus
// merged in: the board's hidden items, not the frame's, and nothing for the
// key that lost its item.
TEST_F(BoardMenuKeys, EachKeyReachesItsItemInTheMergedMenus) {
    const struct {
        const char* what;
        WORD key;
        TShiftState shift;
        TMenuItem* TForm2::*item;   // null: no item takes the key
    } keys[] = {
        {"Up", VK_UP, {}, &TForm2::ShiftUp2},
        {"Down", VK_DOWN, {}, &TForm2::ShiftDown3},
        {"Space", VK_SPACE, {}, &TForm2::Space1},
        {"Left", VK_LEFT, {}, &TForm2::ShiftLeft2},
        {"F12", VK_F12, {}, &TForm2::SideHome2},
        {"Ctrl+F12", VK_F12, TShiftState{ssCtrl}, nullptr},
        {"F4", VK_F4, {}, &TForm2::LineSwitch1},
        {"F5", VK_F5, {}, &TForm2::ShowAPSData1},
        {"Ctrl+U", 'U', TShiftState{ssCtrl}, &TForm2::Unit1},
        {"Alt+1", '1', TShiftState{ssAlt}, &TForm2::ToolBar1},
        {"Ctrl+S", 'S', TShiftState{ssCtrl}, &TForm2::ParaSetup1},
        {"F9", VK_F9, {}, &TForm2::Compile1},
        {"Ctrl+1", '1', TShiftState{ssCtrl}, &TForm2::WireMap2},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        TMenuItem* expected = k.item ? window->*k.item : nullptr;
        EXPECT_EQ(Form1->MainMenu1->FindShortCutItem(ShortCut(k.key, k.shift)), expected);
    }
}

TEST_F(BoardMenuKeys, AReusedWindowDrawsTheNextBoardWithItsOwnObjectFileFlag) {
    // An oblong pad, which an object-file board leaves out, amid two others.
    Board board;
    board.layers.push_back(Layer{"TOP", BoardRecords::LayerTypeSignalTop,
                                 {Flash({.x = 0, .y = 0, .halfX = 20, .net = 1}),
                                  Flash({.x = 1000, .y = 800, .halfX = 150, .halfY = 100,
                                         .shape = BoardRecords::ShapeRoundedRectangle, .net = 2}),
                                  Flash({.x = 2000, .y = 1600, .halfX = 20, .net = 3})}});
    board.layers.push_back(Layer{"BOTTOM", BoardRecords::LayerTypeSignalBottom,
                                 {Flash({.x = 0, .y = 1600, .halfX = 20, .net = 4})}});
    const BoardFolder plain = NewBoardFolder("PLAIN");
    const BoardFolder fromObject = NewBoardFolder("FROMOBJ");
    WriteBoard(plain.native, board);
    WriteBoard(fromObject.native, board);
    WriteNativeFile(fromObject.native + "/LayerIn1.ini", "Obj_File_path: C:\\JOBS\\FROMOBJ.OBJ\r\n");

    ReuseWindowWithLayers({"TOP", "BOTTOM"});
    for (const auto& [what, folder, objBoard] : {std::tuple{"plain", plain.windows, false},
                                                 std::tuple{"from an object file", fromObject.windows, true}}) {
        SCOPED_TRACE(what);
        LoadIntoTheWindow(folder);
        EXPECT_EQ(window->ObjBoard, objBoard);
        EXPECT_EQ(BackBufferPixel(1000, 800), objBoard ? clBlack : kTopColour);
        EXPECT_EQ(BackBufferPixel(0, 0), kTopColour);
    }
}

TEST_F(BoardMenuKeys, AReusedWindowMergesTheNextBoardByItsOwnLayerCountsFromItsFirstDraw) {
    if (!ParaForm) Application->CreateForm(ParaForm);
    // A pad on the bottom layer alone: merged into the top buffer it takes the
    // top layer's colour.
    Board board;
    board.layers.push_back(Layer{"TOP", BoardRecords::LayerTypeSignalTop,
                                 {Flash({.x = 0, .y = 0, .halfX = 20, .net = 1}),
                                  Flash({.x = 2000, .y = 1600, .halfX = 20, .net = 3})}});
    board.layers.push_back(Layer{"BOTTOM", BoardRecords::LayerTypeSignalBottom,
                                 {Flash({.x = 1000, .y = 800, .halfX = 150, .net = 4})}});
    const BoardFolder merged = NewBoardFolder("MERGED");
    const BoardFolder plain = NewBoardFolder("UNMERGED");
    WriteBoard(merged.native, board);
    WriteBoard(plain.native, board);
    WriteNativeFile(merged.native + "/LayerCnt.ini", "2\r\n1\r\n1\r\n1\r\n");

    ReuseWindowWithLayers({"TOP", "BOTTOM"});
    for (const auto& [what, folder, topCount, colour] :
         {std::tuple{"with top merge 2", merged.windows, "2", kTopColour},
          std::tuple{"without a layer count file", plain.windows, "1", kBottomColour}}) {
        SCOPED_TRACE(what);
        LoadIntoTheWindow(folder);
        EXPECT_EQ(ParaForm->TopLayerCount->Text.get(), AnsiString(topCount));
        EXPECT_EQ(BackBufferPixel(1000, 800), colour);
        EXPECT_EQ(BackBufferPixel(0, 0), kTopColour);
    }
}

}  // namespace
