#pragma once
// Each direct format's points from a file's bytes, gathered in a list: what
// the tests compare a reader's records and header with.
#include "station/import/DirectApsFormats.h"
#include "station/import/TextApsScan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DirectApsPoints {

// The header of the points as the readers build it, a point at a time.
inline DirectAps::POINT_FILE_HEADER HeaderFor(const std::vector<DirectAps::POINT_DATA>& points,
                                              const DirectAps::HeaderRules& rules) {
    DirectAps::HeaderBuilder builder;
    for (const DirectAps::POINT_DATA& p : points) builder.Add(p);
    return builder.Header(rules);
}

inline std::vector<DirectAps::POINT_DATA> Hioki(const std::string& file, std::int16_t side) {
    TextAps::Scanner in(file);
    std::vector<DirectAps::POINT_DATA> points;
    DirectAps::ReadHiokiPoints(in, side, [&points](const DirectAps::POINT_DATA& p) { points.push_back(p); });
    return points;
}

struct QtFatRead {
    std::vector<DirectAps::POINT_DATA> points;
    std::int32_t lastBlock = 0;
};
inline QtFatRead QtFat(const std::string& file, bool gridMode) {
    TextAps::Scanner in(file);
    QtFatRead read;
    read.lastBlock =
        DirectAps::ReadQtFatPoints(in, gridMode, [&read](const DirectAps::POINT_DATA& p) { read.points.push_back(p); });
    return read;
}

inline std::vector<DirectAps::POINT_DATA> Emma(const std::string& file) {
    TextAps::Scanner in(file);
    std::vector<DirectAps::POINT_DATA> points;
    DirectAps::ReadEmmaPoints(in, [&points](const DirectAps::POINT_DATA& p) { points.push_back(p); });
    return points;
}

}  // namespace DirectApsPoints
