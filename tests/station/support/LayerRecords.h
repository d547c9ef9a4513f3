#pragma once
// The image records of a layer file's bytes, and the check that a rewritten
// layer file holds its old records, each changed as a command should.
#include "records/BoardRecords.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BoardFixture {

inline std::vector<BoardRecords::IMAGE_OBJ_DATA> LayerRecords(const std::string& bytes) {
    using BoardRecords::IMAGE_OBJ_DATA;
    if (bytes.size() < sizeof(BoardRecords::LAYER_HEAD_DATA)) return {};
    std::vector<IMAGE_OBJ_DATA> records((bytes.size() - sizeof(BoardRecords::LAYER_HEAD_DATA)) /
                                        sizeof(IMAGE_OBJ_DATA));
    if (!records.empty())
        std::memcpy(records.data(), bytes.data() + sizeof(BoardRecords::LAYER_HEAD_DATA),
                    records.size() * sizeof(IMAGE_OBJ_DATA));
    return records;
}

// The header of a layer file's bytes; a zero header when they are too short.
inline BoardRecords::LAYER_HEAD_DATA LayerHeader(const std::string& bytes) {
    BoardRecords::LAYER_HEAD_DATA header{};
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

// Every record of `now` equals `change` of the record at its place in `was`.
inline void ExpectChangedRecords(
    const std::string& layer, const std::string& was, const std::string& now,
    const std::function<BoardRecords::IMAGE_OBJ_DATA(BoardRecords::IMAGE_OBJ_DATA)>& change) {
    const auto before = LayerRecords(was);
    const auto after = LayerRecords(now);
    ASSERT_EQ(after.size(), before.size()) << layer;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const BoardRecords::IMAGE_OBJ_DATA expected = change(before[i]);
        const BoardRecords::IMAGE_OBJ_DATA& r = after[i];
        EXPECT_EQ(std::memcmp(&r, &expected, sizeof expected), 0)
            << layer << " record " << i << ": (" << r.X << ", " << r.Y << ") - (" << r.X2 << ", " << r.Y2
            << ") half " << r.SizeX << " x " << r.SizeY << " rotation " << r.Rotation << "; expected ("
            << expected.X << ", " << expected.Y << ") - (" << expected.X2 << ", " << expected.Y2 << ") half "
            << expected.SizeX << " x " << expected.SizeY << " rotation " << expected.Rotation;
    }
}

}  // namespace BoardFixture
