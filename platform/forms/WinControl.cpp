/*
 * Runs a window control from one list of children: their order there gives the tab order and the
 * order of alignment, and the destructor frees those that are left. The tab stop and click
 * settings meet in ApplyFocusPolicy, which turns them into one Qt policy. KeyDown, KeyPress and
 * KeyUp report whether a handler used up the key by setting it to 0.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/types/SysErrors.h"

#include <algorithm>

using Platform::Forms::WidgetHost;

TWinControl::TWinControl(TComponent* owner, WidgetHost* host) : TControl(owner, host) { ApplyFocusPolicy(); }

TWinControl::~TWinControl() {
    // Marked first, so that AlignControls returns at once while the children go.
    MarkDestroying();
    // The loop below relies on Free taking the child out of children_; otherwise it would never
    // end.
    DestroyComponents();
    // Children owned elsewhere go with their parent, as in the class library.
    while (!children_.empty()) children_.back()->Free();
}

TControl* TWinControl::GetControl(int index) const {
    if (index < 0 || index >= GetControlCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return children_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) { children_.push_back(control); }

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(children_.begin(), children_.end(), control);
    if (it != children_.end()) children_.erase(it);
    // The form is told even if the control was not in the list.
    if (TForm* form = ParentForm()) form->ControlRemoved(control);
}

namespace {
std::vector<TWinControl*> TabSiblings(const TWinControl* parent) {
    std::vector<TWinControl*> list;
    if (!parent) return list;
    for (int i = 0; i < parent->GetControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent->GetControl(i))) list.push_back(w);
    return list;
}
}  // namespace

// Only window controls count: among a label, an edit and a button, the button has order 1. Without
// a parent the result is -1.
int TWinControl::GetTabOrder() const {
    const auto list = TabSiblings(GetParent());
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(const int& value) {
    TWinControl* parent = GetParent();
    if (!parent || value < 0) return;
    // The tab order is the order of the window controls among the children.
    auto& siblings = parent->children_;
    // Taken out first, so that value counts the others. Moving A to 2 in A, B, C leaves B, C; the
    // loop passes both and the result is B, C, A. A value past the end also puts it last.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    int seen = 0;
    auto at = siblings.begin();
    for (; at != siblings.end() && seen < value; ++at)
        if (dynamic_cast<TWinControl*>(*at)) ++seen;
    // AlignControls walks the same list, so this also changes which of two children with equal
    // alignment is placed first.
    siblings.insert(at, this);
    const auto list = TabSiblings(parent);
    for (std::size_t i = 1; i < list.size(); ++i)
        QWidget::setTabOrder(HostOf(*list[i - 1]).Outer(), HostOf(*list[i]).Outer());
}

void TWinControl::SetTabStop(const bool& value) {
    tabStop_ = value;
    ApplyFocusPolicy();
}

void TWinControl::BecomeContainer() {
    // Set directly, because the next call applies both settings at once.
    tabStop_ = false;
    SetFocusFromClicks(false);
}

void TWinControl::SetFocusFromClicks(bool value) {
    focusFromClicks_ = value;
    ApplyFocusPolicy();
}

void TWinControl::ApplyFocusPolicy() {
    Qt::FocusPolicy policy = Qt::NoFocus;
    if (tabStop_) policy = focusFromClicks_ ? Qt::StrongFocus : Qt::TabFocus;
    else if (focusFromClicks_) policy = Qt::ClickFocus;
    HostOf(*this).Widget()->setFocusPolicy(policy);
}

void TWinControl::SetFocus() {
    // The form learns its active control even when the widget cannot take the focus yet, as in a
    // window that is not active.
    if (TForm* form = ParentForm(); form && form != this) form->ActiveControl = this;
    HostOf(*this).Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return HostOf(*this).Widget()->hasFocus(); }

bool TWinControl::CanFocus() const {
    // A hidden or disabled parent rules out everything on it, so the whole chain is checked.
    for (const TControl* c = this; c; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled()) return false;
    return true;
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

bool TWinControl::KeyDown(WORD& key, TShiftState shift) {
    TForm* form = ParentForm();
    // The form previews the key unless it is the control itself, which would then hear it twice. A
    // key it changes but does not clear reaches the control's handler changed.
    if (form && form != this && form->KeyPreview && form->OnKeyDown) {
        form->OnKeyDown(form, key, shift);
        if (key == 0) return true;
    }
    if (OnKeyDown) OnKeyDown(this, key, shift);
    return key == 0;
}

bool TWinControl::KeyPress(char& key) {
    TForm* form = ParentForm();
    if (form && form != this && form->KeyPreview && form->OnKeyPress) {
        form->OnKeyPress(form, key);
        if (key == 0) return true;
    }
    if (OnKeyPress) OnKeyPress(this, key);
    return key == 0;
}

bool TWinControl::KeyUp(WORD& key, TShiftState shift) {
    TForm* form = ParentForm();
    if (form && form != this && form->KeyPreview && form->OnKeyUp) {
        form->OnKeyUp(form, key, shift);
        if (key == 0) return true;
    }
    if (OnKeyUp) OnKeyUp(this, key, shift);
    return key == 0;
}

void TWinControl::AlignControls() {
    // Placing a child can lead back here through its resize handlers; the flag turns such nested
    // calls away.
    if (aligning_ || Destroying()) return;
    aligning_ = true;
    TRect r = ClientRect();
    // Anchors follow the full client size, so they come before the passes shrink r.
    for (TControl* child : children_) child->FollowAnchors(r.Width(), r.Height());
    // In an area of 200x100, a top child 20 high gets the full width, a left child 50 wide then
    // gets 50x80 at (0, 20), and a client child gets 150x80 at (50, 20).
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* child : children_) {
            if (child->GetAlign() != pass || !child->GetVisible()) continue;
            const TRect b = child->BoundsRect();
            QRect place;
            switch (pass) {
            case alTop:
                place = QRect(r.Left, r.Top, r.Width(), b.Height());
                r.Top += b.Height();
                break;
            case alBottom:
                place = QRect(r.Left, r.Bottom - b.Height(), r.Width(), b.Height());
                r.Bottom -= b.Height();
                break;
            case alLeft:
                place = QRect(r.Left, r.Top, b.Width(), r.Height());
                r.Left += b.Width();
                break;
            case alRight:
                place = QRect(r.Right - b.Width(), r.Top, b.Width(), r.Height());
                r.Right -= b.Width();
                break;
            default:
                place = QRect(r.Left, r.Top, r.Width(), r.Height());
                break;
            }
            // Strips larger than the area leave r with a negative size, which is cut to 0 here.
            place.setWidth(std::max(place.width(), 0));
            place.setHeight(std::max(place.height(), 0));
            HostOf(*child).SetBounds(place);
            // Qt holds back the resize event of a hidden widget until it shows, so the child's own
            // children are aligned directly.
            if (auto* w = dynamic_cast<TWinControl*>(child)) w->AlignControls();
        }
    }
    // A client child takes nothing off r, so the remainder still includes its place.
    AlignedRemainder(r);
    aligning_ = false;
}
