// Copies between canvases: where they land, the copy modes, stretching.
#include "CanvasTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using CanvasTest::Box;
using CanvasTest::Fill;
using CanvasTest::FillPattern;
using CanvasTest::PixelsNot;
using CanvasTest::PixelsOf;
using CanvasTest::Snapshot;

// Both rectangles are 4 by 3, so nothing is scaled and pixel (5, 6) must come from source pixel
// (2, 1). The right and bottom sides are left out: columns 5 to 8 and rows 6 to 8 change. The box
// check works only because no copied pattern pixel is white.
TEST(CanvasCopy, CopyRectLandsOnTheDestinationRectangleOnly) {
    TBitmap src;
    FillPattern(src, 10, 8);
    TBitmap dst;
    Fill(dst, 20, 16, clWhite);
    dst.Canvas->CopyRect(Rect(5, 6, 9, 9), src.Canvas, Rect(2, 1, 6, 4));
    EXPECT_EQ(PixelsNot(dst, clWhite), Box(5, 6, 9, 9));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Canvas->Pixels[5 + x][6 + y], src.Canvas->Pixels[2 + x][1 + y]);
}

TEST(CanvasCopy, CopyModesCombineSourceAndDestination) {
    // The function gets the source pixel s and the destination pixel d from before the copy. It
    // may set bits above the 24 colour bits, since the comparison masks them off.
    struct Case {
        const char* name;
        TCopyMode mode;
        std::function<TColor(TColor s, TColor d)> expect;
    } cases[] = {
        {"src copy", cmSrcCopy, [](TColor s, TColor) { return s; }},
        {"src invert", cmSrcInvert, [](TColor s, TColor d) { return s ^ d; }},
        {"src and", cmSrcAnd, [](TColor s, TColor d) { return s & d; }},
        {"src paint", cmSrcPaint, [](TColor s, TColor d) { return s | d; }},
        {"not src copy", cmNotSrcCopy, [](TColor s, TColor) { return ~s; }},
        {"dst invert", cmDstInvert, [](TColor, TColor d) { return ~d; }},
        {"src erase", cmSrcErase, [](TColor s, TColor d) { return s & ~d; }},
        {"merge paint", cmMergePaint, [](TColor s, TColor d) { return ~s | d; }},
        {"blackness", cmBlackness, [](TColor, TColor) { return 0; }},
        {"whiteness", cmWhiteness, [](TColor, TColor) { return 0xFFFFFF; }},
    };
    for (const auto& c : cases) {
        TBitmap src, dst;
        FillPattern(src, 6, 5);
        FillPattern(dst, 6, 5);
        dst.Canvas->CopyRect(Rect(0, 0, 6, 5), dst.Canvas, Rect(0, 0, 6, 5));  // copy onto itself: unchanged
        // Both bitmaps start from the same pattern, and with s equal to d the results of and, or
        // and plain copy would be the same. Flipping the low four bits of each channel makes the
        // two differ everywhere.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) dst.Canvas->Pixels[x][y] = dst.Canvas->Pixels[x][y] ^ 0x0F0F0F;
        // The copy overwrites the destination, so its pixels are saved first, row by row at six to
        // a row: pixel (2, 3) is at index 3 * 6 + 2 = 20.
        const auto before = Snapshot(dst);
        // The mode is set only now, so that the copy of the bitmap onto itself above runs in the
        // mode a new canvas starts with.
        dst.Canvas->CopyMode = c.mode;
        dst.Canvas->CopyRect(Rect(0, 0, 6, 5), src.Canvas, Rect(0, 0, 6, 5));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(dst.Canvas->Pixels[x][y], c.expect(src.Canvas->Pixels[x][y], before[y * 6 + x]) & 0xFFFFFF)
                    << c.name << " at " << x << "," << y;
    }
}

// XOR undoes itself: (d ^ s) ^ s is d. The ellipse gives the destination more than one colour, so
// that a restored plain fill is not all that is tested.
TEST(CanvasCopy, XorCopyTwiceRestoresTheDestination) {
    TBitmap src, dst;
    FillPattern(src, 16, 16);
    Fill(dst, 16, 16, clTeal);
    dst.Canvas->Pen->Color = clYellow;
    dst.Canvas->Ellipse(2, 2, 14, 12);
    const auto before = Snapshot(dst);
    dst.Canvas->CopyMode = cmSrcInvert;
    dst.Canvas->CopyRect(Rect(0, 0, 16, 16), src.Canvas, Rect(0, 0, 16, 16));
    // Without this check a copy that did nothing would pass the test too.
    EXPECT_NE(Snapshot(dst), before);
    dst.Canvas->CopyRect(Rect(0, 0, 16, 16), src.Canvas, Rect(0, 0, 16, 16));
    EXPECT_EQ(Snapshot(dst), before);
}

TEST(CanvasCopy, OverlappingCopyWithinOneCanvasReadsTheOldPixels) {
    TBitmap b;
    FillPattern(b, 12, 4);
    const auto before = Snapshot(b);
    // The picture moves two columns to the right within itself. Copied in place from left to
    // right, column 4 would read column 2 after it had been overwritten and get old column 0
    // instead of old column 2.
    b.Canvas->CopyRect(Rect(2, 0, 12, 4), b.Canvas, Rect(0, 0, 10, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 12; ++x) EXPECT_EQ(b.Canvas->Pixels[x][y], before[y * 12 + x - 2]) << x << "," << y;
}

TEST(CanvasCopy, DrawPlacesTheBitmapAndClipsAtTheEdges) {
    TBitmap pic;
    FillPattern(pic, 5, 4);
    TBitmap dst;
    Fill(dst, 10, 10, clBlack);
    // The 5 by 4 picture would cover columns 7 to 11 and rows -1 to 2. The surface keeps columns 7
    // to 9 and rows 0 to 2, so the picture's first row is lost and pixel (9, 2) shows picture
    // pixel (2, 3).
    dst.Canvas->Draw(7, -1, &pic);
    EXPECT_EQ(PixelsNot(dst, clBlack), Box(7, 0, 10, 3));
    EXPECT_EQ(dst.Canvas->Pixels[7][0], pic.Canvas->Pixels[0][1]);
    EXPECT_EQ(dst.Canvas->Pixels[9][2], pic.Canvas->Pixels[2][3]);
}

TEST(CanvasCopy, StretchDrawScalesToTheRectangleByNearestPixel) {
    TBitmap pic;
    pic.SetSize(2, 2);
    pic.Canvas->Pixels[0][0] = clRed;
    pic.Canvas->Pixels[1][0] = clLime;
    pic.Canvas->Pixels[0][1] = clBlue;
    pic.Canvas->Pixels[1][1] = clYellow;
    TBitmap dst;
    Fill(dst, 12, 10, clBlack);
    // Two by two pixels go onto a box six wide and four high, so each becomes a block three wide
    // and two high, with no blended colours at the seams.
    dst.Canvas->StretchDraw(Rect(2, 1, 8, 5), &pic);
    EXPECT_EQ(PixelsOf(dst, clRed), Box(2, 1, 5, 3));
    EXPECT_EQ(PixelsOf(dst, clLime), Box(5, 1, 8, 3));
    EXPECT_EQ(PixelsOf(dst, clBlue), Box(2, 3, 5, 5));
    EXPECT_EQ(PixelsOf(dst, clYellow), Box(5, 3, 8, 5));

    // Shrinking keeps one source pixel per destination pixel.
    TBitmap big;
    Fill(big, 8, 8, clWhite);
    big.Canvas->Brush->Color = clRed;
    big.Canvas->FillRect(Rect(0, 0, 4, 8));
    Fill(dst, 12, 10, clBlack);
    // Eight columns become four and eight rows become two. The red half, columns 0 to 3, ends up
    // in columns 0 and 1, and the two boxes checked below fill the whole target rectangle.
    dst.Canvas->StretchDraw(Rect(0, 0, 4, 2), &big);
    EXPECT_EQ(PixelsOf(dst, clRed), Box(0, 0, 2, 2));
    EXPECT_EQ(PixelsOf(dst, clWhite), Box(2, 0, 4, 2));
}

TEST(CanvasCopy, ReversedRectangleMirrorsTheCopy) {
    TBitmap src;
    FillPattern(src, 6, 3);
    TBitmap dst;
    Fill(dst, 6, 3, clBlack);
    // Left is 6 and right is 0, which turns the copy round: destination column 0 gets source
    // column 5.
    dst.Canvas->CopyRect(Rect(6, 0, 0, 3), src.Canvas, Rect(0, 0, 6, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.Canvas->Pixels[x][y], src.Canvas->Pixels[5 - x][y]);
}

TEST(CanvasNotify, ImageTargetHearsTheBoxOfEachChange) {
    TBitmap surface;
    surface.SetSize(40, 30);
    auto* image = surface.Image();
    std::vector<TRect> heard;
    TCanvas canvas;
    // This canvas draws on the bitmap's own image, and its listener holds a reference to the
    // vector. Both are declared before the canvas and so outlive it.
    canvas.SetImageTarget(image, [&](const TRect& r) { heard.push_back(r); });
    canvas.MoveTo(5, 6);
    canvas.LineTo(15, 6);
    canvas.Rectangle(2, 3, 9, 8);
    canvas.Pen->Width = 3;
    canvas.MoveTo(30, 20);
    canvas.LineTo(50, 20);  // runs off the surface: the box is cut to it
    canvas.Brush->Style = bsClear;
    canvas.FillRect(Rect(0, 0, 40, 30));  // draws nothing, tells nothing
    // One box each for the thin line, the rectangle and the wide line: the moves of the pen report
    // nothing.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], Rect(5, 6, 15, 7));
    EXPECT_EQ(heard[1], Rect(2, 3, 9, 8));
    // Width 3 reaches one pixel around the start (30, 20), hence left 29 and rows 19 to 21. The
    // right side stops at the surface width of 40.
    EXPECT_EQ(heard[2], Rect(29, 19, 40, 22));
    EXPECT_EQ(surface.Canvas->Pixels[12][6], clBlack) << "the bitmap sees what the second canvas drew";
}
