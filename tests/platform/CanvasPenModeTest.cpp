// Pen modes are raster operations on the destination: every pixel a call
// covers is combined exactly once, so an XOR figure drawn twice disappears.
#include "CanvasTestSupport.h"

#include <functional>
#include <string>
#include <gtest/gtest.h>

using CanvasTest::Box;
using CanvasTest::Fill;
using CanvasTest::FillPattern;
using CanvasTest::PixelSet;
using CanvasTest::PixelsOf;
using CanvasTest::Snapshot;

namespace {

// Coverage and ModeDrawing both set penWidth before calling draw, so the lambda sets neither width
// nor colours. It has to begin from its own MoveTo or absolute points, because the same figure is
// drawn again on a canvas whose pen position has already moved.
struct Figure {
    const char* name;
    int penWidth;
    std::function<void(TCanvas&)> draw;
};

// The shapes are picked for places where strokes meet or cross: a line of no length, a wide
// polygon whose two diagonals cross, a polyline that ends on its first point. A pixel combined
// twice under XOR falls back to its old value there and is reported.
const Figure kFigures[] = {
    {"thin diagonal", 1, [](TCanvas& c) { c.MoveTo(3, 4); c.LineTo(30, 19); }},
    {"thin steep", 1, [](TCanvas& c) { c.MoveTo(30, 2); c.LineTo(21, 28); }},
    {"width 2 line", 2, [](TCanvas& c) { c.MoveTo(4, 25); c.LineTo(33, 6); }},
    {"width 3 line", 3, [](TCanvas& c) { c.MoveTo(5, 5); c.LineTo(30, 12); }},
    {"width 6 line", 6, [](TCanvas& c) { c.MoveTo(8, 20); c.LineTo(28, 21); }},
    {"wide dot", 4, [](TCanvas& c) { c.MoveTo(15, 15); c.LineTo(15, 15); }},
    {"rectangle", 1, [](TCanvas& c) { c.Rectangle(3, 4, 25, 20); }},
    {"wide rectangle", 3, [](TCanvas& c) { c.Rectangle(6, 5, 27, 22); }},
    {"ellipse", 1, [](TCanvas& c) { c.Ellipse(2, 3, 31, 24); }},
    {"wide ellipse", 4, [](TCanvas& c) { c.Ellipse(5, 5, 30, 28); }},
    {"round rectangle", 2, [](TCanvas& c) { c.RoundRect(3, 3, 30, 25, 10, 8); }},
    {"polygon", 1, [](TCanvas& c) { c.Polygon({{3, 3}, {30, 8}, {12, 27}, {20, 12}}); }},
    {"wide polygon", 3, [](TCanvas& c) { c.Polygon({{5, 5}, {30, 5}, {5, 28}, {30, 28}}); }},
    {"wide polyline", 5, [](TCanvas& c) { c.Polyline({{4, 4}, {30, 10}, {6, 16}, {30, 29}}); }},
    {"thin polyline back over itself", 1, [](TCanvas& c) { c.Polyline({{4, 4}, {28, 4}, {28, 20}, {4, 4}}); }},
    {"pie", 1, [](TCanvas& c) { c.Pie(3, 3, 30, 28, 30, 3, 3, 20); }},
    {"wide arc", 3, [](TCanvas& c) { c.Arc(4, 4, 30, 30, 30, 10, 4, 8); }},
};

// Coverage sorts pixels by these colours, so the two marks must differ from each other and from
// the black background.
constexpr TColor kPenMark = clWhite;
constexpr TColor kBrushMark = clGray;

// Which pixels the figure gives to the pen and which to the brush, from a
// plain copy on black.
void Coverage(const Figure& f, PixelSet& pen, PixelSet& brush) {
    // The pen mode is left as a new bitmap has it; setting one here would change the colours that
    // the lookup below relies on.
    TBitmap b;
    Fill(b, 36, 32, clBlack);
    b.Canvas->Pen->Width = f.penWidth;
    b.Canvas->Pen->Color = kPenMark;
    b.Canvas->Brush->Color = kBrushMark;
    f.draw(*b.Canvas);
    // The colours are read after the whole figure is drawn, so a pixel holds one mark and the two
    // sets cannot overlap. Where the outline lies over the filled inside, the pixel counts as pen.
    pen = PixelsOf(b, kPenMark);
    brush = PixelsOf(b, kBrushMark);
}

// Coverage draws on a bitmap of the same size, written there as plain numbers. Change both
// together, since its coordinates are looked up on this surface.
constexpr int kSurfaceWidth = 36, kSurfaceHeight = 32;

// The figure drawn in a pen mode with the pen and brush colours given on a
// surface whose every pixel differs; keeps the pixels from before.
struct ModeDrawing {
    // Stays open to the tests, which draw the figure a second time with the mode, width and
    // colours still set.
    TBitmap b;
    // Row by row: pixel (x, y) is at y * kSurfaceWidth + x.
    std::vector<TColor> before;

    ModeDrawing(const Figure& f, TPenMode mode, TColor pen, TColor brush) {
        FillPattern(b, kSurfaceWidth, kSurfaceHeight);
        // Has to come between the pattern and the drawing, as it is the reference for both the
        // expected colours and the restore check.
        before = Snapshot(b);
        b.Canvas->Pen->Width = f.penWidth;
        b.Canvas->Pen->Color = pen;
        b.Canvas->Pen->Mode = mode;
        b.Canvas->Brush->Color = brush;
        f.draw(*b.Canvas);
    }

    // Fails (naming the first few pixels) where a pixel is not want(x, y, was).
    void Expect(const std::string& name, const std::function<TColor(int, int, TColor)>& want) {
        const auto after = Snapshot(b);
        int wrong = 0;
        for (int y = 0; y < kSurfaceHeight; ++y) {
            for (int x = 0; x < kSurfaceWidth; ++x) {
                const TColor was = before[y * kSurfaceWidth + x], expected = want(x, y, was);
                // The counter goes up only on a mismatch, so the first five wrong pixels are
                // reported and the rest are passed over in silence.
                if (after[y * kSurfaceWidth + x] != expected && wrong++ < 5)
                    ADD_FAILURE() << name << " at " << x << "," << y << std::hex << ": " << after[y * kSurfaceWidth + x]
                                  << " instead of " << expected;
            }
        }
    }
};

}  // namespace

TEST(CanvasPenMode, XorCombinesEveryCoveredPixelOnceAndDrawnAgainRestores) {
    // Traced at (3, 4), where the thin diagonal starts: the pattern's red is 3 * 7 + 4 = 0x19. XOR
    // with the pen's 0x5A gives 0x43, and a second XOR gives 0x19 again.
    const TColor pen = RGB(0x5A, 0xC3, 0x0F), brush = RGB(0x21, 0x84, 0xF0);
    for (const auto& f : kFigures) {
        PixelSet penPixels, brushPixels;
        Coverage(f, penPixels, brushPixels);
        // A figure that drew nothing would leave the surface as it was and pass both checks below.
        ASSERT_FALSE(penPixels.empty()) << f.name;

        ModeDrawing d(f, pmXor, pen, brush);
        d.Expect(f.name, [&](int x, int y, TColor was) {
            if (penPixels.count({x, y})) return was ^ pen;
            if (brushPixels.count({x, y})) return was ^ brush;
            return was;
        });
        // Relies on the canvas still being in pmXor with the same pen and brush.
        f.draw(*d.b.Canvas);
        EXPECT_EQ(Snapshot(d.b), d.before) << f.name << " drawn twice";
    }
}

// A pad in one colour goes out as one span a row: still every pixel of the
// outline and of the inside exactly once.
TEST(CanvasPenMode, APenAndBrushOfOneColourXorEveryCoveredPixelOnce) {
    const TColor ink = RGB(0x5A, 0xC3, 0x0F);
    for (const auto& f : kFigures) {
        PixelSet penPixels, brushPixels;
        Coverage(f, penPixels, brushPixels);

        // The sets still tell outline from inside, because Coverage uses its own two marks and not
        // the ink. A pixel painted by both pen and brush would be XORed twice with one value and
        // show its old colour.
        ModeDrawing d(f, pmXor, ink, ink);
        d.Expect(f.name, [&](int x, int y, TColor was) {
            return penPixels.count({x, y}) || brushPixels.count({x, y}) ? was ^ ink : was;
        });
    }
}

TEST(CanvasPenMode, NotInvertsAndNotXorInvertsTheXor) {
    // Red of 0x19 under the pen becomes 0xE6 with pmNot. With pmNotXor it is 0x19 ^ 0x12 = 0x0B,
    // inverted to 0xF4; drawing again gives 0xF4 ^ 0x12 = 0xE6, inverted back to 0x19.
    const TColor pen = RGB(0x12, 0x34, 0x56), brush = RGB(0x65, 0x43, 0x21);
    for (const auto& f : kFigures) {
        PixelSet penPixels, brushPixels;
        Coverage(f, penPixels, brushPixels);
        for (const TPenMode mode : {pmNot, pmNotXor}) {
            ModeDrawing d(f, mode, pen, brush);
            const std::string name = std::string(f.name) + " mode " + std::to_string(mode);
            d.Expect(name, [&](int x, int y, TColor was) {
                const bool onPen = penPixels.count({x, y}) > 0, onBrush = brushPixels.count({x, y}) > 0;
                if (!onPen && !onBrush) return was;
                // The complement also flips the bits above the 24 colour bits, so they are masked
                // off before comparing. pmNot takes no notice of either colour, and it inverts the
                // brush's pixels as well as the pen's.
                return (mode == pmNot ? ~was : ~(was ^ (onPen ? pen : brush))) & 0xFFFFFF;
            });
            f.draw(*d.b.Canvas);
            EXPECT_EQ(Snapshot(d.b), d.before) << name << " drawn twice";
        }
    }
}

TEST(CanvasPenMode, InvertingFrameOfFourLinesTouchesEachCornerOnce) {
    // The rubber band: four sides from the press point around and back.
    TBitmap b;
    FillPattern(b, 20, 20);
    const auto before = Snapshot(b);
    // LineTo leaves out its end pixel, so each corner belongs to the side that starts there: 12 +
    // 8 + 12 + 8 = 40 pixels.
    auto band = [&] {
        b.Canvas->Pen->Mode = pmNot;
        b.Canvas->MoveTo(3, 4);
        b.Canvas->LineTo(15, 4);
        b.Canvas->LineTo(15, 12);
        b.Canvas->LineTo(3, 12);
        b.Canvas->LineTo(3, 4);
    };
    band();
    // Box leaves out its right and bottom, hence 16 and 13 for a corner at (15, 12). The 13 by 9
    // box less the 11 by 7 inside leaves the same 40 pixels.
    PixelSet frame = Box(3, 4, 16, 13);
    for (auto p : Box(4, 5, 15, 12)) frame.erase(p);
    const auto after = Snapshot(b);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const TColor was = before[y * 20 + x];
            EXPECT_EQ(after[y * 20 + x], frame.count({x, y}) ? (~was & 0xFFFFFF) : was) << x << "," << y;
        }
    band();
    EXPECT_EQ(Snapshot(b), before);
}

TEST(CanvasPenMode, OtherModesCombinePenAndDestination) {
    // expect takes the destination first and the pen second. Its result may have bits set above
    // the colour, which the comparison masks off.
    struct Case {
        TPenMode mode;
        std::function<TColor(TColor d, TColor p)> expect;
    } cases[] = {
        {pmBlack, [](TColor, TColor) { return 0; }},
        {pmWhite, [](TColor, TColor) { return 0xFFFFFF; }},
        {pmNop, [](TColor d, TColor) { return d; }},
        {pmNotCopy, [](TColor, TColor p) { return ~p; }},
        {pmMerge, [](TColor d, TColor p) { return d | p; }},
        {pmMask, [](TColor d, TColor p) { return d & p; }},
        {pmMaskPenNot, [](TColor d, TColor p) { return p & ~d; }},
        {pmNotMerge, [](TColor d, TColor p) { return ~(d | p); }},
    };
    // Green at (1, 2) is 2 * 11 + 3 = 0x19 and the pen's is 0x0F, so pmMaskPenNot gives 0x0F &
    // 0xE6 = 0x06 and pmNotMerge gives 0xE0.
    const TColor pen = RGB(0xF0, 0x0F, 0x3C);
    for (const auto& c : cases) {
        TBitmap b;
        FillPattern(b, 12, 4);
        const auto before = Snapshot(b);
        b.Canvas->Pen->Color = pen;
        b.Canvas->Pen->Mode = c.mode;
        b.Canvas->MoveTo(1, 2);
        b.Canvas->LineTo(11, 2);
        for (int x = 1; x < 11; ++x)
            EXPECT_EQ(b.Canvas->Pixels[x][2], c.expect(before[2 * 12 + x], pen) & 0xFFFFFF) << c.mode << " x " << x;
        // The end point of the line keeps its pattern colour in these modes too.
        EXPECT_EQ(b.Canvas->Pixels[11][2], before[2 * 12 + 11]);
    }
}
