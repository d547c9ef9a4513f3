// The align cross: a red XOR cross over the whole view through the cursor,
// upright or at 45 degrees, erased by drawing it again.
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/document/Form2.h"

#include <algorithm>

namespace {

// Menu items with this Tag choose the diagonal cross; any other sender toggles the upright one.
constexpr int kDiagonalTag = 45;

using Segment = BoardViewState::PixelLine;

void DrawSegments(TCanvas* canvas, const Segment (&cross)[2]) {
    for (const Segment& s : cross) {
        canvas->MoveTo(s.x1, s.y1);
        canvas->LineTo(s.x2, s.y2);
    }
}

// Both lines run as far as 1 .. W - 1 and 1 .. H - 1 allow.
void UprightCross(int X, int Y, int W, int H, Segment (&cross)[2]) {
    cross[0] = {1, Y, W - 1, Y};
    cross[1] = {X, 1, X, H - 1};
}

// Each arm stops one pixel short of the nearer border in its direction. With the cursor at (100,
// 60) in a 400 x 300 view, b = 59 and d = 239 give a line from (41, 1) to (339, 299), while e = 59
// and f = 99 give one from (159, 1) to (1, 159).
void DiagonalCross(int X, int Y, int W, int H, Segment (&cross)[2]) {
    const int b = std::min(X, Y) - 1;
    const int d = std::min(H - Y, W - X) - 1;
    const int e = std::min(W - X, Y) - 1;
    const int f = std::min(H - Y, X) - 1;
    cross[0] = {X - b, Y - b, X + d, Y + d};
    cross[1] = {X + e, Y - e, X - f, Y + f};
}

}  // namespace

// Choosing one style clears the other, and choosing the checked style again turns both off.
void TForm2::AlignCross1Click(TObject* Sender) {
    const auto* item = dynamic_cast<const TMenuItem*>(Sender);
    if (item && item->Tag == kDiagonalTag) {
        AlignCross45deg1->Checked = !AlignCross45deg1->Checked;
        AlignCross1->Checked = false;
    } else {
        AlignCross1->Checked = !AlignCross1->Checked;
        AlignCross45deg1->Checked = false;
    }
    // The second pair of menu items mirrors the first, whose checks hold the choice.
    AlignCross2->Checked = AlignCross1->Checked;
    AlignCross45deg2->Checked = AlignCross45deg1->Checked;
    // Erases from the stored segments, so the check marks changed above do not matter here. The
    // new style appears with the next draw.
    if (AlignCrossShown) DrawAlignCross(0, 0, false);
}

void TForm2::DrawAlignCross(int X, int Y, bool draw) {
    BoardViewState::AlignCross& cross = ViewState.alignCross;
    // `busy` keeps a nested call from XORing over a half-drawn cross and from saving the changed
    // pen as the original.
    if (Drawing || cross.busy || !PaintBox1) return;
    cross.busy = true;
    TCanvas* canvas = PaintBox1->Canvas;
    const TPen saved = *canvas->Pen;
    canvas->Pen->Color = clRed;
    canvas->Pen->Width = 2;
    canvas->Pen->Style = psSolid;
    canvas->Pen->Mode = pmXor;
    // The old cross has to be erased with the very segments it was drawn with; ones computed from
    // the new cursor or view size would leave traces behind.
    if (AlignCrossShown) {
        DrawSegments(canvas, cross.shown);
        AlignCrossShown = false;
    }
    if (draw) {
        const int W = PaintBox1->Width;
        const int H = PaintBox1->Height;
        if (AlignCross45deg1 && AlignCross45deg1->Checked) DiagonalCross(X, Y, W, H, cross.shown);
        else UprightCross(X, Y, W, H, cross.shown);
        DrawSegments(canvas, cross.shown);
        AlignCrossShown = true;
    }
    *canvas->Pen = saved;
    cross.busy = false;
}
