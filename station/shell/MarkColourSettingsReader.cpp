// The one reader of the parameter form's mark colour swatches.
#include "station/common/MarkColourSettings.h"

#include "station/shell/ControlReading.h"
#include "station/shell/ParaForm.h"

MarkColourSettings ReadMarkColourSettings() {
    MarkColourSettings s;
    if (!ParaForm) return s;
    s.side1Line = ColourOr(ParaForm->Shape12, s.side1Line);
    s.side2Line = ColourOr(ParaForm->Shape13, s.side2Line);
    s.drawMark = ColourOr(ParaForm->DrawMarkShape, s.drawMark);
    return s;
}
