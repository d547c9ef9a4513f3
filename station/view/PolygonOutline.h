#pragma once
// A filled outline of an image buffer, read from one of its markers
// downwards: the marker's own point, every vertex below it and the next
// marker, where it ends. A buffer that starts in the middle of an outline
// ends it at the first record.
#include "records/BoardRecords.h"

#include <memory>

class PolygonOutline {
public:
    // Reads the outline of the marker at `marker`; returns the index of the
    // lowest record it took, where a walk down the buffer goes on below.
    int Collect(const BoardRecords::IMAGE_OBJ_DATA* records, int marker);

    int Count() const { return count_; }
    // Count() (x, y) pairs, as the point-in-polygon test takes them.
    const double (*Vertices() const)[2] { return points_.get(); }
    // The box of the points; meaningful when Count() is at least 1.
    double MinX() const { return minX_; }
    double MinY() const { return minY_; }
    double MaxX() const { return maxX_; }
    double MaxY() const { return maxY_; }

private:
    void Add(float x, float y);

    // Kept from one outline to the next, so that a walk allocates rarely.
    std::unique_ptr<double[][2]> points_;
    int capacity_ = 0;
    int count_ = 0;
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};
