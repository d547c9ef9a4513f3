/*
 * Backs a group box with a QGroupBox, and a radio group with a subclass holding one QRadioButton
 * per item. A change to Items only queues RebuildButtons, which recreates the buttons and lays
 * them out; a resize or a new column count repeats just the layout. User clicks go through
 * ButtonClicked to SetItemIndex, and the buttons are made to show itemIndex_, not the other way
 * round.
 */
#include "platform/forms/GroupBoxes.h"

#include "platform/forms/WidgetHost.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

using Platform::Forms::MakeHost;
using Platform::Forms::ToQt;

namespace {

QGroupBox* GroupBoxOf(const TControl& c) { return static_cast<QGroupBox*>(HostOf(c).Widget()); }

// The radio group's box places its buttons whenever its size changes.
class RadioGroupWidget : public QGroupBox {
public:
    // Null until the TRadioGroup constructor sets it; a resize before then places nothing.
    TRadioGroup* group = nullptr;
    std::vector<QRadioButton*> buttons;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QGroupBox::resizeEvent(event);
        if (group) group->ArrangeButtons();
    }
};

RadioGroupWidget* RadioGroupOf(const TControl& c) { return static_cast<RadioGroupWidget*>(HostOf(c).Widget()); }

}  // namespace

// Group box -------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* owner) : TGroupBox(owner, MakeHost(new QGroupBox)) {}

TGroupBox::TGroupBox(TComponent* owner, Platform::Forms::WidgetHost* host) : TWinControl(owner, host) {
    BecomeContainer();
}

void TGroupBox::TextChanged() { GroupBoxOf(*this)->setTitle(ToQt(text_)); }

// Radio group -----------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner, MakeHost(new RadioGroupWidget)) {
    RadioGroupOf(*this)->group = this;
    // Rebuilt once from the event loop however many changes the caller makes.
    Items->SetListener([this](TStringList::Change, int, int) {
        if (rebuildPending_) return;
        rebuildPending_ = true;
        // The box is the timer's context, so the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, GroupBoxOf(*this), [this] {
            if (!Destroying()) RebuildButtons();
        });
    });
}

TRadioGroup::~TRadioGroup() {
    // From here a queued rebuild or a click does nothing.
    MarkDestroying();
    Items->SetListener({});
}

void TRadioGroup::RebuildButtons() {
    rebuildPending_ = false;
    RadioGroupWidget* box = RadioGroupOf(*this);
    for (QRadioButton* b : box->buttons) delete b;
    box->buttons.clear();
    const TStringList& items = *Items;
    // A shortened list pulls the index back without firing OnClick: index 4 becomes 2 when three
    // items remain, and -1 when none do.
    if (itemIndex_ >= items.Count) itemIndex_ = items.Count - 1;
    for (int i = 0; i < items.Count; ++i) {
        auto* button = new QRadioButton(ToQt(items[i]), box);
        // Qt refuses to uncheck the checked button of an exclusive set, which would make index -1
        // impossible to show.
        button->setAutoExclusive(false);
        button->setChecked(i == itemIndex_);
        // Qt emits clicked for a user's click but not for setChecked, so updating the buttons does
        // not come back here.
        QObject::connect(button, &QRadioButton::clicked, button, [this, i] {
            if (!Destroying()) ButtonClicked(i);
        });
        button->show();
        box->buttons.push_back(button);
    }
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    RadioGroupWidget* box = RadioGroupOf(*this);
    const int count = static_cast<int>(box->buttons.size());
    if (count == 0) return;
    // Rows share the height below the caption; columns share the width.
    const int top = box->fontMetrics().height();
    // Rounds up, so five items in two columns give three rows: items 0 to 2 fill the first column,
    // 3 and 4 the second.
    const int rows = (count + columns_ - 1) / columns_;
    const int rowHeight = std::max(1, (box->height() - top - 4) / rows);
    const int columnWidth = std::max(1, (box->width() - 10) / columns_);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        box->buttons[static_cast<std::size_t>(i)]->setGeometry(8 + column * columnWidth, top + row * rowHeight,
                                                               columnWidth - 4, rowHeight);
    }
}

void TRadioGroup::SetItemIndex(const int& value) {
    // Brings the buttons in line with Items first, so a caller can add items and select one
    // straight away. The queued rebuild still runs later.
    if (rebuildPending_) RebuildButtons();
    // An empty list always gives -1; with three items, 7 becomes 2.
    const int index = std::clamp(value, -1, static_cast<int>(Items->Count) - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    RadioGroupWidget* box = RadioGroupOf(*this);
    for (std::size_t i = 0; i < box->buttons.size(); ++i) box->buttons[i]->setChecked(static_cast<int>(i) == index);
    // Comes last, so a handler already reads the new index and sees the buttons updated.
    if (index >= 0) Click();
}

// Clicking the button already selected has just unchecked it; it is checked again here, and
// SetItemIndex then returns early without OnClick.
void TRadioGroup::ButtonClicked(int index) {
    RadioGroupWidget* box = RadioGroupOf(*this);
    // The button stepped itself; the group decides.
    box->buttons[static_cast<std::size_t>(index)]->setChecked(index == itemIndex_);
    SetItemIndex(index);
}

void TRadioGroup::SetColumns(const int& value) {
    // At least one column, since ArrangeButtons divides by this.
    columns_ = std::clamp(value, 1, 16);
    ArrangeButtons();
}
