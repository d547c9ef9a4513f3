// The tool bar in the cool bar: big buttons with captions, the board tools
// disabled until a board is loaded.
#include "station/shell/Form1.h"

#include "platform/forms/Bars.h"
#include "platform/forms/Menus.h"

namespace {

// Builds the tool bar from a table: each row names the form's field for a button along with its
// texts, tag and optional drop-down menu. BuildToolBar makes one button per row, stores it through
// the member pointer, and then attaches the handlers by field name. The menus must exist before it
// runs, since the menu fields are read as the buttons are made. A new button needs a row here and,
// to do something when clicked, a handler after the loop.
struct ToolButtonDesign {
    TToolButton* TForm1::*member;
    const char* name;
    const char* caption;   // "" a separator
    const char* hint;
    int tag;
    TPopupMenu* TForm1::*dropdown;
};

// Rows are created in this order. ZoomIn1 has the only nonzero tag: it shares ZoomOutClick with
// ZoomOut1, whose tag is 0, so the sender's Tag can tell the two apart.
constexpr ToolButtonDesign kButtons[] = {
    {&TForm1::UnPack1, "UnPack1", "UnPack", "UnPack", 0, nullptr},
    {&TForm1::Open1, "Open1", "Open", "Open...", 0, nullptr},
    {&TForm1::ToolButton1, "ToolButton1", "", "", 0, nullptr},
    {&TForm1::ZoomIn1, "ZoomIn1", "Zoom In", "Zoom In", 1, nullptr},
    {&TForm1::ZoomOut1, "ZoomOut1", "Zoom Out", "Zoom Out", 0, nullptr},
    {&TForm1::GoHome1, "GoHome1", "Home", "Go Home", 0, nullptr},
    {&TForm1::ToolButton2, "ToolButton2", "", "", 0, nullptr},
    {&TForm1::Input1, "Input1", "Load", "Load", 0, &TForm1::PopupMenu4},
    {&TForm1::Output1, "Output1", "Output", "Output", 0, nullptr},
    {&TForm1::KeyIn1, "KeyIn1", "Key In", "Key In", 0, nullptr},
    {&TForm1::ToolButton3, "ToolButton3", "", "", 0, nullptr},
    {&TForm1::Layer1, "Layer1", "Layer", "Display Layer Select", 0, &TForm1::PopupMenu2},
    {&TForm1::Reverse1, "Reverse1", "Reverse", "Reverse", 0, nullptr},
};

}  // namespace

void TForm1::BuildToolBar() {
    CoolBar1 = new TCoolBar(this);
    CoolBar1->Name = "CoolBar1";
    CoolBar1->Align = alTop;
    CoolBar1->PopupMenu = PopupMenu1;

    ToolBar2 = new TToolBar(this);
    ToolBar2->Name = "ToolBar2";
    ToolBar2->Parent = CoolBar1;
    // Wide enough for "Zoom Out" in the program's face.
    ToolBar2->ButtonWidth = 60;
    ToolBar2->ButtonHeight = 48;
    ToolBar2->ShowCaptions = true;
    ToolBar2->Wrapable = false;
    ToolBar2->PopupMenu = PopupMenu1;
    // Ten buttons of 60 and three separators of 8 come to 624, which leaves 136 of the 760 for the
    // drop-down arrows and spare room.
    ToolBar2->SetBounds(0, 0, 760, 52);

    for (const ToolButtonDesign& d : kButtons) {
        auto* button = new TToolButton(this);
        button->Name = d.name;
        button->Parent = ToolBar2;
        button->Tag = d.tag;
        if (*d.caption) {
            button->Caption = d.caption;
            button->Hint = d.hint;
            button->ShowHint = true;
            // Open and UnPack need no board; the others wait for the first load.
            button->Enabled = d.member == &TForm1::Open1;
        } else {
            button->Style = tbsSeparator;
            button->Width = 8;
        }
        // Comes after the caption branch because it sets Style again. A separator row with a menu
        // would turn into a drop-down button, so separators keep nullptr here.
        if (d.dropdown) {
            button->Style = tbsDropDown;
            button->DropdownMenu = this->*d.dropdown;
        }
        this->*d.member = button;
    }
    // Has to follow the loop, which fills this field. It hides the separator between Key In and
    // Layer.
    ToolButton3->Visible = false;

    Open1->OnClick = [this](TObject* s) { OpenFile1Click(s); };
    for (TToolButton* zoom : {ZoomIn1, ZoomOut1}) zoom->OnClick = [this](TObject* s) { ZoomOutClick(s); };
    GoHome1->OnClick = [this](TObject* s) { GoHome1Click(s); };
    // A drop-down button has two parts: the face runs this click, and the arrow opens PopupMenu2.
    Layer1->OnClick = [this](TObject* s) { Layer1Click(s); };
    KeyIn1->OnClick = [this](TObject* s) { KeyIn1Click(s); };
    Output1->OnClick = [this](TObject* s) { Output1Click(s); };
    // UnPack, Input and Reverse act on the button released: left or right.
    UnPack1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        UnPack1MouseUp(s, b, sh, x, y);
    };
    // OnClick does not say which mouse button was used; OnMouseUp passes it as b.
    Input1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Input1MouseUp(s, b, sh, x, y);
    };
    Reverse1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Reverse1MouseUp(s, b, sh, x, y);
    };

    TCoolBand* band = CoolBar1->Bands->Add();
    band->Control = ToolBar2;
    band->Width = 760;
}
