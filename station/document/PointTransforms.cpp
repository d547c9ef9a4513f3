// Rotate, mirror and turn over one point set of the board window. The board
// box of the first layer is the reference: its centre for a turn, the sum of
// its X limits for a mirror.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/common/MessageRows.h"

#include <algorithm>
#include <utility>

using namespace BoardRecords;

namespace {

// The changed channel range of a side starts empty, above every channel.
constexpr std::int32_t kNoLowestChnb = 32768;
constexpr std::int32_t kNoHighestChnb = -32768;
// A side code that no record carries, the middle step of the exchange.
constexpr std::int16_t kSideInExchange = -1;

enum TransformType { Rotate = 0, Mirror = 1, Reverse = 2 };

// The records of a run that keeps to the viewed side: the bottom records
// while the bottom is viewed (Side 0 or less), the top ones otherwise.
bool Selected(const TForm2& form, const POINT_DATA& p, bool all) {
    if (all) return true;
    return p.Side == (form.Side <= 0 ? PointSideBottom : PointSideTop);
}

float BoxCentreX(const TForm2& form) { return (form.LayerTable[0].MinX + form.LayerTable[0].MaxX) / 2; }
float BoxCentreY(const TForm2& form) { return (form.LayerTable[0].MinY + form.LayerTable[0].MaxY) / 2; }

}  // namespace

void TForm2::RotatePoints(int count, POINT_DATA* records, PointSets which, bool all) {
    if (!records) return;
    {
        HourGlass wait;
        const float centreX = BoxCentreX(*this);
        const float centreY = BoxCentreY(*this);
        for (int i = 0; i < count; ++i) {
            POINT_DATA& p = records[i];
            if (!Selected(*this, p, all)) continue;
            RotatePoint(p.X, p.Y, QuarterTurnSine, QuarterTurnCosine, centreX, centreY);
            RotatePoint(p.ImportX, p.ImportY, QuarterTurnSine, QuarterTurnCosine, centreX, centreY);
            std::swap(p.PadHalfWidth, p.PadHalfHeight);
        }
        SetDataChanged(true, which);
    }
    if (!all) Fresh2Click(Fresh2);
}

void TForm2::MirrorPoints(int count, POINT_DATA* records, PointSets which, bool all) {
    if (!records) return;
    {
        HourGlass wait;
        const float sum = LayerTable[0].MinX + LayerTable[0].MaxX;
        for (int i = 0; i < count; ++i) {
            POINT_DATA& p = records[i];
            if (!Selected(*this, p, all)) continue;
            p.X = sum - p.X;
            p.ImportX = sum - p.ImportX;
            if (p.Rotation != 0) p.Rotation = static_cast<std::int16_t>(-p.Rotation);
        }
        SetDataChanged(true, which);
    }
    if (!all) Fresh2Click(Fresh2);
}

void TForm2::ReverseSidePoints(int count, POINT_DATA* records, PointSets which, bool all) {
    if (!records) return;
    {
        HourGlass wait;
        // Three passes, so that the two sides change places through a code
        // no record carries; a record on that code joins the bottom.
        for (int i = 0; i < count; ++i)
            if (records[i].Side == PointSideTop) records[i].Side = kSideInExchange;
        for (int i = 0; i < count; ++i)
            if (records[i].Side == PointSideBottom) records[i].Side = PointSideTop;
        for (int i = 0; i < count; ++i)
            if (records[i].Side == kSideInExchange) records[i].Side = PointSideBottom;

        // Only the channel ranges follow; the rest of the header stays.
        POINT_FILE_HEADER& header = which == PointSets::Parts ? PartsHeader : ApsHeader;
        for (int side : {PointSideTop, PointSideBottom}) {
            header.LowestChnb[side] = kNoLowestChnb;
            header.HighestChnb[side] = kNoHighestChnb;
        }
        for (int i = 0; i < count; ++i) {
            const POINT_DATA& p = records[i];
            if (p.Side != PointSideTop && p.Side != PointSideBottom) continue;
            header.LowestChnb[p.Side] = std::min(header.LowestChnb[p.Side], p.Chnb);
            header.HighestChnb[p.Side] = std::max(header.HighestChnb[p.Side], p.Chnb);
        }
        SetDataChanged(true, which);
    }
    if (!all) Fresh2Click(Fresh2);
}

void TForm2::TransformPoints(int type, PointSets which) {
    if (type == Reverse) {
        TopHomeCached = false;
        BottomHomeCached = false;
    } else {
        (Side > 0 ? TopHomeCached : BottomHomeCached) = false;
    }
    const int count = which == PointSets::Parts ? PartsCount : ApsCount;
    POINT_DATA* records = which == PointSets::Parts ? PartsPoints : ApsPoints;
    switch (type) {
    case Rotate: RotatePoints(count, records, which, false); break;
    case Mirror: MirrorPoints(count, records, which, false); break;
    case Reverse:
        if (which != PointSets::Parts &&
            MessageBox(Handle, "Change APS?", MessageText(MessageRow::MessageCaption).c_str(),
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        ReverseSidePoints(count, records, which, false);
        break;
    default: break;
    }
}
