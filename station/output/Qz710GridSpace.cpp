// The adaptor grid space of a QZ-710 grid file: how many board units one
// step of the points' grid positions is worth.
#include "station/import/ImportedPoints.h"
#include "station/output/Qz710Map.h"
#include "station/view/Truncate.h"

#include <algorithm>

namespace Qz710Map {

namespace {

constexpr int kNoRatioSpace = 100;
constexpr int kSmallestSpace = 1;

// Ratios near the fixture's usual spaces are taken as those spaces.
struct Snap {
    int from, to, space;
};
constexpr Snap kSnaps[] = {{46, 54, 50}, {91, 109, 100}};

// The spans of grid positions at or below this give no usable ratio.
constexpr double kSmallestGridSpan = 1.0;
constexpr double kHalf = 0.5;

struct Span {
    float min1, max1, min2, max2;
    void Fold(float a, float b) {
        min1 = std::min(min1, a);
        max1 = std::max(max1, a);
        min2 = std::min(min2, b);
        max2 = std::max(max2, b);
    }
    double Sum() const { return (static_cast<double>(max1) - min1) + (static_cast<double>(max2) - min2); }
};

}  // namespace

int SuggestedGridSpace(int count, const BoardRecords::POINT_DATA* points) {
    bool any = false;
    Span board{}, grid{};
    for (int i = 0; points && i < count; ++i) {
        const BoardRecords::POINT_DATA& p = points[i];
        if (p.State == BoardRecords::PointStateDeleted) continue;
        if (!any) {
            board = {p.X, p.X, p.Y, p.Y};
            grid = {p.FixtureX, p.FixtureX, p.FixtureY, p.FixtureY};
            any = true;
        }
        board.Fold(p.X, p.Y);
        grid.Fold(p.FixtureX, p.FixtureY);
    }
    const double a = board.Sum(), b = grid.Sum();
    int space = b > kSmallestGridSpan ? TruncToInt(a / b + kHalf) : kNoRatioSpace;
    for (const Snap& snap : kSnaps)
        if (space >= snap.from && space <= snap.to) space = snap.space;
    return std::max(space, kSmallestSpace);
}

int GridSpaceFromAnswer(const AnsiString& answer) {
    return std::max<int>(ImportedPoints::LeadingInt(answer.str()), kSmallestSpace);
}

}  // namespace Qz710Map
