// The element inspector's design: the kind line, the panel of the first
// point and the net, the panel of a line's second point beside it, and the
// Edit, OK and Cancel buttons.
#include "platform/forms/BasicControls.h"
#include "station/view/PointForm.h"
#include "station/view/PointInspectorDesign.h"

using PointInspectorDesign::kButtonHeight;
using PointInspectorDesign::kClientWidth;
using PointInspectorDesign::kMargin;
using PointInspectorDesign::PanelHeight;

namespace {

constexpr int kPanelTop = 26;
constexpr int kFirstPanelRows = 3;
constexpr int kPointButtonTop = kPanelTop + PanelHeight(kFirstPanelRows) + kMargin;

}  // namespace

void TPointForm::BuildLayout() {
    Name = "PointForm";
    Caption = "Point Info";
    BorderStyle = bsDialog;
    Position = poDesigned;
    ClientWidth = kClientWidth;
    ClientHeight = kPointButtonTop + kButtonHeight + kMargin;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->Parent = this;
    Label1->SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 13);
    Label1->Caption = "";

    BuildFieldPanels(kPanelTop, kFirstPanelRows, 2, {"X2Label", "X2", "Y2Label", "Y2"});
    // OK closes the dialog itself once no element is left.
    BuildButtons(kPointButtonTop, mrNone);
    Edit->Enabled = false;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
}
