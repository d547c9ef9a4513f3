/*
 * Draws a row of captioned sections and keeps the picture current. A setter that really changes a
 * section's value tells the section list through Changed, the list invalidates the control, and
 * the surface later calls back through onExpose into DrawSections. Positions and auto-sized widths
 * are not stored: they are worked out from the list and the client width at each call, so a change
 * to one section shows in its neighbours as well.
 */
#include "platform/forms/HeaderControl.h"

#include "platform/forms/SurfaceWidget.h"
#include "platform/system/types/SysErrors.h"

#include <algorithm>

using Platform::Forms::SurfaceHost;
using Platform::Forms::SurfaceOf;
using Platform::Forms::SurfaceWidget;

namespace {
constexpr int kDefaultHeight = 17;
}  // namespace

// Section -----------------------------------------------------------------

THeaderSection::THeaderSection(THeaderSections* owner) : owner_(owner) {}

void THeaderSection::SetText(const AnsiString& value) {
    if (value == text_) return;
    text_ = value;
    owner_->Changed();
}

// The value is clamped before it is compared, so -5 on a section of width 0 causes no redraw.
// While the section is auto-sized the number is only stored; GetWidth reports it again once
// AutoSize is off.
void THeaderSection::SetWidth(const int& value) {
    const int w = std::max(0, value);
    if (w == width_) return;
    width_ = w;
    owner_->Changed();
}

void THeaderSection::SetAlignment(const TAlignment& value) {
    if (value == alignment_) return;
    alignment_ = value;
    owner_->Changed();
}

void THeaderSection::SetAutoSize(const bool& value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    owner_->Changed();
}

int THeaderSection::GetWidth() const { return autoSize_ ? owner_->AutoWidth(this) : width_; }

int THeaderSection::GetIndex() const { return owner_->IndexOf(this); }

// Adds up the shown widths of the sections before this one. A section that is not in the list has
// index -1, so the loop does not run and the result is 0.
int THeaderSection::GetLeft() const {
    int left = 0;
    for (int i = 0; i < GetIndex(); ++i) left += owner_->GetItem(i)->GetWidth();
    return left;
}

// Section list ------------------------------------------------------------

THeaderSection* THeaderSections::Add() {
    // The vector holds pointers, so the address handed out stays good when the vector grows, until
    // Delete or Clear destroys the section.
    items_.push_back(std::make_unique<THeaderSection>(this));
    Changed();
    return items_.back().get();
}

void THeaderSections::Delete(int index) {
    GetItem(index);   // range check
    items_.erase(items_.begin() + index);
    Changed();
}

void THeaderSections::Clear() {
    items_.clear();
    Changed();
}

THeaderSection* THeaderSections::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)].get();
}

int THeaderSections::IndexOf(const THeaderSection* section) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == section) return static_cast<int>(i);
    return -1;
}

void THeaderSections::Changed() { header_->Invalidate(); }

// Shares out what the fixed sections leave. With a client width of 200, one fixed section of 100
// and three auto-sized ones, the shares are 33, 33 and 100 - 2 * 33 = 34. The section must be an
// auto-sized one of this list, which keeps the divisor at 1 or more.
int THeaderSections::AutoWidth(const THeaderSection* section) const {
    int fixed = 0;
    int autoCount = 0;
    int before = 0;   // auto-sized sections before this one
    for (const auto& s : items_) {
        // Taken before this section counts itself, so only the last auto-sized one ends with
        // before equal to autoCount - 1.
        if (s.get() == section) before = autoCount;
        if (s->autoSize_) ++autoCount;
        else fixed += s->width_;
    }
    // The last one takes what the even shares leave over.
    const int share = std::max(0, header_->GetClientWidth() - fixed);
    return before == autoCount - 1 ? share - (autoCount - 1) * (share / autoCount) : share / autoCount;
}

// Header control ----------------------------------------------------------

THeaderControl::THeaderControl(TComponent* owner)
    : TWinControl(owner, new SurfaceHost),
      canvas_(std::make_unique<TCanvas>()),
      sections_(std::make_unique<THeaderSections>(this)) {
    BecomeContainer();
    // Sized before its surface is made, which then is made once.
    SetBounds(0, 0, 200, kDefaultHeight);
    SurfaceWidget* surface = SurfaceOf(*this);
    surface->Attach(Canvas, [this] { return GetColor(); });
    surface->onExpose = [this] {
        // An expose may still arrive while the control is being torn down; nothing is drawn then.
        if (!Destroying()) DrawSections();
    };
    SetAlign(alTop);
}

// The surface was given the canvas and a callback into this object, so it is detached here, before
// the members are destroyed.
THeaderControl::~THeaderControl() { SurfaceOf(*this)->Detach(); }

void THeaderControl::SetStyle(const THeaderStyle& value) {
    if (value == style_) return;
    style_ = value;
    Invalidate();
}

void THeaderControl::Invalidate() { SurfaceOf(*this)->Invalidate(); }

void THeaderControl::Resize() {
    Invalidate();
    TWinControl::Resize();
}

void THeaderControl::ColorChanged() {
    TWinControl::ColorChanged();
    Invalidate();
}

void THeaderControl::FontChanged() {
    TWinControl::FontChanged();
    Invalidate();
}

void THeaderControl::DrawSections() {
    SyncFont();
    const int height = GetClientHeight();
    Canvas->Brush->Style = bsSolid;
    Canvas->Brush->Color = GetColor();
    Canvas->FillRect(TRect(0, 0, GetClientWidth(), height));
    Canvas->Pen->Mode = pmCopy;
    Canvas->Pen->Style = psSolid;
    Canvas->Pen->Width = 1;
    int left = 0;
    for (int i = 0; i < sections_->GetCount(); ++i) {
        const THeaderSection* section = sections_->GetItem(i);
        const TRect r(left, 0, left + section->GetWidth(), height);
        left = r.Right;
        // A section of no width has no edges or caption, and left has not moved for the next one.
        if (r.Width() <= 0) continue;
        // Buttons stand out with a bevel; flat sections are only divided.
        if (style_ == hsButtons) {
            Canvas->Pen->Color = clBtnHighlight;
            Canvas->MoveTo(r.Left, r.Bottom - 1);
            Canvas->LineTo(r.Left, r.Top);
            Canvas->LineTo(r.Right - 1, r.Top);
        }
        // This right edge is drawn in both styles: it is the shadow side of a button and the
        // divider of a flat section.
        Canvas->Pen->Color = clBtnShadow;
        Canvas->MoveTo(r.Right - 1, r.Top);
        Canvas->LineTo(r.Right - 1, r.Bottom);
        if (style_ == hsButtons) {
            Canvas->MoveTo(r.Left, r.Bottom - 1);
            Canvas->LineTo(r.Right, r.Bottom - 1);
        }
        const AnsiString text = section->GetText();
        // The control's font goes onto the canvas before TextWidth and TextHeight measure with it.
        Canvas->Font->Assign(Font);
        Canvas->Brush->Style = bsClear;
        const int width = Canvas->TextWidth(text);
        // For a section from 0 to 100 and a caption 30 wide, x is 4 when left-justified, 100 - 4 -
        // 30 = 66 when right-justified and 35 when centred.
        int x = r.Left + TextMargin;
        if (section->GetAlignment() == taRightJustify) x = r.Right - TextMargin - width;
        else if (section->GetAlignment() == taCenter) x = r.Left + (r.Width() - width) / 2;
        // One pixel is kept free on each side for the edge lines. The max calls stop a very narrow
        // section from giving an inverted rectangle: from 10 to 11 it becomes 11 to 11, which is
        // empty.
        const TRect inside(r.Left + 1, r.Top + 1, std::max(r.Left + 1, r.Right - 1), std::max(r.Top + 1, r.Bottom - 1));
        Canvas->TextRect(inside, x, r.Top + (height - Canvas->TextHeight(text)) / 2, text);
        Canvas->Brush->Style = bsSolid;
    }
}
