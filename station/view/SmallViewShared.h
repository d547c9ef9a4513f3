#pragma once
// What the overview, the zoom windows and the marks share: the points they
// keep for the life of the program and the zoom windows' paint boxes.
class TForm2;
class TPaintBox;

// Index 0 is Window 1, 1 is Window 2. A zoom window shows its mark; its
// leader line starts at a point stored apart from it.
struct SmallViewPoints {
    float markX[2] {};
    float markY[2] {};
    float leaderX[2] {};
    float leaderY[2] {};
    float overviewX = 0;
    float overviewY = 0;
};
SmallViewPoints& StoredSmallViewPoints();

// The main window's paint box of a zoom window; null for another index or
// without the main window.
TPaintBox* ZoomWindowBox(int index);
// A zoom window shows a mark while its entry of MarkedNets is 0 or more.
bool ZoomMarkExists(const TForm2& form, int index);
