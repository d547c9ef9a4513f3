#include "station/view/PointInspectorDesign.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/MaskEdit.h"
#include "station/shell/PlaceControl.h"

namespace PointInspectorDesign {

namespace {

constexpr int kFieldHeight = 21;
constexpr int kLabelHeight = 13;
constexpr int kLabelWidth = kFieldLeft - kLabelLeft - 2;

}  // namespace

TPanel* NewFieldPanel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int rows) {
    auto* panel = Place<TPanel>(owner, parent, name, left, top, kPanelWidth, PanelHeight(rows));
    panel->Caption = "";
    return panel;
}

TLabel* NewRowLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int row) {
    auto* label = Place<TLabel>(owner, parent, name, kLabelLeft, RowTop(row) + 4, kLabelWidth, kLabelHeight);
    label->AutoSize = false;
    label->Caption = caption;
    return label;
}

CoordinateGroup NewCoordinateRow(TComponent* owner, TWinControl* parent, const CoordinateGroupNames& names, int row) {
    return NewCoordinateGroup(owner, parent, names, kFieldLeft, kFieldRight, RowTop(row));
}

TMaskEdit* NewNumberRow(TComponent* owner, TWinControl* parent, const char* name, const char* mask, int row) {
    auto* field = Place<TMaskEdit>(owner, parent, name, kFieldLeft, RowTop(row), kNumberWidth, kFieldHeight);
    field->EditMask = mask;
    return field;
}

TEdit* NewTextRow(TComponent* owner, TWinControl* parent, const char* name, int maxLength, int row) {
    auto* field = Place<TEdit>(owner, parent, name, kFieldLeft, RowTop(row), kTextWidth, kFieldHeight);
    field->MaxLength = maxLength;
    return field;
}

TButton* NewButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                   TModalResult result) {
    auto* button = Place<TButton>(owner, parent, name, left, top, kButtonWidth, kButtonHeight);
    button->Caption = caption;
    button->ModalResult = result;
    return button;
}

}  // namespace PointInspectorDesign
