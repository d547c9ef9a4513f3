#pragma once
// The records of the universal test file, collected from the APS points and
// put in the order every universal writer relies on.
#include "records/BoardRecords.h"
#include "station/output/UniversalTestFile.h"

#include <vector>

namespace UniversalTest {

// One record per live point and probed side, down side first, each pass in
// array order; the header's counts and channels follow. A point is probed
// from side s (1 down, 2 up) when ((its side + 1) AND s) = s and its state is 0.
void CollectRecords(int count, const BoardRecords::POINT_DATA* points, UNIV_TEST_HEADER& header,
                    std::vector<UNIV_TEST_RECORD>& records);

// The records of each net together, nets of two or more records first and
// single-point nets last; the header's network and single-net counts. The
// work flags end at 0.
void OrderRecords(UNIV_TEST_HEADER& header, std::vector<UNIV_TEST_RECORD>& records);

}  // namespace UniversalTest
