#pragma once
// The TECNOST test program: tester codes 6 to 9 record the board on the
// TECNOST user disk under the save folder, with a board file of pin
// addresses for the adaptor of their tester type.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"

#include <string>
#include <vector>

namespace UniversalTest {

// The board file and, for the 6464 adaptor, its converter file (empty for
// the others). The board file holds the head, the table of its parts, the
// addresses of the single-point nets, the list of where each other net
// starts (counted from 1 among the other addresses, and one past the last)
// and the other addresses, each the low 16 bits of a record's channel field;
// the converter file one entry per address in the same order, with the side
// of its record.
struct TecnostBoardBytes {
    std::string board;
    std::string converter;
};
TecnostBoardBytes TecnostBoardFileBytes(int adaptor, const AnsiString& boardName, const UNIV_TEST_HEADER& header,
                                        const std::vector<UNIV_TEST_RECORD>& records);

// What the TECNOST files are made for: the tester type's adaptor and the
// grid shifts of the universal parameters.
struct TecnostOptions {
    int adaptor = 0;
    float downXShift = 0;
    float downYShift = 0;
    float upXShift = 0;
    float upYShift = 0;
};

// The files of the board on the user disk as read: the pin addresses put
// into the records, the board file (and converter file) and the whole
// directory with the board recorded, all updated in place in the disk's
// folder, even for a board without records. Refused, with its warning, when
// the disk is missing, of another model or full, or the name does not fit
// the disk; silently for an unknown model.
TesterFiles TecnostFiles(RecordFile& file, const AnsiString& boardName, const TecnostOptions& options,
                         const TecnostUserDisk& disk);

// The writer of the four TECNOST tester types, for the adaptor given: the
// common start, the user disk read and its files written together. Written,
// even for a board without records; Failed, with the directory as it was,
// when the files are refused or one cannot be written (each with its
// warning, but an unknown model); or the common start's own result below 1.
WriterResult WriteTecnostProgram(int adaptor, const AnsiString& saveDir, const AnsiString& fileName, int count,
                                 BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                 float downXShift, float downYShift, float upXShift, float upYShift);

}  // namespace UniversalTest
