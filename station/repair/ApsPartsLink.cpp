// The APS-parts link: each part pin that lies on an APS point's pad names
// that point and takes its channel.
#include "platform/forms/HourGlass.h"
#include "station/document/Form2.h"
#include "station/repair/CandidateGrid.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using BoardRecords::PointStateDeleted;

bool Linked(const TForm2::POINT_DATA& point, std::int16_t side) {
    return point.Side == side && point.State != PointStateDeleted;
}

// Strictly inside the pad: a pin on its edge is not on it.
bool OnPad(const TForm2::POINT_DATA& aps, const TForm2::POINT_DATA& pin) {
    return std::fabs(double{pin.X} - aps.X) < aps.PadHalfWidth && std::fabs(double{pin.Y} - aps.Y) < aps.PadHalfHeight;
}

template <std::size_t N>
void CopyText(char (&to)[N], const char (&from)[N]) {
    std::memcpy(to, from, N - 1);
    to[N - 1] = '\0';
}

}  // namespace

void TForm2::CompileApsParts(bool copyNets) {
    const HourGlass busy;
    const std::int16_t side = Side > 0 ? BoardRecords::PointSideTop : BoardRecords::PointSideBottom;
    const int apsCount = ApsPoints ? ApsCount : 0;
    const int partsCount = PartsPoints ? PartsCount : 0;

    // The pads of the APS points that take part, looked up by the pin's place
    // and met in array order, as a walk over every APS point meets them.
    std::vector<int> pads;
    for (int a = 0; a < apsCount; ++a) {
        POINT_DATA& aps = ApsPoints[a];
        if (!Linked(aps, side)) continue;
        std::memset(aps.PartsId, 0, sizeof aps.PartsId);
        std::memset(aps.Contents, 0, sizeof aps.Contents);
        pads.push_back(a);
    }
    PointCompile::CandidateGrid grid;
    grid.Build(static_cast<int>(pads.size()), [&](int i) {
        const POINT_DATA& aps = ApsPoints[pads[static_cast<std::size_t>(i)]];
        return PointCompile::Bounds{double{aps.X} - aps.PadHalfWidth, double{aps.Y} - aps.PadHalfHeight,
                                    double{aps.X} + aps.PadHalfWidth, double{aps.Y} + aps.PadHalfHeight};
    });

    for (int p = 0; p < partsCount; ++p) {
        POINT_DATA& pin = PartsPoints[p];
        if (!Linked(pin, side)) continue;
        pin.Chnb = -1;
        pin.Grid = 0;
        // Every pad that holds the pin is named; the pin keeps the last one's channel.
        for (const std::int32_t i : grid.At(pin.X, pin.Y)) {
            POINT_DATA& aps = ApsPoints[pads[static_cast<std::size_t>(i)]];
            if (!OnPad(aps, pin)) continue;
            CopyText(aps.PartsId, pin.PartsId);
            CopyText(aps.Contents, pin.Contents);
            pin.Chnb = aps.Chnb;
            pin.Grid = aps.Grid;
            if (copyNets) aps.Net = pin.Net;
        }
    }

    SetDataChanged(true, PointSets::Aps);
    SetDataChanged(true, PointSets::Parts);
}
