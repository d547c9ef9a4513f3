// The Add/Delete tool: a click adds a point, a dragged region deletes the
// points or the image inside it (Delete) or outside it (Border).
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/common/RenderOptions.h"
#include "station/document/LayerRewrite.h"
#include "station/view/AddPoint.h"
#include "station/view/DeleteDataForm.h"
#include "station/view/MouseTools.h"
#include "station/view/PointHits.h"
#include "station/view/ViewCaches.h"
#include "station/view/ZoomSteps.h"

#include <memory>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::POINT_DATA;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeDeleted;

namespace {

// Message row of the delete dialog's caption.
constexpr int kAddDeleteRow = 96;

// The kept answers go straight into the dialog's ItemIndex fields, so their defaults have to equal
// the dialog's own constants. These checks stop the build if either side is renumbered.
static_assert(ToolAnswers::DeleteRegion{}.item == TDeleteDataForm::ItemAps);
static_assert(ToolAnswers::DeleteRegion{}.method == TDeleteDataForm::MethodOutside);

// A box in board coordinates with its edges included: a point lying exactly on minX or maxY counts
// as inside.
struct Region {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    // Both sides have to reach kRegionSize, so a long but very thin drag is still taken as a
    // click.
    bool Large() const { return maxX - minX >= kRegionSize && maxY - minY >= kRegionSize; }
};

// Contains and Large depend on GestureBox filling the corners in min, max order; a swapped pair
// would contain nothing and never be large.
Region GestureRegion(const TForm2* form) {
    Region r;
    GestureBox(form, r.minX, r.minY, r.maxX, r.maxY);
    return r;
}

// A flash goes by its centre, any other record when either end is on the
// chosen side of the region's border.
bool ImageRecordGoes(const IMAGE_OBJ_DATA& r, const Region& region, bool inside) {
    // A line with one end inside and one outside goes with either choice, since one of its ends
    // matches whichever value `inside` has. It is deleted whole, not cut at the border.
    if (r.Kind == ImageKindFlash) return region.Contains(r.X, r.Y) == inside;
    return region.Contains(r.X, r.Y) == inside || region.Contains(r.X2, r.Y2) == inside;
}

// Does nothing while the image is not shown. Otherwise the records are marked through
// RewriteEveryLayer, and the image is then opened again and redrawn so that the view follows the
// marks.
void DeleteGerberImage(TForm2* form, const Region& region, bool inside) {
    if (!GerberImageShown()) return;
    DropViewedHomeCache(form);
    HourGlass busy;
    RewriteEveryLayer(*form, [&](IMAGE_OBJ_DATA* records, int count) {
        for (int i = 0; i < count; ++i)
            if (ImageRecordGoes(records[i], region, inside)) records[i].Shape = ShapeDeleted;
    });
    form->OpenGerberImage();
    form->RedrawView();
}

// XOR drawing erases by repeating the same rectangle, so the drag corners must not change between
// the first draw and this call.
void EraseRubberBand(TForm2* form) {
    form->DrawXorRect(form->DragStartX, form->DragStartY, form->DragEndX, form->DragEndY);
    form->RubberRectShown = false;
}

// Asks what to delete, offering the last choices given on any board; false
// on anything but OK. `kept` takes the new choices.
bool AskWhatToDelete(TForm2* form, ToolAnswers::DeleteRegion& kept) {
    // `kept` is written after OK and not before, so a cancelled dialog leaves the earlier choices
    // to be offered next time.
    auto dialog = std::make_unique<TDeleteDataForm>(form);
    dialog->Caption = MessageText(kAddDeleteRow);
    dialog->OKBtn->Caption = MessageText(MessageRow::DialogOk);
    dialog->CancelBtn->Caption = MessageText(MessageRow::DialogCancel);
    dialog->Item1->ItemIndex = kept.item;
    dialog->Method1->ItemIndex = kept.method;
    if (dialog->ShowModal() != mrOk) return false;
    kept.item = dialog->Item1->ItemIndex;
    kept.method = dialog->Method1->ItemIndex;
    return true;
}

}  // namespace

// Deleting sets the point's state and nothing more: the record keeps its slot, and the count stays
// the same. AddPointRecord can later overwrite such slots, and FindExistingPoints can still offer
// their channels. Points on the side not viewed are left alone even when they match the region.
void MarkPointsDeleted(TForm2* form, int count, bool inside, PointSets which, POINT_DATA* points) {
    const Region region = GestureRegion(form);
    if (!points || !region.Large()) return;
    {
        HourGlass busy;
        const std::int16_t side = ViewedPointSide(form->Side);
        for (int i = 0; i < count; ++i)
            if (points[i].Side == side && region.Contains(points[i].X, points[i].Y) == inside)
                points[i].State = PointStateDeleted;
    }
    form->SetDataChanged(true, which);
    DropViewedHomeCache(form);
    form->Fresh2Click(form->Fresh2);
}

// One gesture serves two operations: a box too small to be Large adds a point at the click, a
// larger one asks what to delete.
void AddDeletePoints(TForm2* form) {
    const Region region = GestureRegion(form);
    if (!region.Large()) {
        // Adding needs at least one point set that is shown and enabled, because AddPointAt closes
        // a set that is not.
        if (!ApsDataShownAndEnabled() && !PartsDataShownAndEnabled()) {
            MessageBox(form->Handle, "Please ture on Show APS / Patr Data Switch ! ",
                       MessageText(MessageRow::MessageCaption).c_str(), MB_OK | MB_ICONINFORMATION);
            return;
        }
        AddPointAt(form);
        return;
    }

    // The region stays marked while the dialog asks.
    form->RubberRectShown = true;
    // Drawn here so that EraseRubberBand has a rectangle to cancel out once the dialog has closed.
    form->DrawXorRect(form->DragStartX, form->DragStartY, form->DragEndX, form->DragEndY);
    // `alone` is the fallback when there are no kept answers. It is declared here because `chosen`
    // may refer to it until the function ends.
    ToolAnswers alone;
    ToolAnswers::DeleteRegion& chosen = KeptToolAnswersOr(alone).deleteRegion;
    const bool confirmed = AskWhatToDelete(form, chosen);
    // Erase before any return or redraw: after a repaint the second XOR would draw the rectangle
    // instead of removing it.
    EraseRubberBand(form);
    if (!confirmed) return;

    // Any method other than MethodInside acts on what lies outside the region.
    const bool inside = chosen.method == TDeleteDataForm::MethodInside;
    switch (chosen.item) {
    case TDeleteDataForm::ItemAps:
        MarkPointsDeleted(form, form->ApsCount, inside, PointSets::Aps, form->ApsPoints);
        break;
    case TDeleteDataForm::ItemParts:
        MarkPointsDeleted(form, form->PartsCount, inside, PointSets::Parts, form->PartsPoints);
        break;
    case TDeleteDataForm::ItemGerberImage: DeleteGerberImage(form, region, inside); break;
    default: break;
    }
}
