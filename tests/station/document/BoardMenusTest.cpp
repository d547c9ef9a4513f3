// The board window's menus as the window shows them: every item of both
// menus with its caption in the current language, shortcut, Tag and state
// after this edition's changes; the captions again after a language switch;
// the marks, layout items and key-in note panel taken from the main window;
// the merged menu bar; the commands that forward to the main window; and the
// display-layer items after a load.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/text/SysText.h"
#include "station/common/Form2Forwarders.h"
#include "station/common/MessageRows.h"
#include "station/common/RenderOptions.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/SelBoardName.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::WriteNativeFile;

// Caption tests for this value before it asks for a message, so -1 is never used as a row.
constexpr int kFixed = -1;   // the item keeps the caption given as its text
// Bits to be combined: Shown is the absence of both. Hidden alone still expects an enabled item,
// which matters because a hidden item can be enabled and hold a shortcut, as InterruptF81 does
// with Ctrl+C.
enum State : unsigned { Shown = 0, Hidden = 1, Disabled = 2 };

// One expected item. The level is its depth below the menu's root, 0 for the root's own entries.
// Row and text work together: row 258 with "..." expects that message followed by three dots,
// while kFixed with "Wire Page" expects exactly that text in each language.
struct ItemCase {
    int level;
    const char* name;
    int row;              // its caption's row, or kFixed
    const char* text;     // appended to the row's text, or the whole caption
    const char* shortcut;
    int tag;
    unsigned state;
};

// Both menus in design order, as a shown window of this edition holds them
// after a board load.
const std::vector<ItemCase> kMainMenu = {
    {0, "File1", 6, "", "", 0, Shown},
    {1, "OpenNewFile1", 1, "", "", 0, Hidden | Disabled},
    {1, "OpenFile1", 2, "", "F3", 0, Shown},
    {1, "ReopenFile1", 53, "", "", 0, Disabled},
    {2, "Reopen1", kFixed, "", "", 0, Hidden},
    {2, "Reopen2", kFixed, "", "", 0, Hidden},
    {2, "Reopen3", kFixed, "", "", 0, Hidden},
    {2, "N10", kFixed, "-", "", 0, Hidden},
    {2, "Reopen4", kFixed, "", "", 0, Hidden},
    {2, "Reopen5", kFixed, "", "", 0, Hidden},
    {2, "Reopen6", kFixed, "", "", 0, Hidden},
    {1, "InputGerber1", 487, "", "", 0, Shown},
    {1, "N11", kFixed, "-", "", 0, Shown},
    {1, "CloseFile1", 19, "", "", 0, Shown},
    {1, "CloseAll1", 51, "", "", 0, Hidden | Disabled},
    {1, "N3", kFixed, "-", "", 0, Hidden},
    {1, "SaveFile1", 3, "", "F2", 0, Shown},
    {1, "SaveFileAs1", 4, "", "Alt+F2", 0, Hidden | Disabled},
    {1, "SaveAll1", 129, "", "Shift+F2", 0, Hidden | Disabled},
    {1, "N22", kFixed, "-", "", 0, Shown},
    {1, "UnPack1", 258, "...", "Ctrl+P", 0, Shown},
    {1, "InputFile1", 500, "...", "", 0, Hidden},
    {1, "OutputFile1", 499, "...", "", 0, Hidden},
    {1, "GenerateQz720Data", 1040, "", "", 0, Hidden | Disabled},
    {1, "N1", kFixed, "-", "", 0, Shown},
    {1, "PrintPrv1", 155, "", "", 0, Hidden | Disabled},
    {1, "Print1", 15, "", "F7", 0, Shown},
    {1, "PrintSetup1", 16, "", "", 0, Shown},
    {1, "N25", kFixed, "-", "", 0, Shown},
    {1, "CopyActiveWindow1", 576, "", "", 0, Shown},
    {1, "N2", kFixed, "-", "", 0, Shown},
    {1, "Exit1", 5, "", "Alt+X", 0, Shown},

    {0, "Edit1", 48, "", "", 0, Hidden | Disabled},
    {1, "Compile1", 491, "", "F9", 0, Shown},
    {1, "PartsAdvance1", 490, "", "", 0, Shown},
    {1, "SetPowerNet1", 483, "", "", 0, Shown},
    {1, "FunctionPage1", 50, "", "", 0, Hidden | Disabled},
    {2, "WirePage1", kFixed, "Wire Page", "", 0, Shown},
    {2, "TextPage1", kFixed, "Chnb Page", "", 0, Shown},
    {1, "SwitchFunctionPage1", kFixed, "Switch Function Page", "", 0, Hidden},
    {1, "N16", kFixed, "-", "", 0, Shown},
    {1, "GenerateAPSData1", 493, "", "", 0, Shown},
    {1, "GeneratePartsData1", 492, "", "", 1, Shown},
    {1, "GeneratePartsFrame1", kFixed, "Generate Parts Frame", "", 0, Hidden},
    {1, "NetCompare1", 489, "", "", 0, Shown},
    {1, "ViewReport1", 476, "", "", 0, Shown},
    {1, "ChangePins1", 1125, "", "", 0, Shown},
    {1, "AdjustApsPartsSize1", 1041, "", "", 0, Shown},
    {1, "N14", kFixed, "-", "", 0, Disabled},
    {1, "CompileApsParts1", 488, "", "Ctrl+F9", 0, Disabled},
    {1, "MultiBoard1", 169, "", "Ctrl+M", 0, Shown},
    {1, "N17", kFixed, "-", "", 0, Shown},
    {1, "UnitAdj1", 1017, "", "", 0, Shown},
    {1, "DeleteDPoint1", 203, "", "", 0, Shown},
    {1, "DeleteCoverPoint1", 916, "", "", 0, Shown},
    {1, "N15", kFixed, "-", "", 0, Hidden},
    {1, "InterruptF81", kFixed, "InterruptF8", "Ctrl+C", 0, Hidden},
    {1, "DeleteNoPartIdPoint1", kFixed, "DeleteNoPartIdPoint", "", 0, Hidden},
    {1, "Function1", kFixed, "Function", "", 0, Hidden},
    {2, "WireMap2", kFixed, "WireMap", "Ctrl+1", 0, Hidden},
    {2, "SMDWireMap2", kFixed, "SMDWireMap", "Ctrl+2", 1, Hidden},
    {2, "WireCopy2", kFixed, "WireCopy", "Ctrl+3", 2, Hidden},
    {2, "WireInsert2", kFixed, "WireInsert", "Ctrl+Q", 3, Hidden},
    {2, "ReveWire2", kFixed, "ReverseWire", "Ctrl+W", 4, Hidden},
    {2, "ClearWire2", kFixed, "ClearWire", "Ctrl+E", 5, Hidden},
    {2, "IndexLine2", kFixed, "IndexLine", "Ctrl+A", 6, Hidden},
    {2, "SpeedWire2", kFixed, "SpeedWire", "Ctrl+Z", 7, Hidden},
    {2, "AskPoint2", kFixed, "AskPoint", "Ctrl+X", 8, Hidden},
    {2, "Tcode2", kFixed, "ZoomIn", "Ctrl+D", 9, Hidden},

    {0, "View1", 20, "", "", 0, Shown},
    {1, "Unit1", 30, "", "Ctrl+U", 0, Shown},
    {1, "ZoomIn1", 139, "", "", 1, Shown},
    {1, "ZoomOut1", 140, "", "", 0, Shown},
    {1, "GoHome1", 160, "", "Home", 0, Shown},
    {1, "Fresh3", 161, "", "PgDn", 0, Shown},
    {1, "View2", kFixed, "View", "", 0, Hidden},
    {2, "ShiftUp1", kFixed, "Shift Up", "Ctrl+Up", 4, Hidden},
    {2, "ShiftDown1", kFixed, "Shift Down", "Ctrl+Down", 5, Hidden},
    {2, "ShiftLeft1", kFixed, "Shift Left", "Ctrl+Left", 6, Hidden},
    {2, "ShiftDown2", kFixed, "Shift Right", "Ctrl+Right", 7, Hidden},
    {2, "ShiftUp2", kFixed, "Shift Up", "Up", -1, Hidden},
    {2, "ShiftDown3", kFixed, "Shift Down", "Down", 1, Hidden},
    {2, "Space1", kFixed, "Space", "Space", 1, Shown},
    {2, "ShiftLeft2", kFixed, "Shift Left", "Left", 0, Hidden},
    {2, "ShiftRight1", kFixed, "Shift Right", "Right", 1, Hidden},
    {2, "Fresh1", kFixed, "Fresh", "", 10, Hidden},
    {2, "SideHome1", kFixed, "SideHome", "Shift+Tab", 0, Shown},
    {2, "SideHome2", kFixed, "SideHome", "F12", 0, Shown},
    {2, "SideHome3", kFixed, "SideHome", "", 0, Shown},
    {2, "N27", kFixed, "-", "", 0, Shown},
    {2, "CtrlPgUp1", kFixed, "Ctrl PgUp", "Ctrl+PgUp", 0, Shown},
    {2, "CtrlPgDn1", kFixed, "Ctrl PgDn", "Ctrl+PgDn", 1, Shown},
    {1, "N5", kFixed, "-", "", 0, Shown},
    {1, "DisplayLayer2", 263, "", "F8", 0, Shown},
    {1, "RSideX2", 273, "", "Tab", 0, Shown},
    {1, "RSideY2", 274, "", "Alt+Q", 1, Shown},
    {1, "N4", kFixed, "-", "", 0, Shown},
    {1, "Rotate1", 1019, "", "Ctrl+R", 0, Shown},
    {1, "Mirror1", 1018, "", "Ctrl+V", 0, Hidden | Disabled},
    {1, "Reverse1", 272, "", "Ctrl+I", 0, Shown},
    {1, "N18", kFixed, "-", "", 0, Shown},
    {1, "ViewNet2", 277, "", "End", 0, Disabled},
    {1, "CloseNet1", 280, "", "Ctrl+Del", 0, Shown},
    {1, "ShowAPSData1", kFixed, "Show APS Data", "F5", 3, Hidden},
    {1, "ShowPartData1", kFixed, "Show Part Data", "F6", 4, Hidden},
    {1, "ShowPartLocate1", kFixed, "Show Part Locate", "Alt+F6", 1, Hidden},
    {1, "LineSwitch1", kFixed, "Line Switch", "F4", 0, Hidden},
    {1, "Light1", kFixed, "Light", "F11", 2, Hidden},
    {1, "OldLight1", kFixed, "OldLight", "Alt+N", 0, Hidden},
    {1, "SelectShowNet", 281, "", "Ctrl+J", 0, Shown},
    {1, "N26", kFixed, "-", "", 0, Shown},
    {1, "CheckCompile_PartialData", 427, "", "", 0, Shown},
    {1, "CheckCompile_FullData", 426, "", "", 0, Shown},
    {1, "N28", kFixed, "-", "", 0, Shown},
    {1, "AlignCross1", 362, "", "", 0, Shown},
    {1, "AlignCross45deg1", 1044, "", "", 45, Shown},

    {0, "TestData1", 22, "", "", 0, Hidden | Disabled},
    {1, "TestProgram1", 29, "(BBT)", "", 0, Disabled},
    {2, "Dedicate_Item", kFixed, "Dedicate", "", 0, Shown},
    {2, "Universal_Item", kFixed, "Universal", "", 0, Shown},
    {1, "TestProgram2", 29, "(ICT)", "", 0, Disabled},
    {1, "N30", kFixed, "-", "", 0, Shown},
    {1, "EditZpc931ini", 1042, "", "", 0, Shown},
    {1, "N20", kFixed, "-", "", 0, Shown},
    {1, "LoadInternalParts", 284, "", "", 0, Shown},
    {1, "ReplacePartName1", 282, "", "", 0, Hidden | Disabled},
    {1, "N21", kFixed, "-", "", 0, Hidden | Disabled},
    {1, "UpdateChnb1", kFixed, "Update Channel Number", "", 0, Hidden | Disabled},
    {1, "N24", kFixed, "-", "", 0, Shown},
    {1, "Test1", kFixed, "Test", "", 0, Hidden},
    {2, "GenerateTestData1", kFixed, "Generate Test Data", "", 0, Shown},
    {2, "DataStatistic1", kFixed, "Data Statistic", "", 0, Shown},

    {0, "Option1", 17, "", "", 0, Shown},
    {1, "ToolBar1", 55, "", "Alt+1", 0, Shown},
    {1, "FunctionBar1", 56, "", "Alt+2", 1, Hidden | Disabled},
    {1, "ViewBar1", 264, "", "Alt+3", 2, Shown},
    {1, "StatusBar1", 58, "", "Alt+4", 3, Shown},
    {1, "ColorBar1", 279, "", "Alt+5", 4, Shown},
    {1, "AllBar1", 61, "", "", 0, Shown},
    {2, "Enable1", 59, "", "Alt+9", 0, Disabled},
    {2, "Disable1", 60, "", "Alt+0", 1, Shown},
    {1, "N9", kFixed, "-", "", 0, Shown},
    {1, "LayerSwitch1", 458, "", "", 0, Shown},
    // The main window's captions of the same items.
    {2, "ShowImage1", kFixed, "Show Gerber Image", "", 0, Shown},
    {2, "ShowLayerName1", kFixed, "Show Layer Name", "", 1, Shown},
    {2, "ShowKeyinNote1", kFixed, "Show Keyin Note", "", 2, Shown},
    {1, "HintText1", 18, "", "", 0, Shown},
    {1, "N6", kFixed, "-", "", 0, Shown},
    {1, "ParaSetup1", 42, "", "Ctrl+S", 0, Shown},
};

// Level 0 here means an entry of the popup itself. Commands found in both menus appear under
// different item names, usually with the same row and shortcut, as Unit1 and Unit2 do; Fresh2
// differs from Fresh3 on purpose of the table, with PgUp and Tag 1 against PgDn and Tag 0.
const std::vector<ItemCase> kPopupMenu = {
    {0, "DisplayLayer1", 263, "", "F8", 0, Shown},
    {0, "SwitchFunction1", 54, "", "", 0, Hidden | Disabled},
    {0, "N19", kFixed, "-", "", 0, Hidden},
    {0, "RSideX1", 273, "", "Tab", 0, Shown},
    {0, "RSideY1", 274, "", "Alt+Q", 1, Shown},
    {0, "N12", kFixed, "-", "", 0, Hidden},
    {0, "CloseShowNet1", 278, "", "Del", 0, Hidden},
    {0, "CancelShift1", 216, "", "", 0, Hidden},
    {0, "N13", kFixed, "-", "", 0, Shown},
    {0, "Unit2", 30, "", "Ctrl+U", 0, Shown},
    {0, "GoHome2", 160, "", "Home", 0, Shown},
    {0, "Fresh2", 161, "", "PgUp", 1, Shown},
    {0, "ViewNet1", 277, "", "End", 0, Disabled},
    {0, "MergeNet1", kFixed, "Merge Net", "", 0, Hidden},
    {0, "N23", kFixed, "-", "", 0, Shown},
    {0, "DeleteDisplayLayer", 316, "", "", 0, Hidden},
    {0, "SeparateDisplayLayer", 317, "", "", 0, Hidden},
    {0, "MergeDisplayLayer", 318, "", "", 0, Hidden},
    {0, "ReloadDisplayLayer", 319, "", "", 0, Hidden},
    {0, "N29", kFixed, "-", "", 0, Shown},
    {0, "AlignCross2", 362, "", "", 0, Shown},
    {0, "AlignCross45deg2", 1044, "", "", 45, Shown},
    {0, "DrawMark2", 1064, "", "", 0, Shown},
    {0, "MarkStyle2", 1065, "", "", 0, Shown},
    {1, "Style11", kFixed, "Style 1", "", 30, Shown},
    {1, "Style21", kFixed, "Style 2", "", 31, Shown},
    {1, "Style31", kFixed, "Style 3", "", 32, Shown},
    {1, "Style41", kFixed, "Style 4", "", 33, Shown},
    {1, "Style51", kFixed, "Style 5", "", 34, Shown},
    {1, "Style61", kFixed, "Style 6", "", 35, Shown},
    {1, "Style71", kFixed, "Style 7", "", 36, Shown},
    {1, "Style81", kFixed, "Style 8", "", 37, Shown},
    {0, "N7", kFixed, "-", "", 0, Shown},
    {0, "ParaSetup2", 42, "", "Ctrl+S", 0, Shown},
    {0, "AdjustDisplayLayer", 1043, "", "", 0, Hidden},
    {0, "N8", kFixed, "-", "", 0, Shown},
    {0, "CloseFile2", 19, "", "", 0, Shown},
};

// The item still belongs to the window's menu, so a list must not be used after its window is
// deleted.
struct Listed {
    int level;
    TMenuItem* item;
};

// Walks depth first and adds an item before its children, which is the order of the expected
// tables: File1 at level 0, its entries at level 1, and Reopen1 at level 2 right after
// ReopenFile1. The root itself is not listed.
void ListItems(TMenuItem* parent, int level, std::vector<Listed>& out) {
    for (int i = 0; i < parent->Count; ++i) {
        TMenuItem* item = parent->Items[i];
        out.push_back({level, item});
        ListItems(item, level + 1, out);
    }
}

// The message is looked up at each call, so one table of cases serves whichever language is
// current; a kFixed caption does not depend on it.
AnsiString Caption(const ItemCase& c) { return c.row == kFixed ? AnsiString(c.text) : MessageText(c.row) + c.text; }

// Compares position by position, so an item added, removed or moved in the menu needs the same
// change in the expected table.
void ExpectMenu(TMenuItem* root, const std::vector<ItemCase>& cases) {
    std::vector<Listed> items;
    ListItems(root, 0, items);
    // The sizes must agree before items is indexed by the position in cases. A failed ASSERT
    // leaves this function only; the calling test goes on.
    ASSERT_EQ(items.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ItemCase& c = cases[i];
        TMenuItem* item = items[i].item;
        SCOPED_TRACE(c.name);
        // A wrong name means the two lists are out of step, so the walk stops here instead of
        // reporting a mismatch for each item that follows.
        ASSERT_EQ(item->Name, c.name);
        EXPECT_EQ(items[i].level, c.level);
        EXPECT_EQ(item->Caption.get(), Caption(c));
        // The key text is turned into a key code first, so keys are compared and not their
        // spelling.
        EXPECT_EQ(item->ShortCut.get(), TextToShortCut(c.shortcut));
        EXPECT_EQ(item->Tag, c.tag);
        // Each bit is tested alone: Hidden expects Visible false and says nothing of Enabled, and
        // Disabled the reverse.
        EXPECT_EQ(item->Visible.get(), (c.state & Hidden) == 0);
        EXPECT_EQ(item->Enabled.get(), (c.state & Disabled) == 0);
    }
}

// The current message table is a global that these tests switch, so the fixture saves it and puts
// it back, or a later test would run in the wrong language.
class BoardMenus : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        savedTable_ = CurMessageTable;
    }
    void TearDown() override {
        BoardWindowTest::TearDown();
        // Runs even when a test has stopped at a failed ASSERT, so the language does not leak out
        // of it.
        CurMessageTable = savedTable_;
    }
    // A board window shown as the main window's active child after a load.
    void OpenShown() {
        OpenWindow("MENUS", Board{{Layer{"TOP", BoardRecords::LayerTypeSignalTop, {Flash({.x = 100, .y = 100})}}}});
        Form1->Show();
        window->Show();
        // Showing a form can leave messages waiting; they are handled here, before the active
        // child is checked.
        Application->ProcessMessages();
        // Menu merging and activation depend on the board window being the active child. A failure
        // ends this helper, not the test that called it.
        ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
        // The board has no LayerIn1.ini, so this leaves the five display-layer items of the popup
        // hidden, as kPopupMenu expects them.
        window->UpdateLayerMenu();
    }

private:
    // Points at a table owned elsewhere; it is only kept here, never freed.
    const char* const* savedTable_ = nullptr;
};

TEST_F(BoardMenus, EveryItemAfterTheWindowIsShownInEnglishAndInJapanese) {
    for (const char* const* table : {MessageTableEng, MessageTableJpn}) {
        SCOPED_TRACE(table == MessageTableEng ? "English" : "Japanese");
        // Set before the window is opened, because the window takes its captions from the table
        // that is current when it is shown and activated.
        CurMessageTable = table;
        OpenShown();
        ExpectMenu(window->MainMenu1->Items, kMainMenu);
        ExpectMenu(window->PopupMenu1->Items, kPopupMenu);
        // Checked for both tables with the same words: these hints do not change with the
        // language.
        EXPECT_EQ(window->PartsAdvance1->Hint, "Component  Location  Compile");
        EXPECT_EQ(window->SwitchFunction1->Hint, "For ICT Parts ID Edit");
        // The main window's area grid is not offered either.
        EXPECT_FALSE(Form1->ShowAreaGrid1->Visible.get());
        // The next language needs a window built from scratch. Clearing the pointer keeps the
        // fixture from using the deleted one.
        delete window;
        window = nullptr;
    }
}

TEST_F(BoardMenus, TheBoardsFileViewAndOptionsStandInTheMainWindowsBar) {
    OpenShown();
    // File, View and Options come from the board window, whose Edit and Test Data menus are hidden
    // and so missing here; the other four have no counterpart in the board's tables and are the
    // main window's own. The captions are English, so the test relies on that table being current
    // when it starts.
    EXPECT_EQ(Script::screenMenuBar(*Form1),
              (std::vector<std::string>{"&File", "&View", "&Options", "&Tools", "Language", "&Windows", "&Help"}));
    // Each line is the caption, a tab and the shortcut if there is one. Hidden items such as
    // Mirror1 and View2 are left out, but a disabled one is listed, as View Net is.
    EXPECT_EQ(Script::openMenu(window->View1),
              (std::vector<std::string>{"Unit Switch\tCtrl+U", "Zoom In", "Zoom Out", "Go Home\tHome", "Fresh\tPgDn",
                                        "-", "Display Layer Select\tF8", "Reverse H\tTab", "Reverse V\tAlt+Q", "-",
                                        "Rotate\tCtrl+R", "Reverse\tCtrl+I", "-", "View Net\tEnd",
                                        "Disable Net...\tCtrl+Del", "Select View Net\tCtrl+J", "-",
                                        "Check Compile ( Partial )...", "Check Compile ( Full )...", "-",
                                        "Align Cross", "45 Degree Align Cross"}));
}

TEST_F(BoardMenus, ASwitchedTableIsAppliedAtTheNextActivation) {
    CurMessageTable = MessageTableEng;
    OpenShown();
    // Activated in the same language: the captions stay as they are.
    window->File1->Caption = "kept";
    // Had the activation set the captions again, File1 would have lost the marker text, which is
    // not the message of its row.
    window->FormActivate(window);
    EXPECT_EQ(window->File1->Caption.get(), "kept");

    // Changing the pointer alone leaves the open window as it is; the activation on the next line
    // notices the new table and sets the captions again.
    CurMessageTable = MessageTableJpn;
    window->FormActivate(window);
    // Both menus have to follow the switch. File1 is among the items, so its marker text must now
    // have given way to the message of row 6.
    for (const auto* cases : {&kMainMenu, &kPopupMenu}) {
        std::vector<Listed> items;
        ListItems(cases == &kMainMenu ? window->MainMenu1->Items : window->PopupMenu1->Items, 0, items);
        // Guards the indexing below; here a failure ends the test itself.
        ASSERT_EQ(items.size(), cases->size());
        // Captions alone are compared, since a language switch has no bearing on the other
        // columns. Items marked kFixed must come through with their own text.
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].item->Caption.get(), Caption((*cases)[i])) << (*cases)[i].name;
    }
}

TEST_F(BoardMenus, ShowTakesTheMarksLayoutItemsAndNotePanelFromTheMainWindow) {
    struct Case {
        const char* what;
        bool drawMark;
        int markStyle;
        const char* checkedStyle;   // the Mark Style item checked after the show
        bool keyInNoteShown;
        const char* firstNoteCell;  // column 2 of the first note row
        bool modifyEnabledAfter;
    };
    // The stored style counts from 0 and the item names from 1, so 3 means Style41 and 7 means
    // Style81. The eight items cover 0 to 7; for 9 none matches, so Style11 keeps the check it got
    // when the window opened, while MarkStyle still becomes 9.
    const Case cases[] = {
        {"marks on, style 4, notes shown with a note", true, 3, "Style41", true, "open", true},
        {"marks off, style 8, notes hidden, blank row", false, 7, "Style81", false, "  ", false},
        {"a stored style without an item keeps the check", true, 9, "Style11", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1->ChildMarkStyle = 0;   // the window is first shown with style 1
        OpenWindow("SHOW", Board{});
        // These values are set after the window has opened, so they can reach it only through the
        // FormShow call below.
        Form1->ChildDrawMark = c.drawMark ? 1 : 0;
        Form1->ChildMarkStyle = c.markStyle;
        // Layer names and key-in notes get opposite checks, so a mix-up of the two items would
        // show.
        Form1->ShowLayerName3->Checked = !c.keyInNoteShown;
        Form1->ShowKeyinNote3->Checked = c.keyInNoteShown;
        // The column comes first and the row second: this is column 2 of row 1.
        Form1->KeyinNoteStringGrid->Cells[2][1] = c.firstNoteCell;
        // Both buttons start enabled, so finding them disabled afterwards proves that the show
        // turned them off.
        Form1->ModifyButton->Enabled = true;
        Form1->DeleteButton->Enabled = true;
        Form1->AddButton->Hint = "R5.1";
        // Each flag and capacity starts at a value the show has to clear; left at their defaults,
        // the checks for false and 0 would pass even if nothing were reset.
        window->Drawing = window->Printing = window->AlignCrossShown = window->CachesStale = true;
        window->ApsCapacity = window->PartsCapacity = 200;

        // Called directly to run the show step once more on a window that is already open, now
        // with the state prepared above.
        window->FormShow(window);

        EXPECT_EQ(window->DrawMark2->Checked.get(), c.drawMark);
        EXPECT_EQ(window->MarkStyle, c.markStyle);
        // Goes through all the styles, so a check left behind on the old item fails as well as one
        // missing on the new.
        for (int i = 0; i < window->MarkStyle2->Count; ++i) {
            TMenuItem* style = window->MarkStyle2->Items[i];
            EXPECT_EQ(style->Checked.get(), style->Name == c.checkedStyle) << style->Name.str();
        }
        // The test does not set ShowImage3, so the expectation is whatever state the main window
        // has at this point.
        EXPECT_EQ(window->ShowImage1->Checked.get(), Form1->ShowImage3->Checked.get());
        EXPECT_EQ(window->ShowLayerName1->Checked.get(), !c.keyInNoteShown);
        EXPECT_EQ(window->ShowKeyinNote1->Checked.get(), c.keyInNoteShown);
        EXPECT_EQ(Form1->KeyinNotePanel->Visible.get(), c.keyInNoteShown);
        EXPECT_EQ(Form1->KeyinNotePanel->Enabled.get(), c.keyInNoteShown);
        EXPECT_EQ(Form1->AddButton->Hint.get(), "");
        // Modify and Delete need a note to work on: they stay enabled where the first note row
        // holds "open" and go off where it holds only blanks.
        EXPECT_EQ(Form1->ModifyButton->Enabled.get(), c.modifyEnabledAfter);
        EXPECT_EQ(Form1->DeleteButton->Enabled.get(), c.modifyEnabledAfter);
        EXPECT_FALSE(window->Drawing || window->Printing || window->AlignCrossShown || window->CachesStale);
        EXPECT_EQ(window->ApsCapacity, 0);
        EXPECT_EQ(window->PartsCapacity, 0);
        delete window;
        window = nullptr;
    }
}

TEST_F(BoardMenus, ActivationTakesTheMainWindowsChecksAndRecentBoards) {
    OpenShown();
    // The main window is changed while the board window is already open, so its own items are out
    // of date until the activation below copies the checks, the enabled state and the recent-board
    // entries.
    Form1->HintText1->Checked = false;
    Form1->LayerSwitch1->Checked = true;
    Form1->ReopenFile1->Enabled = true;
    Form1->Reopen1->Caption = "C:\\WINQRNX.QZL\\ONE";
    Form1->Reopen1->Visible = true;
    window->FormActivate(window);
    EXPECT_FALSE(window->HintText1->Checked.get());
    EXPECT_TRUE(window->LayerSwitch1->Checked.get());
    EXPECT_TRUE(window->ReopenFile1->Enabled.get());
    EXPECT_EQ(window->Reopen1->Caption.get(), "C:\\WINQRNX.QZL\\ONE");
    EXPECT_TRUE(window->Reopen1->Visible.get());
}

// The recent-board items pass themselves: the main window opens the path of
// the board window's item, not of its own.
TEST_F(BoardMenus, RecentBoardAndOpenItemsReachTheMainWindowWithTheirItem) {
    OpenShown();
    TMenuItem* const recent[] = {window->Reopen1, window->Reopen2, window->Reopen3,
                                 window->Reopen4, window->Reopen5, window->Reopen6};
    // Each item gets a path of its own, BOARD1 to BOARD6, so the path in the error box tells which
    // item arrived as the sender.
    for (int i = 0; i < 6; ++i) {
        const AnsiString path = "C:\\GONE\\BOARD" + IntToStr(i + 1);
        recent[i]->Caption = path;
        // The answer must be registered before the click, because the box opens inside it. The
        // path names no existing board, so opening fails and the box shows the path that was
        // tried.
        ExpectBox(MessageText(MessageRow::FileOpenError) + "\n" + path, MessageText(MessageRow::ErrorCaption));
        recent[i]->Click();
        // Checked per item, so a box that never came is reported under the item that should have
        // raised it.
        Script::verifyAndReset();
    }
    // Registered before the click, which does not return until the dialog closes. The callback
    // runs while the dialog is open and has to close it, here with Cancel, so no board is opened.
    Script::expectModal("SelBoardName", [](TForm& f) {
        EXPECT_EQ(f.Caption.get(), Form1->OpenFile1->Caption.get());
        static_cast<TSelBoardName&>(f).CancelBtn->Click();
    });
    window->OpenFile1->Click();
}

// The items whose command is the main window's, each with its routine; the
// recent-board test above shows a click arriving with the item as sender.
TEST_F(BoardMenus, EachForwardedItemCallsItsMainWindowRoutine) {
    OpenShown();
    // Several items may share one routine: the six recent-board items all lead to Reopen1Click,
    // and the three layout items to ShowImage3Click, which must tell them apart by the sender.
    std::map<std::string, MainWindowCommand> expected = {
        {"Exit1", &TForm1::Exit1Click},
        {"OpenFile1", &TForm1::OpenFile1Click},
        {"Reopen1", &TForm1::Reopen1Click},
        {"Reopen2", &TForm1::Reopen1Click},
        {"Reopen3", &TForm1::Reopen1Click},
        {"Reopen4", &TForm1::Reopen1Click},
        {"Reopen5", &TForm1::Reopen1Click},
        {"Reopen6", &TForm1::Reopen1Click},
        {"Unit1", &TForm1::UnitModeClick},
        {"Unit2", &TForm1::UnitModeClick},
        {"CopyActiveWindow1", &TForm1::CopyActiveWindow1Click},
        {"ShowImage1", &TForm1::ShowImage3Click},
        {"ShowLayerName1", &TForm1::ShowImage3Click},
        {"ShowKeyinNote1", &TForm1::ShowImage3Click},
    };
    // Works through the table of forwarders and strikes each match off the expected map. An item
    // that is not expected, or one listed twice, is no longer found and stops the test.
    for (const ForwardedItem& f : MainWindowForwarders()) {
        const std::string name = (window->*f.item)->Name.str();
        SCOPED_TRACE(name);
        const auto it = expected.find(name);
        ASSERT_NE(it, expected.end());
        // Only the member pointers are compared and no command runs, so Exit1 can be checked here
        // without ending the program.
        EXPECT_TRUE(it->second == f.command);
        expected.erase(it);
    }
    // Anything left over is an item that should forward to the main window but has no entry in the
    // table.
    EXPECT_TRUE(expected.empty());
}

// Each hidden view-option item stands for the main window's item of the same
// name; an item of another Tag passes itself.
TEST_F(BoardMenus, AViewOptionItemsTagNamesTheMainWindowsItemOfItsOption) {
    OpenShown();
    // By their Tags, 0 to 4, these are LineSwitch1, ShowPartLocate1, Light1, ShowAPSData1 and
    // ShowPartData1. A changed Tag would make an item act on another option.
    for (TMenuItem* option :
         {window->LineSwitch1, window->ShowPartLocate1, window->Light1, window->ShowAPSData1, window->ShowPartData1}) {
        SCOPED_TRACE(option->Name.str());
        TMenuItem* main = MainViewOptionItem(option->Tag);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->Name, option->Name);
        // Both windows have an item of this name, so the name alone proves little; the owner shows
        // that the main window's item was returned.
        EXPECT_EQ(main->Owner.get(), static_cast<TComponent*>(Form1));
    }
    // Tag 45 is the angle item's and lies outside the options' 0 to 4, so the lookup gives null.
    EXPECT_EQ(MainViewOptionItem(window->AlignCross45deg1->Tag), nullptr);
}

TEST_F(BoardMenus, ExitEndsTheProgramThroughTheMainWindow) {
    OpenShown();
    // A local pointer is kept for the click, and the fixture's is cleared first so that it does
    // not outlive the window.
    TForm2* board = window;
    window = nullptr;   // the main window's close closes it
    board->Exit1->Click();
    EXPECT_TRUE(Application->Terminated.get());
    // The board window was the one child, so a count of 0 shows that the exit closed it along with
    // the main window.
    EXPECT_EQ(Form1->MDIChildCount, 0);
}

TEST_F(BoardMenus, TheDisplayLayerItemsFollowTheLayerInputListOnlyInTheBaseEdition) {
    // 249 characters of the line are read.
    const std::string fullLine = "Obj_File_path: C:\\" + std::string(227, 'A') + ".OBJ";
    // One A more than the line above: 15 characters of key and blank, 3 of drive, 228 and 4 make
    // 250. The last is not read, so the path ends in ".OB" and does not count as an object file.
    const std::string longPath = "Obj_File_path: C:\\" + std::string(228, 'A') + ".OBJ";
    // The path is the word after the key and a blank, and later words do not matter. The key must
    // match in case, but the extension may be ".obj" or ".OBJ", and something has to stand before
    // it.
    const struct {
        const char* what;
        const char* firstLine;   // null: no file
        bool objBoard;
    } cases[] = {
        {"no file", nullptr, false},
        {"an object file", "Obj_File_path: C:\\JOBS\\BOARD.obj\r\nmore\r\n", true},
        {"the converter's four lines", "Obj_File_path: D:\\JOBS\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n",
         true},
        {"a line without a blank", "Obj_File_path:D:\\JOBS\\A1.OBJ\r\n", false},
        {"a path that fills the line", fullLine.c_str(), true},
        {"a path cut by the line's length", longPath.c_str(), false},
        {"a word after the path", "Obj_File_path: C:\\JOBS\\BOARD.OBJ extra", true},
        {"the packed stub", "  Obj_File_path: ***.OBJ  ", true},
        {"another extension", "Obj_File_path: C:\\JOBS\\BOARD.GBR", false},
        {"the key in lower case", "obj_file_path: C:\\JOBS\\BOARD.OBJ", false},
        {"nothing but the extension", "Obj_File_path: .OBJ", false},
        {"a key alone", "Obj_File_path:", false},
        {"a blank inside the path", "Obj_File_path: C:\\MY JOBS\\BOARD.TXT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWindow("OBJ", Board{});
        // Written after the window has opened, so the flag has to come from UpdateLayerMenu
        // reading the list afresh.
        if (c.firstLine) WriteNativeFile(folder.native + "/LayerIn1.ini", c.firstLine);
        TMenuItem* const items[] = {window->DeleteDisplayLayer, window->SeparateDisplayLayer,
                                    window->MergeDisplayLayer, window->ReloadDisplayLayer,
                                    window->AdjustDisplayLayer};
        // Both editions run over the same window and file, which shows that the edition changes
        // the items and not the flag.
        for (const std::uint8_t edition : {0, 1}) {
            Form1->BaseEdition = edition;
            // Starts from the wrong value, so the check fails if UpdateLayerMenu leaves the flag
            // untouched, in either direction.
            window->ObjBoard = !c.objBoard;
            window->UpdateLayerMenu();
            EXPECT_EQ(window->ObjBoard, c.objBoard);
            // The items need both the base edition and an object-file board; in edition 0 they
            // stay hidden even when the flag is true.
            for (TMenuItem* item : items) EXPECT_EQ(item->Visible.get(), edition && c.objBoard) << item->Name.str();
        }
        // The loop ends with edition 1, and the main window outlives this board window, so the
        // next case would otherwise open its window in the base edition.
        Form1->BaseEdition = 0;
        delete window;
        window = nullptr;
    }
}

}  // namespace
