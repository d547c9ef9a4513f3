// The main window's menus: the main menu (merged with the board window's by
// group index) and the popup menus of the bars, the views and the panels.
// Each table lists items in design order; a deeper level is a sub-menu of the
// item above it. Design captions are English; ApplyLanguage replaces most.
#include "station/shell/Form1.h"

#include "platform/forms/MenuDesign.h"
#include "platform/forms/Menus.h"

namespace {

using ItemDesign = MenuItemDesign;
// Short names for the flags column, joined with | where an item needs several. A row reads: level,
// component name, caption, Tag, shortcut, flags, group index.
constexpr unsigned Hidden = MenuHidden, Disabled = MenuDisabled, Checked = MenuChecked, Radio = MenuRadio;

// Main menu. The board window's File (0) and Option (4) replace the frame's
// while a board window is active; Tools, Language, Window and Help stay.
constexpr ItemDesign kMainMenu[] = {
    {0, "File1", "&File", 0, "", 0, 0},
    {1, "OpenNewFile1", "New", 0, "", Hidden | Disabled, 0},
    {1, "OpenFile1", "Open...", 0, "F3", 0, 0},
    {1, "ReopenFile1", "Reopen", 0, "", Disabled, 0},
    {2, "Reopen1", "", 0, "", Hidden, 0},
    {2, "Reopen2", "", 0, "", Hidden, 0},
    {2, "Reopen3", "", 0, "", Hidden, 0},
    {2, "N4", "-", 0, "", Hidden, 0},
    {2, "Reopen4", "", 0, "", Hidden, 0},
    {2, "Reopen5", "", 0, "", Hidden, 0},
    {2, "Reopen6", "", 0, "", Hidden, 0},
    {1, "InputGerber1", "Open(External)...", 0, "", 0, 0},
    {1, "N1", "-", 0, "", 0, 0},
    {1, "UnPack2", "UnPack...", 0, "Ctrl+P", Disabled, 0},
    {1, "N3", "-", 0, "", 0, 0},
    {1, "CopyActiveWindow1", "Copy Active Top Window", 0, "", 0, 0},
    {1, "N2", "-", 0, "", 0, 0},
    {1, "Exit1", "Exit", 0, "Alt+X", 0, 0},

    {0, "Option1", "&Options", 0, "", 0, 4},
    {1, "ToolBar1", "Tool Bar", 0, "Alt+1", Checked, 0},
    {1, "FunctionBar1", "Function Bar", 1, "Alt+2", Checked, 0},
    {1, "ViewBar1", "View Bar", 2, "Alt+3", Checked, 0},
    {1, "StatusBar2", "Status Bar", 3, "Alt+4", Checked, 0},
    {1, "ColorBar1", "Color Bar", 4, "Alt+5", Checked, 0},
    {1, "AllBar1", "All Bar", 0, "", 0, 0},
    {2, "Enable1", "Enable", 0, "Alt+9", Disabled, 0},
    {2, "Disable1", "Disable", 1, "Alt+0", 0, 0},
    {1, "N9", "-", 0, "", 0, 0},
    {1, "LayerSwitch1", "Layer Selection Window On/Off", 0, "", 0, 0},
    {2, "ShowImage3", "Show Gerber Image", 0, "", Checked, 0},
    {2, "ShowLayerName3", "Show Layer Name", 1, "", 0, 0},
    {2, "ShowKeyinNote3", "Show Keyin Note", 2, "", 0, 0},
    {1, "HintText1", "Hint Text", 0, "", Checked, 0},

    {0, "Tool1", "&Tools", 0, "", 0, 6},
    {1, "Customize1", "Customize...", 0, "", 0, 0},
    {1, "N5", "-", 0, "", 0, 0},
    {1, "XtreeGold1", "XtreeGold", 0, "Ctrl+F11", 0, 0},
    {1, "QZ551", "QZ-551", 0, "", 0, 0},
    {1, "N7", "-", 0, "", 0, 0},
    {1, "DosApsDataConvertforMania1", "Dos Aps Data Convert (for Mania)", 0, "", Hidden, 0},

    {0, "Language1", "Language", 0, "", 0, 7},
    {1, "English1", "English", 0, "", 0, 0},
    {1, "Chinese1", "Traditional Chinese", 1, "", 0, 0},
    {1, "Chinese2", "Simplified Chinese", 2, "", 0, 0},
    {1, "Japanese1", "Japanese", 3, "", 0, 0},

    {0, "Window1", "&Windows", 0, "", 0, 8},
    {1, "MinimizeAll1", "Minimize All", 0, "", Disabled, 0},
    {1, "ArrangeIcons1", "Arrange Icons", 0, "", Disabled, 0},

    {0, "Help1", "&Help", 0, "", 0, 9},
    {1, "UserMenu1", "Help Menu", 0, "F1", 0, 0},
    {1, "HelpTopics1", "Help Topics", 0, "", 0, 0},
    {1, "Introduction1", "Introduction...", 0, "", 0, 0},
    {1, "N8", "-", 0, "", 0, 0},
    {1, "CorvaneHomePage1", "Corvane Home Page", 0, "", 0, 0},
    {1, "MailQuestion1", "Mail Question", 0, "", 0, 0},
    {1, "N16", "-", 0, "", 0, 0},
    {1, "AboutQZ7101", "About QZ-QrnX ...", 0, "F10", 0, 0},
};

// The tool bar's popup.
constexpr ItemDesign kPopupMenu1[] = {
    {0, "ShowText1", "Show Text", 0, "", Checked, 0},
    {0, "Align1", "Align", 0, "", 0, 0},
    {1, "Top1", "Top", 0, "", 0, 0},
    {1, "Left1", "Left", 1, "", 0, 0},
    {1, "Down1", "Bottom", 2, "", 0, 0},
    {1, "Right1", "Right", 3, "", 0, 0},
};

// The layer button's view options, read by the renderer at draw time.
constexpr ItemDesign kPopupMenu2[] = {
    {0, "ShowGerberImage1", "Show Gerber Image", 0, "", Checked, 0},
    {0, "ShowAPSData1", "Show APS Data", 1, "F5", 0, 0},
    {0, "ShowPartData1", "Show Part Data", 2, "F6", 0, 0},
    {0, "ShowPartLocate1", "Show Part Locate", 0, "Alt+F6", Hidden | Disabled, 0},
    {0, "ShowNet1", "Show Net", 0, "", Hidden | Checked, 0},
    {0, "DrawMark1", "Draw Mark", 0, "", Hidden, 0},
    {0, "LineSwitch1", "Line Switch", 0, "F4", Checked, 0},
    {0, "Light1", "Light", 0, "F11", 0, 0},
    {0, "Thinline1", "Thinline", 0, "", 0, 0},
    {0, "ShowAreaGrid1", "Show  Area  Grid", 5, "", 0, 0},
};

// Input: the loads and the transforms of the point sets.
constexpr ItemDesign kPopupMenu4[] = {
    {0, "LoadAps1", "Load Aps", 0, "", 0, 0},
    {0, "LoadPart1", "Load Part", 1, "", 0, 0},
    {0, "LoadPartsFrame1", "Load Parts Frame", 0, "", Hidden, 0},
    {0, "N17", "-", 0, "", 0, 0},
    {0, "RotateAPS1", "Rotate APS", 0, "", Disabled, 0},
    {0, "MirrorAPS1", "Mirror APS", 1, "", Disabled, 0},
    {0, "ChangeAps1", "Change Aps", 2, "", Disabled, 0},
    {0, "N18", "-", 0, "", 0, 0},
    {0, "RotatePart1", "Rotate Part", 10, "", Disabled, 0},
    {0, "MirrorPart1", "Mirror Part", 11, "", Disabled, 0},
    {0, "ChangePart1", "Change Part", 12, "", Disabled, 0},
};

// The layer check list's layout choices.
constexpr ItemDesign kPopupMenu5[] = {
    {0, "ShowImage1", "Show Gerber Image", 0, "", 0, 0},
    {0, "ShowKeyinNote2", "Show Keyin Note", 2, "", 0, 0},
};

// Kept as text because each value serves twice, as the caption and as part of the item's name.
// Both small-view popups use the same list, so a value added here appears in both.
constexpr const char* kScales[] = {"1", "2", "4", "5", "6", "8", "10", "12", "15", "20"};

// The overview's options (Tag 20), scale (Tag 1) and mark style (Tags 20..27).
constexpr ItemDesign kPopupMenu6Head[] = {
    {0, "LineSwitch2", "Line Switch", 20, "", Checked, 0},
    {0, "ShowAPSData2", "ShowAPSData", 20, "", 0, 0},
    {0, "ShowNet2", "ShowNet", 20, "", 0, 0},
    {0, "Scale2", "Scale", 0, "", 0, 0},
};
// Comes after the generated scale items. The style Tags are 20 plus the position, so Style 3 has
// 22, and they do not overlap the 10..17 of the other popup, whose items share the handler
// N11Click. Radio group 2 lets one style be checked at a time. The last two rows are layout
// choices with the Tags 1 and 2 that ShowImage3Click's other items use.
constexpr ItemDesign kPopupMenu6Tail[] = {
    {0, "DrawMark2", "Draw Mark", 20, "", Checked, 0},
    {0, "MarkStyle2", "Mark Style", 0, "", 0, 0},
    {1, "Style12", "Style 1", 20, "", Checked | Radio, 2},
    {1, "Style22", "Style 2", 21, "", Radio, 2},
    {1, "Style32", "Style 3", 22, "", Radio, 2},
    {1, "Style42", "Style 4", 23, "", Radio, 2},
    {1, "Style52", "Style 5", 24, "", Radio, 2},
    {1, "Style62", "Style 6", 25, "", Radio, 2},
    {1, "Style72", "Style 7", 26, "", Radio, 2},
    {1, "Style82", "Style 8", 27, "", Radio, 2},
    {0, "ShowLayerName1", "Show Layer Name", 1, "", 0, 0},
    {0, "ShowKeyinNote1", "Show Keyin Note", 2, "", 0, 0},
};

// Window 1 and Window 2: scale (Tag 0), options (Tag 30), mark style (10..17).
constexpr ItemDesign kPopupMenu7Head[] = {
    {0, "Scale3", "Scale", 0, "", 0, 0},
};
// Laid out like the overview's tail, but with style Tags from 10 and radio group 3. The starting
// ticks differ: here the net is on and the marks are off, while the overview starts with marks on
// and the net off.
constexpr ItemDesign kPopupMenu7Tail[] = {
    {0, "LineSwitch3", "Line Switch", 30, "", Checked, 0},
    {0, "ShowAPSData3", "ShowAPSData", 30, "", 0, 0},
    {0, "ShowNet3", "ShowNet", 30, "", Checked, 0},
    {0, "DrawMark3", "Draw Mark", 30, "", 0, 0},
    {0, "MarkStyle3", "Mark Style", 0, "", 0, 0},
    {1, "Style11", "Style 1", 10, "", Checked | Radio, 3},
    {1, "Style21", "Style 2", 11, "", Radio, 3},
    {1, "Style31", "Style 3", 12, "", Radio, 3},
    {1, "Style41", "Style 4", 13, "", Radio, 3},
    {1, "Style51", "Style 5", 14, "", Radio, 3},
    {1, "Style61", "Style 6", 15, "", Radio, 3},
    {1, "Style71", "Style 7", 16, "", Radio, 3},
    {1, "Style81", "Style 8", 17, "", Radio, 3},
    {0, "ShowTitle1", "Show Title", 4, "", Checked, 0},
};

// The toggles' popup.
constexpr ItemDesign kPopupMenu8[] = {
    {0, "DeleteNoPartId1", "DeleteNoPartId", 0, "", 0, 0},
};

// Set Coordinate for Probe: the fixture transforms.
constexpr ItemDesign kRotMirFixture1[] = {
    {0, "RotateFixture1", "Rotate Fixture", 0, "", 0, 0},
    {0, "MirrorFixture1", "Mirror Fixture", 1, "", 0, 0},
};

// Shared by the two function bar buttons ShiftMap and AnyZoomMap, so its one tick applies to both
// tools.
constexpr ItemDesign kMoveImagePopupMenu[] = {
    {0, "ImageFromScreen", "Image originate from screen ...", 0, "", 0, 0},
};

// Parts-ID numbering style: exactly one checked.
constexpr ItemDesign kPartsIdPopupMenu[] = {
    {0, "Normal1", "Normal", 0, "", Checked, 0},
    {0, "Permute1", "Permute", 1, "", 0, 0},
    {0, "Transistor1", "Transistor", 2, "", 0, 0},
};

// The key-in mode button's choices; Tag is the mode.
constexpr ItemDesign kApsModePopupMenu[] = {
    {0, "Dedicated1", "Dedicated", 0, "", 0, 0},
    {0, "Universal1", "Universal", 1, "", 0, 0},
    {0, "RealDistance1", "Real Distance", 2, "", 0, 0},
    {0, "PartsID1", "Parts ID", 3, "", 0, 0},
    {0, "DownUUpD1", "DownU/UpD", 4, "", 0, 0},
    {0, "Read1", "Read", 5, "", 0, 0},
    {0, "PanelDistance1", "Panel Distance", 6, "", 0, 0},
    {0, "ApsNET1", "Aps Net", 7, "", 0, 0},
};

// The first two rows carry the layout Tags 0 and 1 and go to ShowImage3Click. The two below the
// separator have handlers of their own, so their Tag 0 is not taken for a layout choice.
constexpr ItemDesign kKeyinNotePopupMenu[] = {
    {0, "ShowImage2", "Show Gerber Image", 0, "", 0, 0},
    {0, "ShowLayerName2", "Show Layer Name", 1, "", 0, 0},
    {0, "N19", "-", 0, "", 0, 0},
    {0, "ClearAllKeyinNoteData", "Clear All Keyin Data", 0, "", 0, 0},
    {0, "CreateNoteReport1", "Create Report", 0, "", 0, 0},
};

// The magnification items of a view popup: radio, "4" checked.
void AddScaleItems(TComponent* owner, TMenuItem* scale, const char* suffix, int tag, int group) {
    for (const char* value : kScales) {
        // The suffix keeps the names of the two views apart: value 12 becomes N122 in the overview
        // and N123 in the other popup. Component names must be unique within the form, and these
        // also stay clear of the separators, such as N16 to N19.
        const AnsiString name = AnsiString("N") + value + suffix;
        // The ten items of a view share one Tag, so the Tag tells only which view was meant; the
        // chosen scale has to be read from the item itself. The row merely points at the
        // characters of name, which must therefore live until the item is made.
        const ItemDesign d{1, name.c_str(), value, tag, "", Radio | (AnsiString(value) == "4" ? Checked : 0u), group};
        // Added straight to the given item, so the level in the row does not decide its place
        // here.
        scale->Add(MakeMenuItem(owner, d));
    }
}

}  // namespace

// Has to run before the other Build steps that use menus: BuildFunctionBar copies popup pointers
// into its buttons, and BuildLayout gives PopupMenu3 to the picture. The form is the owner of what
// is made here, which is also what lets FindItem find the items by name.
void TForm1::BuildMenus() {
    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // A row's level decides its parent. Reopen1, at level 2, goes under ReopenFile1, the nearest
    // level 1 row above it, so moving a row can also move it into another sub-menu.
    AddMenuItems(this, MainMenu1->Items, kMainMenu);
    Menu = MainMenu1;

    // The Tags 0 to 3 of the Align items are the values SetCoolBarAlign expects: Top1 gives 0,
    // Left1 gives 1, Down1 gives 2 and Right1 gives 3. Renumbering one side means renumbering the
    // other.
    PopupMenu1 = MakePopupMenu(this, "PopupMenu1", kPopupMenu1);
    // A hidden row still has its tick: ShowNet1 is never offered at the start, yet it is made
    // checked and code can read that state.
    PopupMenu2 = MakePopupMenu(this, "PopupMenu2", kPopupMenu2);
    // Filled from the File menu when the window is first shown.
    PopupMenu3 = MakePopupMenu(this, "PopupMenu3", {});
    // The Tag of a transform packs two numbers, which RotateAPS1Click takes apart: the units are
    // the operation and the tens the point set code. MirrorPart1 has 11, so operation 1 on set
    // code 1; ChangeAps1 has 2, so operation 2 on set code 0. The two load items are simpler,
    // their whole Tag being the set code.
    PopupMenu4 = MakePopupMenu(this, "PopupMenu4", kPopupMenu4);
    // ShowImage1 and ShowKeyinNote2 skip Tag 1, because the layer names are what this list itself
    // shows; the Tags 0 and 2 mean the same as in the Options menu.
    PopupMenu5 = MakePopupMenu(this, "PopupMenu5", kPopupMenu5);

    // Built in three steps because the scale items are generated: the head ends with the empty
    // Scale2, the loop fills it, and the tail then continues at the top level. FindItem can only
    // find Scale2 once the head has been made.
    PopupMenu6 = MakePopupMenu(this, "PopupMenu6", kPopupMenu6Head);
    AddScaleItems(this, FindItem("Scale2"), "2", 1, 4);
    AddMenuItems(this, PopupMenu6->Items, kPopupMenu6Tail);

    PopupMenu7 = MakePopupMenu(this, "PopupMenu7", kPopupMenu7Head);
    // The same steps with suffix 3, Tag 0 and radio group 5. The group differs from the mark
    // styles' 3, so a choice of scale and a choice of style stay independent.
    AddScaleItems(this, FindItem("Scale3"), "3", 0, 5);
    AddMenuItems(this, PopupMenu7->Items, kPopupMenu7Tail);

    // One menu for both toggle buttons, CheckPartsId and SpeedWire2, so the two pages offer the
    // same item and share its state.
    PopupMenu8 = MakePopupMenu(this, "PopupMenu8", kPopupMenu8);
    // RotateFixture1Click splits these Tags in the same way as the point set transforms. With Tags
    // 0 and 1 the set code is 0 for both, and only the operation differs.
    RotMirFixture1 = MakePopupMenu(this, "RotMirFixture1", kRotMirFixture1);
    MoveImagePopupMenu = MakePopupMenu(this, "MoveImagePopupMenu", kMoveImagePopupMenu);
    // These rows have no Radio flag, so the menu does not itself release the old choice when a new
    // one is ticked; that is left to code.
    PartsIdPopupMenu = MakePopupMenu(this, "PartsIdPopupMenu", kPartsIdPopupMenu);
    // The Tags run from 0 to 7 in row order. BindMenuCommands gives every row its handler by
    // position, so a mode added to the table is connected without an entry there.
    ApsModePopupMenu = MakePopupMenu(this, "ApsModePopupMenu", kApsModePopupMenu);
    KeyinNotePopupMenu = MakePopupMenu(this, "KeyinNotePopupMenu", kKeyinNotePopupMenu);

    // Last, because the lookup covers items from the main menu and from the popups alike; a menu
    // made after this point would be missed.
    BindMenuItems();
}

// Null when no component has this name or when it is something other than a menu item. Names are
// the only link between the design tables and the code, so renaming a row means changing each
// lookup of it as well.
TMenuItem* TForm1::FindItem(const char* name) const { return dynamic_cast<TMenuItem*>(FindComponent(name)); }

// Fills the form's item members from the finished menus, then connects the handlers. The order is
// fixed: the last steps already use members that the loop sets.
void TForm1::BindMenuItems() {
    // Only items that other code reaches through a member are paired here. Others, such as Top1
    // and LoadAps1, have no entry and are looked up by name when their handler is set.
    const struct { TMenuItem* TForm1::*member; const char* name; } items[] = {
        {&TForm1::File1, "File1"}, {&TForm1::OpenFile1, "OpenFile1"}, {&TForm1::ReopenFile1, "ReopenFile1"},
        {&TForm1::InputGerber1, "InputGerber1"}, {&TForm1::UnPack2, "UnPack2"},
        {&TForm1::CopyActiveWindow1, "CopyActiveWindow1"}, {&TForm1::Exit1, "Exit1"},
        {&TForm1::Option1, "Option1"}, {&TForm1::ToolBar1, "ToolBar1"}, {&TForm1::FunctionBar1, "FunctionBar1"},
        {&TForm1::ViewBar1, "ViewBar1"}, {&TForm1::StatusBar2, "StatusBar2"}, {&TForm1::ColorBar1, "ColorBar1"},
        {&TForm1::Enable1, "Enable1"}, {&TForm1::Disable1, "Disable1"}, {&TForm1::LayerSwitch1, "LayerSwitch1"},
        {&TForm1::ShowImage3, "ShowImage3"}, {&TForm1::ShowLayerName3, "ShowLayerName3"},
        {&TForm1::ShowKeyinNote3, "ShowKeyinNote3"}, {&TForm1::HintText1, "HintText1"}, {&TForm1::Tool1, "Tool1"},
        {&TForm1::Customize1, "Customize1"}, {&TForm1::XtreeGold1, "XtreeGold1"},
        {&TForm1::UserMenu1, "UserMenu1"}, {&TForm1::HelpTopics1, "HelpTopics1"},
        {&TForm1::Introduction1, "Introduction1"}, {&TForm1::CorvaneHomePage1, "CorvaneHomePage1"},
        {&TForm1::MailQuestion1, "MailQuestion1"}, {&TForm1::AboutQZ7101, "AboutQZ7101"},
        {&TForm1::QZ551, "QZ551"}, {&TForm1::DosApsDataConvertforMania1, "DosApsDataConvertforMania1"},
        {&TForm1::Language1, "Language1"}, {&TForm1::Window1, "Window1"}, {&TForm1::ArrangeIcons1, "ArrangeIcons1"},
        {&TForm1::MinimizeAll1, "MinimizeAll1"}, {&TForm1::Help1, "Help1"},
        {&TForm1::ShowGerberImage1, "ShowGerberImage1"}, {&TForm1::ShowAPSData1, "ShowAPSData1"},
        {&TForm1::ShowPartData1, "ShowPartData1"}, {&TForm1::ShowPartLocate1, "ShowPartLocate1"},
        {&TForm1::ShowNet1, "ShowNet1"}, {&TForm1::DrawMark1, "DrawMark1"}, {&TForm1::LineSwitch1, "LineSwitch1"},
        {&TForm1::Light1, "Light1"}, {&TForm1::Thinline1, "Thinline1"}, {&TForm1::ShowAreaGrid1, "ShowAreaGrid1"},
        {&TForm1::LineSwitch2, "LineSwitch2"}, {&TForm1::ShowAPSData2, "ShowAPSData2"},
        {&TForm1::ShowNet2, "ShowNet2"}, {&TForm1::Scale2, "Scale2"}, {&TForm1::DrawMark2, "DrawMark2"},
        {&TForm1::MarkStyle2, "MarkStyle2"}, {&TForm1::Scale3, "Scale3"}, {&TForm1::LineSwitch3, "LineSwitch3"},
        {&TForm1::ShowAPSData3, "ShowAPSData3"}, {&TForm1::ShowNet3, "ShowNet3"}, {&TForm1::DrawMark3, "DrawMark3"},
        {&TForm1::MarkStyle3, "MarkStyle3"}, {&TForm1::ShowTitle1, "ShowTitle1"}, {&TForm1::ShowText1, "ShowText1"},
        {&TForm1::ImageFromScreen, "ImageFromScreen"}, {&TForm1::Normal1, "Normal1"},
        {&TForm1::Permute1, "Permute1"}, {&TForm1::Transistor1, "Transistor1"},
        {&TForm1::RotateAPS1, "RotateAPS1"}, {&TForm1::MirrorAPS1, "MirrorAPS1"}, {&TForm1::ChangeAps1, "ChangeAps1"},
        {&TForm1::RotatePart1, "RotatePart1"}, {&TForm1::MirrorPart1, "MirrorPart1"},
        {&TForm1::ChangePart1, "ChangePart1"}, {&TForm1::RotateFixture1, "RotateFixture1"},
        {&TForm1::MirrorFixture1, "MirrorFixture1"}, {&TForm1::DeleteNoPartId1, "DeleteNoPartId1"},
    };
    // A name that matches no item leaves its member null without any message, so a misspelt entry
    // shows up only where the member is first used.
    for (const auto& i : items) this->*i.member = FindItem(i.name);

    // The form library lists the open MDI child windows at the end of this menu, so Window1 must
    // have been bound by now.
    WindowMenu = Window1;
    Exit1->OnClick = [this](TObject* s) { Exit1Click(s); };
    BindMenuCommands();
}

// Connects items to handlers, many of them to one. A shared handler gets the clicked item as
// Sender and tells the items apart by it, often through the Tag, as ToolBar1Click and
// RotateAPS1Click do. The small views' scales and styles and the key-in modes are connected by
// loops over their menus, since all items of such a menu have the same handler.
void TForm1::BindMenuCommands() {
    using Handler = void (TForm1::*)(TObject*);
    // Every name here must belong to an item that already exists, because the result of the lookup
    // is used without a check. An item removed from a design table has to be removed here too.
    const struct { const char* name; Handler handler; } commands[] = {
        {"ToolBar1", &TForm1::ToolBar1Click}, {"FunctionBar1", &TForm1::ToolBar1Click},
        {"ViewBar1", &TForm1::ToolBar1Click}, {"StatusBar2", &TForm1::ToolBar1Click},
        {"ColorBar1", &TForm1::ToolBar1Click}, {"Enable1", &TForm1::Enable1Click},
        {"Disable1", &TForm1::Enable1Click}, {"HintText1", &TForm1::HintText1Click},
        {"InputGerber1", &TForm1::InputGerber1Click}, {"Customize1", &TForm1::Customize1Click},
        {"UnPack2", &TForm1::UnPack2Click},
        // Help and launchers.
        {"UserMenu1", &TForm1::UserMenu1Click}, {"HelpTopics1", &TForm1::HelpTopics1Click},
        {"Introduction1", &TForm1::Introduction1Click}, {"XtreeGold1", &TForm1::XtreeGold1Click},
        {"QZ551", &TForm1::QZ551Click}, {"MailQuestion1", &TForm1::MailQuestion1Click},
        {"CorvaneHomePage1", &TForm1::CorvaneHomePage1Click}, {"AboutQZ7101", &TForm1::AboutQZ7101Click},
        {"CopyActiveWindow1", &TForm1::CopyActiveWindow1Click},
        {"MinimizeAll1", &TForm1::MinimizeAll1Click}, {"ArrangeIcons1", &TForm1::ArrangeIcons1Click},
        {"DosApsDataConvertforMania1", &TForm1::DosApsDataConvertforMania1Click},
        // The layout switch, from the Options menu and the view bar's pop-ups.
        {"ShowImage3", &TForm1::ShowImage3Click}, {"ShowLayerName3", &TForm1::ShowImage3Click},
        {"ShowKeyinNote3", &TForm1::ShowImage3Click}, {"ShowImage1", &TForm1::ShowImage3Click},
        {"ShowKeyinNote2", &TForm1::ShowImage3Click}, {"ShowLayerName1", &TForm1::ShowImage3Click},
        {"ShowKeyinNote1", &TForm1::ShowImage3Click}, {"ShowImage2", &TForm1::ShowImage3Click},
        {"ShowLayerName2", &TForm1::ShowImage3Click},
        // The key-in note panel's pop-up.
        {"ClearAllKeyinNoteData", &TForm1::ClearAllKeyinNoteDataClick},
        {"CreateNoteReport1", &TForm1::CreateNoteReport1Click},
        // The tool bar's pop-up.
        {"ShowText1", &TForm1::ShowText1Click}, {"Top1", &TForm1::Top1Click}, {"Left1", &TForm1::Top1Click},
        {"Down1", &TForm1::Top1Click}, {"Right1", &TForm1::Top1Click},
        // View options.
        {"ShowGerberImage1", &TForm1::Thinline1Click}, {"ShowAPSData1", &TForm1::Thinline1Click},
        {"ShowPartData1", &TForm1::Thinline1Click}, {"ShowPartLocate1", &TForm1::Thinline1Click},
        {"LineSwitch1", &TForm1::Thinline1Click}, {"Light1", &TForm1::Thinline1Click},
        {"Thinline1", &TForm1::Thinline1Click}, {"LineSwitch2", &TForm1::Thinline1Click},
        {"ShowAPSData2", &TForm1::Thinline1Click}, {"ShowNet2", &TForm1::Thinline1Click},
        {"DrawMark2", &TForm1::Thinline1Click}, {"LineSwitch3", &TForm1::Thinline1Click},
        {"ShowAPSData3", &TForm1::Thinline1Click}, {"ShowNet3", &TForm1::Thinline1Click},
        {"DrawMark3", &TForm1::Thinline1Click}, {"ShowTitle1", &TForm1::Thinline1Click},
        {"Normal1", &TForm1::Normal1Click}, {"Permute1", &TForm1::Normal1Click},
        {"Transistor1", &TForm1::Normal1Click}, {"ImageFromScreen", &TForm1::ImageFromScreenClick},
        // Board commands of the input button's menu and the function bar's pop-ups.
        {"RotateAPS1", &TForm1::RotateAPS1Click}, {"MirrorAPS1", &TForm1::RotateAPS1Click},
        {"ChangeAps1", &TForm1::RotateAPS1Click}, {"RotatePart1", &TForm1::RotateAPS1Click},
        {"MirrorPart1", &TForm1::RotateAPS1Click}, {"ChangePart1", &TForm1::RotateAPS1Click},
        {"RotateFixture1", &TForm1::RotateFixture1Click}, {"MirrorFixture1", &TForm1::RotateFixture1Click},
        {"LoadAps1", &TForm1::LoadAps1Click}, {"LoadPart1", &TForm1::LoadAps1Click},
        {"LoadPartsFrame1", &TForm1::LoadPartsFrame1Click}, {"DeleteNoPartId1", &TForm1::DeleteNoPartId1Click},
        // The Language menu.
        {"English1", &TForm1::English1Click}, {"Chinese1", &TForm1::English1Click},
        {"Chinese2", &TForm1::English1Click}, {"Japanese1", &TForm1::English1Click},
    };
    for (const auto& c : commands) {
        // Copied so that the lambda can hold it by value. The table is local and gone when this
        // method returns, while the click comes much later.
        const Handler handler = c.handler;
        FindItem(c.name)->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    }
    // Every magnification and mark style of the small views.
    for (TMenuItem* menu : {Scale2, Scale3, MarkStyle2, MarkStyle3})
        for (int i = 0; i < menu->Count; ++i) menu->Items[i]->OnClick = [this](TObject* s) { N11Click(s); };
    // Every key-in mode of the mode button's pop-up.
    for (int i = 0; i < ApsModePopupMenu->Items->Count; ++i)
        ApsModePopupMenu->Items->Items[i]->OnClick = [this](TObject* s) { Dedicated1Click(s); };
    // OnPopup is raised just before the menu appears, which leaves time to bring its items up to
    // date with the current state.
    PopupMenu8->OnPopup = [this](TObject* s) { PopupMenu8Popup(s); };
    RotMirFixture1->OnPopup = [this](TObject* s) { RotMirFixture1Popup(s); };
}
