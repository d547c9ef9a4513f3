#include "tests/station/support/PointFile.h"

#include <cstring>
#include <gtest/gtest.h>

namespace BoardFixture {

using BoardRecords::POINT_DATA;

PointFile ParsePointFile(const std::string& bytes) {
    PointFile file;
    if (bytes.size() < sizeof file.header) {
        ADD_FAILURE() << "no point file header in " << bytes.size() << " bytes";
        return file;
    }
    std::memcpy(&file.header, bytes.data(), sizeof file.header);
    const std::size_t recordBytes = bytes.size() - sizeof file.header;
    EXPECT_EQ(recordBytes % sizeof(POINT_DATA), 0u) << "the point file ends inside a record";
    file.points.resize(recordBytes / sizeof(POINT_DATA));
    if (!file.points.empty())
        std::memcpy(file.points.data(), bytes.data() + sizeof file.header, file.points.size() * sizeof(POINT_DATA));
    return file;
}

}  // namespace BoardFixture
