// Lines and boxes follow the Windows drawing rules the board pictures rely on.
#include "CanvasTestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using CanvasTest::Box;
using CanvasTest::Fill;
using CanvasTest::PixelSet;
using CanvasTest::PixelsNot;
using CanvasTest::PixelsOf;

namespace {

// The pixel at `from` belongs to the line, the one at `to` does not.
struct LineCase {
    const char* name;
    TPoint from, to;
};

// A small fixed generator: every run draws the same lines.
class Lines {
public:
    // The seed alone fixes the sequence, so a failing line comes back on every run.
    explicit Lines(std::uint64_t seed) : state_(seed) {}
    // In [lo, hi).
    int Between(int lo, int hi) {
        // The unsigned state wraps around on overflow, as the generator needs. The result uses its
        // upper 31 bits, and hi must be greater than lo, or the remainder would divide by zero:
        // Between(-3, 4) gives -3 to 3.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(hi - lo));
    }

private:
    std::uint64_t state_;
};

// The pixels from `from` towards `to`, one step at a time, without `to`.
PixelSet StepsWithoutEnd(TPoint a, TPoint b) {
    PixelSet out;
    // Each step is -1, 0 or 1, so the walk meets its end only on level, upright or exactly
    // diagonal lines. From (14, 1) to (3, 12) is 11 steps both ways and ends; any other slope
    // would miss the end and loop on. Equal points give an empty set.
    const int sx = (b.x > a.x) - (b.x < a.x), sy = (b.y > a.y) - (b.y < a.y);
    for (TPoint p = a; p != b; p = {p.x + sx, p.y + sy}) out.insert({p.x, p.y});
    return out;
}

}  // namespace

TEST(CanvasLine, OnePixelLineLeavesOutItsLastPixel) {
    const LineCase cases[] = {
        {"right", {3, 5}, {12, 5}},   {"left", {12, 5}, {3, 5}},     {"down", {4, 2}, {4, 14}},
        {"up", {4, 14}, {4, 2}},      {"down-right", {2, 2}, {12, 12}}, {"up-left", {12, 12}, {2, 2}},
        {"down-left", {14, 1}, {3, 12}}, {"up-right", {1, 14}, {11, 4}},
    };
    for (const auto& c : cases) {
        TBitmap b;
        Fill(b, 16, 16, clWhite);
        b.Canvas->Pen->Color = clRed;
        b.Canvas->MoveTo(c.from.x, c.from.y);
        b.Canvas->LineTo(c.to.x, c.to.y);
        // The two sets together say that the changed pixels are the expected ones and that all of
        // them have the pen colour.
        EXPECT_EQ(PixelsNot(b, clWhite), StepsWithoutEnd(c.from, c.to)) << c.name;
        EXPECT_EQ(PixelsOf(b, clRed), StepsWithoutEnd(c.from, c.to)) << c.name;
        // The pen stands on the pixel it left out, so a following LineTo starts by drawing it and
        // joined lines have no gap.
        EXPECT_EQ(b.Canvas->PenPos, c.to) << c.name;
    }
}

TEST(CanvasLine, SteepLineTakesOnePixelPerRowAndStaysNearTheIdealLine) {
    TBitmap b;
    Fill(b, 20, 20, clWhite);
    b.Canvas->MoveTo(2, 1);
    b.Canvas->LineTo(7, 18);
    const PixelSet drawn = PixelsNot(b, clWhite);
    // From (2, 1) to (7, 18) is 17 rows down and 5 columns across, so the rows lead, and the end
    // row is left out.
    ASSERT_EQ(drawn.size(), 17u);
    std::set<int> rows;
    for (auto [x, y] : drawn) {
        rows.insert(y);
        // The exact column at this row: 5 columns spread over 17 rows from column 2. At row 9 it
        // is 2 + 8 * 5 / 17, about 4.35, so column 4 passes and column 5 does not.
        const double ideal = 2 + (y - 1) * 5.0 / 17.0;
        EXPECT_LE(std::abs(x - ideal), 0.5 + 1e-9) << x << "," << y;
    }
    // Seventeen pixels in seventeen different rows leave exactly one for each row.
    EXPECT_EQ(rows.size(), 17u);
    EXPECT_TRUE(drawn.count({2, 1}));
    EXPECT_FALSE(rows.count(18));
}

TEST(CanvasLine, ClearPenDrawsNothingButMoves) {
    TBitmap b;
    Fill(b, 10, 10, clWhite);
    b.Canvas->Pen->Style = psClear;
    b.Canvas->MoveTo(0, 0);
    b.Canvas->LineTo(9, 9);
    EXPECT_TRUE(PixelsNot(b, clWhite).empty());
    // Later lines go on from here, so the position must move even when nothing is drawn.
    EXPECT_EQ(b.Canvas->PenPos, Point(9, 9));
}

TEST(CanvasLine, WidePenHasRoundEndsAndOnePixelPenFlatEnds) {
    TBitmap b;
    Fill(b, 40, 30, clWhite);
    b.Canvas->Pen->Width = 5;
    b.Canvas->MoveTo(10, 15);
    b.Canvas->LineTo(25, 15);
    // Width 5 reaches 2.5 pixels from the segment. Row 17 is 2 away and drawn, row 18 is 3 away
    // and not. The corner (8, 13) is about 2.83 from the end (10, 15), so it stays empty.
    const PixelSet drawn = PixelsNot(b, clWhite);
    // Five rows thick along the line, the end caps reach 2 pixels past both ends.
    for (int y = 13; y <= 17; ++y) EXPECT_TRUE(drawn.count({17, y})) << y;
    EXPECT_FALSE(drawn.count({17, 12}));
    EXPECT_FALSE(drawn.count({17, 18}));
    EXPECT_TRUE(drawn.count({8, 15}));
    EXPECT_TRUE(drawn.count({27, 15}));
    EXPECT_FALSE(drawn.count({7, 15}));
    EXPECT_FALSE(drawn.count({28, 15}));
    // Round, not square: the far corners of the caps stay empty.
    EXPECT_FALSE(drawn.count({8, 13}));
    EXPECT_FALSE(drawn.count({27, 17}));

    Fill(b, 40, 30, clWhite);
    b.Canvas->Pen->Width = 1;
    b.Canvas->MoveTo(10, 15);
    b.Canvas->LineTo(25, 15);
    // The thin pen leaves out the end at column 25, which the wide pen covered.
    EXPECT_EQ(PixelsNot(b, clWhite), Box(10, 15, 25, 16));
}

TEST(CanvasBox, RectangleLeavesOutRightAndBottomEdgesAndFillsWithTheBrush) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Pen->Color = clRed;
    b.Canvas->Brush->Color = clBlue;
    b.Canvas->Rectangle(2, 3, 9, 8);
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 3, 9, 8));
    EXPECT_EQ(PixelsOf(b, clBlue), Box(3, 4, 8, 7));
    // The outline is the whole box without the brush-filled inside, one pixel thick on each side.
    PixelSet frame = Box(2, 3, 9, 8);
    for (auto p : Box(3, 4, 8, 7)) frame.erase(p);
    EXPECT_EQ(PixelsOf(b, clRed), frame);

    // Corners given the other way round draw the same box.
    Fill(b, 16, 16, clWhite);
    b.Canvas->Rectangle(Rect(9, 8, 2, 3));
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 3, 9, 8));
}

TEST(CanvasBox, RectangleWithClearBrushDrawsOnlyTheFrame) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Brush->Style = bsClear;
    b.Canvas->Rectangle(2, 2, 7, 6);
    // The box of 5 by 4 pixels without its 3 by 2 inside leaves 14 outline pixels. The inside must
    // stay white, as the clear brush does not touch it.
    PixelSet frame = Box(2, 2, 7, 6);
    for (auto p : Box(3, 3, 6, 5)) frame.erase(p);
    EXPECT_EQ(PixelsNot(b, clWhite), frame);
}

TEST(CanvasBox, RectangleWithClearPenFillsOnePixelLess) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    b.Canvas->Pen->Style = psClear;
    b.Canvas->Brush->Color = clLime;
    b.Canvas->Rectangle(2, 2, 7, 6);
    // With a visible pen the figure would cover columns 2 to 6 and rows 2 to 5. Without one, the
    // last column and the last row are missing: the fill ends at column 5 and row 4.
    EXPECT_EQ(PixelsNot(b, clWhite), Box(2, 2, 6, 5));
}

TEST(CanvasBox, FillRectCoversTheRectangleWithTheBrushWhateverThePenMode) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    // If the pen mode applied to the fill, XOR of navy with white would give another colour and
    // the clNavy check would fail.
    b.Canvas->Pen->Mode = pmXor;
    b.Canvas->Brush->Color = clNavy;
    b.Canvas->FillRect(Rect(1, 2, 5, 9));
    EXPECT_EQ(PixelsNot(b, clWhite), Box(1, 2, 5, 9));
    EXPECT_EQ(PixelsOf(b, clNavy), Box(1, 2, 5, 9));
}

TEST(CanvasBox, FrameRectDrawsTheBrushColourAlongTheInsideOfTheRectangle) {
    TBitmap b;
    Fill(b, 16, 16, clWhite);
    // The frame takes its colour from the brush, and the pen plays no part. It lies inside the
    // rectangle, on columns 1 to 5 and rows 1 to 4.
    b.Canvas->Brush->Color = clGreen;
    b.Canvas->FrameRect(Rect(1, 1, 6, 5));
    PixelSet frame = Box(1, 1, 6, 5);
    for (auto p : Box(2, 2, 5, 4)) frame.erase(p);
    EXPECT_EQ(PixelsOf(b, clGreen), frame);
    EXPECT_EQ(PixelsNot(b, clWhite), frame);
}

TEST(CanvasBox, EllipseStaysInsideItsBoxTouchingEveryEdgeButRightAndBottom) {
    TBitmap b;
    Fill(b, 30, 30, clWhite);
    b.Canvas->Pen->Color = clBlack;
    b.Canvas->Brush->Color = clYellow;
    b.Canvas->Ellipse(3, 4, 20, 15);
    const PixelSet drawn = PixelsNot(b, clWhite);
    // The start values lie outside the 30 by 30 surface, so the first drawn pixel replaces them
    // all. If nothing is drawn they stay and the edge checks fail.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    // The box covers columns 3 to 19 and rows 4 to 14. Mirrored columns therefore add up to 22 and
    // mirrored rows to 18: column 3 pairs with 19, row 4 with 14.
    for (auto [x, y] : drawn) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        // Symmetric about both middle lines of the box.
        EXPECT_TRUE(drawn.count({22 - x, y})) << x << "," << y;
        EXPECT_TRUE(drawn.count({x, 18 - y})) << x << "," << y;
    }
    EXPECT_EQ(minX, 3);
    EXPECT_EQ(maxX, 19);
    EXPECT_EQ(minY, 4);
    EXPECT_EQ(maxY, 14);
    // Corners of the box lie outside the ellipse; the middle is brush.
    EXPECT_FALSE(drawn.count({3, 4}));
    EXPECT_FALSE(drawn.count({19, 14}));
    EXPECT_EQ(b.Canvas->Pixels[11][9], clYellow);
    EXPECT_EQ(b.Canvas->Pixels[3][9], clBlack);
}

TEST(CanvasPixels, ReadAndWriteSinglePixels) {
    TBitmap b;
    Fill(b, 4, 3, clWhite);
    b.Canvas->Pixels[2][1] = RGB(1, 2, 3);
    EXPECT_EQ(b.Canvas->Pixels[2][1], RGB(1, 2, 3));
    EXPECT_EQ(PixelsNot(b, clWhite), (PixelSet{{2, 1}}));
    // No 24-bit colour is negative, so -1 tells a read outside the surface from any real pixel.
    EXPECT_EQ(b.Canvas->Pixels[4][0], -1);
    EXPECT_EQ(b.Canvas->Pixels[0][-1], -1);
    b.Canvas->Pixels[-1][0] = clBlack;  // outside: ignored
    b.Canvas->Pixels[0][3] = clBlack;
    // Still the single pixel written above: neither write outside the surface wrapped round onto
    // another row or column.
    EXPECT_EQ(PixelsNot(b, clWhite).size(), 1u);
    // System colours resolve to plain ones.
    b.Canvas->Pixels[0][0] = clBtnFace;
    // A system colour is an index with a flag, not a colour value. Reading back gives the resolved
    // colour, so the test compares with ColorToRGB and not with clBtnFace itself.
    EXPECT_EQ(b.Canvas->Pixels[0][0], ColorToRGB(clBtnFace));
}

TEST(CanvasLine, DottedAndDashedThinPensFollowTheirPatternAndWidePensDrawSolid) {
    // Lengths in pixels of the drawn and the empty stretch of one period.
    struct Case {
        TPenStyle style;
        int on, off;
    } cases[] = {{psDot, 3, 3}, {psDash, 18, 6}};
    for (const auto& c : cases) {
        TBitmap b;
        Fill(b, 60, 10, clWhite);
        b.Canvas->Pen->Style = c.style;
        b.Canvas->MoveTo(0, 4);
        b.Canvas->LineTo(50, 4);
        PixelSet want;
        // The pattern starts drawn at the line's first pixel. Dots fall on columns 0 to 2, 6 to 8
        // and so on; dashes on 0 to 17, 24 to 41 and the cut-off 48 and 49.
        for (int x = 0; x < 50; ++x)
            if (x % (c.on + c.off) < c.on) want.insert({x, 4});
        EXPECT_EQ(PixelsNot(b, clWhite), want) << c.style;

        Fill(b, 60, 10, clWhite);
        b.Canvas->Pen->Width = 3;
        b.Canvas->MoveTo(5, 4);
        b.Canvas->LineTo(50, 4);
        // Column 50 is included, because the round end of a wide pen covers the end point that a
        // thin line leaves out.
        for (int x = 5; x <= 50; ++x) EXPECT_EQ(b.Canvas->Pixels[x][4], clBlack) << c.style << " wide at " << x;
    }
}

TEST(CanvasClip, FarAwayCoordinatesAreClippedWithoutWalkingThem) {
    // Each coordinate fits a 32-bit int, but the distance from -far to far is four thousand
    // million and does not. The drawing code must work out such lengths in a wider type.
    constexpr int far = 2000000000;
    TBitmap b;
    Fill(b, 20, 20, clWhite);
    b.Canvas->MoveTo(-far, -far);
    b.Canvas->LineTo(far, far);
    PixelSet diagonal;
    for (int k = 0; k < 20; ++k) diagonal.insert({k, k});
    EXPECT_EQ(PixelsNot(b, clWhite), diagonal);

    // A dotted line keeps its pattern where it enters the surface.
    Fill(b, 20, 20, clWhite);
    b.Canvas->Pen->Style = psDot;
    b.Canvas->MoveTo(-600000, 3);
    b.Canvas->LineTo(600000, 3);
    PixelSet dots;
    // The pattern is counted from the far start, not from the surface edge. As 600000 is a
    // multiple of 6, the dots here fall on columns 0 to 2, 6 to 8, 12 to 14, and 18 and 19.
    for (int x = 0; x < 20; ++x)
        if ((x + 600000) % 6 < 3) dots.insert({x, 3});
    EXPECT_EQ(PixelsNot(b, clWhite), dots);
    // The figures below share this canvas and expect a solid pen.
    b.Canvas->Pen->Style = psSolid;

    // Figures far larger than the surface: only the part on it is walked.
    const struct {
        const char* name;
        std::function<void(TCanvas&)> draw;
        // The colour that must fill the whole surface: the brush for the filled figures, whose
        // outlines lie far outside, and the pen for the wide line. That line is 100 wide around
        // row 10 and so covers all 20 rows.
        TColor everywhere;
    } cases[] = {
        {"rectangle", [](TCanvas& c) { c.Rectangle(-far, -far, far, far); }, clBlue},
        {"ellipse", [](TCanvas& c) { c.Ellipse(-far, -far, far, far); }, clBlue},
        {"polygon", [](TCanvas& c) { c.Polygon({{-far, -far}, {far, -far}, {far, far}, {-far, far}}); }, clBlue},
        {"wide line", [](TCanvas& c) { c.Pen->Width = 100; c.MoveTo(-far, 10); c.LineTo(far, 10); }, clRed},
        {"fill", [](TCanvas& c) { c.FillRect(Rect(-far, -far, far, far)); }, clBlue},
    };
    for (const auto& c : cases) {
        Fill(b, 20, 20, clWhite);
        // The cases share one canvas, and the wide line leaves its width of 100 behind, so pen and
        // brush are set afresh for each.
        b.Canvas->Pen->Width = 1;
        b.Canvas->Pen->Color = clRed;
        b.Canvas->Brush->Color = clBlue;
        c.draw(*b.Canvas);
        EXPECT_EQ(PixelsOf(b, c.everywhere), Box(0, 0, 20, 20)) << c.name;
    }
    Fill(b, 20, 20, clWhite);
    b.Canvas->Brush->Style = bsCross;
    b.Canvas->FillRect(Rect(-far, -far, far, far));
    // A hatch leaves gaps, so the test asks only that some of it reaches the surface. The brush is
    // still blue from the loop.
    EXPECT_FALSE(PixelsOf(b, clBlue).empty());
}

TEST(CanvasLine, ALineCutByTheSurfaceEdgesKeepsThePixelsItHasOnALargerSurface) {
    // The same lines, shifted, on a surface that holds them whole: the
    // part inside the small surface must match, dashes included.
    constexpr int kShift = 100;
    const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDotDot};
    Lines lines(99);
    const auto next = [&lines](int lo, int hi) { return lines.Between(lo, hi); };
    for (int i = 0; i < 1200; ++i) {
        // Half of them nearly level or upright, which cross an edge over a
        // long stretch of one row or column.
        const TPoint a(next(-60, 100), next(-60, 90));
        TPoint b(next(-60, 100), next(-60, 90));
        if (i % 2) {
            // Lines with i % 4 equal to 1 become nearly level and those with 3 nearly upright, at
            // most 3 pixels off. The style follows the same remainder, so these are the psDash and
            // psDashDotDot lines, while solid and dotted ones keep any slope.
            if (i % 4 == 1) b.y = a.y + next(-3, 4);
            else b.x = a.x + next(-3, 4);
        }
        const TPenStyle style = styles[i % 4];
        TBitmap small, large;
        Fill(small, 40, 30, clWhite);
        Fill(large, 260, 260, clWhite);
        for (TBitmap* bitmap : {&small, &large}) {
            // Coordinates run from -63 to 102 at most. Shifted by 100 they lie between 37 and 202,
            // well inside the 260 by 260 surface, so the large bitmap never cuts a line.
            const int shift = bitmap == &large ? kShift : 0;
            bitmap->Canvas->Pen->Style = style;
            bitmap->Canvas->MoveTo(a.x + shift, a.y + shift);
            bitmap->Canvas->LineTo(b.x + shift, b.y + shift);
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(small.Canvas->Pixels[x][y], large.Canvas->Pixels[x + kShift][y + kShift])
                    << "line " << a.x << "," << a.y << " to " << b.x << "," << b.y << " style " << style << " at " << x
                    << "," << y;
    }
}

TEST(CanvasLine, ASolidLineHasExactlyTheStepsOfTheRoundedIdealLineOnTheSurface) {
    // Step i of n along the longer axis lies round(i * minor / major)
    // across (halves away from the start); the end is left out, and what
    // falls beyond the surface is cut off.
    const auto reference = [](TPoint a, TPoint b, int width, int height) {
        PixelSet out;
        const long long dx = b.x - a.x, dy = b.y - a.y;
        // At exactly 45 degrees either axis may lead, since both then advance by one at every
        // step.
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const long long major = xMajor ? std::abs(dx) : std::abs(dy), minor = xMajor ? std::abs(dy) : std::abs(dx);
        // A length of zero gets the step -1, which does no harm: a zero minor length makes every
        // `across` zero, and a zero major length skips the loop, so equal points draw nothing.
        const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1, minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
        for (long long i = 0; i < major; ++i) {
            // Adding half of major before the division rounds to nearest with halves up. For 4
            // along and 2 across, step 1 gives (2 + 2) / 4 = 1 and step 3 gives (6 + 2) / 4 = 2.
            // The sign is applied after rounding, so halves move away from the start in both
            // directions.
            const long long across = (i * minor + major / 2) / major * minorStep;
            const long long x = xMajor ? a.x + i * majorStep : a.x + across;
            const long long y = xMajor ? a.y + across : a.y + i * majorStep;
            if (x >= 0 && x < width && y >= 0 && y < height) out.insert({static_cast<int>(x), static_cast<int>(y)});
        }
        return out;
    };
    Lines lines(7);
    const auto next = [&lines](int lo, int hi) { return lines.Between(lo, hi); };
    for (int i = 0; i < 2000; ++i) {
        const TPoint a(next(-50, 90), next(-50, 80));
        const TPoint b(next(-50, 90), next(-50, 80));
        TBitmap bitmap;
        Fill(bitmap, 40, 30, clWhite);
        bitmap.Canvas->MoveTo(a.x, a.y);
        bitmap.Canvas->LineTo(b.x, b.y);
        ASSERT_EQ(PixelsNot(bitmap, clWhite), reference(a, b, 40, 30))
            << "line " << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
}

TEST(CanvasLine, AWidePenCoversThePixelsNearerTheSegmentThanHalfItsWidth) {
    // Worked out exactly in half pixels: an even width is centred on the
    // pixel corner up and left of each end. Level and upright lines come
    // often, as on boards.
    const auto reference = [](TPoint a, TPoint b, int w, int width, int height) {
        // In half pixels, -1 moves the centre line half a pixel up and left. A level line of width
        // 2 at row 15 is centred at 29, so rows 14 and 15, at 28 and 30, are inside, and rows 13
        // and 16 are not.
        const long long shift = w % 2 == 0 ? -1 : 0;
        const long long ax = 2LL * a.x + shift, ay = 2LL * a.y + shift, bx = 2LL * b.x + shift, by = 2LL * b.y + shift;
        // Half of the width in pixels is w in half pixels, so squared distances are compared with
        // w * w. The comparisons are strict: a pixel exactly at that distance is not drawn.
        const long long dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, reach2 = 1LL * w * w;
        PixelSet out;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const long long px = 2LL * x - ax, py = 2LL * y - ay;
                // The projection onto the segment, scaled by its squared length, tells which part
                // is nearest: the start at 0 or below, the end at len2 or above, otherwise the
                // line between them. There the squared cross product is compared with reach2 *
                // len2, which avoids a division and keeps the test in whole numbers.
                const long long along = px * dx + py * dy;
                bool in;
                // With both ends equal there is no direction, and the wide pen leaves a round dot.
                if (len2 == 0 || along <= 0) in = px * px + py * py < reach2;
                else if (along >= len2) in = (2LL * x - bx) * (2LL * x - bx) + (2LL * y - by) * (2LL * y - by) < reach2;
                else in = (px * dy - py * dx) * (px * dy - py * dx) < reach2 * len2;
                if (in) out.insert({x, y});
            }
        return out;
    };
    Lines lines(11);
    const auto next = [&lines](int lo, int hi) { return lines.Between(lo, hi); };
    for (int i = 0; i < 1500; ++i) {
        const TPoint a(next(-10, 50), next(-10, 40));
        TPoint b(next(-10, 50), next(-10, 40));
        // One line in three is level, one in six upright and one in six diagonal, with the slope's
        // sign alternating. The third with i % 3 equal to 0 keeps its random ends.
        if (i % 3 == 1) b.y = a.y;
        if (i % 6 == 2) b.x = a.x;
        if (i % 6 == 5) b.y = a.y + (b.x - a.x) * (i % 12 == 5 ? 1 : -1);  // diagonal
        // Widths run from 2 to 8. The cycle of 7 shares no factor with the cycle of 12 for the
        // directions, so every width meets every kind of line.
        const int w = 2 + i % 7;
        TBitmap bitmap;
        Fill(bitmap, 40, 30, clWhite);
        bitmap.Canvas->Pen->Width = w;
        bitmap.Canvas->MoveTo(a.x, a.y);
        bitmap.Canvas->LineTo(b.x, b.y);
        ASSERT_EQ(PixelsNot(bitmap, clWhite), reference(a, b, w, 40, 30))
            << "line " << a.x << "," << a.y << " to " << b.x << "," << b.y << " width " << w;
    }
}
