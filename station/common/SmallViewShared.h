#pragma once
// What the overview, the zoom windows and the marks share: the points they
// keep for the board in the window (in its view state), and the main
// window's view bar that holds them (paint boxes, panels, captions). Without
// the main window there is no box to draw in and the writers do nothing.
#include "platform/graphics/Color.h"
#include "platform/system/text/AnsiString.h"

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
    bool operator==(const SmallViewPoints&) const = default;
};

// The paint box of a zoom window; null for another index.
TPaintBox* ZoomWindowBox(int index);
TPaintBox* OverviewBox();
// Half the height of a zoom window's panel: a leader line in the board view
// ends at that height from the window's end of the view bar.
int ZoomPanelHalfHeight(int index);
// The caption above a zoom window: its title at start, a located point's
// name after a key-in query.
inline constexpr const char* kZoomWindowTitles[2] = {"Window 1", "Window 2"};
void SetZoomWindowCaption(int index, const AnsiString& text);
// Both captions emptied.
void ClearZoomWindowCaptions();
// Both captions back to the windows' titles.
void ShowZoomWindowTitles();
// The view bar's background, which follows the board's.
void SetViewBarColour(TColor colour);

// A zoom window shows a mark while its entry of MarkedNets is 0 or more.
bool ZoomMarkExists(const TForm2& form, int index);
