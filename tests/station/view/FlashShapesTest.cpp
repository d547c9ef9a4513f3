// Flashes of every aperture shape drawn from a buffer onto a bitmap, with the
// pixels that each shape must and must not cover; the inspector's highlight
// of one flash or line covers what the view draws of it.
#include "platform/graphics/Bitmap.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using BoardFixture::BoardWindowTest;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Line;
using BoardFixture::XY;
using BoardRecords::ImageClear;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::ImageKindFlash;

constexpr TColor kLayer = clRed;

class FlashShapes : public BoardWindowTest {
protected:
    // One positive layer and a view of board 0..200 at one mil per pixel.
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("SHAPES", {});
        window->LayerCount = 1;
        window->LayerTable[0].Polarity = LayerPolarityPositive;
        window->FirstLayerColor = kLayer;
        window->Color = clBlack;
        ShowBoardWindow(200, 200, 200);
        bitmap.SetSize(200, 200);
    }
    void Draw(const IMAGE_OBJ_DATA& record, const RenderOptions& options = {}) {
        bitmap.Canvas->Brush->Color = clBlack;
        bitmap.Canvas->Brush->Style = bsSolid;
        bitmap.Canvas->FillRect(Rect(0, 0, 200, 200));
        DrawImageBuffer(window, 0, bitmap.Canvas, true, &record, 1, options);
    }
    // Pixel at an offset from the flash at board (100, 100), y upwards.
    TColor At(int dx, int dy) { return bitmap.Canvas->Pixels[100 + dx][100 - dy]; }
    TBitmap bitmap;
};

struct Probe {
    int dx, dy;
    bool drawn;
};

struct ShapeCase {
    const char* what;
    IMAGE_OBJ_DATA record;
    std::vector<Probe> probes;
};

IMAGE_OBJ_DATA Shape(std::int16_t shape, std::int16_t halfX, std::int16_t halfY = 0, std::int16_t rotation = 0,
                     std::uint16_t param = 0) {
    IMAGE_OBJ_DATA r = Flash({.x = 100, .y = 100, .halfX = halfX, .halfY = halfY, .shape = shape, .rotation = rotation});
    r.ShapeParam = param;
    return r;
}

// Half height 0: less than a pixel high.
IMAGE_OBJ_DATA Flat(IMAGE_OBJ_DATA r) {
    r.SizeY = 0;
    return r;
}

TEST_F(FlashShapes, EachShapeCoversItsOwnPixels) {
    const ShapeCase cases[] = {
        {"0: nothing", Shape(0, 10), {{0, 0, false}, {3, 0, false}}},
        {"2: round", Shape(2, 10), {{0, 0, true}, {7, 0, true}, {8, 8, false}, {12, 0, false}}},
        {"3: rectangle", Shape(3, 10, 5), {{9, 4, true}, {-9, -4, true}, {0, 8, false}, {12, 0, false}}},
        {"5: one pixel high is a line", Flat(Shape(5, 10)), {{-5, 0, true}, {0, 1, false}, {0, -1, false}}},
        {"6: oblong", Shape(6, 20, 10), {{15, 0, true}, {19, 9, false}, {0, 9, true}}},
        {"4: thermal, no centre", Shape(4, 20), {{0, 0, false}, {0, 17, true}, {17, 0, true}, {14, 14, false}}},
        {"4: thermal under two pixels is its centre", Shape(4, 1), {{0, 0, true}}},
        {"8: ring, no centre", Shape(8, 20, 10), {{0, 0, false}, {0, 16, true}, {16, 0, true}, {0, 5, false}}},
        {"10: square by vertices", Shape(10, 20, 0, 0, 4), {{0, 0, true}, {15, 0, true}, {0, 15, true}, {14, 14, false}}},
        {"10: one vertex is a rotated rectangle", Shape(10, 20, 5, 90, 1), {{0, 15, true}, {15, 0, false}}},
        {"12: rotated rectangle", Shape(12, 20, 5, 90), {{0, 15, true}, {0, -15, true}, {15, 0, false}}},
        {"14: ring with a cross", Shape(14, 20, 12, 0, 2000), {{12, 0, true}, {0, -12, true}, {5, 5, false}}},
        {"15: circle squared on one side", Shape(15, 10, 10, 0), {{-9, 9, true}, {9, 9, false}, {0, 0, true}}},
        {"15: rotated 180", Shape(15, 10, 10, 180), {{9, 9, true}, {-9, 9, false}}},
        {"17: three rings and a cross", Shape(17, 20, 6), {{0, 0, true}, {15, 0, true}, {3, 3, false}}},
    };
    for (const ShapeCase& c : cases) {
        Draw(c.record);
        for (const Probe& p : c.probes)
            EXPECT_EQ(At(p.dx, p.dy) == kLayer, p.drawn) << c.what << " at " << p.dx << ", " << p.dy;
    }
}

TEST_F(FlashShapes, ThinModeLeavesPadsHollowWithTheirCentrePixel) {
    RenderOptions thin;
    thin.thin = true;
    Draw(Shape(2, 10), thin);
    EXPECT_EQ(At(0, 0), kLayer);
    EXPECT_EQ(At(5, 0), clBlack);
    EXPECT_EQ(At(-10, 0), kLayer);
    Draw(Shape(5, 10), thin);
    EXPECT_EQ(At(5, 5), clBlack);
    EXPECT_EQ(At(-10, 5), kLayer);
}

TEST_F(FlashShapes, ARecordOfAClearPolarityDrawsInTheBackgroundColour) {
    IMAGE_OBJ_DATA records[2] = {Shape(2, 20), Shape(2, 5)};
    records[1].Polarity = ImageClear;
    bitmap.Canvas->Brush->Color = clBlack;
    bitmap.Canvas->FillRect(Rect(0, 0, 200, 200));
    DrawImageBuffer(window, 0, bitmap.Canvas, true, records, 2, RenderOptions{});
    EXPECT_EQ(At(0, 0), clBlack);
    EXPECT_EQ(At(3, 0), clBlack);
    EXPECT_EQ(At(10, 0), kLayer);
}

TEST_F(FlashShapes, DrawPadAndDrawTraceUseTheGivenScaleForSizes) {
    bitmap.Canvas->Brush->Color = clBlack;
    bitmap.Canvas->FillRect(Rect(0, 0, 200, 200));
    bitmap.Canvas->Pen->Color = clWhite;
    bitmap.Canvas->Brush->Color = clWhite;
    bitmap.Canvas->Pen->Width = 1;
    DrawPad(window, bitmap.Canvas, 2.0f, Shape(5, 20, 10));   // 10 x 5 pixels at scale 2
    EXPECT_EQ(At(9, 4), clWhite);
    EXPECT_EQ(At(12, 0), clBlack);
    EXPECT_EQ(bitmap.Canvas->Pen->Width, 1);
    DrawTrace(window, bitmap.Canvas, 1.0f, Line({.from = {20, 40}, .to = {180, 40}, .halfWidth = 3}));
    EXPECT_EQ(bitmap.Canvas->Pixels[100][160], clWhite);
    EXPECT_EQ(bitmap.Canvas->Pixels[100][162], clWhite);
    EXPECT_EQ(bitmap.Canvas->Pixels[100][165], clBlack);
    EXPECT_EQ(bitmap.Canvas->Pen->Width, 1);
}

// The pixels where two pictures of one size differ, and the first of them.
struct PixelDifference {
    int count = 0;
    int x = -1, y = -1;
};

PixelDifference Difference(TBitmap& a, TBitmap& b) {
    PixelDifference d;
    for (int y = 0; y < a.Height; ++y) {
        const auto* rowA = static_cast<const std::uint32_t*>(a.ScanLine[y]);
        const auto* rowB = static_cast<const std::uint32_t*>(b.ScanLine[y]);
        for (int x = 0; x < a.Width; ++x) {
            if (rowA[x] == rowB[x]) continue;
            if (d.count++ == 0) {
                d.x = x;
                d.y = y;
            }
        }
    }
    return d;
}

// A black 200-pixel picture, with pen and brush of width 1 in the
// highlight's colour.
void ClearForHighlight(TCanvas& c, TColor colour) {
    c.Brush->Color = clBlack;
    c.Brush->Style = bsSolid;
    c.FillRect(Rect(0, 0, 200, 200));
    c.Pen->Color = colour;
    c.Brush->Color = colour;
    c.Pen->Width = 1;
}

struct InspectorCase {
    const char* what;
    float extent;   // the board square the 200-pixel view shows
    IMAGE_OBJ_DATA record;
};

// The inspector's highlight in the layer colour over the view's picture of
// the same record: a highlight that misses a pixel of its element, or spills
// over, shows the element as it is not. (A trace of a thermal or ring
// aperture is highlighted as Show Net draws it: NetHighlightTest.)
TEST_F(FlashShapes, TheInspectorCoversExactlyWhatTheViewDrawsOfAFlashOrALine) {
    auto movedTo = [](IMAGE_OBJ_DATA r, float at) {
        r.X = r.Y = at;
        return r;
    };
    auto line = [](XY from, XY to, std::int16_t half, std::int16_t shape) {
        return Line({.from = from, .to = to, .halfWidth = half, .shape = shape});
    };
    const InspectorCase cases[] = {
        {"1: circle", 200, Shape(1, 20)},
        {"2: round", 200, Shape(2, 15)},
        {"3: rectangle", 200, Shape(3, 20, 12)},
        {"4: thermal", 200, Shape(4, 20)},
        {"5: rectangle", 200, Shape(5, 20, 12)},
        {"6: oblong", 200, Shape(6, 20, 12)},
        {"8: ring", 200, Shape(8, 20, 12)},
        {"9: ring", 200, Shape(9, 20)},
        {"10: hexagon", 200, Shape(10, 20, 0, 30, 6)},
        {"12: rotated rectangle", 200, Shape(12, 20, 8, 30)},
        {"line of 1", 200, line({30, 60}, {170, 120}, 6, 1)},
        {"line of 2", 200, line({30, 60}, {170, 60}, 6, 2)},
        {"line of 3, square ends", 200, line({30, 60}, {170, 120}, 6, 3)},
        {"line of 5, square ends", 200, line({30, 60}, {30, 160}, 6, 5)},
        // Ten pixels a mil: 3 mils are 30 pixels to the view, not 29.
        {"rectangle at 0.1 mil a pixel", 20, movedTo(Shape(5, 3, 2), 10.04f)},
        {"round at 0.1 mil a pixel", 20, movedTo(Shape(2, 3), 10.04f)},
        {"line at 0.1 mil a pixel", 20, line({2.04f, 5.04f}, {17.04f, 5.04f}, 3, 2)},
    };
    RenderOptions withLines;
    withLines.lines = true;
    TBitmap highlight;
    highlight.SetSize(200, 200);
    TCanvas& c = *highlight.Canvas;
    for (const InspectorCase& k : cases) {
        ShowBoardWindow(200, 200, k.extent);
        Draw(k.record, withLines);
        ClearForHighlight(c, kLayer);
        if (k.record.Kind == ImageKindFlash) DrawPad(window, &c, window->ViewScale, k.record);
        else DrawTrace(window, &c, window->ViewScale, k.record);
        const PixelDifference d = Difference(bitmap, highlight);
        EXPECT_EQ(d.count, 0) << k.what << ", first at " << d.x << ", " << d.y;
        EXPECT_EQ(c.Pen->Width, 1) << k.what;
    }
}

// What the inspector alone does: a trace of a rotated rectangle ends in
// squares, as the net highlight draws it; a deleted record or a pad without
// a size shows nothing.
TEST_F(FlashShapes, TheInspectorsOwnEndsAndEmptyRecords) {
    TCanvas& c = *bitmap.Canvas;
    ClearForHighlight(c, clWhite);
    DrawTrace(window, &c, 1.0f, Line({.from = {40, 100}, .to = {160, 100}, .halfWidth = 6, .shape = 12}));
    EXPECT_EQ(At(-60 - 5, 5), clWhite) << "square end beyond the round cap";
    EXPECT_EQ(At(60 + 5, -5), clWhite);
    EXPECT_EQ(At(0, 0), clWhite);
    ClearForHighlight(c, clWhite);
    DrawTrace(window, &c, 1.0f, Line({.from = {40, 100}, .to = {160, 100}, .halfWidth = 6, .shape = 0}));
    DrawPad(window, &c, 1.0f, Shape(0, 10));
    DrawPad(window, &c, 1.0f, Shape(2, 0));
    DrawPad(window, &c, 1.0f, Shape(5, -4, 3));
    for (int dx : {-60, -3, 0, 3, 60}) EXPECT_EQ(At(dx, 0), clBlack) << dx;
}

}  // namespace
