#include "station/view/WireHandPictures.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

using WireHandPictures::GlyphSide;

constexpr TColor kSeeThrough = clFuchsia;
constexpr TColor kSkin = RGB(255, 224, 176);
constexpr TColor kCuff = clNavy;
constexpr TColor kOutline = clBlack;
constexpr TColor kFirstMark = clRed;
constexpr TColor kRun = clBlue;
constexpr TColor kPartBody = clSilver;
constexpr TColor kFlyBack = clGray;
constexpr TColor kPinFace = clWhite;
constexpr int kCornerRound = 4;

// One of the eight ways a square can be turned over onto itself, applied to
// the picture of direction 0: first the axes exchanged, then each mirrored.
struct Symmetry {
    bool transpose;
    bool mirrorX;
    bool mirrorY;
};

enum class Figure { Box, RoundBox, Disc, Polygon, Line };

// A figure of the picture of direction 0. Boxes and discs take two corners,
// the second one outside the figure as the canvas counts it; lines and
// polygons take their points.
struct Stroke {
    Figure figure;
    TColor pen;
    int penWidth;
    TColor fill;
    std::vector<TPoint> points;
};

// `exclusive`: a corner outside the figure, whose mirror lies one further on.
TPoint Turn(TPoint p, const Symmetry& s, bool exclusive) {
    if (s.transpose) std::swap(p.x, p.y);
    const int far = exclusive ? GlyphSide : GlyphSide - 1;
    if (s.mirrorX) p.x = far - p.x;
    if (s.mirrorY) p.y = far - p.y;
    return p;
}

TRect TurnBox(const Stroke& stroke, const Symmetry& s) {
    const TPoint a = Turn(stroke.points[0], s, true);
    const TPoint b = Turn(stroke.points[1], s, true);
    return TRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void Draw(TBitmap* glyph, std::span<const Stroke> strokes, const Symmetry& s) {
    glyph->Width = GlyphSide;
    glyph->Height = GlyphSide;
    TCanvas& c = *glyph->Canvas;
    c.Brush->Style = bsSolid;
    c.Brush->Color = kSeeThrough;
    c.FillRect(Rect(0, 0, GlyphSide, GlyphSide));
    for (const Stroke& stroke : strokes) {
        c.Pen->Color = stroke.pen;
        c.Pen->Width = stroke.penWidth;
        c.Brush->Color = stroke.fill;
        std::vector<TPoint> points;
        for (const TPoint& p : stroke.points) points.push_back(Turn(p, s, false));
        switch (stroke.figure) {
        case Figure::Box: c.Rectangle(TurnBox(stroke, s)); break;
        case Figure::RoundBox: {
            const TRect r = TurnBox(stroke, s);
            c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, kCornerRound, kCornerRound);
            break;
        }
        case Figure::Disc: c.Ellipse(TurnBox(stroke, s)); break;
        case Figure::Polygon: c.Polygon(points); break;
        case Figure::Line: c.Polyline(points); break;
        }
    }
}

// A hand pointing right: cuff on the left, the index finger out to the
// right over three folded fingers.
const Stroke kHand[] = {
    {Figure::Box, kOutline, 1, kCuff, {{2, 9}, {7, 21}}},
    {Figure::Polygon, kOutline, 1, kSkin, {{8, 9}, {10, 4}, {13, 4}, {15, 9}}},
    {Figure::RoundBox, kOutline, 1, kSkin, {{6, 8}, {17, 22}}},
    {Figure::RoundBox, kOutline, 1, kSkin, {{13, 12}, {19, 16}}},
    {Figure::RoundBox, kOutline, 1, kSkin, {{13, 15}, {19, 19}}},
    {Figure::RoundBox, kOutline, 1, kSkin, {{12, 18}, {18, 22}}},
    {Figure::RoundBox, kOutline, 1, kSkin, {{13, 8}, {26, 13}}},
};
const Symmetry kHandTurns[] = {
    {false, false, false},   // right
    {false, true, false},    // left
    {true, false, false},    // down
    {true, false, true},     // up
};

// SMD button 0: first pin at the top-left, along the top side clockwise and
// down the right side.
const Stroke kSmdRun[] = {
    {Figure::Box, kOutline, 1, kPartBody, {{8, 8}, {20, 20}}},
    {Figure::Disc, kFirstMark, 1, kFirstMark, {{9, 9}, {14, 14}}},
    {Figure::Line, kRun, 2, kRun, {{4, 3}, {20, 3}, {23, 6}, {23, 17}}},
    {Figure::Polygon, kRun, 1, kRun, {{20, 17}, {26, 17}, {23, 21}}},
};
// Buttons 0 .. 3 turn clockwise from the top, left and bottom sides; 4 .. 7
// run counter-clockwise from the left, bottom, right and top sides.
const Symmetry kSmdTurns[] = {
    {false, false, false}, {true, true, false}, {false, true, true}, {true, false, true},
    {true, false, false},  {false, false, true}, {true, true, true}, {false, true, false},
};

// Permute direction 0: columns from the left, each from top to bottom.
const Stroke kPermuteLines[] = {
    {Figure::Line, kFlyBack, 1, kFlyBack, {{7, 22}, {12, 5}}},
    {Figure::Line, kFlyBack, 1, kFlyBack, {{15, 22}, {20, 5}}},
    {Figure::Line, kOutline, 1, kOutline, {{6, 5}, {6, 19}}},
    {Figure::Polygon, kOutline, 1, kOutline, {{4, 19}, {8, 19}, {6, 23}}},
    {Figure::Line, kOutline, 1, kOutline, {{13, 5}, {13, 19}}},
    {Figure::Polygon, kOutline, 1, kOutline, {{11, 19}, {15, 19}, {13, 23}}},
    {Figure::Line, kOutline, 1, kOutline, {{21, 5}, {21, 19}}},
    {Figure::Polygon, kOutline, 1, kOutline, {{19, 19}, {23, 19}, {21, 23}}},
    {Figure::Disc, kFirstMark, 1, kFirstMark, {{4, 1}, {9, 6}}},
};
const Symmetry kPermuteTurns[] = {
    {false, false, false},   // columns from the left, top to bottom
    {false, true, false},    // columns from the right, top to bottom
    {true, false, false},    // rows from the top, left to right
    {true, true, false},     // rows from the top, right to left
    {false, false, true},    // columns from the left, bottom to top
    {false, true, true},     // columns from the right, bottom to top
    {true, false, true},     // rows from the bottom, left to right
    {true, true, true},      // rows from the bottom, right to left
};

// Transistor direction 0: the topmost pin leads, its partners follow from
// left to right.
const Stroke kTransistorPins[] = {
    {Figure::Line, kRun, 2, kRun, {{11, 10}, {7, 17}}},
    {Figure::Line, kRun, 2, kRun, {{10, 22}, {15, 22}}},
    {Figure::Polygon, kRun, 1, kRun, {{15, 19}, {15, 25}, {18, 22}}},
    {Figure::Disc, kFirstMark, 1, kFirstMark, {{10, 2}, {18, 10}}},
    {Figure::Disc, kOutline, 1, kPinFace, {{2, 18}, {10, 26}}},
    {Figure::Disc, kOutline, 1, kPinFace, {{18, 18}, {26, 26}}},
};
const Symmetry kTransistorTurns[] = {
    {false, false, false},   // top lead, partners left to right
    {false, true, false},    // top lead, right to left
    {false, false, true},    // bottom lead, left to right
    {false, true, true},     // bottom lead, right to left
    {true, false, false},    // left lead, partners top to bottom
    {true, false, true},     // left lead, bottom to top
    {true, true, false},     // right lead, top to bottom
    {true, true, true},      // right lead, bottom to top
};

template <std::size_t N>
void DrawTurned(TBitmap* glyph, std::span<const Stroke> strokes, const Symmetry (&turns)[N], int index) {
    if (!glyph || index < 0 || index >= static_cast<int>(N)) return;
    Draw(glyph, strokes, turns[index]);
}

}  // namespace

void DrawHandPicture(TBitmap* glyph, int button) { DrawTurned(glyph, kHand, kHandTurns, button); }

void DrawSmdPicture(TBitmap* glyph, int button) { DrawTurned(glyph, kSmdRun, kSmdTurns, button); }

void DrawPermutePicture(TBitmap* glyph, int direction) {
    DrawTurned(glyph, kPermuteLines, kPermuteTurns, direction);
}

void DrawTransistorPicture(TBitmap* glyph, int direction) {
    DrawTurned(glyph, kTransistorPins, kTransistorTurns, direction);
}
