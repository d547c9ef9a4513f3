#pragma once
// What the board window's commands here need of its view, which lies above
// them and implements these (view/): redrawing after an edit, and the box a
// mouse gesture chose. The view's own headers include this one, so each
// function is declared once.
class TForm2;

// Scale, centre and origin from the window bounds and the surface size.
void FitViewScale(TForm2* form);
// The full render of the board window's view.
void DrawBoard(TForm2* form);
// The overview and both zoom windows drawn again from the board as it is now:
// after it was loaded or turned over, they must not go on showing the old one.
void RedrawSmallViews(TForm2* form);
// The cached home images of both sides, after a change of the points they
// show (the bitmaps stay; only the valid flags go).
void DropHomeCaches(TForm2* form);
// The mouse gesture's corners (DragStart, DragEnd) in board units, ordered.
void GestureBox(const TForm2* form, float& minX, float& minY, float& maxX, float& maxY);
