// The point inspector's design: the panel of the position, net and channel,
// the panel of the fixture position, parts ID and contents beside it, the
// Edit Mode, Shift All and Shift Chnb boxes, and the Edit, OK and Cancel
// buttons. Every field and sign box reports its changes to MaskEdit1Change.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "station/view/PointForm2.h"
#include "station/view/PointInspectorDesign.h"

using PointInspectorDesign::kButtonHeight;
using PointInspectorDesign::kClientWidth;
using PointInspectorDesign::kMargin;
using PointInspectorDesign::NewPointTextRows;
using PointInspectorDesign::NewRowBox;
using PointInspectorDesign::PanelHeight;
using PointInspectorDesign::PointTextRows;

namespace {

constexpr int kPanelRows = 4;
constexpr int kBoxTop = kMargin + PanelHeight(kPanelRows) + 6;
constexpr int kButtonTop = kBoxTop + 26;
constexpr int kBoxWidth = 110;

TCheckBox* NewBox(TWinControl* form, const char* name, const char* caption, int left) {
    return NewRowBox(form, form, name, caption, left, kBoxTop, kBoxWidth);
}

}  // namespace

void TPointForm2::BuildLayout() {
    Name = "PointForm2";
    Caption = "Point Info2";
    BorderStyle = bsDialog;
    Position = poDesigned;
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

    EditMode1 = NewBox(this, "EditMode1", "Edit Mode", kMargin);
    EditMode1->OnClick = [this](TObject* s) { EditMode1Click(s); };
    ShiftAllBox = NewBox(this, "ShiftAllBox", "Shift All", kMargin + kBoxWidth + 6);
    ShiftChnbBox = NewBox(this, "ShiftChnbBox", "Shift Chnb", kMargin + 2 * (kBoxWidth + 6));

    const TNotifyEvent changed = [this](TObject* s) { MaskEdit1Change(s); };
    for (TMaskEdit* field : {MaskEdit2, MaskEdit6, MaskEdit3, MaskEdit7, MaskEdit4, MaskEdit1, MaskEdit12, MaskEdit16,
                             MaskEdit13, MaskEdit17})
        field->OnChange = changed;
    Edit1->OnChange = changed;
    Edit2->OnChange = changed;
    for (TCheckBox* signBox : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) signBox->OnClick = changed;

    BuildButtons(kButtonTop, mrOk);
    Edit->OnClick = [this](TObject* s) { EditClick(s); };
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}
