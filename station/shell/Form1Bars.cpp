// The main window's bars: showing and hiding each, all at once, the hints,
// the tool bar's captions and where the tool bar sits.
#include "station/shell/Form1.h"

#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "station/view/HintPauses.h"

namespace {

// The Tags of the bar items.
enum BarTag { kToolBarTag, kFunctionBarTag, kViewBarTag, kStatusBarTag, kColorBarTag };

// The tool bar's Align items.
enum CoolBarAlignType { kAlignTop, kAlignLeft, kAlignBottom, kAlignRight };

// Buttons without captions; with captions they have the design size.
constexpr int kPlainButtonWidth = 27;
// The two pairs of sizes are switched together by ShowText1Click, so a change to one width or
// height needs a look at its partner.
constexpr int kPlainButtonHeight = 26;
constexpr int kCaptionButtonWidth = 60;
constexpr int kCaptionButtonHeight = 48;

}  // namespace

// Shared by the five bar items; the clicked item's Tag picks the bar. The tick is flipped here by
// hand, and the bar's visibility then follows it.
void TForm1::ToolBar1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    const bool shown = !item->Checked.get();
    item->Checked = shown;
    switch (item->Tag) {
    case kToolBarTag: CoolBar1->Visible = shown; break;
    case kFunctionBarTag: Notebook2->Visible = shown; break;
    case kViewBarTag:
        PanelBar1->Visible = shown;
        // The splitter resizes the view bar, so it has to come and go with it.
        Splitter1->Visible = PanelBar1->Visible.get();
        break;
    case kStatusBarTag: StatusBar1->Visible = shown; break;
    case kColorBarTag: ColorPanel1->Visible = shown; break;
    default: break;
    }
    UpdateAllBarItems();
}

// Counts four bars and leaves out FunctionBar1, just as Enable1Click leaves that bar alone. With
// three shown and one hidden, both Enable1 and Disable1 are available; with all four shown only
// Disable1 is.
void TForm1::UpdateAllBarItems() {
    int checked = 0;
    int unchecked = 0;
    for (const TMenuItem* item : {ToolBar1, ViewBar1, StatusBar2, ColorBar1}) (item->Checked ? checked : unchecked)++;
    Disable1->Enabled = checked > 0;
    Enable1->Enabled = unchecked > 0;
}

// Works the other way round from ToolBar1Click: the ticks are taken from what is really visible,
// for when bars were changed without the menu.
void TForm1::UpdateBarMenus() {
    ToolBar1->Checked = CoolBar1->Visible.get();
    FunctionBar1->Checked = Notebook2->Visible.get();
    StatusBar2->Checked = StatusBar1->Visible.get();
    ViewBar1->Checked = PanelBar1->Visible.get();
    ColorBar1->Checked = ColorPanel1->Visible.get();
    UpdateAllBarItems();
}

void TForm1::Enable1Click(TObject* Sender) {
    const auto* item = dynamic_cast<TComponent*>(Sender);
    if (!item) return;
    // Enable1 has Tag 0 and Disable1 has Tag 1, so one handler serves both.
    const bool shown = item->Tag == 0;
    Enable1->Enabled = !shown;
    Disable1->Enabled = shown;
    for (TMenuItem* bar : {ToolBar1, StatusBar2, ViewBar1, ColorBar1}) bar->Checked = shown;
    CoolBar1->Visible = shown;
    StatusBar1->Visible = shown;
    PanelBar1->Visible = shown;
    Splitter1->Visible = PanelBar1->Visible.get();
    ColorPanel1->Visible = shown;
}

void TForm1::HintText1Click(TObject*) {
    const bool shown = !HintText1->Checked.get();
    SetHintsShown(shown);
    HintText1->Checked = shown;
}

void TForm1::ShowText1Click(TObject*) {
    const bool captions = !ShowText1->Checked.get();
    ShowText1->Checked = captions;
    ToolBar2->ShowCaptions = captions;
    // The buttons fit their captions again when these come back.
    ToolBar2->ButtonHeight = captions ? kCaptionButtonHeight : kPlainButtonHeight;
    ToolBar2->ButtonWidth = captions ? kCaptionButtonWidth : kPlainButtonWidth;
}

void TForm1::Top1Click(TObject* Sender) {
    if (const auto* item = dynamic_cast<TComponent*>(Sender)) SetCoolBarAlign(item->Tag);
}

// Takes the Tag of an Align item. A value other than top, left or right ends up at the bottom,
// because align starts as alBottom.
void TForm1::SetCoolBarAlign(int alignType) {
    CoolBarAlignType = alignType;
    const bool upright = alignType == kAlignLeft || alignType == kAlignRight;
    for (TToolButton* separator : {ToolButton1, ToolButton2, ToolButton3}) {
        // In an upright bar the separators are turned into plain buttons and hidden, so they take
        // no room between the real buttons.
        separator->Style = upright ? tbsButton : tbsSeparator;
        separator->Visible = !upright;
    }
    TAlign align = alBottom;
    if (alignType == kAlignTop) align = alTop;
    else if (alignType == kAlignLeft) align = alLeft;
    else if (alignType == kAlignRight) align = alRight;
    CoolBar1->Align = align;
    ToolBar2->Align = align;
}
