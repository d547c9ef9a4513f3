// The main window's menus, function bar and colour bar as designed, and the
// tool mode that a function-bar button sets.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Images.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Shapes.h"
#include "platform/script/Input.h"
#include "platform/system/text/SysText.h"
#include "station/shell/Form1.h"
#include "tests/station/support/FindControl.h"
#include "tests/station/support/MainWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using StationTest::Find;
using StationTest::MainWindow;

namespace {

// Compares the main window's menu items, function-bar buttons and colour swatches with tables of
// expected values, and then operates some of them. ExpectItems serves both menu tests: it finds an
// item by component name and checks its parent, caption, Tag, shortcut and state. The State bits
// are combined with |, and zero stands for an item that is visible, enabled and unchecked. The
// pressing test follows the tool mode in the form's Tag, which takes over the Tag of the pressed
// button. Its clicks build on one another, so their order matters.
enum State : unsigned { Shown = 0, Hidden = 1, Disabled = 2, Checked = 4 };

// One expected menu item. Several items share a caption, such as "Line Switch" with the Tags 0, 20
// and 30, so the component name is what identifies a row.
struct ItemCase {
    const char* name;
    const char* parent;     // the item it hangs under; "" a top item of its menu
    const char* caption;
    // Not unique: LineSwitch2, ShowAPSData2 and ShowNet2 all carry 20.
    int tag;
    // Written as ShortCutToText gives it, for example "Ctrl+P"; "" means that the item has no
    // shortcut.
    const char* shortcut;
    // State bits: Hidden | Disabled is 3, and Hidden | Disabled | Checked is 7.
    unsigned state;
};

// Returns void because an ASSERT leaves the function it stands in. A missing item therefore ends
// this call and skips the rows after it, while the calling test goes on with its next statement.
void ExpectItems(const TForm1* form, const std::vector<ItemCase>& cases) {
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* item = Find<TMenuItem>(form, c.name);
        ASSERT_NE(item, nullptr);
        // A row with "" makes no check of the parent. A top item does have one, the menu's own
        // root item, as the check of ShowAPSData1 against PopupMenu2->Items shows.
        if (*c.parent) {
            ASSERT_NE(item->Parent.get(), nullptr);
            EXPECT_EQ(item->Parent.get()->Name, c.parent);
        }
        EXPECT_EQ(item->Caption.get(), c.caption);
        EXPECT_EQ(item->Tag, c.tag);
        // ShortCut is a packed key code. Comparing it as text makes a failure readable.
        EXPECT_EQ(ShortCutToText(item->ShortCut), c.shortcut);
        // Hidden and Disabled are negative flags, so a set bit expects false, while Checked
        // expects true. OpenNewFile1 with the state 3 must be invisible, disabled and unchecked.
        EXPECT_EQ(item->Visible.get(), (c.state & Hidden) == 0);
        EXPECT_EQ(item->Enabled.get(), (c.state & Disabled) == 0);
        EXPECT_EQ(item->Checked.get(), (c.state & Checked) != 0);
    }
}

}  // namespace

TEST(MainWindowMenus, MainMenuItemsWithTheirTagsShortcutsAndStates) {
    TForm1* form = MainWindow();
    ASSERT_EQ(form->Menu.get(), form->MainMenu1);
    // WindowMenu names the item under which an MDI main form lists its open child windows.
    EXPECT_EQ(form->WindowMenu, form->Window1);
    // As the constructor leaves them: Light on, lines off, the sibling
    // program and the function bar item hidden, Un Pack enabled.
    ExpectItems(form, {
        {"OpenNewFile1", "File1", "New", 0, "", Hidden | Disabled},
        {"OpenFile1", "File1", "Open...", 0, "F3", Shown},
        {"ReopenFile1", "File1", "Reopen", 0, "", Disabled},
        {"Reopen1", "ReopenFile1", "", 0, "", Hidden},
        {"N4", "ReopenFile1", "-", 0, "", Hidden},
        {"Reopen6", "ReopenFile1", "", 0, "", Hidden},
        {"UnPack2", "File1", "UnPack...", 0, "Ctrl+P", Shown},
        {"Exit1", "File1", "Exit", 0, "Alt+X", Shown},
        {"ToolBar1", "Option1", "Tool Bar", 0, "Alt+1", Checked},
        {"FunctionBar1", "Option1", "Function Bar", 1, "Alt+2", Hidden | Disabled | Checked},
        {"ViewBar1", "Option1", "View Bar", 2, "Alt+3", Checked},
        {"StatusBar2", "Option1", "Status Bar", 3, "Alt+4", Checked},
        {"ColorBar1", "Option1", "Color Bar", 4, "Alt+5", Checked},
        {"Enable1", "AllBar1", "Enable", 0, "Alt+9", Disabled},
        {"Disable1", "AllBar1", "Disable", 1, "Alt+0", Shown},
        {"ShowImage3", "LayerSwitch1", "Show Gerber Image", 0, "", Checked},
        {"ShowLayerName3", "LayerSwitch1", "Show Layer Name", 1, "", Shown},
        {"ShowKeyinNote3", "LayerSwitch1", "Show Keyin Note", 2, "", Shown},
        {"HintText1", "Option1", "Hint Text", 0, "", Checked},
        {"XtreeGold1", "Tool1", "XtreeGold", 0, "Ctrl+F11", Shown},
        {"QZ551", "Tool1", "QZ-551", 0, "", Hidden},
        {"DosApsDataConvertforMania1", "Tool1", "Dos Aps Data Convert (for Mania)", 0, "", Hidden},
        {"English1", "Language1", "English", 0, "", Shown},
        {"Chinese1", "Language1", "Traditional Chinese", 1, "", Shown},
        {"Chinese2", "Language1", "Simplified Chinese", 2, "", Shown},
        {"Japanese1", "Language1", "Japanese", 3, "", Shown},
        {"MinimizeAll1", "Window1", "Minimize All", 0, "", Disabled},
        {"ArrangeIcons1", "Window1", "Arrange Icons", 0, "", Disabled},
        {"UserMenu1", "Help1", "Help Menu", 0, "F1", Shown},
        {"AboutQZ7101", "Help1", "About QZ-QrnX ...", 0, "F10", Shown},
    });
    // The user tools go behind the Tool menu's fixed items.
    EXPECT_EQ(form->Tool1->Count.get(), 6);
    // The board window's File and Option take the places of these two.
    EXPECT_EQ(form->File1->GroupIndex.get(), 0);
    // When a child window's menu is merged into the main one, items with an equal GroupIndex
    // replace each other. Changing 0 or 4 on one side alone would leave two File or Options menus
    // side by side.
    EXPECT_EQ(form->Option1->GroupIndex.get(), 4);
    // Pins the order of the top items and their & access keys; "Language" has none.
    EXPECT_EQ(Script::screenMenuBar(*form),
              (std::vector<std::string>{"&File", "&Options", "&Tools", "Language", "&Windows", "&Help"}));
}

TEST(MainWindowMenus, ViewOptionPopupsCarryTheTagsTheirHandlersDispatchOn) {
    TForm1* form = MainWindow();
    ExpectItems(form, {
        {"ShowGerberImage1", "", "Show Gerber Image", 0, "", Checked},
        {"ShowAPSData1", "", "Show APS Data", 1, "F5", Shown},
        {"ShowPartData1", "", "Show Part Data", 2, "F6", Shown},
        {"ShowPartLocate1", "", "Show Part Locate", 0, "Alt+F6", Hidden | Disabled},
        {"ShowNet1", "", "Show Net", 0, "", Hidden | Checked},
        {"DrawMark1", "", "Draw Mark", 0, "", Hidden},
        {"LineSwitch1", "", "Line Switch", 0, "F4", Shown},
        {"Light1", "", "Light", 0, "F11", Checked},
        {"Thinline1", "", "Thinline", 0, "", Shown},
        {"ShowAreaGrid1", "", "Show  Area  Grid", 5, "", Shown},
        {"LineSwitch2", "", "Line Switch", 20, "", Checked},
        {"ShowAPSData2", "", "ShowAPSData", 20, "", Shown},
        {"ShowNet2", "", "ShowNet", 20, "", Shown},
        {"DrawMark2", "", "Draw Mark", 20, "", Checked},
        {"Style12", "MarkStyle2", "Style 1", 20, "", Checked},
        {"Style82", "MarkStyle2", "Style 8", 27, "", Shown},
        {"ShowLayerName1", "", "Show Layer Name", 1, "", Shown},
        {"ShowKeyinNote1", "", "Show Keyin Note", 2, "", Shown},
        {"LineSwitch3", "", "Line Switch", 30, "", Checked},
        {"ShowAPSData3", "", "ShowAPSData", 30, "", Shown},
        {"ShowNet3", "", "ShowNet", 30, "", Checked},
        {"DrawMark3", "", "Draw Mark", 30, "", Shown},
        {"Style11", "MarkStyle3", "Style 1", 10, "", Checked},
        {"Style81", "MarkStyle3", "Style 8", 17, "", Shown},
        {"ShowTitle1", "", "Show Title", 4, "", Checked},
        {"ShowText1", "", "Show Text", 0, "", Checked},
        {"Down1", "Align1", "Bottom", 2, "", Shown},
        {"Right1", "Align1", "Right", 3, "", Shown},
        {"RotateAPS1", "", "Rotate APS", 0, "", Disabled},
        {"ChangeAps1", "", "Change Aps", 2, "", Disabled},
        {"RotatePart1", "", "Rotate Part", 10, "", Disabled},
        {"ChangePart1", "", "Change Part", 12, "", Disabled},
        {"LoadPart1", "", "Load Part", 1, "", Shown},
        {"LoadPartsFrame1", "", "Load Parts Frame", 0, "", Hidden},
        {"MirrorFixture1", "", "Mirror Fixture", 1, "", Shown},
        {"Normal1", "", "Normal", 0, "", Checked},
        {"Transistor1", "", "Transistor", 2, "", Shown},
        {"Dedicated1", "", "Dedicated", 0, "", Shown},
        {"ApsNET1", "", "Aps Net", 7, "", Shown},
        {"ImageFromScreen", "", "Image originate from screen ...", 0, "", Shown},
        {"ClearAllKeyinNoteData", "", "Clear All Keyin Data", 0, "", Shown},
    });
    // Which popup each view shows.
    EXPECT_EQ(form->ViewPaintBox1->PopupMenu, form->PopupMenu6);
    // Both zoom boxes open the same popup object, so a check mark set in it shows for both of
    // them.
    EXPECT_EQ(form->PaintBox1->PopupMenu, form->PopupMenu7);
    EXPECT_EQ(form->PaintBox2->PopupMenu, form->PopupMenu7);
    EXPECT_EQ(form->Image1->PopupMenu, form->PopupMenu3);
    // The root item of the popup is the parent here, which is the case that ExpectItems leaves out
    // for rows with an empty parent.
    EXPECT_EQ(form->ShowAPSData1->Parent.get(), form->PopupMenu2->Items);
    EXPECT_EQ(form->ApsModePopupMenu->Items->Count.get(), 8);
}

TEST(MainWindowMenus, ScaleItemsAreRadioWithFourChecked) {
    TForm1* form = MainWindow();
    // The index in this list is the item's position in the menu: "4" stands at 2 and "15" at 8.
    const std::vector<std::string> captions = {"1", "2", "4", "5", "6", "8", "10", "12", "15", "20"};
    // The two scale menus have the same captions, and their items' Tag tells them apart: 1 under
    // Scale2, 0 under Scale3.
    for (auto [scale, tag] : {std::pair{form->Scale2, 1}, std::pair{form->Scale3, 0}}) {
        SCOPED_TRACE(scale->Name.c_str());
        // The loop reads ten items by index, so a shorter menu must stop the test here.
        ASSERT_EQ(scale->Count.get(), 10);
        for (int i = 0; i < 10; ++i) {
            TMenuItem* item = scale->Items[i];
            EXPECT_EQ(item->Caption.get(), captions[i].c_str());
            EXPECT_EQ(item->Tag, tag);
            EXPECT_TRUE(item->RadioItem.get());
            EXPECT_EQ(item->Checked.get(), captions[i] == "4");
        }
        // Checking another leaves one checked in the group.
        scale->Items[8]->Checked = true;
        // Item 8 is "15" and item 2 is "4", the one checked at the start. Radio items of one group
        // release each other, so checking "15" has to clear "4".
        EXPECT_FALSE(scale->Items[2]->Checked.get());
    }
}

TEST(MainWindowMenus, FunctionBarButtonsOnTheirPagesWithTheirToolModes) {
    TForm1* form = MainWindow();
    auto* notebook = Find<TNotebook>(form, "Notebook2");
    ASSERT_NE(notebook, nullptr);
    // The page order matters: the page column of the table below uses 0 for WirePage and 1 for
    // ChnbPage.
    EXPECT_EQ(notebook->Pages->Strings[0], "WirePage");
    EXPECT_EQ(notebook->Pages->Strings[1], "ChnbPage");
    EXPECT_FALSE(notebook->Visible.get()) << "this edition hides the function bar";
    // Group 1 is used on both pages, but speed buttons release each other only among those with
    // the same parent. That is why Tcode1 and Tcode2 can both be down. Tags repeat across the
    // pages as well: 10 belongs to NormalPartsIdEdit and to WireMap2.
    const struct { const char* name; int page; int tag; int group; bool down; bool visible; } buttons[] = {
        {"WireMap1", 0, 0, 1, false, true},       {"SMDWireMap1", 0, 1, 1, false, true},
        {"WireCopy1", 0, 2, 1, false, true},      {"WireInsert1", 0, 3, 1, false, true},
        {"ReverseWire1", 0, 4, 1, false, true},   {"ClearWire1", 0, 5, 1, false, true},
        {"IndexLine1", 0, 6, 1, false, true},     {"SpeedWire1", 0, 7, 1, false, true},
        {"AskPoint1", 0, 8, 1, false, true},      {"Tcode1", 0, 9, 1, true, true},
        {"ShiftMap", 0, 61, 1, false, true},      {"AnyZoomMap", 0, 62, 1, false, true},
        {"NormalPartsIdEdit", 0, 10, 1, false, false}, {"SmdPartsIdEdit", 0, 12, 1, false, false},
        {"CheckPartsId", 0, 17, 10, false, false},
        {"WireMap2", 1, 10, 1, false, true},      {"SMDWireMap2", 1, 11, 1, false, true},
        {"WireCopy2", 1, 12, 1, false, true},     {"WireInsert2", 1, 13, 1, false, false},
        {"ReverseWire2", 1, 14, 1, false, false}, {"ClearWire2", 1, 15, 1, false, true},
        {"IndexLine2", 1, 16, 1, false, true},    {"SpeedWire2", 1, 17, 10, false, true},
        {"AskPoint2", 1, 18, 1, false, true},     {"Tcode2", 1, 19, 1, true, true},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = Find<TSpeedButton>(form, b.name);
        ASSERT_NE(button, nullptr);
        // The parent is the page itself and not the notebook, so a button shows only while its
        // page is the current one.
        EXPECT_EQ(button->Parent.get(), notebook->Page(b.page));
        EXPECT_EQ(button->Tag, b.tag);
        EXPECT_EQ(button->GroupIndex.get(), b.group);
        EXPECT_EQ(button->Down.get(), b.down);
        EXPECT_EQ(button->Visible.get(), b.visible);
        EXPECT_EQ(button->Width.get(), 36);
        EXPECT_EQ(button->Height.get(), 36);
    }
    // Tcode2 is down too and has the Tag 19, yet the mode at the start is that of page 0.
    EXPECT_EQ(form->Tag, 9) << "the pressed Tcode1";
    EXPECT_EQ(form->SpeedWire1->PopupMenu, form->RotMirFixture1);
    EXPECT_EQ(form->ShiftMap->PopupMenu, form->MoveImagePopupMenu);
    EXPECT_EQ(form->SpeedWire2->PopupMenu, form->PopupMenu8);
    EXPECT_EQ(form->IndexLine1->Hint.get(), "Show Net");
}

TEST(MainWindowMenus, PressingAFunctionBarButtonSetsTheToolMode) {
    TForm1* form = MainWindow();
    form->Show();
    // Shown and enabled as a board load and the bar command leave it.
    form->Notebook2->Visible = true;
    form->Notebook2->Enabled = true;
    // The design hides this button, as its row in the table above says, and it is clicked further
    // down.
    form->NormalPartsIdEdit->Visible = true;

    // ClearWire1 has the Tag 5. It shares group 1 and the page with Tcode1, so its press must
    // bring Tcode1 up. The point 10, 10 lies well inside the 36 by 36 button.
    Script::clickAt(form->ClearWire1, 10, 10);
    EXPECT_EQ(form->Tag, 5);
    EXPECT_TRUE(form->ClearWire1->Down.get());
    EXPECT_FALSE(form->Tcode1->Down.get());

    Script::clickAt(form->ShiftMap, 10, 10);
    EXPECT_EQ(form->Tag, 61);

    // The parts-ID edit has a button on each page; both go down together.
    Script::clickAt(form->NormalPartsIdEdit, 10, 10);
    // The mode 10 is the Tag of both NormalPartsIdEdit and WireMap2. The press on page 0 also puts
    // WireMap2 down on page 1, and that releases Tcode2 in the same group.
    EXPECT_EQ(form->Tag, 10);
    EXPECT_TRUE(form->WireMap2->Down.get());
    EXPECT_FALSE(form->Tcode2->Down.get());

    // Page 1 may be all up: its down button clicked again leaves no tool.
    form->Notebook2->PageIndex = 1;
    // Tcode2 was released by the step before, so this click presses it and the mode becomes its
    // Tag, 19. The second click finds it down and lets it up.
    Script::clickAt(form->Tcode2, 10, 10);
    EXPECT_EQ(form->Tag, 19);
    Script::clickAt(form->Tcode2, 10, 10);
    EXPECT_FALSE(form->Tcode2->Down.get());
    // -1 is the mode without a tool. It cannot be 0, which is the Tag of WireMap1.
    EXPECT_EQ(form->Tag, -1);

    // The toggle is no tool: the mode stays.
    Script::clickAt(form->SpeedWire2, 10, 10);
    // SpeedWire2 is in group 10, apart from the tools of group 1. It goes down without releasing a
    // tool, and its Tag 17 must not become the mode.
    EXPECT_TRUE(form->SpeedWire2->Down.get());
    EXPECT_EQ(form->Tag, -1);
}

TEST(MainWindowMenus, ColourBarHasSeventeenSwatchesOfTheLayerColours) {
    TForm1* form = MainWindow();
    // LayerSwatches and LayerColors are parallel arrays: index i is the same layer in both, and
    // BackgroundColorIndex marks the one entry that is no layer.
    for (int i = 0; i < TForm1::LayerColorCount; ++i) {
        SCOPED_TRACE(i);
        TShape* swatch = form->LayerSwatches[i];
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->Parent.get(), form->ColorPanel1);
        // Compared with the form's own array, so the test holds for whatever colours that array
        // starts with.
        EXPECT_EQ(swatch->Brush->Color, form->LayerColors[i]);
        EXPECT_EQ(swatch->Left.get(), 2);
        EXPECT_EQ(swatch->Width.get(), 15);
        EXPECT_EQ(swatch->Height.get(), 15);
        const bool background = i == TForm1::BackgroundColorIndex;
        // The layers go down the bar in steps of 17, which leaves 2 pixels between swatches 15
        // high: index 0 is at 35, index 1 at 52, index 3 at 86. The background swatch stands above
        // them at 10 and ends at 25.
        EXPECT_EQ(swatch->Top.get(), background ? 10 : 17 * i + 35);
        EXPECT_EQ(swatch->Hint.get(), background ? AnsiString("Background") : "Layer " + IntToStr(i + 1));
    }
    form->LayerColors[3] = clRed;
    // The argument is a number of layers, not an index: with 4 the swatches 0 to 3 show and swatch
    // 4 is hidden. The same call has to carry the changed colour from the array into the brush.
    form->SetupLayerColors(4);
    EXPECT_EQ(form->LayerSwatches[3]->Brush->Color, clRed);
    EXPECT_TRUE(form->LayerSwatches[3]->Visible.get());
    EXPECT_FALSE(form->LayerSwatches[4]->Visible.get());
    // The background belongs to no layer, so the layer count must not hide it.
    EXPECT_TRUE(form->LayerSwatches[TForm1::BackgroundColorIndex]->Visible.get());
    // With no layers even the first swatch goes.
    form->SetupLayerColors(0);
    EXPECT_FALSE(form->LayerSwatches[0]->Visible.get());
}
