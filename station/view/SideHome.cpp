// Back to the top-side view of the board.
#include "platform/forms/Menus.h"
#include "station/common/SmallViewShared.h"
#include "station/document/Form2.h"
#include "station/document/SavedPointSets.h"
#include "station/view/SideColour.h"
#include "station/view/SmallViews.h"

void TForm2::SideHome(SideHomeMode mode, bool clearMarks) {
    ViewFlipY = ViewFlipX = ViewNotFlipped;
    Side = ViewTopSide;
    ShowViewedSide(this);
    for (TMenuItem* item : {RSideX1, RSideY1, RSideX2, RSideY2})
        if (item) item->Checked = false;

    if (clearMarks) {
        ClearPaintBox(ZoomWindowBox(0));
        ClearPaintBox(ZoomWindowBox(1));
        ClearZoomMarks(this);
        SetStatusText("");
    }

    if (mode == SideHomeMode::NewWindow) {
        // The first paint after the maximise loads and draws the board at
        // the size it keeps.
        Show();
        WindowState = wsMaximized;
        return;
    }
    OpenGerberImage();
    ReloadSavedPointSets(*this);
    RedrawView();
    RedrawSmallViews(this);
}

void TForm2::SideHome1Click(TObject*) {
    SaveAllPointFiles();
    SwapLayerOrder();
    SideHome(SideHomeMode::Reload, false);
}
