#pragma once
// "TESTPGM.TXT": the head of the universal test file in words, then its
// records net by net, six to a line.
#include "station/output/UniversalTestFile.h"

#include <ctime>
#include <string>
#include <vector>

namespace UniversalTest {

// The whole report with CR LF line ends, dated `made` in local time.
std::string ReportText(const UNIV_TEST_HEADER& header, const std::vector<UNIV_TEST_RECORD>& records,
                       std::time_t made);

}  // namespace UniversalTest
