/*
 * Gives controls their common behaviour on top of a Qt widget held by a host. Setters keep the
 * value here and pass it to the widget, while size and enabled state are read back from the
 * widget. A new size runs through the constraints to the host, then the anchor distances are noted
 * and the aligned controls laid out again. Fonts work the other way: SyncFont compares the plain
 * font fields with the last shown copy and updates the widget when they differ. The mouse methods
 * hand input to the program's handlers, and a wheel nobody handles climbs the parent chain.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/WidgetHost.h"
#include "platform/graphics/CanvasImpl.h"
#include "platform/system/types/SysErrors.h"

#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <algorithm>

using Platform::Forms::WidgetHost;

namespace {
// One handler of each kind serves the whole program. Both are null until registered, so a caller
// of the getters has to check.
Platform::Forms::PopupMenuHandler popupMenuHandler = nullptr;
Platform::Forms::ShortCutHandler shortCutHandler = nullptr;
}

namespace Platform::Forms {
void SetPopupMenuHandler(PopupMenuHandler handler) { popupMenuHandler = handler; }
PopupMenuHandler GetPopupMenuHandler() { return popupMenuHandler; }
void SetShortCutHandler(ShortCutHandler handler) { shortCutHandler = handler; }
ShortCutHandler GetShortCutHandler() { return shortCutHandler; }
}  // namespace Platform::Forms

WidgetHost& HostOf(const TControl& control) { return *control.host_; }

// Takes ownership of the host. Constraints is built before host_ is set, which works because its
// constructor only stores the pointer. A host that is a window gets no parent here, even when its
// owner is a windowed control.
TControl::TControl(TComponent* owner, WidgetHost* host)
    : TComponent(owner), Font(new TFont), Constraints(new TSizeConstraints(this)), host_(host) {
    host_->Attach(this);
    // A graphic control has no window to hold the keys: a click on it
    // leaves them where they were. A windowed control sets its own.
    host_->Widget()->setFocusPolicy(Qt::NoFocus);
    // A control made by a form or panel is placed on it, as a loaded design is.
    if (!host_->IsWindow())
        if (auto* owningWindow = dynamic_cast<TWinControl*>(owner)) SetParent(owningWindow);
}

// The owned components go first, while this control's host, font and parent link still exist; the
// base destructor repeats both calls and finds nothing left. The host is a member and is released
// after this body, so the parent drops the control before its widget goes.
TControl::~TControl() {
    MarkDestroying();
    DestroyComponents();
    if (parent_) parent_->RemoveControl(this);
    delete Constraints;
    delete Font;
}

void TControl::SetText(const AnsiString& value) {
    if (value == text_) return;
    text_ = value;
    TextChanged();
}

void TControl::SetHint(const AnsiString& value) { hint_ = value; }

void TControl::SetShowHint(const bool& value) { showHint_ = value; }

// Qt also sets this attribute on the children of a disabled widget, so a control on a disabled
// parent reads as disabled although nobody disabled it directly.
bool TControl::GetEnabled() const { return !host_->Outer()->testAttribute(Qt::WA_Disabled); }

void TControl::SetEnabled(const bool& value) { host_->Outer()->setEnabled(value); }

bool TControl::GetVisible() const { return visible_; }

// Stores what the program wants; Showing tells what is really on screen. Without a parent only the
// flag changes, and SetParent applies it later. An aligned control takes or gives up its space, so
// the siblings are laid out again.
void TControl::SetVisible(const bool& value) {
    if (value == visible_) return;
    visible_ = value;
    if (parent_) {
        host_->Outer()->setVisible(value);
        if (align_ != alNone) parent_->AlignControls();
    }
}

bool TControl::Showing() const { return host_->Outer()->isVisible(); }

TRect TControl::BoundsRect() const {
    const QRect r = host_->Bounds();
    // Right and Bottom lie one past the last pixel, while QRect::right() is the last pixel itself.
    // Left 10 and width 50 give 60 here, where QRect::right() gives 59.
    return TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

TRect TControl::ClientRect() const {
    const QSize s = host_->ClientSize();
    return TRect(0, 0, s.width(), s.height());
}

// Negative sizes become 0 before the limits apply. The anchor distances are noted from the new
// place, so a move by the program becomes the base for later resizing of the parent.
void TControl::SetBounds(int left, int top, int width, int height) {
    width = Constraints->ClampWidth(std::max(width, 0));
    height = Constraints->ClampHeight(std::max(height, 0));
    host_->SetBounds(QRect(left, top, width, height));
    NoteAnchorDistances();
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->AlignControls();
    if (parent_ && align_ != alNone) parent_->AlignControls();
}

void TControl::SetAnchors(const TAnchors& value) {
    anchors_ = value;
    NoteAnchorDistances();
}

// With a parent client width of 400 and a right edge at 380, anchorRight_ becomes 20. Without a
// parent the old distances stay.
void TControl::NoteAnchorDistances() {
    if (!parent_) return;
    const TRect client = parent_->ClientRect();
    const TRect r = BoundsRect();
    anchorRight_ = client.Width() - r.Right;
    anchorBottom_ = client.Height() - r.Bottom;
}

// Continuing with distance 20: the control spans 300 to 380 and the parent grows to 500, so the
// right edge belongs at 480. Anchored left too, the width becomes 180; anchored right only, left
// becomes 400. An aligned control is skipped, since its place comes from AlignControls.
void TControl::FollowAnchors(int parentWidth, int parentHeight) {
    if (align_ != alNone || !(anchors_.Contains(akRight) || anchors_.Contains(akBottom))) return;
    TRect r = BoundsRect();
    int left = r.Left, top = r.Top, width = r.Width(), height = r.Height();
    if (anchors_.Contains(akRight)) {
        const int right = parentWidth - anchorRight_;
        if (anchors_.Contains(akLeft)) width = std::max(0, right - left);
        else left = right - width;
    }
    if (anchors_.Contains(akBottom)) {
        const int bottom = parentHeight - anchorBottom_;
        if (anchors_.Contains(akTop)) height = std::max(0, bottom - top);
        else top = bottom - height;
    }
    width = Constraints->ClampWidth(width);
    height = Constraints->ClampHeight(height);
    if (left == r.Left && top == r.Top && width == r.Width() && height == r.Height()) return;
    // Goes to the host directly rather than through SetBounds, which would note the distances
    // anew. A control squeezed to width 0 or held by a limit thus keeps its original distances and
    // regains its place when the parent grows.
    host_->SetBounds(QRect(left, top, width, height));
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->AlignControls();
}

void TControl::SetLeft(const int& v) { const TRect r = BoundsRect(); SetBounds(v, r.Top, r.Width(), r.Height()); }
void TControl::SetTop(const int& v) { const TRect r = BoundsRect(); SetBounds(r.Left, v, r.Width(), r.Height()); }
void TControl::SetWidth(const int& v) { const TRect r = BoundsRect(); SetBounds(r.Left, r.Top, v, r.Height()); }
void TControl::SetHeight(const int& v) { const TRect r = BoundsRect(); SetBounds(r.Left, r.Top, r.Width(), v); }

// Adds the wanted change to the outer width, so the frame keeps its size: outer 208 with client
// 200 and a request for 300 gives 308. The constraints may still alter the result.
void TControl::SetClientWidth(const int& v) {
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, r.Width() + (v - GetClientWidth()), r.Height());
}

void TControl::SetClientHeight(const int& v) {
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, r.Width(), r.Height() + (v - GetClientHeight()));
}

void TControl::SetAlign(const TAlign& value) {
    if (value == align_) return;
    align_ = value;
    if (parent_) parent_->AlignControls();
}

void TControl::SetColor(const TColor& value) {
    color_ = value;
    ColorChanged();
}

void TControl::ColorChanged() {
    QWidget* w = host_->Client();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Platform::Forms::ToQColor(color_));
    w->setPalette(pal);
    // A plain child widget in Qt does not fill its background from the palette unless told to.
    w->setAutoFillBackground(true);
}

namespace {
bool SameFont(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Color == b.Color && a.Style == b.Style && a.Charset == b.Charset &&
           a.Pitch == b.Pitch && a.Height.get() == b.Height.get();
}
}  // namespace

// The parent is synchronised first, so a change high up passes down the whole chain in one call.
// inheritedFont_ holds what was last taken from the parent. If the parent's Height goes from -11
// to -13, a control still at -11 matches that copy and follows; one set to -16 differs and stops
// inheriting.
void TControl::SyncFont() {
    if (ParentFont && parent_) {
        parent_->SyncFont();
        // A font that differs from what was inherited was set by the program.
        if (!SameFont(*Font, inheritedFont_)) {
            ParentFont = false;
        } else if (!SameFont(*Font, *parent_->Font)) {
            Font->Assign(parent_->Font);
            inheritedFont_.Assign(Font);
        }
    }
    if (fontShown_ && SameFont(*Font, shownFont_)) return;
    shownFont_.Assign(Font);
    fontShown_ = true;
    FontChanged();
}

void TControl::FontChanged() {
    QWidget* w = host_->Widget();
    // The canvas's font, smoothed as the widget's style wants.
    QFont f = Platform::Graphics::ToQFont(*Font, Platform::Graphics::kScreenPixelsPerInch);
    f.setStyleStrategy(QFont::PreferDefault);
    w->setFont(f);
    QPalette pal = w->palette();
    const QColor text = Platform::Forms::ToQColor(Font->Color);
    // A disabled control keeps the style's grey text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(group, role, text);
    w->setPalette(pal);
}

void TControl::SetCursor(const TCursor& value) {
    cursor_ = value;
    // Unsetting lets the widget show its parent's cursor again, which setting an arrow would not.
    if (value == crDefault) host_->Widget()->unsetCursor();
    else host_->Widget()->setCursor(Platform::Forms::CursorOf(value));
}

void TControl::SetParent(TWinControl* const& parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so it refuses both the control and anything placed
    // inside it. It runs before any change, so a throw leaves the old parent in place.
    for (const TControl* p = parent; p; p = p->parent_)
        if (p == this) throw Exception("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    parent_ = parent;
    if (!parent) {
        // A Qt widget without a parent is a window of its own, so it is hidden. visible_ stays
        // untouched and decides whether the control shows under its next parent.
        host_->Outer()->hide();
        host_->Outer()->setParent(nullptr);
        return;
    }
    parent->InsertControl(this);
    if (ParentFont) {
        Font->Assign(parent->Font);
        inheritedFont_.Assign(Font);
    }
    // Qt's setParent moves the widget to (0, 0) and hides it, so the bounds are saved before and
    // restored after, and the visibility is set again.
    const QRect keep = host_->Bounds();
    host_->Outer()->setParent(HostOf(*parent).Client());
    host_->SetBounds(keep);
    NoteAnchorDistances();
    host_->Outer()->setVisible(visible_);
    if (align_ != alNone) parent->AlignControls();
}

// update() queues a paint and returns, and Qt may merge several requests into one; repaint()
// paints before it returns.
void TControl::Invalidate() { host_->Widget()->update(); }
void TControl::Repaint() { host_->Widget()->repaint(); }
void TControl::Update() { host_->Widget()->update(); }
void TControl::BringToFront() { host_->Outer()->raise(); }
void TControl::SendToBack() { host_->Outer()->lower(); }

TPoint TControl::ClientToScreen(const TPoint& p) const {
    const QPoint g = host_->Client()->mapToGlobal(QPoint(p.x, p.y));
    return TPoint(g.x(), g.y());
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
    const QPoint c = host_->Client()->mapFromGlobal(QPoint(p.x, p.y));
    return TPoint(c.x(), c.y());
}

TForm* TControl::ParentForm() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (auto* form = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(form);
    return nullptr;
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

// A control being destroyed ends the climb with true, so its parents get no event. The point is
// converted at each step: with the child's client area at (30, 40) in the parent's, (5, 6) becomes
// (35, 46).
bool TControl::MouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    for (TControl* c = this; c; c = c->parent_) {
        if (c->Destroying()) return true;
        if (c->DoMouseWheel(shift, wheelDelta, mousePos)) return true;
        if (!c->parent_) break;
        // The same point in the parent's client pixels.
        const QPoint at = c->host_->Client()->mapTo(HostOf(*c->parent_).Client(), QPoint(mousePos.x, mousePos.y));
        mousePos = TPoint(at.x(), at.y());
    }
    return false;
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    // The handler may have started this control's destruction, so the flag is checked before any
    // other event fires, and again for each notch below.
    if (handled || Destroying()) return true;
    if (!OnMouseWheelUp && !OnMouseWheelDown) return false;
    // A fine-grained wheel sends parts of a notch; the up and down events
    // come once per whole notch.
    wheelRemainder_ += wheelDelta;
    constexpr int kNotch = 120;
    while (!Destroying() && (wheelRemainder_ >= kNotch || wheelRemainder_ <= -kNotch)) {
        if (wheelRemainder_ > 0) {
            wheelRemainder_ -= kNotch;
            if (OnMouseWheelUp) OnMouseWheelUp(this, shift, mousePos, handled);
        } else {
            wheelRemainder_ += kNotch;
            if (OnMouseWheelDown) OnMouseWheelDown(this, shift, mousePos, handled);
        }
    }
    return handled || Destroying();
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

// The reported size starts at -1, so even a first size of 0 by 0 is reported. The new size is
// stored before Resize runs, so a nested report of the same size from a handler ends at the
// comparison.
void TControl::ReportSize() {
    const QSize s = host_->Outer()->size();
    if (s.width() == reportedWidth_ && s.height() == reportedHeight_) return;
    reportedWidth_ = s.width();
    reportedHeight_ = s.height();
    Resize();
}

// Size constraints ------------------------------------------------------------

void TSizeConstraints::SetMinWidth(const int& value) { minWidth_ = std::max(0, value); Changed(); }
void TSizeConstraints::SetMinHeight(const int& value) { minHeight_ = std::max(0, value); Changed(); }
void TSizeConstraints::SetMaxWidth(const int& value) { maxWidth_ = std::max(0, value); Changed(); }
void TSizeConstraints::SetMaxHeight(const int& value) { maxHeight_ = std::max(0, value); Changed(); }

namespace {
// A high of 0 means no upper limit. The lower limit is applied last and wins over a smaller upper
// one: value 100 with low 80 and high 60 gives 80.
int Clamp(int value, int low, int high) {
    if (high > 0 && value > high) value = high;
    return std::max(value, low);
}
}  // namespace

int TSizeConstraints::ClampWidth(int width) const { return Clamp(width, minWidth_, maxWidth_); }
int TSizeConstraints::ClampHeight(int height) const { return Clamp(height, minHeight_, maxHeight_); }

// Sets the limits on the widget, with QWIDGETSIZE_MAX as Qt's value for no maximum. The current
// size is passed on unclamped because SetBounds clamps it; a size already within the limits causes
// no layout.
void TSizeConstraints::Changed() {
    QWidget* outer = control_->host_->Outer();
    outer->setMinimumSize(minWidth_, minHeight_);
    outer->setMaximumSize(maxWidth_ > 0 ? maxWidth_ : QWIDGETSIZE_MAX, maxHeight_ > 0 ? maxHeight_ : QWIDGETSIZE_MAX);
    const TRect r = control_->BoundsRect();
    if (ClampWidth(r.Width()) != r.Width() || ClampHeight(r.Height()) != r.Height())
        control_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}
