// The status bar's two buttons: the key-in mode on panel 3 (a click steps
// the mode, its pop-up menu picks one) and the display unit on panel 4.
#include "station/shell/Form1.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Timer.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/LengthUnits.h"
#include "station/common/StatusPanels.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"

namespace {

constexpr int kWaitInterval = 1000;
// The button stays clear of the panel's right edge.
constexpr int kButtonMargin = 3;

// Only what changed is set: the bar draws its panels again after a change
// of its children.
void PlaceOnPanel(TSpeedButton* button, TStatusBar* bar, const TStatusPanel* panel, const TRect& rect) {
    if (button->Parent != bar) button->Parent = bar;
    const AnsiString caption = panel->GetText();
    if (button->Caption != caption) button->Caption = caption;
    const TRect bounds(rect.Left, rect.Top, rect.Left + panel->GetWidth() - kButtonMargin, rect.Bottom);
    if (button->BoundsRect() != bounds) button->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    if (!button->Visible) button->Visible = true;
}

}  // namespace

void TForm1::StatusBar1DrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect) {
    if (Panel->Index == kKeyInModePanel) PlaceOnPanel(APSMode, StatusBar, Panel, Rect);
    else if (Panel->Index == kUnitPanel) PlaceOnPanel(UnitMode, StatusBar, Panel, Rect);
}

void TForm1::APSModeClick(TObject* Sender) {
    TForm2* board = ActiveBoardWindow();
    if (!board || !KeyInForm) return;
    // The button's pop-up or the Key In window may lie over the view: its
    // next paint waits for the wait timer.
    board->SkipNextPaint = true;
    KeyInForm->Label1Click(Sender);
    StatusBar1->Panels[kKeyInModePanel]->Text = KeyInForm->Label1->Hint.get();
    KeyInForm->Repaint();
    if (Sender == APSMode) CheckApsModeItem(KeyInForm->Label1->Tag);
    WaitTimer->Interval = kWaitInterval;
    WaitTimer->Enabled = true;
}

void TForm1::Dedicated1Click(TObject* Sender) {
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    CheckApsModeItem(item->Tag);
    if (!KeyInForm) return;
    // One step forward from the mode before it is the mode chosen.
    KeyInForm->Label1->Tag = item->Tag - 1;
    if (ActiveBoardWindow()) APSModeClick(nullptr);
    else KeyInForm->Label1Click(nullptr);
}

void TForm1::CheckApsModeItem(int mode) {
    TMenuItem* items = ApsModePopupMenu->Items;
    const int count = items->Count;
    if (count == 0 || mode < 0 || mode >= count) return;
    for (int i = 0; i < count; ++i)
        if (items->Items[i]->Checked) items->Items[i]->Checked = false;
    for (int i = 0; i < count; ++i)
        if (items->Items[i]->Tag == mode) items->Items[i]->Checked = true;
}

void TForm1::UnitModeClick(TObject*) {
    DisplayUnit = DisplayUnit == LengthUnit::Mm ? LengthUnit::Mils : LengthUnit::Mm;
    StatusBar1->Panels[kUnitPanel]->Text = DisplayUnit == LengthUnit::Mm ? "mm" : "mils";
}
