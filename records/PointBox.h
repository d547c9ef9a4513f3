#pragma once
// The box around a file's points, widened a point at a time: what a working
// point file's or a layer file's header holds as MinX, MinY, MaxX and MaxY.
#include <algorithm>

namespace BoardRecords {

class PointBox {
public:
    void Add(float x, float y) {
        if (empty_) {
            minX_ = maxX_ = x;
            minY_ = maxY_ = y;
            empty_ = false;
        }
        minX_ = std::min(minX_, x);
        minY_ = std::min(minY_, y);
        maxX_ = std::max(maxX_, x);
        maxY_ = std::max(maxY_, y);
    }
    bool Empty() const { return empty_; }
    // Into a header with MinX, MinY, MaxX and MaxY; a box of no point leaves
    // the header's own.
    template <class Header>
    void Into(Header& header) const {
        if (empty_) return;
        header.MinX = minX_;
        header.MinY = minY_;
        header.MaxX = maxX_;
        header.MaxY = maxY_;
    }

private:
    bool empty_ = true;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

}  // namespace BoardRecords
