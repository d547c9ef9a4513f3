// Change Transistor Pin Name and Adjust APS/Parts Size: whole-set edits of
// the points in memory, saved later with the set.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/system/text/SysText.h"
#include "station/common/MainWindow.h"
#include "station/common/RenderOptions.h"
#include "station/document/Form2.h"
#include "station/view/RoundPadSize.h"
#include "station/view/TransistorPins.h"
#include "station/view/ViewCaches.h"

namespace {

constexpr int kCircleSizeRow = 1139;   // "Circle Size"
constexpr float kSmallestPadSize = 1;
// Compared as text: "0" stops the command, while "0.0" goes on and is raised to the smallest size.
const AnsiString kStopAnswer = "0";

}  // namespace

void TForm2::ChangePins1Click(TObject*) {
    if (!PartsPoints) return;
    int renamed = 0;
    {
        // The block ends the wait cursor before the message box opens.
        HourGlass wait;
        renamed = NameTransistorPins(PartsPoints, PartsCount);
    }
    ShowMessage(" Change Parts ID\n\n Total Point =: " + IntToStr(renamed) + "  ");
    if (renamed > 0) SetDataChanged(true, PointSets::Parts);
}

void TForm2::AdjustApsPartsSize1Click(TObject*) {
    // Stands in when there are no kept answers. It must outlive `lastSize`, which may refer into
    // it.
    ToolAnswers alone;
    float& lastSize = KeptToolAnswersOr(alone).padSize.last;
    AnsiString answer = FloatToStr(lastSize);
    // Cancel changes nothing, rather than resizing with the offered size.
    if (!InputQuery(AdjustApsPartsSize1->Caption, MessageText(kCircleSizeRow) + " : ", answer)) return;
    answer = answer.Trim();
    if (answer == kStopAnswer) return;
    // Text that is not a number raises an exception here, before the kept size or a point has
    // changed.
    float size = static_cast<float>(StrToFloat(answer));
    if (size < kSmallestPadSize) size = kSmallestPadSize;
    // Kept after the lower limit is applied, so the next prompt offers the size really used.
    lastSize = size;
    {
        HourGlass wait;
        const std::int16_t side = Side <= 0 ? BoardRecords::PointSideBottom : BoardRecords::PointSideTop;
        // A set that is hidden or disabled is left alone, and a set is marked changed only when a
        // pad in it was resized.
        if (ApsDataShownAndEnabled() && SetRoundPadSize(ApsPoints, ApsCount, side, size) > 0)
            SetDataChanged(true, PointSets::Aps);
        if (PartsDataShownAndEnabled() && SetRoundPadSize(PartsPoints, PartsCount, side, size) > 0)
            SetDataChanged(true, PointSets::Parts);
    }
    // Dropped before the redraw, so that the view is not drawn from the old pad sizes.
    DropViewedHomeCache(this);
    Fresh2Click(Fresh2);
}
