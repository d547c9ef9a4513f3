/*
 * Copies the whole records behind a point file's header; input shorter than a header gives an
 * empty list, and a partial record at the end is dropped, both without failing a test.
 */
#pragma once
// The point records of a point file's bytes.
#include "records/BoardRecords.h"

#include <cstring>
#include <string>
#include <vector>

namespace BoardFixture {

inline std::vector<BoardRecords::POINT_DATA> PointRecords(const std::string& bytes) {
    using BoardRecords::POINT_DATA;
    using BoardRecords::POINT_FILE_HEADER;
    if (bytes.size() < sizeof(POINT_FILE_HEADER)) return {};
    std::vector<POINT_DATA> points((bytes.size() - sizeof(POINT_FILE_HEADER)) / sizeof(POINT_DATA));
    if (!points.empty())
        std::memcpy(points.data(), bytes.data() + sizeof(POINT_FILE_HEADER), points.size() * sizeof(POINT_DATA));
    return points;
}

}  // namespace BoardFixture
