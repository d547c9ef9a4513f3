#include "cadreader/work/FindPlacement.h"

#include <algorithm>

namespace QzRdCad {

namespace {
// Half the find dialog's width, and the screen column under which the
// window's middle is too far left for it.
constexpr int kGridDialogHalfWidth = 350;
constexpr int kGridDialogLeftMiddle = 450;
constexpr int kGridDialogLeft = 100;
constexpr int kPaneDialogHalfWidth = 190;
constexpr int kPaneDialogWidth = 390;
constexpr int kPaneDialogLeft = 2;
// Half the dialog's height above the middle; the second pane's dialog sits
// a little lower.
constexpr int kDialogHalfHeight = 44;
constexpr int kSecondPaneDialogHalfHeight = 36;
// The window's caption.
constexpr int kCaptionHeight = 26;
// The splitter between the two panes.
constexpr int kPaneSplitterHeight = 5;

int BelowCaption(const TRect& window, int top) { return std::max(top, window.Top + kCaptionHeight); }
}  // namespace

TPoint GridFindDialogPlace(const TRect& window, const TRect& grid) {
    const int middle = window.Left + window.Width() / 2;
    const int left = middle < kGridDialogLeftMiddle ? kGridDialogLeft : middle - kGridDialogHalfWidth;
    const int top = BelowCaption(window, window.Top + grid.Top + grid.Height() / 2 - kDialogHalfHeight);
    return {left, top};
}

TPoint PaneFindDialogPlace(const TRect& window, const TRect& grid, const TRect& pane, PaneRank rank) {
    const int halfHeight = rank == PaneRank::First ? kDialogHalfHeight : kSecondPaneDialogHalfHeight;
    const int top = BelowCaption(window, window.Top + pane.Top + pane.Height() / 2 - halfHeight);
    int left = window.Left + grid.Width() + pane.Width() / 2 - kPaneDialogHalfWidth;
    left = std::min(left, window.Left + window.Width() - kPaneDialogWidth);
    if (left <= 1) left = kPaneDialogLeft;
    return {left, top};
}

TPoint ProgressPanelPlace(const TRect& grid, const TRect& pane, const TRect& panel, PaneRank rank,
                          int firstPaneHeight) {
    const int left = grid.Width() + (pane.Width() - panel.Width()) / 2;
    int top = (pane.Height() - panel.Height()) / 2;
    if (rank == PaneRank::Second) top += firstPaneHeight + kPaneSplitterHeight;
    return {left, top};
}

}  // namespace QzRdCad
