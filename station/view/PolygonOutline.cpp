/*
 * Gathers one polygon's points by walking from its marker towards index 0, widening a bounding box
 * with each. Collect restarts the count but keeps the storage, so a new outline overwrites the
 * last one, and a pointer from Vertices() goes stale when Add grows the array.
 */
#include "station/view/PolygonOutline.h"

#include <algorithm>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;

int PolygonOutline::Collect(const IMAGE_OBJ_DATA* records, int marker) {
    count_ = 0;
    Add(records[marker].X, records[marker].Y);
    for (int i = marker - 1; i >= 0; --i) {
        const std::int16_t kind = records[i].Kind;
        if (kind == ImageKindPolygonVertex) {
            Add(records[i].X, records[i].Y);
        } else if (kind == ImageKindPolygonStart || kind == ImageKindPolygonEnd) {
            Add(records[i].X, records[i].Y);
            return i;
        }
    }
    // Also reached with marker 0, when the outline is that single point.
    return 0;
}

void PolygonOutline::Add(float x, float y) {
    if (count_ == capacity_) {
        const int capacity = std::max(16, 2 * capacity_);
        auto grown = std::make_unique<double[][2]>(static_cast<std::size_t>(capacity));
        for (int i = 0; i < count_; ++i) {
            grown[i][0] = points_[i][0];
            grown[i][1] = points_[i][1];
        }
        points_ = std::move(grown);
        capacity_ = capacity;
    }
    points_[count_][0] = x;
    points_[count_][1] = y;
    // The first point sets the box outright, so nothing of the previous outline's box survives.
    if (count_ == 0) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
    } else {
        minX_ = std::min<double>(minX_, x);
        maxX_ = std::max<double>(maxX_, x);
        minY_ = std::min<double>(minY_, y);
        maxY_ = std::max<double>(maxY_, y);
    }
    ++count_;
}
