#include "station/repair/KeyInView.h"

#include "platform/forms/Control.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/common/KeyInSettings.h"
#include "station/common/StatusPanels.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/KeyInQuery.h"
#include "station/view/Renderer.h"
#include "station/view/ShowNetItems.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"

namespace {

using KeyInModes::ApsNet;
using KeyInModes::Dedicated;
using KeyInModes::PartsId;

constexpr int kNamedPointsStatusWidth = 250;   // room left for the point information text
constexpr int kStatusWidth = 300;

// The located points all lie on the side the view does not show. A point
// not found counts as lying on the other point's side.
bool PointsOnHiddenSide(const TForm2& board) {
    int sum = board.MarkKind[0] + board.MarkKind[1];
    if (sum == -2) sum = 0;
    if (sum == -1) sum = 2;
    return (sum == 0 && board.Side < 0) || (sum == 2 && board.Side > 0);
}

// The parameter form's choice; true when the view was turned, which draws
// the board, the overview and the zoom windows itself.
bool TurnToPoints(TForm2& board, const KeyInSettings& settings) {
    if (!PointsOnHiddenSide(board)) return false;
    TMenuItem* turn = settings.autoReverse == AutoReverse::Horizontal ? board.RSideX1
                      : settings.autoReverse == AutoReverse::Vertical ? board.RSideY1
                                                                      : nullptr;
    if (!turn) return false;
    board.RSideY1Click(turn);
    return true;
}

void FitWithoutDrawing(TForm2& board) {
    board.DeferRedraw = true;
    board.RedrawView();
    board.DeferRedraw = false;
}

void RedrawZoomWindows(TForm2& board) {
    DrawZoomWindow(&board, 1, 0, 0, 0);
    DrawZoomWindow(&board, 1, 1, 0, 0);
}

void SetShowNetItemsForPair(TForm2& board, int pairIndex, bool partZoom) {
    const int a = board.MarkedNets[pairIndex];
    const int b = board.MarkedNets[pairIndex + 1];
    SetShowNetItems(board, a > 0 || b > 0 || partZoom, a > 0 && b > 0 && a != b);
}

void MoveCursorTo(TForm2& board, const KeyInPoint& point) {
    if (!board.PaintBox1) return;
    int x = 0, y = 0;
    BoardToScreen(&board, &x, &y, point.posX, point.posY);
    const TPoint screen = board.PaintBox1->ClientToScreen(TPoint(x, y));
    SetCursorPos(screen.x, screen.y);
}

// With the per-net index: the view framed on the nets or the part, or
// fitted to the whole board, and drawn once.
void ShowWithNetIndex(TForm2& board, const KeyInResult& result, const KeyInSettings& settings) {
    const bool partZoom = result.mode == PartsId && settings.zoomPart;
    board.ShowNetPairIndex = 0;
    const bool netMarked = board.MarkedNets[0] > 0 || board.MarkedNets[1] > 0;
    SetShowNetItemsForPair(board, 0, partZoom);
    if (!netMarked && !partZoom) return;
    if (settings.zoomNets || partZoom) {
        const bool zoomed = partZoom ? board.ZoomToPart(result.query)
                                     : board.ZoomToNets(board.MarkedNets[0], board.MarkedNets[1]);
        if (!zoomed) FitWithoutDrawing(board);
        if (TurnToPoints(board, settings)) return;
        DrawBoard(&board);
        RedrawZoomWindows(board);
        DrawOverview(&board, -1, -1, true);
        return;
    }
    const bool fitted = !board.AtHomeView;
    if (fitted) FitWithoutDrawing(board);
    if (TurnToPoints(board, settings)) return;
    if (fitted) board.RedrawView();
    else if (board.PaintBox1) DrawNets(&board, 0, board.PaintBox1->Canvas, false);
    RedrawZoomWindows(board);
}

// Without it: the marked nets drawn over the picture (or the view turned),
// then the overview and View Net with "Net", else the marks at home.
void ShowWithoutNetIndex(TForm2& board, const KeyInSettings& settings) {
    if (PointsOnHiddenSide(board)) {
        TurnToPoints(board, settings);
    } else {
        board.ShowNetPairIndex = 0;
        if (board.PaintBox1) DrawNets(&board, 0, board.PaintBox1->Canvas, false);
    }
    SetShowNetItemsForPair(board, board.ShowNetPairIndex, false);
    if (settings.zoomNets) {
        DrawOverview(&board, -1, -1, settings.zoomNets);
        board.ViewNet2Click(board.FindComponent("ViewNet2"));
    } else if (board.AtHomeView) {
        DrawCrossMark(&board, 1, 0, 0, 0, false);
        DrawCrossMark(&board, 1, 1, 0, 0, false);
    } else {
        board.RedrawView();
    }
}

}  // namespace

void ShowKeyInView(TForm2& board, const KeyInResult& result, const KeyInSettings& settings) {
    const KeyInPoint* last = result.lastLocated >= 0 ? &result.points[result.lastLocated] : nullptr;
    if (!board.NetIndex) {
        ShowWithoutNetIndex(board, settings);
        if (last) MoveCursorTo(board, *last);
        return;
    }
    ShowWithNetIndex(board, result, settings);
    if (last) MoveCursorTo(board, *last);
    if (result.mode == Dedicated || result.mode == PartsId || result.mode == ApsNet) {
        SetStatusPanelWidth(kStatusTextPanel, kNamedPointsStatusWidth);
        // The pins of Window 2's net, under the last located point of the query.
        board.PointInfoText(board.MarkedNets[1], last ? last->index : -1);
    } else {
        SetStatusPanelWidth(kStatusTextPanel, kStatusWidth);
        SetStatusPanelText(kRenderTimePanel, "");
    }
}
