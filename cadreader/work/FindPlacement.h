#pragma once
// Where the find dialogs and the marking progress panel go over a window
// with a grid on the left and text panes beside it. The boxes are bounds:
// the window's on the screen, the grid's, the pane's and the panel's in the
// window's client area. Halves are cut toward zero.
#include "platform/graphics/Geometry.h"

namespace QzRdCad {

enum class PaneRank { First, Second };

// The grid's find dialog: half a dialog left of the window's middle, level
// with the grid's middle; kept clear of the screen's left edge and of the
// window's caption.
TPoint GridFindDialogPlace(const TRect& window, const TRect& grid);

// A pane's find dialog: centred over the pane, kept inside the window's
// right edge and clear of the screen's left edge and of the caption.
TPoint PaneFindDialogPlace(const TRect& window, const TRect& grid, const TRect& pane, PaneRank rank);

// The progress panel centred over the pane; the second pane lies under the
// first one and its splitter.
TPoint ProgressPanelPlace(const TRect& grid, const TRect& pane, const TRect& panel, PaneRank rank,
                          int firstPaneHeight);

}  // namespace QzRdCad
