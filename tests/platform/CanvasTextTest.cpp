// Text on a canvas: where it lands, its background, its measures. No test
// asserts a width in pixels: faces differ between machines.
#include "CanvasTestSupport.h"
#include "CodePageScope.h"

#include <gtest/gtest.h>

using CanvasTest::Box;
using CanvasTest::Fill;
using CanvasTest::PixelSet;
using CanvasTest::PixelsNot;
using CanvasTest::PixelsOf;

TEST(CanvasText, TextOutDrawsInTheFontColourInsideItsCellAndMovesThePen) {
    TBitmap b;
    Fill(b, 200, 60, clWhite);
    b.Canvas->Font->Color = clRed;
    // With no cell background, whatever is not white afterwards belongs to the letters.
    b.Canvas->Brush->Style = bsClear;
    b.Canvas->TextOut(10, 20, "Board 12");
    // Measured with the same font as the drawing; the cell checked below is the text position plus
    // these two sizes.
    const int w = b.Canvas->TextWidth("Board 12"), h = b.Canvas->TextHeight("Board 12");
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    const PixelSet drawn = PixelsNot(b, clWhite);
    ASSERT_FALSE(drawn.empty());
    for (auto [x, y] : drawn) {
        EXPECT_TRUE(x >= 10 && x < 10 + w && y >= 20 && y < 20 + h) << x << "," << y;
        // Blended edge pixels would be neither white nor clRed and would fail here.
        EXPECT_EQ(b.Canvas->Pixels[x][y], clRed) << "no antialiasing";
    }
    // The pen moves right by the text width and stays at the top of the cell, not at its baseline.
    EXPECT_EQ(b.Canvas->PenPos, Point(10 + w, 20));
}

TEST(CanvasText, SolidBrushPaintsTheTextCell) {
    TBitmap b;
    Fill(b, 200, 60, clWhite);
    b.Canvas->Font->Color = clBlack;
    b.Canvas->Brush->Color = clYellow;
    b.Canvas->TextOut(5, 5, "Net");
    const int w = b.Canvas->TextWidth("Net"), h = b.Canvas->TextHeight("Net");
    // Drawing and measuring must agree to the pixel: a cell one column wider or narrower than
    // TextWidth fails.
    const PixelSet cell = Box(5, 5, 5 + w, 5 + h);
    EXPECT_EQ(PixelsNot(b, clWhite), cell);
    EXPECT_FALSE(PixelsOf(b, clBlack).empty());
    EXPECT_GT(PixelsOf(b, clYellow).size(), PixelsOf(b, clBlack).size());
}

TEST(CanvasText, TextRectKeepsTheTextInsideTheRectangle) {
    TBitmap b;
    Fill(b, 200, 60, clWhite);
    b.Canvas->Brush->Color = clAqua;
    // The text starts at (5, 8), left of and above the rectangle, and also runs past its right
    // side. The brush still fills the whole 20 by 15 pixels and nothing outside them.
    b.Canvas->TextRect(Rect(10, 10, 30, 25), 5, 8, "A long caption that overflows");
    EXPECT_EQ(PixelsNot(b, clWhite), Box(10, 10, 30, 25));
    // The font colour is left at its default, which may be a system colour, so it is turned into
    // plain RGB before being compared with pixels.
    EXPECT_FALSE(PixelsOf(b, ColorToRGB(b.Canvas->Font->Color)).empty());
}

TEST(CanvasText, MeasuresFollowTheTextAndTheFontSize) {
    TBitmap b;
    b.SetSize(10, 10);
    TCanvas& c = *b.Canvas;
    EXPECT_LT(c.TextWidth("Net"), c.TextWidth("Net Net Net"));
    EXPECT_EQ(c.TextWidth(""), 0);
    const int small = c.TextHeight("X");
    c.Font->Size = 20;
    EXPECT_GT(c.TextHeight("X"), small);
    EXPECT_EQ(c.Font->Size, 20);
    // A negative height is the character height in pixels. At 96 pixels per inch, 20 points are 20
    // * 96 / 72 = 26.7, rounded to 27; the other way, 16 * 72 / 96 = 12 points.
    EXPECT_EQ(c.Font->Height, -27);
    c.Font->Height = -16;
    EXPECT_EQ(c.Font->Size, 12);
}

TEST(CanvasText, DoubleByteTextOfTheCurrentCodePageIsDrawn) {
    // Opened first, since the face name and the text below are bytes of this code page.
    CodePageScope japanese(932);
    TBitmap b;
    Fill(b, 200, 40, clWhite);
    b.Canvas->Font->Name = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // the Japanese UI gothic
    b.Canvas->Font->Size = 12;
    b.Canvas->Brush->Style = bsClear;
    const AnsiString text("\x93\xfa\x96\x7b");  // two kanji
    b.Canvas->TextOut(2, 2, text);
    EXPECT_FALSE(PixelsNot(b, clWhite).empty());
    // Two full-width characters are wider than one.
    EXPECT_GT(b.Canvas->TextWidth(text), b.Canvas->TextWidth(AnsiString("\x93\xfa")));
}

TEST(CanvasText, AFaceNameIsReadInTheCodePageOfItsCharacterSet) {
    CodePageScope english(1252);
    TFont font;
    font.Name = "\xB2\xD3\xA9\xFA\xC5\xE9";   // in Big5
    // Set after the name, so the bytes have to be kept and decoded when the name is asked for, not
    // when it is assigned. Code page 1252 is current, which leaves the character set as the sole
    // sign of Big5.
    font.Charset = CHINESEBIG5_CHARSET;
    EXPECT_EQ(FaceNameUtf8(font), "細明體");
    font.Charset = DEFAULT_CHARSET;
    font.Name = "MS Sans Serif";
    EXPECT_EQ(FaceNameUtf8(font), "MS Sans Serif");
    // Opened while the 1252 scope is still alive. The character set is the default one again, so
    // the name follows the current code page.
    CodePageScope japanese(932);
    font.Name = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";
    EXPECT_EQ(FaceNameUtf8(font), "ＭＳ ゴシック");
}

namespace {
// "注意" in Big5, drawn at (2, 2) on white in a 12-point font of the character set.
PixelSet DrawnBig5(TFontCharset charset) {
    TBitmap b;
    Fill(b, 120, 40, clWhite);
    b.Canvas->Font->Name = "\xB2\xD3\xA9\xFA\xC5\xE9";   // the traditional Chinese face, named in Big5
    b.Canvas->Font->Charset = charset;
    b.Canvas->Font->Size = 12;
    b.Canvas->Font->Color = clBlack;
    b.Canvas->Brush->Style = bsClear;
    b.Canvas->TextOut(2, 2, AnsiString("\xAA\x60\xB7\x4E"));
    return PixelsOf(b, clBlack);
}
}  // namespace

TEST(CanvasText, AFontOfADoubleByteCharacterSetReadsTheTextInItsCodePage) {
    const AnsiString text("\xAA\x60\xB7\x4E");
    TBitmap b;
    PixelSet asChinese;
    int chineseWidth = 0;
    {
        // The inner block ends this scope before 1252 is set; the pixels and the width are kept
        // outside it as the reference.
        CodePageScope chinese(950);
        asChinese = DrawnBig5(DEFAULT_CHARSET);
        chineseWidth = b.Canvas->TextWidth(text);
    }
    // Without this, two empty drawings would compare equal below.
    ASSERT_FALSE(asChinese.empty());
    CodePageScope english(1252);
    EXPECT_EQ(DrawnBig5(CHINESEBIG5_CHARSET), asChinese);
    // In the current code page the four bytes are four Western letters.
    EXPECT_NE(DrawnBig5(DEFAULT_CHARSET), asChinese);
    // The same font as in the first measurement, with nothing but its character set changed.
    b.Canvas->Font->Charset = CHINESEBIG5_CHARSET;
    EXPECT_EQ(b.Canvas->TextWidth(text), chineseWidth);
}
