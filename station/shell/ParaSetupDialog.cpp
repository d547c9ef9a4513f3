// The parameter dialog shown for the board window's Para Setup: the one
// place that sets up its controls for the show and reads what it asked.
#include "station/common/ParaSetupRequest.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "station/common/RenderOptions.h"
#include "station/common/ValueText.h"
#include "station/shell/ParaForm.h"

namespace {

// The rotation is the radio group's index, not degrees: 2 stands for the "180" entry.
SideTransform SideOf(const TRadioGroup* rotate, const TCheckBox* mirror) {
    return {rotate->ItemIndex, mirror->Checked};
}

}  // namespace

ParaSetupRequest RunParaSetupDialog(int page) {
    ParaSetupRequest request;
    // Without the form the caller gets the request's default values and nothing is shown.
    if (!ParaForm) return request;
    TParaForm& dialog = *ParaForm;
    const TMenuItem* apsItem = MainViewOptionItem(ApsDataOption);
    const TMenuItem* partsItem = MainViewOptionItem(PartDataOption);
    // The page number has to be in the tag before ShowModal, because the form's show handler runs
    // inside that call.
    dialog.Tag = page;
    dialog.ApsRun1->Enabled = apsItem && apsItem->Enabled;
    // A missing menu item counts as not available, here and for the APS run button.
    dialog.TabSheet3->TabVisible = partsItem && partsItem->Visible;
    dialog.ShowModal();

    // Everything below is read however the dialog was closed, as the result of ShowModal is not
    // looked at.
    request.runRequest = dialog.RunRequest;
    request.viewChanged = dialog.ViewChanged != 0;
    request.layerCountChanged = dialog.LayerCountChanged();
    // The other branch also covers a show in which no run was asked, so the sides then come from
    // the APS page.
    if (request.runRequest == ParaRunRequests::Parts) {
        request.firstSide = SideOf(dialog.PartsRotate1, dialog.PartsMirror1);
        request.secondSide = SideOf(dialog.PartsRotate2, dialog.PartsMirror2);
        request.changeSides = dialog.PartsChange1->Checked;
    } else {
        request.firstSide = SideOf(dialog.ApsRotate1, dialog.ApsMirror1);
        request.secondSide = SideOf(dialog.ApsRotate2, dialog.ApsMirror2);
        request.changeSides = dialog.ApsChange1->Checked;
    }
    request.fixtureShiftX = TextToReal(dialog.FixEdit1->Text);
    request.fixtureShiftY = TextToReal(dialog.FixEdit2->Text);
    request.fixture = SideOf(dialog.FixRotate1, dialog.FixMirror1);
    return request;
}
