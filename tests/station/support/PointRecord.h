#pragma once
// Point records (POINT_DATA) from named fields, for the tests: a new record
// zero in every field not named, or a record like another with the named
// fields changed, so that a test's own kind of point is one record it starts
// from (a pin at its usual place, an APS point with its usual pad). A named
// drawing position moves the imported position with it unless that is named
// too. BoardFixture's ApsPoint and PartPin are the usual starting records.
#include "records/BoardRecords.h"
#include "support/BoardFixture.h"

#include <cstdint>
#include <optional>
#include <string>

namespace BoardFixture {

struct PointRecordFields {
    std::optional<std::string> id;          // PartsId as it stands, cut to the field
    std::optional<std::string> contents;    // cut to the field
    std::optional<float> x;                 // X, Y: where the point is drawn and hit
    std::optional<float> y;
    std::optional<XY> imported;             // ImportX, ImportY
    std::optional<XY> fixture;              // FixtureX, FixtureY: the grid position
    std::optional<std::int32_t> chnb;
    std::optional<std::int32_t> net;
    std::optional<std::int16_t> side;
    std::optional<std::int16_t> padHalfWidth;
    std::optional<std::int16_t> padHalfHeight;
    std::optional<std::int16_t> shape;
    std::optional<std::int16_t> rotation;
    std::optional<std::int16_t> state;
    std::optional<std::int32_t> grid;
    std::optional<std::int32_t> block;      // BlockNumber
    std::optional<std::int32_t> blockWord;
};

POINT_DATA PointRecord(const PointRecordFields& fields);
POINT_DATA PointRecord(const POINT_DATA& like, const PointRecordFields& changes);

}  // namespace BoardFixture
