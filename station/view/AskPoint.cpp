// Ask Point on the APS points and part pins, and the tool that tries them
// before the image.
#include "station/view/AskPoint.h"

#include "messages/MessageTables.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/view/MouseTools.h"
#include "station/view/PointForm2.h"
#include "station/view/PointHits.h"
#include "station/view/RenderOptions.h"
#include "station/view/ViewCaches.h"
#include "station/view/ViewTransform.h"

namespace {

using PointRecord = TForm2::POINT_DATA;

// What an OK of Point Info2 with a change asks of the board: the channel
// shift over the whole set, Shift All over the viewed side, then the edited
// point itself.
void ApplyPointEdit(TForm2* form, int count, PointRecord* points, PointSets which, int picked) {
    // The dialog holds the values as they were on opening and the changes made; `picked` must
    // still index the same point in `points`.
    const TPointForm2& dialog = *PointForm2;
    if (dialog.ShiftChnbBox->Checked && dialog.ChnbDelta != 0) {
        // With OrigChnb 10 and ChnbDelta 2, channel 10 becomes 12 and 15 becomes 17, while 9
        // stays.
        for (int i = 0; i < count; ++i)
            if (points[i].Chnb >= dialog.OrigChnb) points[i].Chnb += dialog.ChnbDelta;
        TForm2::UpdateChnbRange(which == PointSets::Parts ? form->PartsHeader : form->ApsHeader, count, points);
        form->ShowChnbRange();
    }
    if (dialog.ShiftAll) {
        const std::int16_t side = ViewedPointSide(form->Side);
        for (int i = 0; i < count; ++i) {
            PointRecord& p = points[i];
            if (p.Side != side) continue;
            // Board and fixture positions move by separate amounts, and points of the other side
            // stay put.
            p.X += dialog.DeltaX;
            p.Y += dialog.DeltaY;
            p.FixtureX += dialog.DeltaUX;
            p.FixtureY += dialog.DeltaUY;
        }
    }
    // Comes last on purpose: it replaces whatever the shifts did to the picked point, so the
    // edited values are not shifted a second time.
    points[picked] = dialog.PointData;
    form->SetDataChanged(true, which);
    DropHomeCaches(form);
    form->Fresh2Click(form->Fresh2);
}

}  // namespace

bool ShowApsPartPointInfo(TForm2* form, int keyInMode, int count, bool hover, PointSets which, PointRecord* points) {
    if (!points) return false;
    float x, y;
    ScreenToBoard(form, form->DragStartX, form->DragStartY, &x, &y);
    // Resets the readout to the bare cursor position; a hover that hits a point then replaces it
    // with the point's net and text.
    form->ShowCursorInfo(-1, "-1", x, y, 0);

    const int picked = PointAt(points, count, ViewedPointSide(form->Side), x, y);
    if (picked < 0) return false;
    const PointRecord& point = points[picked];
    if (hover) {
        form->ShowCursorInfo(point.Net, PointInfoText(point, keyInMode, form->Side, TheMainWindow()->ShownUnit()), point.X,
                             point.Y, 0);
        return true;
    }

    TPointForm2& dialog = *PointForm2;
    const bool parts = which == PointSets::Parts;
    dialog.Caption = MessageText(MessageRow::AskPoint) + (parts ? " - Parts Data" : " - APS Data") + "  Grid:" +
                     AnsiString(point.Grid);
    // This mode is offered for part pins and not for APS points.
    dialog.EditMode1->Enabled = parts;
    // The dialog edits its own copy, so leaving it without OK changes nothing in the set.
    dialog.PointData = point;
    dialog.Unit = TheMainWindow()->ShownUnit();
    // The dialog object is shared between calls, so an old result must not pass for a new OK.
    dialog.Tag = 0;
    dialog.ShowModal();
    if (dialog.Tag != 0) ApplyPointEdit(form, count, points, which, picked);
    // A cancelled dialog still counts as a hit, which keeps AskPoint from opening another one for
    // what lies beneath.
    return true;
}

void AskPoint(TForm2* form, int keyInMode, bool hover) {
    // A set that is not shown is skipped, so a hidden point cannot block the search of the next
    // set or of the image.
    bool hit = ApsDataShown() &&
               ShowApsPartPointInfo(form, keyInMode, form->ApsCount, hover, PointSets::Aps, form->ApsPoints);
    if (!hit && PartsDataShown())
        hit = ShowApsPartPointInfo(form, keyInMode, form->PartsCount, hover, PointSets::Parts, form->PartsPoints);
    if (!hit) ShowGerberPointInfo(form, false, hover);
}
