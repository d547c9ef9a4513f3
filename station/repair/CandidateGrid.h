#pragma once
// A uniform grid over boxes, so that a probe looks only at the boxes near it.
// For a point it gives, in entry order, the entries whose box touches the
// point's cell. A point lies in the cell that the same monotone rule gives
// for a box's edges, so every entry whose box holds the point is among them:
// a caller that applies the box test to these keeps exactly the entries, in
// the same order, that a scan of every box would keep.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace PointCompile {

// Edges included. A box with a NaN edge, or with its low edge above its high
// one, holds no point.
struct Bounds {
    double lowX = 0;
    double lowY = 0;
    double highX = 0;
    double highY = 0;
    bool Holds(double x, double y) const { return lowX <= x && x <= highX && lowY <= y && y <= highY; }
    bool Empty() const { return !(lowX <= highX && lowY <= highY); }
};

class CandidateGrid {
public:
    // Entry i's box is boxOf(i), for i from 0 to count - 1.
    template <class BoxOf>
    void Build(int count, BoxOf boxOf) {
        std::vector<Bounds> boxes;
        boxes.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i) boxes.push_back(boxOf(i));
        Build(boxes);
    }
    void Build(const std::vector<Bounds>& boxes);

    // The entries, first to last, whose box may hold the point.
    std::span<const std::int32_t> At(double x, double y) const;

    int Cells() const { return columns_ * rows_; }

private:
    // The cell of a coordinate: never decreasing as the coordinate grows;
    // below the grid (or NaN) the first, beyond it the last.
    static int Slot(double value, double origin, double inverse, int slots) {
        const double t = (value - origin) * inverse;
        if (!(t >= 1)) return 0;
        if (t >= slots) return slots - 1;
        return static_cast<int>(t);
    }
    int Column(double x) const { return Slot(x, originX_, inverseX_, columns_); }
    int Row(double y) const { return Slot(y, originY_, inverseY_, rows_); }
    // Columns and rows of cells about size wide and high, at most `cells` of them.
    void Divide(double size, long long cells);
    // Cell references the boxes would need; counting stops past `limit`.
    long long References(const std::vector<Bounds>& boxes, std::size_t stride, long long limit) const;
    void Place(const std::vector<Bounds>& boxes);

    double originX_ = 0;
    double originY_ = 0;
    double width_ = 1;
    double height_ = 1;
    double inverseX_ = 1;
    double inverseY_ = 1;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::int32_t> cellStart_;   // Cells() + 1 offsets into entries_
    std::vector<std::int32_t> entries_;
};

}  // namespace PointCompile
