// The add-point dialog's design: the panel of the position, net and channel,
// the panel of the fixture position, parts ID and contents beside it, the two
// Add boxes, OK and Cancel (the default button, so Enter cancels).
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/PointInspectorDesign.h"

using PointInspectorDesign::kButtonHeight;
using PointInspectorDesign::kClientWidth;
using PointInspectorDesign::kMargin;
using PointInspectorDesign::kPanelGap;
using PointInspectorDesign::kPanelWidth;
using PointInspectorDesign::NewPointTextRows;
using PointInspectorDesign::NewRowBox;
using PointInspectorDesign::PanelHeight;
using PointInspectorDesign::PointTextRows;

namespace {

constexpr int kPanelRows = 4;
constexpr int kBoxTop = kMargin + PanelHeight(kPanelRows) + 6;
constexpr int kButtonTop = kBoxTop + 26;
constexpr int kBoxWidth = 150;

TCheckBox* NewBox(TWinControl* form, const char* name, const char* caption, int left) {
    return NewRowBox(form, form, name, caption, left, kBoxTop, kBoxWidth);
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
    const PointTextRows rows = NewPointTextRows(this, Panel2, Panel3, [this](TObject* s) { ohm1Click(s); });
    ChnbLabel = rows.chnbLabel;
    MaskEdit1 = rows.chnb;
    PartsIdLabel = rows.partsIdLabel;
    Edit1 = rows.partsId;
    ContentsLabel = rows.contentsLabel;
    Edit2 = rows.contents;
    PopupMenu1 = rows.unitMenu;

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
