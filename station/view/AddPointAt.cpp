/*
 * Turns a click into a new point by filling the add-point dialog's own record step by step. The
 * click's position and side come first, then FindCopperAt supplies net and pad, and
 * FindExistingPoints supplies a channel or texts from points already there. The dialog then shows
 * that record, and after OK AddPointRecord stores it into the checked sets. The order matters,
 * since the search for existing points reads the side set earlier and the channel default applies
 * where no point lent one.
 */
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Checks.h"
#include "records/FieldCopy.h"
#include "station/common/CompileOptions.h"
#include "station/common/LengthUnits.h"
#include "station/common/MainWindow.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/AddPoint.h"
#include "station/view/AddPointSearch.h"
#include "station/view/PointHits.h"
#include "station/view/RenderOptions.h"
#include "station/view/Renderer.h"
#include "station/view/ViewCaches.h"
#include "station/view/ViewTransform.h"


namespace {

using namespace BoardRecords;

constexpr int kAddPointRow = 453;
constexpr int kNotGerberRow = 454;
constexpr int kPointsExistRow = 455;
// Parts ID and contents of a new part pin that has none.
constexpr const char* kNoText = "===";

void ShowAddPointError(const AnsiString& text) {
    const AnsiString caption = MessageText(kAddPointRow) + " ... ";
    Application->MessageBox(text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

// The set whose next free channel a new point takes.
int NextChannel(const TForm2* form, bool apsOpen, bool partsOpen, bool apsChecked, bool partsChecked) {
    // The parts numbering is used when the part set alone is open, or when both are open and just
    // the part box is checked. With both boxes checked the APS numbering decides. A highest
    // channel of 41 gives 42, and a set without live points gives -1 + 1 = 0.
    const bool fromParts = (apsOpen && partsOpen && partsChecked && !apsChecked) || (partsOpen && !apsOpen);
    if (fromParts) return MaxChannelNumber(form->PartsCount, form->PartsPoints) + 1;
    return MaxChannelNumber(form->ApsCount, form->ApsPoints) + 1;
}

// The flags mean "closed to a new point", so the text names the set still open. Both being true
// does not reach here, as AddPointAt returns before that.
const char* CaptionTail(bool apsExists, bool partsExists) {
    if (!apsExists && !partsExists) return "Aps / Part Data";
    return apsExists ? "Part Data" : "Aps Data";
}

}  // namespace

void AddPointAt(TForm2* form) {
    TAddApsPartForm* dialog = AddApsPartForm;
    if (!dialog) return;
    float x1, y1, x2, y2;
    ScreenToBoard(form, form->DragStartX, form->DragStartY, &x1, &y1);
    ScreenToBoard(form, form->DragEndX, form->DragEndY, &x2, &y2);

    // A reference, not a copy: what is filled in below is what the dialog shows, and its edited
    // values are what AddPointRecord reads.
    TForm2::POINT_DATA& record = dialog->PointRecord;
    // The dialog is reused between clicks, so without this the previous point's net, channel and
    // texts would carry over.
    ClearPointRecord(record);
    // The middle of the gesture is the position kept on a trace; a pad hit replaces it with the
    // pad's centre.
    record.X = (x1 + x2) / 2;
    record.Y = (y1 + y2) / 2;
    record.Side = ViewedPointSide(form->Side);

    if (!FindCopperAt(form->TopImage, form->TopImageCount, x1, y2, ReadCompileOptions().searchInterior, record)) {
        ShowAddPointError(MessageText(kNotGerberRow) + " ...");
        dialog->Tag = 0;
        return;
    }

    ExistingPoints found = FindExistingPoints(form, x1, y1, record);
    // A set that is not shown takes no new point.
    if (!ApsDataShownAndEnabled()) found.aps = true;
    if (!PartsDataShownAndEnabled()) found.parts = true;
    // With both sets closed there is nowhere to store a point, so the dialog is not opened.
    if (found.aps && found.parts) {
        ShowAddPointError(MessageText(kPointsExistRow) + "...");
        dialog->Tag = 0;
        return;
    }

    const bool apsOpen = !found.aps, partsOpen = !found.parts;
    dialog->AddApsPointCkBox->Enabled = apsOpen;
    dialog->AddPartPointCkBox->Enabled = partsOpen;
    // Still -1 means that no point under the click lent its channel. A channel lent by a deleted
    // point is kept as it is.
    if (record.Chnb == -1)
        record.Chnb = NextChannel(form, apsOpen, partsOpen, dialog->AddApsPointCkBox->Checked,
                                  dialog->AddPartPointCkBox->Checked);
    if (partsOpen) {
        if (!record.PartsId[0]) CopyTextField(record.PartsId, kNoText);
        if (!record.Contents[0]) CopyTextField(record.Contents, kNoText);
    } else {
        // FindExistingPoints may have copied these texts from the part pin that closed the set;
        // they must not end up in an APS point.
        CopyTextField(record.PartsId, "");
        CopyTextField(record.Contents, "");
    }

    dialog->Caption = MessageText(kAddPointRow) + " - " + CaptionTail(found.aps, found.parts);
    dialog->DisplayUnit = TheMainWindow() ? TheMainWindow()->ShownUnit() : LengthUnit::Mils;
    // Cleared before showing, because a 1 left from an earlier OK would make a cancel look
    // confirmed.
    dialog->Tag = 0;
    dialog->ShowModal();
    if (dialog->Tag != 1) return;

    bool stored = false;
    // A disabled box keeps its check, so the open flag is tested as well. Both adds run
    // independently, and one success is enough to drop the cached view.
    if (apsOpen && dialog->AddApsPointCkBox->Checked) stored |= AddPointRecord(form, PointSets::Aps);
    if (partsOpen && dialog->AddPartPointCkBox->Checked) stored |= AddPointRecord(form, PointSets::Parts);
    if (stored) DropViewedHomeCache(form);
    DrawBoard(form);
}
