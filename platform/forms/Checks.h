#pragma once
// Check boxes and radio buttons. As in the class library, a program change of
// the checked state fires OnClick just as a user's click does.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Control.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    Property<bool> Checked = BindProperty<&TCheckBox::GetChecked, &TCheckBox::SetChecked>(this);
    Property<TCheckBoxState> State = BindProperty<&TCheckBox::GetState, &TCheckBox::SetState>(this);
    // Whether a click passes through cbGrayed.
    bool AllowGrayed = false;
    // taRightJustify (the design default) puts the caption right of the box,
    // taLeftJustify left of it.
    Property<TAlignment> Alignment = BindProperty<&TCheckBox::GetAlignment, &TCheckBox::SetAlignment>(this);

    bool GetChecked() const { return state_ == cbChecked; }
    void SetChecked(const bool& value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return state_; }
    // Fires OnClick when the state changes.
    void SetState(const TCheckBoxState& value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(const TAlignment& value);

protected:
    void TextChanged() override;

private:
    void UserClicked();
    void ShowState();
    TCheckBoxState state_ = cbUnchecked;
    TAlignment alignment_ = taRightJustify;
};

// Radio buttons with the same parent exclude each other.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);

    Property<bool> Checked = BindProperty<&TRadioButton::GetChecked, &TRadioButton::SetChecked>(this);

    bool GetChecked() const { return checked_; }
    // Checking clears the siblings and fires OnClick; clearing fires nothing.
    void SetChecked(const bool& value);

protected:
    void TextChanged() override;

private:
    void ShowState();
    bool checked_ = false;
};
