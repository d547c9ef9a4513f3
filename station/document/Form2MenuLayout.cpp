// The board window's menus: the main menu, merged into the frame's by group
// index (File 0, View 2), and the board view's popup menu. Design captions
// are the English texts of their message rows.
#include "station/document/Form2.h"

#include "platform/forms/MenuDesign.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/shell/Form1.h"

namespace {

// Short names for the flags, which keep each table row on one line; they combine with |, as in
// Checked | Radio.
constexpr unsigned Hidden = MenuHidden, Disabled = MenuDisabled, Checked = MenuChecked, Radio = MenuRadio;

// Row order is the menu's structure. The first number is the depth, and a row belongs under the
// nearest earlier row of smaller depth: Reopen1 at depth 2 lands under ReopenFile1 at depth 1, and
// InputGerber1 at depth 1 is back under File1. Moving a row can therefore move it to another menu.
// The number after the caption tells apart items that share a handler, such as 1 for ZoomIn1 and 0
// for ZoomOut1, or 4 to 7 for the four shifts that run ShiftUp1Click.
constexpr MenuItemDesign kMainMenu[] = {
    {0, "File1", "&File", 0, "", 0, 0},
    {1, "OpenFile1", "Open...", 0, "F3", 0, 0},
    {1, "ReopenFile1", "Reopen", 0, "", Disabled, 0},
    {2, "Reopen1", "", 0, "", Hidden, 0},
    {2, "Reopen2", "", 0, "", Hidden, 0},
    {2, "Reopen3", "", 0, "", Hidden, 0},
    {2, "N10", "-", 0, "", Hidden, 0},
    {2, "Reopen4", "", 0, "", Hidden, 0},
    {2, "Reopen5", "", 0, "", Hidden, 0},
    {2, "Reopen6", "", 0, "", Hidden, 0},
    {1, "InputGerber1", "Open(External)...", 0, "", 0, 0},
    {1, "N11", "-", 0, "", 0, 0},
    {1, "CloseFile1", "Close", 0, "", 0, 0},
    {1, "N3", "-", 0, "", Hidden, 0},
    {1, "SaveFile1", "Save", 0, "F2", 0, 0},
    {1, "N1", "-", 0, "", 0, 0},
    {1, "Print1", "Print...", 0, "F7", 0, 0},
    {1, "PrintSetup1", "Print Setup...", 0, "", 0, 0},
    {1, "N2", "-", 0, "", 0, 0},
    {1, "Exit1", "Exit", 0, "Alt+X", 0, 0},

    {0, "View1", "&View", 0, "", 0, 2},
    {1, "ZoomIn1", "Zoom In", 1, "", 0, 0},
    {1, "ZoomOut1", "Zoom Out", 0, "", 0, 0},
    {1, "GoHome1", "Go Home", 0, "Home", 0, 0},
    {1, "Fresh3", "Fresh", 0, "PgDn", 0, 0},
    {1, "View2", "View", 0, "", Hidden, 0},
    {2, "ShiftUp1", "Shift Up", 4, "Ctrl+Up", Hidden, 0},
    {2, "ShiftDown1", "Shift Down", 5, "Ctrl+Down", Hidden, 0},
    {2, "ShiftLeft1", "Shift Left", 6, "Ctrl+Left", Hidden, 0},
    {2, "ShiftDown2", "Shift Right", 7, "Ctrl+Right", Hidden, 0},
    {2, "ShiftLeft2", "Shift Left", 0, "Left", Hidden, 0},
    {2, "ShiftRight1", "Shift Right", 1, "Right", Hidden, 0},
    {2, "Fresh1", "Fresh", 10, "", Hidden, 0},
    {2, "SideHome1", "SideHome", 0, "Shift+Tab", 0, 0},
    {2, "SideHome2", "SideHome", 0, "Ctrl+F12", 0, 0},
    {2, "N27", "-", 0, "", 0, 0},
    {2, "CtrlPgUp1", "Ctrl PgUp", 0, "Ctrl+PgUp", 0, 0},
    {2, "CtrlPgDn1", "Ctrl PgDn", 1, "Ctrl+PgDn", 0, 0},
    {1, "N5", "-", 0, "", 0, 0},
    {1, "DisplayLayer2", "Display Layer Select", 0, "F8", 0, 0},
    {1, "RSideX2", "Reverse H", 0, "Tab", 0, 0},
    {1, "RSideY2", "Reverse V", 1, "Alt+Q", 0, 0},
    {1, "OldLight1", "OldLight", 0, "Alt+N", Hidden, 0},
    {1, "N28", "-", 0, "", 0, 0},
    {1, "AlignCross1", "Align Cross", 0, "", 0, 0},
    {1, "AlignCross45deg1", "45 Degree Align Cross", 45, "", 0, 0},
};

// Several keys stand in both menus, such as F8, Tab and Home. PgUp stands only here, on Fresh2, so
// it gets there through the window's OnKeyDown. The Style rows carry the numbers 30 to 37 and
// share radio group 1, with Style 1 checked at first. FormShow finds the current style by
// comparing these captions with "Style " and a number, so changing their wording breaks that
// search.
constexpr MenuItemDesign kPopupMenu1[] = {
    {0, "DisplayLayer1", "Display Layer Select", 0, "F8", 0, 0},
    {0, "RSideX1", "Reverse H", 0, "Tab", 0, 0},
    {0, "RSideY1", "Reverse V", 1, "Alt+Q", 0, 0},
    {0, "N12", "-", 0, "", Hidden, 0},
    {0, "CancelShift1", "Cancel", 0, "", Hidden, 0},
    {0, "N13", "-", 0, "", 0, 0},
    {0, "GoHome2", "Go Home", 0, "Home", 0, 0},
    {0, "Fresh2", "Fresh", 1, "PgUp", 0, 0},
    {0, "N29", "-", 0, "", 0, 0},
    {0, "AlignCross2", "Align Cross", 0, "", 0, 0},
    {0, "AlignCross45deg2", "45 Degree Align Cross", 45, "", 0, 0},
    {0, "DrawMark2", "Draw Mark", 0, "", 0, 0},
    {0, "MarkStyle2", "Mark Style", 0, "", 0, 0},
    {1, "Style11", "Style 1", 30, "", Checked | Radio, 1},
    {1, "Style21", "Style 2", 31, "", Radio, 1},
    {1, "Style31", "Style 3", 32, "", Radio, 1},
    {1, "Style41", "Style 4", 33, "", Radio, 1},
    {1, "Style51", "Style 5", 34, "", Radio, 1},
    {1, "Style61", "Style 6", 35, "", Radio, 1},
    {1, "Style71", "Style 7", 36, "", Radio, 1},
    {1, "Style81", "Style 8", 37, "", Radio, 1},
    {0, "N8", "-", 0, "", 0, 0},
    {0, "CloseFile2", "Close", 0, "", 0, 0},
};

using Handler = void (TForm2::*)(TObject*);

// Ties a field of the window to the component name it is looked up by and to its click method. The
// pointers to members let one loop in BuildMenus fill every listed field without a line of code
// for each.
struct ItemBinding {
    TMenuItem* TForm2::*member;
    const char* name;
    Handler handler;   // null: a command of its own below, or none yet
};

// Each name must match a row of kMainMenu or kPopupMenu1 exactly, since the lookup is by string
// and a misspelt name compiles but leaves the field null. A new item needs a row in its design
// table, and one here as well if code refers to its field or it has a click method. Separators are
// mostly left out because nothing addresses them; N10 is listed because SyncReopenMenu shows and
// hides it.
constexpr ItemBinding kItems[] = {
    {&TForm2::File1, "File1", nullptr},
    {&TForm2::OpenFile1, "OpenFile1", nullptr},
    {&TForm2::ReopenFile1, "ReopenFile1", nullptr},
    {&TForm2::Reopen1, "Reopen1", nullptr},
    {&TForm2::Reopen2, "Reopen2", nullptr},
    {&TForm2::Reopen3, "Reopen3", nullptr},
    {&TForm2::N10, "N10", nullptr},
    {&TForm2::Reopen4, "Reopen4", nullptr},
    {&TForm2::Reopen5, "Reopen5", nullptr},
    {&TForm2::Reopen6, "Reopen6", nullptr},
    {&TForm2::InputGerber1, "InputGerber1", nullptr},
    {&TForm2::CloseFile1, "CloseFile1", &TForm2::CloseFile1Click},
    {&TForm2::SaveFile1, "SaveFile1", &TForm2::SaveFile1Click},
    {&TForm2::Print1, "Print1", &TForm2::Print1Click},
    {&TForm2::PrintSetup1, "PrintSetup1", &TForm2::PrintSetup1Click},
    {&TForm2::Exit1, "Exit1", nullptr},
    {&TForm2::View1, "View1", nullptr},
    {&TForm2::ZoomIn1, "ZoomIn1", &TForm2::ZoomOut1Click},
    {&TForm2::ZoomOut1, "ZoomOut1", &TForm2::ZoomOut1Click},
    {&TForm2::GoHome1, "GoHome1", &TForm2::GoHome1Click},
    {&TForm2::Fresh3, "Fresh3", &TForm2::Fresh2Click},
    {&TForm2::View2, "View2", nullptr},
    {&TForm2::ShiftUp1, "ShiftUp1", &TForm2::ShiftUp1Click},
    {&TForm2::ShiftDown1, "ShiftDown1", &TForm2::ShiftUp1Click},
    {&TForm2::ShiftLeft1, "ShiftLeft1", &TForm2::ShiftUp1Click},
    {&TForm2::ShiftDown2, "ShiftDown2", &TForm2::ShiftUp1Click},
    {&TForm2::ShiftLeft2, "ShiftLeft2", &TForm2::ShiftLeft2Click},
    {&TForm2::ShiftRight1, "ShiftRight1", &TForm2::ShiftLeft2Click},
    {&TForm2::Fresh1, "Fresh1", &TForm2::Fresh2Click},
    {&TForm2::SideHome1, "SideHome1", &TForm2::SideHome1Click},
    {&TForm2::SideHome2, "SideHome2", &TForm2::SideHome1Click},
    {&TForm2::CtrlPgUp1, "CtrlPgUp1", &TForm2::CtrlPgUp1Click},
    {&TForm2::CtrlPgDn1, "CtrlPgDn1", &TForm2::CtrlPgUp1Click},
    {&TForm2::DisplayLayer2, "DisplayLayer2", &TForm2::DisplayLayer1Click},
    {&TForm2::RSideX2, "RSideX2", &TForm2::RSideX2Click},
    {&TForm2::RSideY2, "RSideY2", &TForm2::RSideX2Click},
    {&TForm2::OldLight1, "OldLight1", &TForm2::OldLight1Click},
    {&TForm2::AlignCross1, "AlignCross1", &TForm2::AlignCross1Click},
    {&TForm2::AlignCross45deg1, "AlignCross45deg1", &TForm2::AlignCross1Click},
    {&TForm2::DisplayLayer1, "DisplayLayer1", &TForm2::DisplayLayer1Click},
    {&TForm2::RSideX1, "RSideX1", &TForm2::RSideY1Click},
    {&TForm2::RSideY1, "RSideY1", &TForm2::RSideY1Click},
    {&TForm2::CancelShift1, "CancelShift1", &TForm2::CancelShift1Click},
    {&TForm2::GoHome2, "GoHome2", &TForm2::GoHome1Click},
    {&TForm2::Fresh2, "Fresh2", &TForm2::Fresh2Click},
    {&TForm2::AlignCross2, "AlignCross2", &TForm2::AlignCross1Click},
    {&TForm2::AlignCross45deg2, "AlignCross45deg2", &TForm2::AlignCross1Click},
    {&TForm2::DrawMark2, "DrawMark2", &TForm2::DrawMark2Click},
    {&TForm2::MarkStyle2, "MarkStyle2", nullptr},
    {&TForm2::Style11, "Style11", &TForm2::Style11Click},
    {&TForm2::Style21, "Style21", &TForm2::Style11Click},
    {&TForm2::Style31, "Style31", &TForm2::Style11Click},
    {&TForm2::Style41, "Style41", &TForm2::Style11Click},
    {&TForm2::Style51, "Style51", &TForm2::Style11Click},
    {&TForm2::Style61, "Style61", &TForm2::Style11Click},
    {&TForm2::Style71, "Style71", &TForm2::Style11Click},
    {&TForm2::Style81, "Style81", &TForm2::Style11Click},
    {&TForm2::CloseFile2, "CloseFile2", &TForm2::CloseFile1Click},
};

}  // namespace

// Works in three steps whose order matters: the design tables create the items, kItems then finds
// them by name and fills the fields, and only after that can the main window's commands be
// attached through those fields. PaintBox1 must already exist.
void TForm2::BuildMenus() {
    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    AddMenuItems(this, MainMenu1->Items, kMainMenu);
    Menu = MainMenu1;
    PopupMenu1 = MakePopupMenu(this, "PopupMenu1", kPopupMenu1);
    PaintBox1->PopupMenu = PopupMenu1;

    for (const ItemBinding& b : kItems) {
        // The cast gives null both for a name that is not found and for a component that is not a
        // menu item.
        TMenuItem* item = dynamic_cast<TMenuItem*>(FindComponent(b.name));
        // The field is written even when the lookup failed, so it holds null and not a leftover
        // value.
        this->*b.member = item;
        // The handler is copied into the lambda, so the click does not depend on the loop's
        // reference. Rows with a null handler keep the OnClick they have; for submenu heads such
        // as File1 and View2 nothing more is attached here.
        if (item && b.handler) item->OnClick = [this, h = b.handler](TObject* s) { (this->*h)(s); };
    }

    // Commands that belong to the main window.
    OpenFile1->OnClick = [](TObject* s) { if (Form1) Form1->OpenFile1Click(s); };
    // One command serves all six entries, and the sender passed on is what tells it which was
    // clicked. Form1 is read at the click and not now, so the menus can be built before the main
    // window exists.
    for (TMenuItem* reopen : {Reopen1, Reopen2, Reopen3, Reopen4, Reopen5, Reopen6})
        reopen->OnClick = [](TObject* s) { if (Form1) Form1->Reopen1Click(s); };
    // These fields are used without a null test, so the names of the items bound here must be
    // present in both the design table and kItems.
    Exit1->OnClick = [](TObject* s) { if (Form1) Form1->Exit1Click(s); };
}
