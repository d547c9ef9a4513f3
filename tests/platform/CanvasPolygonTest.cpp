// Polygon fills: which pixels the brush covers, with and without an outline.
#include "CanvasTestSupport.h"

#include <gtest/gtest.h>

using CanvasTest::Box;
using CanvasTest::Fill;
using CanvasTest::PixelSet;
using CanvasTest::PixelsNot;
using CanvasTest::PixelsOf;

TEST(CanvasPolygon, FillWithoutPenCoversThePixelsInsideLeavingOutRightAndBottom) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Pen->Style = psClear;
    b.Canvas->Brush->Color = clGreen;
    // Columns 2 to 7 and rows 2 to 6 are filled, 30 pixels; column 8 and row 7 stay white.
    b.Canvas->Polygon({{2, 2}, {8, 2}, {8, 7}, {2, 7}});
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 2, 8, 7));

    // A right triangle: row y holds 8 - y pixels.
    Fill(b, 16, 16, clWhite);
    const TPoint tri[] = {{0, 0}, {8, 0}, {0, 8}};
    // Three points, so the last index is 2. Passing the count here would read past the array.
    b.Canvas->Polygon(tri, 2);  // the class library passes the last index
    PixelSet want;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8 - y; ++x) want.insert({x, y});
    EXPECT_EQ(PixelsNot(b, clWhite), want);
}

TEST(CanvasPolygon, OutlineCoversTheVerticesAndTheBrushFillsInside) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Pen->Color = clRed;
    b.Canvas->Brush->Color = clBlue;
    b.Canvas->Polygon({{2, 2}, {8, 2}, {8, 7}, {2, 7}});
    // The outline runs through column 8 and row 7, so the figure is one pixel larger each way than
    // the fill without a pen. That leaves 5 by 4 pixels for the brush.
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 2, 9, 8));
    EXPECT_EQ(PixelsOf(b, clBlue), Box(3, 3, 8, 7));
}

TEST(CanvasPolygon, AlternateRuleLeavesAnInnerRingUnfilled) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Pen->Style = psClear;
    b.Canvas->Brush->Color = clBlack;
    // One point list holds both rings. The step from (0, 0) to (3, 3) and the closing edge back
    // run along the same line, so they cancel under the alternate rule, and 100 - 16 = 84 pixels
    // are filled.
    b.Canvas->Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}});
    PixelSet want = Box(0, 0, 10, 10);
    for (auto p : Box(3, 3, 7, 7)) want.erase(p);
    EXPECT_EQ(PixelsNot(b, clWhite), want);
}

TEST(CanvasPolygon, HatchedBrushPaintsOnlyItsLines) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Pen->Style = psClear;
    b.Canvas->Brush->Style = bsDiagCross;
    b.Canvas->Brush->Color = clPurple;
    b.Canvas->Polygon({{0, 0}, {16, 0}, {16, 16}, {0, 16}});
    const PixelSet hatched = PixelsOf(b, clPurple);
    EXPECT_FALSE(hatched.empty());
    EXPECT_FALSE(PixelsOf(b, clWhite).empty());
    // Both diagonals: the pattern repeats every 8 pixels along rows and columns.
    for (auto [x, y] : hatched) {
        // The wrap at 16 is sound because the bitmap is exactly two pattern periods wide and high.
        EXPECT_TRUE(hatched.count({(x + 8) % 16, y})) << x << "," << y;
        EXPECT_TRUE(hatched.count({x, (y + 8) % 16})) << x << "," << y;
        // Mirroring a row turns one diagonal into the other, so a hatch with a single direction
        // would fail here.
        EXPECT_TRUE(hatched.count({15 - x, y})) << x << "," << y;
    }
}

TEST(CanvasPolygon, TooFewPointsDrawOnlyTheOutline) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Polygon({{2, 2}, {9, 2}});
    // There and back again: each 1-pixel segment leaves out its end.
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 2, 10, 3));
    // An empty list and a null pointer have to draw nothing; the null call still claims a last
    // index of 5, so the pointer must be checked before any point is read.
    b.Canvas->Polygon(std::vector<TPoint>{});
    b.Canvas->Polygon(nullptr, 5);
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 2, 10, 3));
}
