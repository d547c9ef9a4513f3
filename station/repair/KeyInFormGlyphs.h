#pragma once
// The pictures of the Key In window's list buttons, 16 x 16, on a
// background that shows through (the bottom-left pixel's colour).
class TBitmap;

void DrawListFileGlyphs(TBitmap* load, TBitmap* save, TBitmap* clear);
