// The add-point dialog's design: the panel of the position, net and channel,
// the panel of the fixture position, parts ID and contents beside it, the two
// Add boxes, OK and Cancel (the default button, so Enter cancels).
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/PointInspectorDesign.h"
#include "station/view/ValueUnitMenu.h"

using namespace PointInspectorDesign;

namespace {

constexpr int kPanelRows = 4;
constexpr int kBoxTop = kMargin + PanelHeight(kPanelRows) + 6;
constexpr int kButtonTop = kBoxTop + 26;
constexpr int kBoxWidth = 150;
// Parts ID and contents take at most this many characters when typed.
constexpr int kTypedTextLength = 15;

TCheckBox* NewBox(TWinControl* form, const char* name, const char* caption, int left) {
    auto* box = new TCheckBox(form);
    box->Name = name;
    box->Parent = form;
    box->SetBounds(left, kBoxTop, kBoxWidth, 17);
    box->Caption = caption;
    return box;
}

}  // namespace

void TAddApsPartForm::BuildLayout() {
    Name = "AddApsPartForm";
    Caption = "Add Aps/Part Point";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kButtonTop + kButtonHeight + kMargin;

    BuildFieldPanels(kMargin, kPanelRows, kPanelRows, {"UXLabel", "UX", "UYLabel", "UY"});
    ChnbLabel = NewRowLabel(this, Panel2, "ChnbLabel", "Chnb", 3);
    MaskEdit1 = NewNumberRow(this, Panel2, "MaskEdit1", "999999;1; ", 3);
    PartsIdLabel = NewRowLabel(this, Panel3, "PartsIdLabel", "Parts ID", 2);
    Edit1 = NewTextRow(this, Panel3, "Edit1", kTypedTextLength, 2);
    ContentsLabel = NewRowLabel(this, Panel3, "ContentsLabel", "Contents", 3);
    Edit2 = NewTextRow(this, Panel3, "Edit2", kTypedTextLength, 3);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    AddValueUnitItems(this, PopupMenu1->Items, [this](TObject* s) { ohm1Click(s); });
    Edit2->PopupMenu = PopupMenu1;

    AddApsPointCkBox = NewBox(this, "AddApsPointCkBox", "Add  Aps  Point", kMargin);
    AddPartPointCkBox = NewBox(this, "AddPartPointCkBox", "Add  Part  Point", kMargin + kPanelWidth + kPanelGap);

    BuildButtons(kButtonTop, mrOk);
    // The add-point dialog has no Edit step: its fields are open at once.
    Edit->Visible = false;
    OKBtn->Default = false;
    CancelBtn->Default = true;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}
