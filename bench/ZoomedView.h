#pragma once
// A zoomed-in view of the benchmark board: a window of the given share of
// the board's width and height around a centre, fitted to the paint box and
// not drawn.
#include "bench/BigBoard.h"
#include "station/document/Form2.h"
#include "station/view/ViewTransform.h"

inline void ZoomIntoBigBoard(TForm2& window, float centreX, float centreY, float share) {
    window.ViewWindow[ViewMinX] = centreX - BigBoard::Width * share / 2;
    window.ViewWindow[ViewMaxX] = centreX + BigBoard::Width * share / 2;
    window.ViewWindow[ViewMinY] = centreY - BigBoard::Height * share / 2;
    window.ViewWindow[ViewMaxY] = centreY + BigBoard::Height * share / 2;
    FitViewScale(&window);
    window.AtHomeView = false;
}
