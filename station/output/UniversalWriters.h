#pragma once
// The writers of the universal tester types, one per tester code, with the
// signature they share: save folder, file name, APS point count, header and
// array, the down X and Y and up X and Y grid shifts. Each returns
// UniversalTest::Written, NothingToWrite or Failed.
#include "platform/system/AnsiString.h"
#include "station/document/BoardRecords.h"

#include <cstdint>

using UniversalWriterFunction = int(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                   BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                   float downXShift, float downYShift, float upXShift, float upYShift);
using UniversalWriter = UniversalWriterFunction*;

// Tester codes 1 to 13; 0 is none.
enum UniversalTesterCode : std::uint32_t {
    TesterNone = 0,
    TesterAtgA2000 = 1,
    TesterAtgA1000 = 2,
    TesterMania = 3,
    TesterCircuitLine = 4,
    TesterLm = 5,
    TesterTecnostWpv680Sd = 6,
    TesterTecnostWpv680Dd = 7,
    TesterTecnostWpv6800Sd = 8,
    TesterTecnostWpv6800Dd = 9,
    TesterTerenix = 10,
    TesterCorvane = 11,
    TesterEct = 12,
    TesterForever = 13,
};

// The writer of a code; null for 0 and for codes above 13.
UniversalWriter UniversalWriterOf(std::uint32_t code);

UniversalWriterFunction WriteAtgProgram;
UniversalWriterFunction WriteAtgA1000Program;
UniversalWriterFunction WriteManiaProgram;
UniversalWriterFunction WriteCircuitLineProgram;
UniversalWriterFunction WriteLmProgram;
UniversalWriterFunction WriteTecnostWpv680SdProgram;
UniversalWriterFunction WriteTecnostWpv680DdProgram;
UniversalWriterFunction WriteTecnostWpv6800SdProgram;
UniversalWriterFunction WriteTecnostWpv6800DdProgram;
UniversalWriterFunction WriteTerenixProgram;
UniversalWriterFunction WriteEctProgram;
UniversalWriterFunction WriteForeverProgram;
