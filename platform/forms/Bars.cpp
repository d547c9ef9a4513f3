/*
 * Builds tool buttons, tool bars and cool bars on Qt widgets and places their contents itself
 * instead of using Qt layouts. Changes to a button or band call its bar, whose layout pass walks
 * the visible items in order and sets their bounds; laying_ keeps a pass from starting inside
 * another. A button's look depends on its bar, so UpdateLook runs again when the parent, the
 * pictures or the caption setting change. Clicks come from Qt's clicked signal, except that a
 * press on a drop-down arrow is caught by an event filter and opens the program's pop-up menu.
 */
#include "platform/forms/Bars.h"

#include "platform/forms/MenuHost.h"
#include "platform/forms/WidgetHost.h"
#include "platform/system/types/SysErrors.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>

using Platform::Forms::MakeHost;
using Platform::Forms::ToQt;

namespace {
// The cast is unchecked and holds only for a TToolButton, whose constructor makes a QToolButton
// its widget.
QToolButton* ButtonOf(const TControl& c) { return static_cast<QToolButton*>(HostOf(c).Widget()); }

bool OnArrow(QToolButton* button, const QPoint& at) {
    if (button->popupMode() != QToolButton::MenuButtonPopup || !button->menu()) return false;
    QStyleOptionToolButton option;
    option.initFrom(button);
    // The option must describe a button with a menu, or the style has no arrow area to report.
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    return button->style()
        ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button)
        .contains(at);
}

// A press on a drop-down button's arrow opens its menu below the button as
// the program's pop-up menus open (OnPopup first), and goes no further.
class ArrowFilter : public QObject {
public:
    // The Qt button is the parent, so the filter is deleted with it.
    ArrowFilter(TToolButton* owner, QToolButton* button) : QObject(button), owner_(owner), button_(button) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // The second press of a quick pair arrives as a double click. If it were let through, Qt
        // would handle the arrow itself.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        auto* press = static_cast<QMouseEvent*>(event);
        TPopupMenu* menu = owner_->GetDropdownMenu();
        if (owner_->Destroying() || !menu || press->button() != Qt::LeftButton ||
            !OnArrow(button_, press->position().toPoint()))
            return false;
        // The lower left corner of the button: one 22 high gives the point 0, 22, turned into
        // screen coordinates.
        const TPoint below = owner_->ClientToScreen(Point(0, owner_->GetHeight()));
        Platform::Forms::Guarded(owner_, [&] {
            menu->PopupComponent = owner_;
            menu->Popup(below.x, below.y);
        });
        // Stops the press here, so that QToolButton does not open the menu as well.
        return true;
    }

private:
    TToolButton* owner_;
    QToolButton* button_;
};
// A separator's width when the program gives none, as in the class library.
constexpr int kSeparatorWidth = 8;
// The grip at the start of each cool band.
constexpr int kGrip = 9;
// Left free on both sides across a band, and once at its far end.
constexpr int kBandMargin = 2;
}  // namespace

// Tool button ---------------------------------------------------------------------

TToolButton::TToolButton(TComponent* owner) : TControl(owner, MakeHost(new QToolButton)) {
    QToolButton* button = ButtonOf(*this);
    button->setAutoRaise(true);
    // Clicks are taken from the clicked signal below, so the bridge must not make its own.
    HostOf(*this).Bridge()->synthesizeClick = false;
    // Installed after the bridge, so it sees a press first.
    button->installEventFilter(new ArrowFilter(this, button));
    // With the button as context, the connection ends when the button does.
    QObject::connect(button, &QToolButton::clicked, button, [this] {
        if (!Destroying()) UserClicked();
    });
    SetBounds(0, 0, 23, 22);
}

// Null when the button has no parent or stands on something other than a tool bar.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(GetParent()); }

void TToolButton::SetParent(TWinControl* const& parent) {
    // Read before the base class changes the parent. The old bar is laid out to close the gap, and
    // the new one to make room.
    TToolBar* old = ToolBar();
    TControl::SetParent(parent);
    if (old && old != parent) old->LayoutButtons();
    UpdateLook();
    if (TToolBar* bar = ToolBar()) bar->LayoutButtons();
}

void TToolButton::SetVisible(const bool& value) {
    TControl::SetVisible(value);
    if (TToolBar* bar = ToolBar()) bar->LayoutButtons();
}

void TToolButton::SetImageIndex(const int& value) {
    imageIndex_ = value;
    UpdateLook();
}

void TToolButton::SetStyle(const TToolButtonStyle& value) {
    style_ = value;
    // The layout uses a separator's own width, so a special width must be set after the style;
    // setting the style puts it back to 8.
    if ((value == tbsSeparator || value == tbsDivider) && GetWidth() != kSeparatorWidth)
        SetWidth(kSeparatorWidth);
    UpdateLook();
    if (TToolBar* bar = ToolBar()) bar->LayoutButtons();
}

void TToolButton::SetDown(const bool& value) {
    down_ = value;
    QToolButton* button = ButtonOf(*this);
    // A checkable Qt button holds its state as checked, the others are only drawn pressed. down_
    // keeps the value for both, so UpdateLook can restore the check after a style change.
    if (button->isCheckable()) button->setChecked(value);
    else button->setDown(value);
}

void TToolButton::SetDropdownMenu(TPopupMenu* const& value) {
    dropdownMenu_ = value;
    UpdateLook();
}

void TToolButton::UpdateLook() {
    QToolButton* button = ButtonOf(*this);
    const bool dropDown = style_ == tbsDropDown && dropdownMenu_;
    // Qt needs the menu to draw the arrow, while ArrowFilter does the opening. Any other style, or
    // a missing menu, takes it away.
    button->setMenu(dropDown ? dropdownMenu_->Items->Host().Submenu(dropdownMenu_->Items) : nullptr);
    button->setPopupMode(dropDown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    const bool separator = style_ == tbsSeparator || style_ == tbsDivider;
    // Must come before setChecked, which Qt ignores on a button that is not checkable.
    button->setCheckable(style_ == tbsCheck);
    button->setChecked(style_ == tbsCheck && down_);
    // A separator is a disabled button, so it cannot be clicked.
    button->setEnabled(!separator && GetEnabled());
    TToolBar* bar = ToolBar();
    const QImage* image = nullptr;
    if (bar && bar->GetImages() && !separator) image = bar->GetImages()->ImageAt(imageIndex_);
    button->setIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
    if (image) button->setIconSize(image->size());
    // A button without a picture shows its text even if the bar hides captions, as it would
    // otherwise be blank. With captions hidden, a picture gives the icon only; with them shown,
    // the text stands under it.
    const bool captions = !separator && (!bar || bar->GetShowCaptions() || !image);
    button->setText(captions ? ToQt(text_) : QString());
    button->setToolButtonStyle(captions && image ? Qt::ToolButtonTextUnderIcon
                               : image          ? Qt::ToolButtonIconOnly
                                                : Qt::ToolButtonTextOnly);
    button->setAutoRaise(!bar || bar->Flat);
}

void TToolButton::UserClicked() {
    if (style_ == tbsCheck) {
        // Qt has switched the check before it sends clicked, so this is the new state.
        down_ = ButtonOf(*this)->isChecked();
        // A grouped check button releases the others of its group.
        if (down_ && Grouped)
            if (TToolBar* bar = ToolBar()) {
                const int count = bar->GetButtonCount();
                int me = 0;
                while (me < count && bar->GetButton(me) != this) ++me;
                auto release = [&](int i) {
                    TToolButton* other = bar->GetButton(i);
                    // False ends the walk: a group is an unbroken run of grouped check buttons.
                    if (other->style_ != tbsCheck || !other->Grouped) return false;
                    other->SetDown(false);
                    return true;
                };
                // Walks outward from the clicked button both ways. With checks at 0 and 1, a
                // separator at 2 and checks at 3 and 4, clicking 4 releases 3 and stops at 2, so 0
                // and 1 keep their state.
                for (int i = me - 1; i >= 0 && release(i); --i) {}
                for (int i = me + 1; i < count && release(i); ++i) {}
            }
    }
    // Comes last, so the program's handler sees the group already settled.
    Click();
}

// Tool bar ---------------------------------------------------------------------------

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner, MakeHost(new QWidget)) {
    BecomeContainer();
    SetAlign(alTop);
    SetBounds(0, 0, 150, 29);
}

int TToolBar::GetButtonCount() const {
    // Counts only tool buttons, as a bar can hold other controls too.
    int count = 0;
    for (int i = 0; i < GetControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(GetControl(i))) ++count;
    return count;
}

TToolButton* TToolBar::GetButton(int index) const {
    int seen = 0;
    for (int i = 0; i < GetControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(GetControl(i)))
            if (seen++ == index) return button;
    throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
}

void TToolBar::SetImages(TImageList* const& value) {
    images_ = value;
    for (int i = 0; i < GetButtonCount(); ++i) GetButton(i)->UpdateLook();
    LayoutButtons();
}

void TToolBar::SetButtonWidth(const int& value) {
    // A negative size would move the following buttons backwards, so it becomes 0.
    buttonWidth_ = std::max(0, value);
    LayoutButtons();
}

void TToolBar::SetButtonHeight(const int& value) {
    buttonHeight_ = std::max(0, value);
    LayoutButtons();
}

void TToolBar::SetShowCaptions(const bool& value) {
    showCaptions_ = value;
    for (int i = 0; i < GetButtonCount(); ++i) GetButton(i)->UpdateLook();
    LayoutButtons();
}

void TToolBar::SetWrapable(const bool& value) {
    wrapable_ = value;
    LayoutButtons();
}

void TToolBar::AlignControls() {
    TWinControl::AlignControls();
    // Runs after the base class has aligned the bar's controls, so the buttons' final places are
    // the ones set here.
    LayoutButtons();
}

void TToolBar::LayoutButtons() {
    // Moving a button can ask for a layout again; such a call returns at once.
    if (laying_ || Destroying()) return;
    laying_ = true;
    const int room = GetClientWidth();
    int x = 0, y = 0;
    for (int i = 0; i < GetButtonCount(); ++i) {
        TToolButton* button = GetButton(i);
        // A hidden button takes no room, and those after it move up.
        if (!button->Visible) continue;
        const TToolButtonStyle style = button->Style;
        const int w = style == tbsSeparator || style == tbsDivider ? button->GetWidth() : buttonWidth_;
        // With buttons 23 wide and 60 of room, the third would end at 69, so it starts a new row.
        // Testing x > 0 keeps a button wider than the bar from leaving an empty row before it.
        if (wrapable_ && x > 0 && x + w > room) {
            x = 0;
            y += buttonHeight_;
        }
        button->SetBounds(x, y, w, buttonHeight_);
        x += w;
    }
    laying_ = false;
}

// Cool bar ---------------------------------------------------------------------------

void TCoolBand::SetControl(TWinControl* const& value) {
    // Stored before the parent changes, so a layout started by that change already finds the
    // control in its band.
    control_ = value;
    if (value) value->Parent = owner_;
    owner_->LayoutBands();
}

void TCoolBand::SetBreak(const bool& value) {
    break_ = value;
    owner_->LayoutBands();
}

void TCoolBand::SetWidth(const int& value) {
    // A band is never narrower than its grip.
    width_ = std::max(kGrip, value);
    owner_->LayoutBands();
}

void TCoolBand::SetVisible(const bool& value) {
    visible_ = value;
    if (control_) control_->Visible = value;
    owner_->LayoutBands();
}

TCoolBand* TCoolBands::Add() {
    // Bands are held by pointer, so those handed out earlier stay valid when the list grows.
    bands_.push_back(std::make_unique<TCoolBand>(owner_));
    owner_->LayoutBands();
    return bands_.back().get();
}

void TCoolBands::Clear() {
    // Pointers to the bands become invalid here. Their controls are not owned by the bands and
    // remain.
    bands_.clear();
    owner_->LayoutBands();
}

TCoolBand* TCoolBands::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return bands_[static_cast<std::size_t>(index)].get();
}

TCoolBand* TCoolBands::FindBand(const TControl* control) const {
    // Asked for null, this finds the first band that has no control.
    for (const auto& band : bands_)
        if (band->GetControl() == control) return band.get();
    return nullptr;
}

TCoolBar::TCoolBar(TComponent* owner) : TWinControl(owner, MakeHost(new QWidget)), Bands(new TCoolBands(this)) {
    BecomeContainer();
    SetAlign(alTop);
    SetBounds(0, 0, 150, 75);
}

TCoolBar::~TCoolBar() {
    // Must come before the delete: LayoutBands then returns early and does not reach for bands
    // that are gone.
    MarkDestroying();
    delete Bands;
}

bool TCoolBar::GetVertical() const { return GetAlign() == alLeft || GetAlign() == alRight; }

void TCoolBar::AlignControls() {
    TWinControl::AlignControls();
    LayoutBands();
}

// Rows (columns when vertical) of bands: a row is as deep as its deepest
// control, and its last band takes the rest of the row.
void TCoolBar::LayoutBands() {
    if (laying_ || Destroying()) return;
    laying_ = true;
    const bool vertical = GetVertical();
    const int length = vertical ? GetClientHeight() : GetClientWidth();
    std::vector<std::vector<TCoolBand*>> rows;
    for (int i = 0; i < Bands->GetCount(); ++i) {
        TCoolBand* band = Bands->GetItem(i);
        if (!band->GetVisible()) continue;
        // The first visible band opens a row whatever its break says, and the break of a hidden
        // band has no effect.
        if (rows.empty() || band->GetBreak()) rows.emplace_back();
        rows.back().push_back(band);
    }
    int across = 0;
    for (const auto& row : rows) {
        int depth = 0;
        for (TCoolBand* band : row)
            if (TWinControl* c = band->GetControl()) depth = std::max(depth, vertical ? c->GetWidth() : c->GetHeight());
        // Controls 22 and 25 high give a row of 25 + 4 = 29. Bands without a control add nothing,
        // so a row of them is 4 deep.
        depth += 2 * kBandMargin;
        int along = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            TCoolBand* band = row[i];
            // With a length of 300 and widths of 100 and 120, the last band gets 200. When the row
            // is already too long it keeps its own width and runs past the edge.
            const int size = i + 1 == row.size() ? std::max(band->GetWidth(), length - along) : band->GetWidth();
            band->BandRect = vertical ? Bounds(across, along, depth, size) : Bounds(along, across, size, depth);
            if (TWinControl* c = band->GetControl()) {
                // A band of 200 leaves 189 for its control. One at the smallest width, 9, would
                // give -2, so the result is held at 0.
                const int inner = std::max(0, size - kGrip - kBandMargin);
                // Only the size along the row is changed. The control keeps its depth, from which
                // the row's depth was taken.
                if (vertical) c->SetBounds(across + kBandMargin, along + kGrip, c->GetWidth(), inner);
                else c->SetBounds(along + kGrip, across + kBandMargin, inner, c->GetHeight());
            }
            along += size;
        }
        across += depth;
    }
    // Done while laying_ is still set, so the new size does not start another pass. With no
    // visible band the bar keeps its size.
    if (AutoSize && !rows.empty()) {
        if (vertical) SetClientWidth(across);
        else SetClientHeight(across);
    }
    laying_ = false;
}
