// The one reader of the parameter form's drawing settings.
#include "station/common/DrawingSettings.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "station/shell/ControlReading.h"
#include "station/shell/ParaForm.h"

// Starts from the defaults of DrawingSettings and overwrites a field only when its control exists,
// so callers get a complete set even without the parameter form.
DrawingSettings ReadDrawingSettings() {
    DrawingSettings s;
    if (!ParaForm) return s;
    // The default stands in only for a missing control; the text of an existing one goes through
    // TextToInt whatever it holds.
    s.topLightLayers = NumberOr(ParaForm->TopLayerCbBox2, s.topLightLayers);
    s.bottomLightLayers = NumberOr(ParaForm->BotLayerCbBox2, s.bottomLightLayers);
    s.actionLayers = NumberOr(ParaForm->ActionLayerCbBox, s.actionLayers);
    s.thinNet = CheckedOr(ParaForm->Thine1, s.thinNet);
    s.netColorA = ColourOr(ParaForm->Shape14, s.netColorA);
    s.netColorB = ColourOr(ParaForm->Shape15, s.netColorB);
    // ItemIndex counts from 0 and is -1 with nothing chosen; it is passed on unchanged.
    if (ParaForm->ShowModeGroup) s.bigNetMode = ParaForm->ShowModeGroup->ItemIndex;
    s.bigNetLines = NumberOr(ParaForm->LineCountEdit, s.bigNetLines);
    s.apsColor = ColourOr(ParaForm->Shape1, s.apsColor);
    s.partsColor = ColourOr(ParaForm->Shape2, s.partsColor);
    s.partsLocColor = ColourOr(ParaForm->Shape3, s.partsLocColor);
    return s;
}
