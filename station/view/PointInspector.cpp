/*
 * Builds and prepares the controls common to both inspectors. A derived form calls
 * BuildFieldPanels and BuildButtons while it lays itself out, and PrepareShow at each showing.
 * PrepareShow uses the controls of both, so they must have run before it.
 */
#include "station/view/PointInspector.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "station/common/MessageRows.h"
#include "station/view/PointInspectorDesign.h"

using PointInspectorDesign::kButtonWidth;
using PointInspectorDesign::kClientWidth;
using PointInspectorDesign::kFieldRight;
using PointInspectorDesign::kMargin;
using PointInspectorDesign::kPanelGap;
using PointInspectorDesign::kPanelWidth;
using PointInspectorDesign::NewButton;
using PointInspectorDesign::NewCoordinateRow;
using PointInspectorDesign::NewFieldPanel;
using PointInspectorDesign::NewNumberRow;
using PointInspectorDesign::NewRowLabel;

namespace {

constexpr int kNetRow = 326;

}  // namespace

// `firstRows` has to be at least 3 and `secondRows` at least 2 to hold the rows placed here; a
// form's own rows follow below them.
void TPointInspector::BuildFieldPanels(int top, int firstRows, int secondRows, const SecondPairLabels& labels) {
    Panel2 = NewFieldPanel(this, this, "Panel2", kMargin, top, firstRows);
    XLabel = NewRowLabel(this, Panel2, "XLabel", "X", 0);
    groupX_ = NewCoordinateRow(this, Panel2, {"MaskEdit2", "MaskEdit6", "CheckBox1"}, 0);
    YLabel = NewRowLabel(this, Panel2, "YLabel", "Y", 1);
    groupY_ = NewCoordinateRow(this, Panel2, {"MaskEdit3", "MaskEdit7", "CheckBox2"}, 1);
    NetLabel = NewRowLabel(this, Panel2, "NetLabel", "Net", 2);
    // The mask takes up to eight digits and shows a blank for each place not typed.
    MaskEdit4 = NewNumberRow(this, Panel2, "MaskEdit4", "99999999;1; ", 2);

    Panel3 = NewFieldPanel(this, this, "Panel3", kMargin + kPanelWidth + kPanelGap, top, secondRows);
    SecondXLabel = NewRowLabel(this, Panel3, labels.xName, labels.xCaption, 0);
    groupSecondX_ = NewCoordinateRow(this, Panel3, {"MaskEdit12", "MaskEdit16", "CheckBox3"}, 0);
    SecondYLabel = NewRowLabel(this, Panel3, labels.yName, labels.yCaption, 1);
    groupSecondY_ = NewCoordinateRow(this, Panel3, {"MaskEdit13", "MaskEdit17", "CheckBox4"}, 1);

    // These members are second names for the controls the groups already hold, so a change through
    // either is seen by both.
    MaskEdit2 = groupX_.IntegerField;
    MaskEdit6 = groupX_.FractionField;
    CheckBox1 = groupX_.SignBox;
    MaskEdit3 = groupY_.IntegerField;
    MaskEdit7 = groupY_.FractionField;
    CheckBox2 = groupY_.SignBox;
    MaskEdit12 = groupSecondX_.IntegerField;
    MaskEdit16 = groupSecondX_.FractionField;
    CheckBox3 = groupSecondX_.SignBox;
    MaskEdit13 = groupSecondY_.IntegerField;
    MaskEdit17 = groupSecondY_.FractionField;
    CheckBox4 = groupSecondY_.SignBox;
}

void TPointInspector::BuildButtons(int top, int okResult) {
    Edit = NewButton(this, this, "Edit", "Edit", kMargin, top, mrNone);
    // Placed from the right edge: with a client width of 380, OK starts at 216 and ends at 291, 6
    // before Cancel at 297.
    OKBtn = NewButton(this, this, "OKBtn", "OK", kClientWidth - kMargin - 2 * kButtonWidth - 6, top, okResult);
    OKBtn->Default = true;
    CancelBtn = NewButton(this, this, "CancelBtn", "Cancel", kClientWidth - kMargin - kButtonWidth, top, mrCancel);
    // Esc now acts as this button, as Enter does for the default one.
    CancelBtn->Cancel = true;
}

void TPointInspector::PrepareShow() {
    NetLabel->Caption = MessageText(kNetRow);
    Edit->Caption = MessageText(MessageRow::Edit);
    OKBtn->Caption = MessageText(MessageRow::Ok);
    CancelBtn->Caption = MessageText(MessageRow::Cancel);
    for (TPanel* panel : {Panel2, Panel3}) {
        panel->BevelOuter = bvNone;
        panel->BevelInner = bvNone;
    }
    // The style follows Unit as it is now, so Unit must be set before the form is shown; changing
    // it later does not restyle the fields.
    const CoordinateFieldStyle style = PointCoordinateStyle(Unit);
    for (const CoordinateGroup* group : {&groupX_, &groupY_, &groupSecondX_, &groupSecondY_})
        group->ApplyStyle(style, kFieldRight);
}
