/*
 * Draws the three list button pictures in code, so no image resource is needed. Each drawing
 * starts from Blank, which sizes the bitmap, fills it with the background colour and hands back
 * its canvas with a black pen.
 */
#include "station/repair/KeyInFormGlyphs.h"

#include "platform/graphics/Bitmap.h"

#include <vector>

namespace {

constexpr int kGlyphSize = 16;
constexpr TColor kBackground = clFuchsia;

// The shapes drawn afterwards must leave the bottom-left pixel untouched, since its colour marks
// what shows through.
TCanvas& Blank(TBitmap* glyph) {
    glyph->Width = kGlyphSize;
    glyph->Height = kGlyphSize;
    TCanvas& c = *glyph->Canvas;
    c.Brush->Color = kBackground;
    c.FillRect(Rect(0, 0, kGlyphSize, kGlyphSize));
    c.Pen->Color = clBlack;
    return c;
}

// An open folder.
void DrawLoad(TBitmap* glyph) {
    TCanvas& c = Blank(glyph);
    c.Brush->Color = clOlive;
    c.Rectangle(1, 3, 7, 6);
    c.Rectangle(1, 5, 13, 14);
    c.Brush->Color = clYellow;
    // Drawn last so that the yellow front flap covers part of the olive back.
    c.Polygon(std::vector<TPoint>{{3, 8}, {15, 8}, {12, 13}, {1, 13}});
}

// A diskette.
void DrawSave(TBitmap* glyph) {
    TCanvas& c = Blank(glyph);
    c.Brush->Color = clNavy;
    c.Rectangle(1, 1, 15, 15);
    c.Brush->Color = clWhite;
    c.Rectangle(4, 2, 12, 7);
    c.Brush->Color = clSilver;
    c.Rectangle(4, 10, 12, 15);
}

// A red cross.
void DrawClear(TBitmap* glyph) {
    TCanvas& c = Blank(glyph);
    c.Pen->Color = clRed;
    c.Pen->Width = 3;
    c.MoveTo(3, 3);
    c.LineTo(13, 13);
    c.MoveTo(13, 3);
    c.LineTo(3, 13);
}

}  // namespace

void DrawListFileGlyphs(TBitmap* load, TBitmap* save, TBitmap* clear) {
    DrawLoad(load);
    DrawSave(save);
    DrawClear(clear);
}
