// The ZPC931 INI editor's cells tinted by column. The tint is combined with
// what the grid drew (NOT XOR), so white turns to the column's colour and
// the text stays dark and readable.
#include "station/output/EditZpc931iniForm.h"

#include "platform/graphics/Canvas.h"

namespace {

constexpr TColor kPartTint = static_cast<TColor>(0xF0DCF0);
constexpr TColor kValueTint = static_cast<TColor>(0xF0F0DC);   // Act(Content) and Unit
constexpr TColor kModeTint = static_cast<TColor>(0xB4F0F0);    // Mode and Rng
constexpr TColor kOtherTint = static_cast<TColor>(0xDCF0F0);

TColor TintOf(int col) {
    switch (col) {
    case 1: return kPartTint;
    case 2:
    case 3: return kValueTint;
    case 4:
    case 5: return kModeTint;
    default: return kOtherTint;
    }
}

}  // namespace

void TEditZpc931iniForm::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
    if (ACol < 1 || ARow < 1) return;
    TCanvas* canvas = StringGrid1->Canvas;
    const TBrush brush = *canvas->Brush;
    const TPen pen = *canvas->Pen;
    canvas->Brush->Color = TintOf(ACol);
    canvas->Brush->Style = bsSolid;
    canvas->Pen->Style = psClear;
    canvas->Pen->Mode = pmNotXor;
    // Without a pen a rectangle fills one pixel less to the right and below.
    canvas->Rectangle(Rect.Left, Rect.Top, Rect.Right + 1, Rect.Bottom + 1);
    canvas->Brush->Assign(&brush);
    canvas->Pen->Assign(&pen);
}
