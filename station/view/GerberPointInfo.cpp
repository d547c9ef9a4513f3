// Ask Point on the viewed side's image: the search at the gesture, the
// highlight of each element shown and the Point Info dialog, whose OK goes
// on with the search of its gesture.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Canvas.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/common/RenderOptions.h"
#include "station/view/AskPoint.h"
#include "station/view/GerberSearch.h"
#include "station/view/MouseTools.h"
#include "station/view/PointForm.h"
#include "station/view/PolygonOutline.h"
#include "station/view/Renderer.h"
#include "station/view/ViewTransform.h"
#include "station/view/ZoomSteps.h"

#include <iterator>
#include <vector>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;

// The elements of one sequence in turn: red, yellow, blue, green, grey.
constexpr TColor kHighlights[] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 0, 255), RGB(0, 128, 0),
                                  RGB(128, 128, 128)};
constexpr int kHighlightCount = static_cast<int>(std::size(kHighlights));

GerberSearch StartSearch(const TForm2& form) {
    GerberSearch s;
    GestureBox(&form, s.minX, s.minY, s.maxX, s.maxY);
    s.region = s.maxX - s.minX >= GerberSearch::RegionSize && s.maxY - s.minY >= GerberSearch::RegionSize;
    s.next = form.TopImageCount - 1;
    s.shown = 0;
    s.visibleMinX = form.ViewWindow[ViewMinX];
    s.visibleMinY = form.ViewWindow[ViewMinY];
    s.visibleMaxX = form.ViewWindow[ViewMaxX];
    s.visibleMaxY = form.ViewWindow[ViewMaxY];
    return s;
}

// Draws the element straight onto the view in the colour of its turn.
void Highlight(TForm2& form, int index, int shown, PolygonOutline& outline) {
    TCanvas& c = *form.PaintBox1->Canvas;
    const TColor colour = kHighlights[shown % kHighlightCount];
    c.Brush->Color = colour;
    c.Brush->Style = bsSolid;
    c.Pen->Color = colour;
    c.Pen->Style = psSolid;
    c.Pen->Mode = pmCopy;
    c.Pen->Width = 1;
    const IMAGE_OBJ_DATA& record = form.TopImage[index];
    switch (record.Kind) {
    case ImageKindFlash: DrawPad(&form, &c, form.ViewScale, record); break;
    case ImageKindLine: DrawTrace(&form, &c, form.ViewScale, record); break;
    default: {
        outline.Collect(form.TopImage, index);
        if (outline.Count() <= 2) break;
        std::vector<TPoint> pixels(static_cast<std::size_t>(outline.Count()));
        for (int i = 0; i < outline.Count(); ++i)
            BoardToScreen(&form, &pixels[i].x, &pixels[i].y, static_cast<float>(outline.Vertices()[i][0]),
                          static_cast<float>(outline.Vertices()[i][1]));
        c.Polygon(pixels);
        break;
    }
    }
}

// Point Info on the first element of a click, over the gesture's band; its
// OK steps on. The view is copied back afterwards, without the highlights.
void ShowElementDialog(TForm2& form) {
    form.RubberRectShown = true;
    form.DrawXorRect(form.DragStartX, form.DragStartY, form.DragEndX, form.DragEndY);
    TPoint position;
    PlacePointInfoForm(&form, position);
    PointForm->Caption = MessageText(MessageRow::AskPoint) + " - Gerber Image";
    PointForm->Unit = TheMainWindow()->ShownUnit();
    PointForm->Tag = 0;
    PointForm->Left = position.x;
    PointForm->Top = position.y;
    PointForm->ShowModal();
    form.DrawXorRect(form.DragStartX, form.DragStartY, form.DragEndX, form.DragEndY);
    form.RubberRectShown = false;
    form.Fresh2Click(form.Fresh3);
}

}  // namespace

bool ShowGerberPointInfo(TForm2* form, bool resume, bool hover) {
    // Point Info's OK asks through the one board window, which may be gone.
    if (!form) return false;
    const RenderOptions options = ReadRenderOptions();
    if (!options.showImage || !form->TopImage || form->TopImageCount <= 0) return false;
    // A hover starts and ends its own search; a click's lives on for its dialog.
    GerberSearch hoverSearch;
    GerberSearch& search = hover ? hoverSearch : form->ViewState.askPoint.click;
    if (!resume) search = StartSearch(*form);
    const GerberSearchOptions searchOptions{options.lines, form->ObjBoard, hover};
    PolygonOutline outline;   // the walks' scratch

    if (hover) {
        const GerberFound found = FindGerberElement(form->TopImage, form->TopImageCount, search, searchOptions, outline);
        const int net = found.Found() ? form->TopImage[found.index].Net : -1;
        form->ShowCursorInfo(net, "-1", search.minX, search.maxY, 0);
        return found.Found();
    }

    HourGlass busy;
    const GerberFound found = FindGerberElement(form->TopImage, form->TopImageCount, search, searchOptions, outline);
    // The dialog is not used under the hourglass.
    busy.Restore();
    if (!found.Found()) {
        if (!resume) ShowMessage("Data not found..");
        return false;
    }
    Highlight(*form, found.index, search.shown++, outline);
    PointForm->ElementData = form->TopImage[found.index];
    search.next = found.next;
    if (!resume) ShowElementDialog(*form);
    return true;
}
