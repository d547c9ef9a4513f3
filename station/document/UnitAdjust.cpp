// Unit Adjust: the APS points, the parts points or the Gerber image of the
// board multiplied or divided by a unit factor, as when a board came in
// millimetres or in tenths of a mil.
#include "messages/MessageTables.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/document/LayerRewrite.h"
#include "station/document/UnitAdjForm.h"
#include "station/view/ViewCaches.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace BoardRecords;

namespace {

float Scaled(float value, float factor, bool divide) { return divide ? value / factor : value * factor; }

// A half size scaled and rounded; it saturates where its 16-bit field ends
// rather than wrapping into a negative or small pad.
std::int16_t ScaledHalfSize(std::int16_t value, float factor, bool divide) {
    // Rounded as an int first and limited afterwards: 50 times 1000 is 50000, which is stored as
    // 32767, where a bare cast would give -15536.
    const int rounded = TForm2::RoundCoordinate(Scaled(value, factor, divide));
    return static_cast<std::int16_t>(std::clamp<int>(rounded, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void TForm2::UnitAdj1Click(TObject*) {
    auto* dialog = new TUnitAdjForm(this);
    dialog->Caption = UnitAdj1->Caption;
    dialog->OKBtn->Caption = MessageText(MessageRow::DialogOk);
    dialog->CancelBtn->Caption = MessageText(MessageRow::DialogCancel);
    dialog->ShowModal();
    // The return value of ShowModal is not needed, as an item of -1 already says the dialog was
    // left without OK. Everything wanted from the dialog is copied before it is deleted.
    const int item = dialog->ItemResult;
    const int factor = dialog->FactorResult;
    const bool divide = dialog->MethodResult == TUnitAdjForm::MethodDivide;
    const bool flashes = dialog->FlashData1->Checked;
    const bool lines = dialog->LineData1->Checked;
    delete dialog;

    // The factor is a position in the dialog's list and is checked against the table size before
    // it serves as an index.
    if (item < 0 || factor < 0 || factor >= UnitFactorCount) return;
    switch (item) {
    case TUnitAdjForm::ItemAps: ScalePoints(ApsHeader, ApsCount, ApsPoints, PointSets::Aps, divide, factor); break;
    case TUnitAdjForm::ItemParts:
        ScalePoints(PartsHeader, PartsCount, PartsPoints, PointSets::Parts, divide, factor);
        break;
    case TUnitAdjForm::ItemGerberImage: ScaleImage(divide, factor, flashes, lines); break;
    default: break;
    }
}

// Scales the points in memory only and marks the set as changed; the file is not written here.
// Without records the loop is skipped and the header is updated for a count of 0.
void TForm2::ScalePoints(POINT_FILE_HEADER& header, int count, POINT_DATA* records, PointSets which, bool divide,
                         int index) {
    if (index < 0 || index >= UnitFactorCount) return;
    const float factor = UnitFactors[index];
    {
        // The inner block ends the wait cursor before the view is refreshed.
        HourGlass wait;
        for (int i = 0; records && i < count; ++i) {
            POINT_DATA& p = records[i];
            p.X = Scaled(p.X, factor, divide);
            p.Y = Scaled(p.Y, factor, divide);
            // The imported position is scaled along with the current one, so both stay in the same
            // unit.
            p.ImportX = Scaled(p.ImportX, factor, divide);
            p.ImportY = Scaled(p.ImportY, factor, divide);
            // Sizes are whole numbers, so scaling back need not restore them: 4 divided by 10 is
            // stored as 0, and multiplying by 10 leaves 0.
            p.PadHalfWidth = ScaledHalfSize(p.PadHalfWidth, factor, divide);
            p.PadHalfHeight = ScaledHalfSize(p.PadHalfHeight, factor, divide);
        }
        // Follows the loop because the header has to be worked out from the scaled points.
        UpdateDataHeader(header, records ? count : 0, records);
        SetDataChanged(true, which);
    }
    // The home images of both sides still show the points unscaled.
    DropHomeCaches(this);
    Fresh2Click(Fresh2);
}

void TForm2::ScaleImage(bool divide, int index, bool flashes, bool lines) {
    if (index < 0 || index >= UnitFactorCount) return;
    const float factor = UnitFactors[index];
    HourGlass wait;
    // The callback gets the records of a layer and changes them in place, without altering their
    // number.
    RewriteEveryLayer(*this, [&](IMAGE_OBJ_DATA* records, int count) {
        for (int i = 0; i < count; ++i) {
            IMAGE_OBJ_DATA& r = records[i];
            // Every kind other than a flash falls under the lines choice.
            if (!(r.Kind == ImageKindFlash ? flashes : lines)) continue;
            r.X = Scaled(r.X, factor, divide);
            r.Y = Scaled(r.Y, factor, divide);
            // Both end points are scaled for flashes too, since a converted flash holds its
            // position in each of them.
            r.X2 = Scaled(r.X2, factor, divide);
            r.Y2 = Scaled(r.Y2, factor, divide);
            r.SizeX = ScaledHalfSize(r.SizeX, factor, divide);
            r.SizeY = ScaledHalfSize(r.SizeY, factor, divide);
        }
    });
    // Opened again after the rewrite and before the redraw, so that the view is drawn from the
    // scaled image.
    OpenGerberImage();
    RedrawView();
}
