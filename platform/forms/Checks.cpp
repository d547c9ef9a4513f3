/*
 * Keeps check boxes and radio buttons whose state lives in the control, while the Qt widget only
 * displays it. A user's click arrives through Qt's clicked signal, the widget is set back to the
 * control's state, and the control then moves to its next state through the same setter that
 * program code uses. That setter stores the value, updates the widget and calls Click.
 */
#include "platform/forms/Checks.h"

#include "platform/forms/WidgetHost.h"

#include <QCheckBox>
#include <QRadioButton>

using Platform::Forms::MakeHost;
using Platform::Forms::ToQt;

namespace {
QCheckBox* CheckBoxOf(const TControl& c) { return static_cast<QCheckBox*>(HostOf(c).Widget()); }
QRadioButton* RadioButtonOf(const TControl& c) { return static_cast<QRadioButton*>(HostOf(c).Widget()); }
}  // namespace

// Check box -------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, MakeHost(new QCheckBox)) {
    QCheckBox* box = CheckBoxOf(*this);
    box->setTristate(true);
    HostOf(*this).Bridge()->synthesizeClick = false;
    // The widget steps its own state on a click; the control's rule decides.
    QObject::connect(box, &QCheckBox::clicked, box, [this] {
        if (!Destroying()) UserClicked();
    });
}

void TCheckBox::TextChanged() { CheckBoxOf(*this)->setText(ToQt(text_)); }

// The early return on an equal value also ends the recursion when a Click handler sets the same
// state again.
void TCheckBox::SetState(const TCheckBoxState& value) {
    if (value == state_) return;
    state_ = value;
    ShowState();
    Click();
}

void TCheckBox::SetAlignment(const TAlignment& value) {
    alignment_ = value;
    CheckBoxOf(*this)->setLayoutDirection(value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::UserClicked() {
    ShowState();
    switch (state_) {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it grayed is
    // skipped, though a box already grayed still goes to checked.
    case cbUnchecked: SetState(AllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    default: SetState(cbChecked); break;
    }
}

void TCheckBox::ShowState() {
    // Indexed by TCheckBoxState, so the order must match that enum; Qt numbers its partial state 1
    // and its checked state 2.
    static constexpr Qt::CheckState kShown[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    CheckBoxOf(*this)->setCheckState(kShown[state_]);
}

// Radio button ----------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner, MakeHost(new QRadioButton)) {
    QRadioButton* button = RadioButtonOf(*this);
    // Qt's own exclusion would uncheck siblings without updating their checked_; SetChecked clears
    // them instead.
    button->setAutoExclusive(false);
    HostOf(*this).Bridge()->synthesizeClick = false;
    QObject::connect(button, &QRadioButton::clicked, button, [this] {
        if (Destroying()) return;
        // A click on a button already checked makes Qt uncheck it. This puts the mark back, and
        // SetChecked then returns early.
        ShowState();
        SetChecked(true);
    });
}

void TRadioButton::TextChanged() { RadioButtonOf(*this)->setText(ToQt(text_)); }

void TRadioButton::SetChecked(const bool& value) {
    if (value == checked_) return;
    checked_ = value;
    ShowState();
    // Clearing stops here, so the sibling loop below never recurses further than one level.
    if (!value) return;
    if (TWinControl* parent = GetParent())
        for (int i = 0; i < parent->ControlCount; ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->GetControl(i)); other && other != this)
                other->SetChecked(false);
    Click();
}

void TRadioButton::ShowState() { RadioButtonOf(*this)->setChecked(checked_); }
