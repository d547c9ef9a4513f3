#pragma once
// The pictures of the hand palette's direction buttons, drawn in code, 28 x
// 28 on a background that shows through (the bottom-left pixel's colour).
// Each shows its numbering direction as the screen shows the part (top side,
// view not flipped): the first pin or line in red, the run in blue or black.
class TBitmap;

// Normal numbering, buttons 0 .. 3: a hand pointing right, left, down, up.
void DrawHandPicture(TBitmap* glyph, int button);
// SMD numbering, buttons 0 .. 7: the part's outline with its first pin marked
// at the corner where the numbering starts and an arrow that runs along the
// first side and bends round the next corner, clockwise (0 .. 3) or
// counter-clockwise (4 .. 7).
void DrawSmdPicture(TBitmap* glyph, int button);
// Permute numbering, directions 0 .. 7: three parallel lines, each run the
// same way, the first one's start marked and each line's end joined to the
// next one's start.
void DrawPermutePicture(TBitmap* glyph, int direction);
// Transistor numbering, directions 0 .. 7: the lead pin in red on the side it
// is taken from and an arrow from it through the two partners in their order.
void DrawTransistorPicture(TBitmap* glyph, int direction);

namespace WireHandPictures {
constexpr int GlyphSide = 28;
}
