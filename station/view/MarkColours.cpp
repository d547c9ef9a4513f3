#include "station/view/MarkColours.h"

#include "platform/forms/Shapes.h"
#include "station/shell/ParaForm.h"
#include "station/shell/ParaFormColours.h"
#include "station/view/MarkKind.h"

namespace {

TColor Colour(TShape* shape, TColor design) { return shape ? shape->Brush->Color : design; }

}  // namespace

TColor LeaderLineColour(int markKind) {
    if (markKind == MarkBottomSide) return Colour(ParaForm ? ParaForm->Shape13 : nullptr, ParaFormColours::Side2Line);
    return SmallViewMarkColour();
}

TColor SmallViewMarkColour() { return Colour(ParaForm ? ParaForm->Shape12 : nullptr, ParaFormColours::Side1Line); }

TColor BoardViewMarkColour() { return Colour(ParaForm ? ParaForm->DrawMarkShape : nullptr, ParaFormColours::DrawMark); }
