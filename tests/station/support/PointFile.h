#pragma once
// A working point file's bytes read back as a loader reads them: the
// header, then whole records to the end.
#include "records/BoardRecords.h"

#include <string>
#include <vector>

namespace BoardFixture {

struct PointFile {
    BoardRecords::POINT_FILE_HEADER header;
    std::vector<BoardRecords::POINT_DATA> points;
};

// Fails the running test when the bytes hold no whole header or end inside
// a record; the records read are kept.
PointFile ParsePointFile(const std::string& bytes);

}  // namespace BoardFixture
