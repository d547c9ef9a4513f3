/*
 * Keeps a row of panels and paints them, or one simple text, on the bar's canvas. A panel setter
 * that changes a value tells the panel list, which either notes the change during an update or
 * invalidates the bar; the surface later calls onExpose, and DrawPanels paints the whole bar
 * afresh. Panel positions are not stored but summed from the widths in PanelRect. Canvas state is
 * shared with owner-draw handlers, so it is set again for each panel.
 */
#include "platform/forms/StatusBar.h"

#include "platform/forms/SurfaceWidget.h"
#include "platform/system/types/SysErrors.h"

#include <algorithm>

using Platform::Forms::SurfaceHost;
using Platform::Forms::SurfaceOf;
using Platform::Forms::SurfaceWidget;

namespace {
constexpr int kDefaultHeight = 19;
// Panels stand this far apart, and their bevels this far below the top.
constexpr int kPanelGap = 2;
constexpr int kPanelTop = 2;
}  // namespace

// Panel -------------------------------------------------------------------

TStatusPanel::TStatusPanel(TStatusPanels* owner) : owner_(owner) {}

void TStatusPanel::Changed() { owner_->Changed(); }

void TStatusPanel::SetText(const AnsiString& value) {
    if (value == text_) return;
    text_ = value;
    Changed();
}

void TStatusPanel::SetWidth(const int& value) {
    // Limited before the comparison, so setting -5 on a panel of width 0 counts as no change.
    const int w = std::max(0, value);
    if (w == width_) return;
    width_ = w;
    Changed();
}

void TStatusPanel::SetStyle(const TStatusPanelStyle& value) {
    if (value == style_) return;
    style_ = value;
    Changed();
}

void TStatusPanel::SetAlignment(const TAlignment& value) {
    if (value == alignment_) return;
    alignment_ = value;
    Changed();
}

int TStatusPanel::GetIndex() const { return owner_->IndexOf(this); }

// Panel list --------------------------------------------------------------

TStatusPanel* TStatusPanels::Add() {
    items_.push_back(std::make_unique<TStatusPanel>(this));
    Changed();
    return items_.back().get();
}

void TStatusPanels::Delete(int index) {
    GetItem(index);   // range check
    items_.erase(items_.begin() + index);
    Changed();
}

void TStatusPanels::Clear() {
    items_.clear();
    Changed();
}

void TStatusPanels::EndUpdate() {
    // Updates nest: just the outermost EndUpdate redraws, and then once, if something changed in
    // between. A call without a matching BeginUpdate leaves the counter at 0.
    if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        Changed();
    }
}

TStatusPanel* TStatusPanels::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)].get();
}

int TStatusPanels::IndexOf(const TStatusPanel* panel) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == panel) return static_cast<int>(i);
    return -1;
}

void TStatusPanels::Changed() {
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    bar_->Invalidate();
}

// Status bar --------------------------------------------------------------

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner, new SurfaceHost),
      canvas_(std::make_unique<TCanvas>()),
      panels_(std::make_unique<TStatusPanels>(this)) {
    BecomeContainer();
    // Sized before its surface is made, which then is made once.
    SetBounds(0, 0, 200, kDefaultHeight);
    SurfaceWidget* surface = SurfaceOf(*this);
    surface->Attach(Canvas, [this] { return GetColor(); });
    surface->onExpose = [this] {
        if (!Destroying()) DrawPanels();
    };
    SetAlign(alBottom);
}

// The surface holds the canvas and callbacks that use this object, so it is detached here, before
// the members are destroyed.
TStatusBar::~TStatusBar() { SurfaceOf(*this)->Detach(); }

void TStatusBar::Invalidate() { SurfaceOf(*this)->Invalidate(); }

void TStatusBar::ColorChanged() {
    TWinControl::ColorChanged();
    Invalidate();
}

void TStatusBar::FontChanged() {
    TWinControl::FontChanged();
    Invalidate();
}

void TStatusBar::SetSimplePanel(const bool& value) {
    if (value == simplePanel_) return;
    simplePanel_ = value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const AnsiString& value) {
    if (value == simpleText_) return;
    simpleText_ = value;
    // While panels are shown the text is out of sight; SetSimplePanel redraws when it comes into
    // use.
    if (simplePanel_) Invalidate();
}

// Adds up the widths before the panel, then takes off the gap and the bevel. With widths 50, 80
// and 100, panel 1 spans 50 to 130, loses 2 for the gap, and gives 51 to 127 inside the bevel. The
// last panel's own width is ignored. The max calls keep a narrow panel from getting a right edge
// left of its left one.
TRect TStatusBar::PanelRect(int index) const {
    panels_->GetItem(index);   // range check
    const int barWidth = GetClientWidth();
    int left = 0;
    for (int i = 0; i < index; ++i) left += panels_->GetItem(i)->GetWidth();
    int right = index == panels_->GetCount() - 1 ? barWidth : left + panels_->GetItem(index)->GetWidth();
    right = std::max(left, right - kPanelGap);
    // Inside the 1-pixel bevel.
    return TRect(left + 1, kPanelTop + 1, std::max(left + 1, right - 1), std::max(kPanelTop + 1, GetClientHeight() - 1));
}

// Undoes the subtractions of PanelRect: a text 40 wide gives 40 + 4 + 2 + 2 = 48, which leaves 44
// inside the bevel, the text and its two margins.
int TStatusBar::TextPanelWidth(const AnsiString& text) {
    SyncFont();
    Canvas->Font->Assign(Font);
    constexpr int kBevels = 2;
    return Canvas->TextWidth(text) + 2 * TextMargin + kBevels + kPanelGap;
}

void TStatusBar::DrawBevel(const TRect& inner) {
    const TRect outer(inner.Left - 1, inner.Top - 1, inner.Right + 1, inner.Bottom + 1);
    // The pen is set in full because an owner-draw handler for the previous panel may have left it
    // changed.
    Canvas->Pen->Mode = pmCopy;
    Canvas->Pen->Style = psSolid;
    Canvas->Pen->Width = 1;
    // Shadow on the left and top, highlight on the right and bottom make the panel look sunken.
    Canvas->Pen->Color = clBtnShadow;
    Canvas->MoveTo(outer.Left, outer.Bottom - 1);
    Canvas->LineTo(outer.Left, outer.Top);
    Canvas->LineTo(outer.Right - 1, outer.Top);
    Canvas->Pen->Color = clBtnHighlight;
    Canvas->LineTo(outer.Right - 1, outer.Bottom - 1);
    Canvas->LineTo(outer.Left - 1, outer.Bottom - 1);
}

void TStatusBar::DrawPanels() {
    SyncFont();
    Canvas->Font->Assign(Font);
    Canvas->Brush->Style = bsSolid;
    Canvas->Brush->Color = GetColor();
    Canvas->FillRect(TRect(0, 0, GetClientWidth(), GetClientHeight()));
    if (simplePanel_) {
        const TRect r(TextMargin, kPanelTop, GetClientWidth(), GetClientHeight());
        Canvas->TextRect(r, r.Left, r.Top + (r.Height() - Canvas->TextHeight(simpleText_)) / 2, simpleText_);
        return;
    }
    for (int i = 0; i < panels_->GetCount(); ++i) {
        TStatusPanel* panel = panels_->GetItem(i);
        const TRect r = PanelRect(i);
        DrawBevel(r);
        // The handler for the panel before may have changed font and brush.
        Canvas->Font->Assign(Font);
        Canvas->Brush->Style = bsSolid;
        Canvas->Brush->Color = GetColor();
        DrawPanel(panel, r);
        // A handler may have begun destroying the bar, so its panels are not touched again.
        if (Destroying()) return;
    }
}

void TStatusBar::DrawPanel(TStatusPanel* panel, const TRect& r) {
    // An owner-drawn panel without a handler is cleared to the bar's colour, which DrawPanels has
    // put in the brush.
    if (panel->GetStyle() == psOwnerDraw) {
        if (OnDrawPanel) OnDrawPanel(this, panel, r);
        else Canvas->FillRect(r);
        return;
    }
    const AnsiString text = panel->GetText();
    const int width = Canvas->TextWidth(text);
    int x = r.Left + TextMargin;
    if (panel->GetAlignment() == taRightJustify) x = r.Right - TextMargin - width;
    else if (panel->GetAlignment() == taCenter) x = r.Left + (r.Width() - width) / 2;
    Canvas->TextRect(r, x, r.Top + (r.Height() - Canvas->TextHeight(text)) / 2, text);
}
