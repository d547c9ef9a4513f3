// The view options: checked menu items that the renderer reads when it
// draws. A click drops the cached pictures the option changes and redraws
// the view it belongs to; the small views keep their scales and marks.
#include "station/shell/Form1.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/text/SysText.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/ValueText.h"
#include "station/view/SmallViews.h"

namespace {

// The Tags of the view options: what a click redraws.
constexpr int kBoardViewOption = 0;
constexpr int kApsDataOption = 1;
constexpr int kPartsDataOption = 2;
constexpr int kTitleOption = 4;
constexpr int kOverviewOption = 20;
constexpr int kZoomWindowOption = 30;

// The Tags of the scale and mark-style items.
constexpr int kZoomWindowScale = 0;
constexpr int kOverviewScale = 1;
// Tags 10 to 17 and 20 to 27 each carry a style in their last digit, 0 to 7. Some numbers also
// occur among the option tags above: 20 means an overview redraw in Thinline1Click but the
// overview's first style in N11Click, so an item must stay bound to its own handler.
constexpr int kZoomWindowStyles = 10;
constexpr int kOverviewStyles = 20;
constexpr int kMarkStyleCount = 8;

constexpr int kZoomWindowCount = 2;

// Passes window numbers 0 and 1 with the same board pointer, which is not checked here.
void RedrawZoomWindows(TForm2* board) {
    for (int window = 0; window < kZoomWindowCount; ++window) DrawZoomWindow(board, 1, window, 0, 0);
}

// The sub-item of a menu item whose caption is the text; null when none is.
TMenuItem* ItemCaptioned(const TMenuItem* menu, const AnsiString& caption) {
    for (int i = 0; i < menu->Count; ++i)
        if (menu->Items[i]->Caption == caption) return menu->Items[i];
    return nullptr;
}

// A text that matches no caption changes nothing, and the other items are not unchecked here.
void CheckCaptioned(const TMenuItem* menu, const AnsiString& caption) {
    if (TMenuItem* item = ItemCaptioned(menu, caption)) item->Checked = true;
}

// Styles are stored from 0 but captioned from 1: style 0 is "Style 1", style 7 is "Style 8".
AnsiString StyleCaption(int style) { return "Style " + IntToStr(style + 1); }

}  // namespace

// Works in three steps: mark the affected cached pictures stale, flip the check mark, then let the
// item's Tag choose the redraw. Both come before the drawing because the renderer reads the marks
// and the cache flags while it draws.
void TForm1::Thinline1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    TForm2* board = ActiveBoardWindow();
    // The titles are labels of this window, so their option works without a board; the others stop
    // here unchanged when none is active.
    if (item != ShowTitle1) {
        if (!board) return;
        if (item == LineSwitch2) board->TopOverviewCached = board->BottomOverviewCached = false;
        for (const TMenuItem* option : {ShowGerberImage1, ShowAPSData1, ShowPartData1, LineSwitch1, Light1, Thinline1})
            if (item == option) board->TopHomeCached = board->BottomHomeCached = false;
    }
    const bool checked = !item->Checked.get();
    item->Checked = checked;
    switch (item->Tag) {
    case kTitleOption:
        // A title shows only when the option is on and the list's Tag names another window; with
        // the Tag at kPlaceWindow1, Label1 stays hidden and Label2 follows the option.
        Label1->Visible = checked && CheckListBox1->Tag != kPlaceWindow1;
        Label2->Visible = checked && CheckListBox1->Tag != kPlaceWindow2;
        return;
    case kApsDataOption:
        // The transform commands follow the check mark only while the option itself is enabled;
        // the board is redrawn either way.
        if (item->Enabled)
            for (TMenuItem* transform : {RotateAPS1, MirrorAPS1, ChangeAps1}) transform->Enabled = checked;
        break;
    case kPartsDataOption:
        if (item->Enabled)
            for (TMenuItem* transform : {RotatePart1, MirrorPart1, ChangePart1}) transform->Enabled = checked;
        break;
    // Options with this tag need nothing but the full redraw after the switch; the overview and
    // zoom window cases return before it.
    case kBoardViewOption: break;
    case kOverviewOption: ViewPaintBox1Paint(ViewPaintBox1); return;
    case kZoomWindowOption: RedrawZoomWindows(board); return;
    default: return;
    }
    board->Fresh2Click(board->Fresh2);
}

// The number behind a scale is read from the item's caption, while a mark style comes from its
// Tag. Each value is stored before its small view is drawn again.
void TForm1::N11Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    TForm2* board = ActiveBoardWindow();
    if (!item || !board) return;
    item->Checked = true;
    const int tag = item->Tag;
    if (tag == kZoomWindowScale) {
        SearchWindowScale = TextToInt(item->Caption);
        RedrawZoomWindows(board);
    } else if (tag == kOverviewScale) {
        ViewWindowScale = TextToInt(item->Caption);
        ViewPaintBox1Paint(ViewPaintBox1);
    } else if (tag >= kZoomWindowStyles && tag < kZoomWindowStyles + kMarkStyleCount) {
        // Tag 13 is zoom window style 3; the remainder drops the group's base.
        SearchWindowMarkStyle = tag % 10;
        RedrawZoomWindows(board);
    } else if (tag >= kOverviewStyles && tag < kOverviewStyles + kMarkStyleCount) {
        ViewWindowMarkStyle = tag % 10;
        ViewPaintBox1Paint(ViewPaintBox1);
    }
}

// Goes the other way from N11Click: it turns the stored scales and styles back into captions and
// checks the items that bear them.
void TForm1::CheckViewWindowItems() {
    CheckCaptioned(Scale3, IntToStr(SearchWindowScale));
    CheckCaptioned(Scale2, IntToStr(ViewWindowScale));
    CheckCaptioned(MarkStyle3, StyleCaption(SearchWindowMarkStyle));
    CheckCaptioned(MarkStyle2, StyleCaption(ViewWindowMarkStyle));
}

void TForm1::Normal1Click(TObject* Sender) {
    const auto* item = dynamic_cast<TComponent*>(Sender);
    // A sender that is no component counts as tag 0, which selects Normal1, as does a tag other
    // than 1 or 2.
    const int tag = item ? item->Tag : 0;
    for (TMenuItem* style : {Normal1, Permute1, Transistor1}) style->Checked = false;
    (tag == 1 ? Permute1 : tag == 2 ? Transistor1 : Normal1)->Checked = true;
}

void TForm1::ImageFromScreenClick(TObject*) { ImageFromScreen->Checked = !ImageFromScreen->Checked.get(); }
