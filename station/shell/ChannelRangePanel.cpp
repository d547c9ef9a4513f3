/*
 * Shows, clears and hides the channel-range text in the main window's panel, doing nothing when
 * the window or panel is absent. A ChannelRangeHidden object hides the panel for its own lifetime.
 */
#include "station/common/ChannelRangePanel.h"

#include "platform/forms/BasicControls.h"
#include "station/shell/Form1.h"

#include <algorithm>

namespace {

TPanel* Panel() { return Form1 ? Form1->DedicatedRange1 : nullptr; }

constexpr int kMinimumWidth = 120;
constexpr int kWidthPerCharacter = 8;

}  // namespace

void ShowChannelRangeText(const AnsiString& text) {
    TPanel* panel = Panel();
    if (!panel) return;
    panel->Caption = text;
    // 10 characters need 80 pixels and get the minimum of 120; 20 characters get 160.
    panel->Width = std::max(kMinimumWidth, kWidthPerCharacter * text.Length());
}

void ClearChannelRangeText() {
    if (TPanel* panel = Panel()) panel->Caption = "";
}

void ShowChannelRangePanel(bool shown) {
    // A disabled panel stays hidden even when asked to show.
    if (TPanel* panel = Panel()) panel->Visible = shown && panel->Enabled;
}

ChannelRangeHidden::ChannelRangeHidden() {
    TPanel* panel = Panel();
    if (!panel) return;
    wasVisible_ = panel->Visible;
    panel->Visible = false;
}

ChannelRangeHidden::~ChannelRangeHidden() {
    if (TPanel* panel = Panel()) panel->Visible = wasVisible_;
}
