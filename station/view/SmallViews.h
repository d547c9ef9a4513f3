#pragma once
// The main window's overview and its two zoom windows, and the marks drawn
// in them and in the board view.
#include "station/document/ViewSeam.h"

class TForm2;
class TPaintBox;

// cursorX, cursorY in board-view pixels, or -1, -1 for none.
void DrawOverview(TForm2* form, int cursorX, int cursorY, bool wholeBoard);
// mode 0 sets the window's mark and redraws it, 1 redraws it, 2 moves the
// board view to the mark. index 0 is Window 1, 1 is Window 2.
void DrawZoomWindow(TForm2* form, int mode, int index, float markX, float markY);
// The leader line from a zoom mark towards its window; mode 0 stores the
// point first.
void DrawCrossMark(TForm2* form, int mode, int index, float markX, float markY, bool inOverview);
// At a board point of a small view, or at a pixel point of the board view.
void DrawMarkSymbol(TForm2* form, TPaintBox* box, float x, float y);
void ClearZoomMarks(TForm2* form);
