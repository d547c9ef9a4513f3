#pragma once
// The TECNOST test program: tester codes 6 to 9 record the board on the
// TECNOST user disk under the save folder, with a board file of pin
// addresses for the adaptor of their tester type.
#include "platform/system/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"

#include <vector>

namespace UniversalTest {

// Writes the board file, and for the 6464 adaptor its converter file,
// through the atomic writer: a file that cannot be written keeps the old one.
// The board file holds the head, the table of its parts, the addresses of
// the single-point nets, the list of where each other net starts (counted
// from 1 among the other addresses, and one past the last) and the other
// addresses, each the low 16 bits of a record's channel field; the
// converter file one entry per address in the same order, with the side of
// its record. Result 1, or -1 when a file cannot be written.
int WriteTecnostBoardFile(int adaptor, const AnsiString& boardName, const AnsiString& boardPath,
                          const AnsiString& converterPath, const UNIV_TEST_HEADER& header,
                          const std::vector<UNIV_TEST_RECORD>& records);

// The writer of the four TECNOST tester types, for the adaptor given: the
// common start, the user disk read, the pin addresses, the board file and the
// board recorded in the directory. Written, even for a board without
// records; Failed, with the directory as it was, when the disk is missing, of
// another model or full, the name does not fit the disk, or a file cannot be
// written (each with its warning, but an unknown model); or the common
// start's own result below 1.
WriterResult WriteTecnostProgram(int adaptor, const AnsiString& saveDir, const AnsiString& fileName, int count,
                                 BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                 float downXShift, float downYShift, float upXShift, float upYShift);

}  // namespace UniversalTest
