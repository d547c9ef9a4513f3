/*
 * Builds the row of controls that shows one coordinate and moves texts, sign and style between
 * those controls and plain structs. NewCoordinateGroup creates the controls and gives them the
 * mils style; after that a dialog restyles them with ApplyStyle when the unit changes, fills them
 * with Show and takes their content back with Fields. No number is converted here: the texts are
 * made and read by the functions of CoordinateText.h.
 */
#include "station/view/CoordinateGroup.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "station/common/LengthUnits.h"
#include "station/common/PlaceControl.h"

namespace {

constexpr int kFieldHeight = 21;
constexpr int kSignBoxGap = 6;
constexpr int kSignBoxWidth = 40;
constexpr int kSignBoxHeight = 17;

}  // namespace

CoordinateFields CoordinateGroup::Fields() const {
    return {IntegerField->Text, FractionField->Text, SignBox->Checked};
}

void CoordinateGroup::Show(const CoordinateFields& fields) const {
    // The controls change one after the other, so a handler that runs on this first change still
    // finds the old integer text and the old sign.
    FractionField->Text = fields.Fraction;
    IntegerField->Text = fields.Integer;
    SignBox->Checked = fields.Negative;
}

void CoordinateGroup::ApplyStyle(const CoordinateFieldStyle& style, int rightEdge) const {
    IntegerField->EditMask = style.IntegerMask;
    IntegerField->Width = style.IntegerWidth;
    FractionField->EditMask = style.FractionMask;
    // The field is aligned to the right: its left edge is computed from the width, so 19 wide in
    // mils starts at rightEdge - 19 and 30 wide in mm at rightEdge - 30.
    FractionField->SetBounds(rightEdge - style.FractionWidth, FractionField->Top, style.FractionWidth,
                             FractionField->Height);
}

bool CoordinateGroup::Holds(const TObject* control) const {
    // The null test comes first because a group not yet filled holds null pointers, which a null
    // control would otherwise match.
    return control && (control == IntegerField || control == FractionField || control == SignBox);
}

CoordinateGroup NewCoordinateGroup(TComponent* owner, TWinControl* parent, const CoordinateGroupNames& names, int left,
                                   int rightEdge, int top) {
    CoordinateGroup group;
    // The widths and the decimal field's left edge come with the style.
    group.IntegerField = Place<TMaskEdit>(owner, parent, names.IntegerField, left, top, 0, kFieldHeight);
    group.FractionField = Place<TMaskEdit>(owner, parent, names.FractionField, rightEdge, top, 0, kFieldHeight);
    // Needs both edit fields, which it dereferences, but not the sign box, so it can run before
    // that one exists.
    group.ApplyStyle(PointCoordinateStyle(LengthUnit::Mils), rightEdge);
    group.SignBox = Place<TCheckBox>(owner, parent, names.SignBox, rightEdge + kSignBoxGap, top + 2, kSignBoxWidth,
                                     kSignBoxHeight);
    group.SignBox->Caption = "*-1";
    return group;
}

TSpeedButton* NewZeroButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                            int top, int width, int height) {
    auto* button = Place<TSpeedButton>(owner, parent, name, left, top, width, height);
    button->Caption = caption;
    button->Flat = true;
    button->Hint = "Set Value = 0";
    button->ShowHint = true;
    return button;
}
