#pragma once
// The canvas brush. Hatched styles paint only their lines; the gaps keep
// what is below, as the class library draws them.
#include "platform/graphics/Color.h"

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    void Assign(const TBrush* other) { if (other) *this = *other; }
};
