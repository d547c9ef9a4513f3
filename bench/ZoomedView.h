#pragma once
// A zoomed-in view of the benchmark board: a window of the given share of
// the board's width and height around a centre, fitted to the paint box and
// not drawn.
#include "bench/BigBoard.h"
#include "station/document/Form2.h"
#include "station/view/ViewTransform.h"

// A window of the given size around a centre, in board units.
inline void ZoomInto(TForm2& window, float centreX, float centreY, float width, float height) {
    window.ViewWindow[ViewMinX] = centreX - width / 2;
    window.ViewWindow[ViewMaxX] = centreX + width / 2;
    window.ViewWindow[ViewMinY] = centreY - height / 2;
    window.ViewWindow[ViewMaxY] = centreY + height / 2;
    FitViewScale(&window);
    window.AtHomeView = false;
}

inline void ZoomIntoBigBoard(TForm2& window, float centreX, float centreY, float share) {
    ZoomInto(window, centreX, centreY, BigBoard::Width * share, BigBoard::Height * share);
}
