/*
 * Creates the labelled rows, panels, buttons and boxes the inspectors are made of. Callers pass a
 * row number, which RowTop turns into a height, so controls given the same row line up.
 * NewPointTextRows combines the single-row makers into the channel, parts ID and contents rows and
 * hands the controls back in one struct.
 */
#include "station/view/PointInspectorDesign.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "station/common/PlaceControl.h"
#include "station/view/ValueUnitMenu.h"

namespace PointInspectorDesign {

namespace {

constexpr int kFieldHeight = 21;
constexpr int kLabelHeight = 13;
// 62 - 6 - 2 = 54, which leaves a gap of 2 before the field.
constexpr int kLabelWidth = kFieldLeft - kLabelLeft - 2;
constexpr int kBoxHeight = 17;
// Parts ID and contents take at most this many characters when typed.
constexpr int kTypedTextLength = 15;

}  // namespace

TPanel* NewFieldPanel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int rows) {
    auto* panel = Place<TPanel>(owner, parent, name, left, top, kPanelWidth, PanelHeight(rows));
    // A panel shows its name as its caption unless it is given another text.
    panel->Caption = "";
    return panel;
}

TLabel* NewRowLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int row) {
    // The 4 centres a label 13 high beside a field 21 high.
    auto* label = Place<TLabel>(owner, parent, name, kLabelLeft, RowTop(row) + 4, kLabelWidth, kLabelHeight);
    // A fixed width keeps a longer caption, set later from the message table, from running into
    // the field.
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
    // In a modal form a result other than mrNone closes the dialog after the click handler has
    // run; mrNone leaves it open.
    button->ModalResult = result;
    return button;
}

// Uses row 3 of the first panel and rows 2 and 3 of the second, so both panels need four rows. The
// controls belong to `owner`; the struct merely points to them.
PointTextRows NewPointTextRows(TComponent* owner, TWinControl* firstPanel, TWinControl* secondPanel,
                               const TNotifyEvent& unitClick) {
    PointTextRows rows{};
    rows.chnbLabel = NewRowLabel(owner, firstPanel, "ChnbLabel", "Chnb", 3);
    rows.chnb = NewNumberRow(owner, firstPanel, "MaskEdit1", "999999;1; ", 3);
    rows.partsIdLabel = NewRowLabel(owner, secondPanel, "PartsIdLabel", "Parts ID", 2);
    rows.partsId = NewTextRow(owner, secondPanel, "Edit1", kTypedTextLength, 2);
    rows.contentsLabel = NewRowLabel(owner, secondPanel, "ContentsLabel", "Contents", 3);
    rows.contents = NewTextRow(owner, secondPanel, "Edit2", kTypedTextLength, 3);
    rows.unitMenu = new TPopupMenu(owner);
    rows.unitMenu->Name = "PopupMenu1";
    AddValueUnitItems(owner, rows.unitMenu->Items, unitClick);
    // A right click in the contents field opens the unit menu, whose items report to `unitClick`.
    rows.contents->PopupMenu = rows.unitMenu;
    return rows;
}

TCheckBox* NewRowBox(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                     int width) {
    auto* box = new TCheckBox(owner);
    box->Name = name;
    box->Parent = parent;
    box->SetBounds(left, top, width, kBoxHeight);
    // Set after the name, because naming a control can put the name into its caption.
    box->Caption = caption;
    return box;
}

}  // namespace PointInspectorDesign
