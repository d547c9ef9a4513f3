/*
 * Picks the one tool call that a mouse release makes on the given board window, going by the main
 * window's current mode. Modes that exist once per function-bar page share a case, so either
 * button runs the same tool. A mode without a case calls no tool.
 */
#include "station/view/ToolDispatch.h"

#include "station/document/Form2.h"
#include "station/common/KeyInState.h"
#include "station/common/MainWindow.h"
#include "station/view/MeasureTool.h"
#include "station/view/MouseTools.h"
#include "station/view/RenderOptions.h"
#include "station/view/ToolModes.h"
#include "station/view/ZoomSteps.h"

void RunReleaseTool(TForm2* form, TShiftState shift) {
    // Tools whose points are hidden do nothing.
    const bool apsShown = ApsDataShown();
    const bool partsShown = PartsDataShown();
    switch (TheMainWindow()->CurrentToolMode()) {
    case ToolMode::AreaCopy: MultiBoardCopy(form, true); break;
    case ToolMode::Ruler:
    case ToolMode::Ruler2: MeasureDistance(form); break;
    case ToolMode::ShiftImage: ShiftGerberImage(form, shift); break;
    case ToolMode::ShiftAps:
        if (apsShown) ShiftPointData(form, form->ApsCount, form->ApsPoints, shift, PointSets::Aps);
        break;
    case ToolMode::ShiftParts:
        if (partsShown) ShiftPointData(form, form->PartsCount, form->PartsPoints, shift, PointSets::Parts);
        break;
    // Runs whether or not a point set is shown: unlike the shift and parts-ID cases, this one
    // tests neither visibility flag, and the same holds for the net and ask-point cases.
    case ToolMode::AddDelete:
    case ToolMode::AddDelete2: AddDeletePoints(form); break;
    case ToolMode::ShowNet:
    case ToolMode::ShowNet2: ShowNetAt(form); break;
    case ToolMode::SetProbeCoordinate:
        if (apsShown) ShiftApsByOffset(form, form->ApsCount, form->ApsPoints, PointSets::Aps);
        break;
    case ToolMode::AskPoint:
    case ToolMode::AskPoint2: AskPoint(form, KeyInMode(), false); break;
    case ToolMode::ZoomIn:
    case ToolMode::ZoomIn2:
        // With Ctrl held the release looks up a net instead of zooming, so the user need not leave
        // the zoom mode for it.
        if (shift.Contains(ssCtrl)) ShowNetAt(form);
        else ZoomWindow(form, 1, 0, 0);
        break;
    case ToolMode::NormalPartsId:
        if (partsShown) NormalPartsIdTool(form);
        break;
    case ToolMode::SmdPartsId:
        if (partsShown) SmdPartsIdTool(form);
        break;
    default: break;  // no tool: the band alone
    }
}
