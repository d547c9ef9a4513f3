#pragma once
// Working point files for the tests: a header from named fields, and a
// file's bytes read back as a loader reads them (the header, then whole
// records to the end).
#include "records/BoardRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace BoardFixture {

// A header from named fields; every field not named is zero. Channel ranges
// and side counts are indexed by side code 0 (top), 1 (bottom).
struct PointFileHeaderFields {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    std::array<std::int32_t, 2> lowestChnb{};
    std::array<std::int32_t, 2> highestChnb{};
    std::int32_t count = 0;
    std::array<std::int32_t, 2> sideCount{};
    std::int32_t version = 0;
    std::int32_t dataOffset = 0;
    std::int32_t blockCount = 0;
    std::int32_t blockWord = 0;
};

BoardRecords::POINT_FILE_HEADER PointFileHeader(const PointFileHeaderFields& fields);

struct PointFile {
    BoardRecords::POINT_FILE_HEADER header;
    std::vector<BoardRecords::POINT_DATA> points;
};

// Fails the running test when the bytes hold no whole header or end inside
// a record; the records read are kept.
PointFile ParsePointFile(const std::string& bytes);

}  // namespace BoardFixture
