// The function bar: two notebook pages of tool buttons. A button's Tag is the
// tool mode it chooses; the hints are the English texts of the message rows.
#include "station/shell/Form1.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/PageControl.h"
#include "station/view/ToolModes.h"

#include <iterator>
#include <span>

namespace {

// Also the step from one button to the next. The notebook is 36 + 4 = 40 wide, which leaves 2
// pixels on each side of a button placed at 2.
constexpr int kButtonSize = 36;

enum ButtonFlag : unsigned {
    Down = 1u << 0,
    Toggle = 1u << 1,            // group 10, may be all up; not a tool mode
    HiddenDisabled = 1u << 2,
};

// One row per button. Member pointers let the constant table name fields of a form that does not
// exist yet; BuildFunctionBar resolves them with this.
struct ToolButtonDesign {
    TSpeedButton* TForm1::*member;
    const char* name;
    int tag;
    const char* hint;
    unsigned flags;
    const char* picture;   // among the station's pictures (shell/pictures)
    // Null where the button has no right-click menu.
    TPopupMenu* TForm1::*popup;
};

// Row order is the order on the page, from the top down. The first button sits at 2, the second at
// 38, the third at 74.
constexpr ToolButtonDesign kWirePage[] = {
    {&TForm1::WireMap1, "WireMap1", ToolMode::AreaCopy, "Area Copy", 0, "area-copy", nullptr},
    {&TForm1::SMDWireMap1, "SMDWireMap1", ToolMode::Ruler, "Ruler", 0, "ruler", nullptr},
    {&TForm1::WireCopy1, "WireCopy1", ToolMode::ShiftImage, "Shift Gerber Image", 0, "shift-image", nullptr},
    {&TForm1::WireInsert1, "WireInsert1", ToolMode::ShiftAps, "Shift APS Data", 0, "shift-aps", nullptr},
    {&TForm1::ReverseWire1, "ReverseWire1", ToolMode::ShiftParts, "Shift Parts Data", 0, "shift-parts", nullptr},
    {&TForm1::ClearWire1, "ClearWire1", ToolMode::AddDelete, "Add/Delete", 0, "add-delete", nullptr},
    {&TForm1::IndexLine1, "IndexLine1", ToolMode::ShowNet, "Show Net", 0, "show-net", nullptr},
    {&TForm1::SpeedWire1, "SpeedWire1", ToolMode::SetProbeCoordinate, "Set Coordinate for Probe", 0, "probe-coordinate", &TForm1::RotMirFixture1},
    {&TForm1::AskPoint1, "AskPoint1", ToolMode::AskPoint, "Ask Point", 0, "ask-point", nullptr},
    {&TForm1::Tcode1, "Tcode1", ToolMode::ZoomIn, "Zoom In", Down, "zoom-in", nullptr},
    {&TForm1::ShiftMap, "ShiftMap", ToolMode::DragPan, "Shift Any Map", 0, "shift-map", &TForm1::MoveImagePopupMenu},
    {&TForm1::AnyZoomMap, "AnyZoomMap", ToolMode::DragZoom, "Zoom Any Map", 0, "zoom-map", &TForm1::MoveImagePopupMenu},
    {&TForm1::NormalPartsIdEdit, "NormalPartsIdEdit", ToolMode::NormalPartsId, "Normal Parts ID Edit", 0, "normal-parts-id", &TForm1::PartsIdPopupMenu},
    {&TForm1::SmdPartsIdEdit, "SmdPartsIdEdit", ToolMode::SmdPartsId, "SMD Parts ID Edit", 0, "smd-parts-id", nullptr},
    {&TForm1::CheckPartsId, "CheckPartsId", ToolMode::CheckPartsId, "Check Parts ID", Toggle, "check-parts-id", &TForm1::PopupMenu8},
};

// NormalPartsId, SmdPartsId and CheckPartsId are the same modes as on the wire page, while the
// other visible buttons have modes of their own, such as Ruler2. The two hidden rows take no room:
// they and ClearWire2 all get top 110.
constexpr ToolButtonDesign kChnbPage[] = {
    {&TForm1::WireMap2, "WireMap2", ToolMode::NormalPartsId, "Normal Parts ID Edit", 0, "normal-parts-id", nullptr},
    {&TForm1::SMDWireMap2, "SMDWireMap2", ToolMode::Ruler2, "Ruler", 0, "ruler", nullptr},
    {&TForm1::WireCopy2, "WireCopy2", ToolMode::SmdPartsId, "SMD Parts ID Edit", 0, "smd-parts-id", nullptr},
    {&TForm1::WireInsert2, "WireInsert2", ToolMode::Hidden13, "", HiddenDisabled, "", nullptr},
    {&TForm1::ReverseWire2, "ReverseWire2", ToolMode::Hidden14, "", HiddenDisabled, "", nullptr},
    {&TForm1::ClearWire2, "ClearWire2", ToolMode::AddDelete2, "Add/Delete", 0, "add-delete", nullptr},
    {&TForm1::IndexLine2, "IndexLine2", ToolMode::ShowNet2, "Show Net", 0, "show-net", nullptr},
    {&TForm1::SpeedWire2, "SpeedWire2", ToolMode::CheckPartsId, "Check Parts ID", Toggle, "check-parts-id", &TForm1::PopupMenu8},
    {&TForm1::AskPoint2, "AskPoint2", ToolMode::AskPoint2, "Ask Point", 0, "ask-point", nullptr},
    {&TForm1::Tcode2, "Tcode2", ToolMode::ZoomIn2, "Zoom In", Down, "zoom-in", nullptr},
};

}  // namespace

// Needs the popup menus, so BuildMenus has to run first: the buttons copy the menu pointers as
// they are at this moment.
void TForm1::BuildFunctionBar() {
    Notebook2 = new TNotebook(this);
    Notebook2->Name = "Notebook2";
    Notebook2->Align = alLeft;
    Notebook2->Width = kButtonSize + 4;
    Notebook2->Pages->Clear();   // a new notebook has one page, "Default"
    // The order of these two pages is relied on below, where Page(0) gets the wire table and
    // Page(1) the other.
    Notebook2->Pages->Add("WirePage");
    Notebook2->Pages->Add("ChnbPage");
    Notebook2->PageIndex = 0;

    // With allowAllUp false, one tool of the wire page stays pressed at all times. On the second
    // page a click on the pressed tool releases it, and ClearWire1Click then sets ToolMode::None.
    const struct { TPage* page; const ToolButtonDesign* first; std::size_t count; bool allowAllUp; } pages[] = {
        {Notebook2->Page(0), kWirePage, std::size(kWirePage), false},
        {Notebook2->Page(1), kChnbPage, std::size(kChnbPage), true},
    };
    for (const auto& p : pages) {
        int top = 2;
        for (const ToolButtonDesign& d : std::span(p.first, p.count)) {
            auto* button = new TSpeedButton(this);
            button->Name = d.name;
            button->Parent = p.page;
            button->SetBounds(2, top, kButtonSize, kButtonSize);
            button->Tag = d.tag;
            button->Hint = d.hint;
            button->ShowHint = true;
            button->GlyphName = d.picture;
            if (d.flags & Toggle) {
                // A group of its own keeps the toggle from releasing the chosen tool, and a group
                // other than 0 is needed for a speed button to stay down.
                button->GroupIndex = 10;
                button->AllowAllUp = true;
                button->OnClick = [this](TObject* s) { SpeedWire2Click(s); };
            } else {
                // Speed buttons are grouped among the children of one parent, so group 1 on each
                // page is a separate group and a press on one page does not release buttons on the
                // other.
                button->GroupIndex = 1;
                button->AllowAllUp = p.allowAllUp;
                button->OnClick = [this](TObject* s) { ClearWire1Click(s); };
            }
            if (d.flags & HiddenDisabled) {
                button->Visible = false;
                button->Enabled = false;
            } else {
                // Moves on only for a visible button, so a hidden one leaves no gap.
                top += kButtonSize;
            }
            if (d.popup) button->PopupMenu = this->*d.popup;
            this->*d.member = button;
        }
        // Pressed last, so that the group's other buttons exist to be released.
        for (const ToolButtonDesign& d : std::span(p.first, p.count))
            if (d.flags & Down) (this->*d.member)->Down = true;
    }
}

// The form's own Tag holds the current tool mode, which CurrentToolMode hands out. Pressing a
// button from code raises no click, so BuildLayout sets the Tag to ZoomIn itself, to agree with
// Tcode1 being down at the start.
void TForm1::ClearWire1Click(TObject* Sender) {
    auto* button = dynamic_cast<TSpeedButton*>(Sender);
    if (!button) return;
    Tag = button->Down ? button->Tag : ToolMode::None;
    // One tool, two buttons: the one not clicked takes the clicked one's state.
    const auto mirror = [button](TSpeedButton* a, TSpeedButton* b) {
        TSpeedButton* other = button == a ? b : a;
        if (other) other->Down = button->Down.get();
    };
    // These two modes have a button on each page, and the groups do not reach across pages, so the
    // twin must be set by hand.
    if (Tag == ToolMode::NormalPartsId) mirror(NormalPartsIdEdit, WireMap2);
    if (Tag == ToolMode::SmdPartsId) mirror(SmdPartsIdEdit, WireCopy2);
}
