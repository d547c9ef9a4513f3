#include "station/view/ToolDispatch.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/KeyInState.h"
#include "station/view/MeasureTool.h"
#include "station/view/MouseTools.h"
#include "station/view/ZoomSteps.h"

namespace {

bool Checked(const TMenuItem* item) { return item && item->Checked; }

}  // namespace

void RunReleaseTool(TForm2* form, TShiftState shift) {
    // Tools whose points are hidden do nothing.
    const bool apsShown = Checked(Form1->ShowAPSData1);
    const bool partsShown = Checked(Form1->ShowPartData1);
    switch (Form1->Tag) {
    case 0: MultiBoardCopy(form, true); break;
    case 1:
    case 11: MeasureDistance(form); break;
    case 2: ShiftGerberImage(form, shift); break;
    case 3:
        if (apsShown) ShiftPointData(form, form->ApsCount, form->ApsPoints, shift, 0);
        break;
    case 4:
        if (partsShown) ShiftPointData(form, form->PartsCount, form->PartsPoints, shift, 1);
        break;
    case 5:
    case 15: AddDeletePoints(form); break;
    case 6:
    case 16: ShowNetAt(form); break;
    case 7:
        if (apsShown) ShiftApsByOffset(form, form->ApsCount, form->ApsPoints, 0);
        break;
    case 8:
    case 18: AskPoint(form, KeyInMode(), false); break;
    case 9:
    case 19:
        if (shift.Contains(ssCtrl)) ShowNetAt(form);
        else ZoomWindow(form, 1, 0, 0);
        break;
    case 10:
        if (partsShown) NormalPartsIdTool(form);
        break;
    case 12:
        if (partsShown) SmdPartsIdTool(form);
        break;
    default: break;  // no tool: the band alone
    }
}
