#include "station/repair/IctGrid.h"

#include "station/document/Form2.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace IctGrid {
namespace {

bool InCell(const Axis& axis, int i, float v) {
    const double near = static_cast<double>(axis.start + i * axis.size);
    const double far = static_cast<double>(axis.start + (i + 1) * axis.size);
    if (axis.backward) return far < v && v <= near;
    return near <= v && v < far;
}

constexpr std::int32_t kLetterShift = 256;

}  // namespace

int CellOf(const Axis& axis, float v) {
    if (axis.count <= 0 || axis.size == 0 || !std::isfinite(v)) return -1;
    // The cells are disjoint: the estimate is off by at most one.
    const double estimate = std::floor((static_cast<double>(v) - static_cast<double>(axis.start)) /
                                       static_cast<double>(axis.size));
    if (estimate < -1.0 || estimate > axis.count) return -1;
    const int guess = static_cast<int>(estimate);
    for (int i = std::max(0, guess - 1); i <= std::min(axis.count - 1, guess + 1); ++i)
        if (InCell(axis, i, v)) return i;
    return -1;
}

std::int32_t GridCode(int firstLetter, int firstNumber, int a, int n) {
    const std::int64_t code = (static_cast<std::int64_t>(firstLetter) + a) * kLetterShift + firstNumber + n;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(code & 0xFFFF));
}

NetChannels LastChannelOfNets(const BoardRecords::POINT_DATA* aps, int count) {
    NetChannels channels;
    if (!aps) return channels;
    // A deleted point is dropped by the next save: a pin must not keep its channel.
    for (int i = 0; i < count; ++i)
        if (aps[i].State != BoardRecords::PointStateDeleted) channels[aps[i].Net] = aps[i].Chnb;
    return channels;
}

}  // namespace IctGrid

void TForm2::OrderCorners(int& x1, int& y1, int type, int& y2, int& x2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    switch (type) {
    case BoardRecords::IctOrderMinXMinY: break;
    case BoardRecords::IctOrderMaxXMinY: std::swap(x1, x2); break;
    case BoardRecords::IctOrderMaxXMaxY:
        std::swap(x1, x2);
        std::swap(y1, y2);
        break;
    default: std::swap(y1, y2); break;
    }
}

void TForm2::AssignGridCodes(const ICT_GRID_DATA& record) {
    // No cell lies in an area without columns or rows.
    if (record.Columns <= 0 || record.Rows <= 0 || !PartsPoints) return;
    int x1 = record.X1, y1 = record.Y1, x2 = record.X2, y2 = record.Y2;
    OrderCorners(x1, y1, record.OrderType, y2, x2);
    // Integer widths, cut toward zero: the last units of an axis may lie in no cell.
    const IctGrid::Axis columns{x1, (static_cast<std::int64_t>(x2) - x1) / record.Columns, record.Columns, x1 >= x2};
    const IctGrid::Axis rows{y1, (static_cast<std::int64_t>(y2) - y1) / record.Rows, record.Rows, y1 >= y2};
    // Most pins lie outside any one area: a look at its span passes them
    // over before the cells are worked out.
    const auto span = [](const IctGrid::Axis& axis) {
        const double start = static_cast<double>(axis.start);
        const double end = static_cast<double>(axis.start + axis.count * axis.size);
        return std::pair{std::min(start, end), std::max(start, end)};
    };
    const auto [left, right] = span(columns);
    const auto [bottom, top] = span(rows);
    for (int i = 0; i < PartsCount; ++i) {
        POINT_DATA& pin = PartsPoints[i];
        if (!(pin.X >= left && pin.X <= right && pin.Y >= bottom && pin.Y <= top)) continue;
        const int column = IctGrid::CellOf(columns, pin.X);
        if (column < 0) continue;
        const int row = IctGrid::CellOf(rows, pin.Y);
        if (row < 0) continue;
        const bool swapped = record.Swap != 0;
        pin.Grid = IctGrid::GridCode(record.FirstLetter, record.FirstNumber, swapped ? row : column,
                                     swapped ? column : row);
    }
}
