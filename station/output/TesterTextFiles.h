#pragma once
// The text files of the ATG, TERENIX, LM and ECT testers, made from the
// universal test records read back, net by net (the walk marks the records
// done). Each file is named after the program and lies in the tester's folder;
// its bytes are those of a C text-mode file, every line ended by CR LF.
#include "platform/system/text/AnsiString.h"
#include "station/output/UniversalWriters.h"

#include <ctime>
#include <vector>

namespace UniversalTest {

// Lengths in mils become hundredths of a millimetre by this factor, a float
// product as the station writes it into the testers' files.
inline constexpr float HundredthsMmPerMil = 2.54f;

// "<name>.REF", "<name>.NET", "<name>.ZUO" (down-side records) and
// "<name>T.ZUO" (the others), dated `made` in local time.
std::vector<TesterFile> AtgFiles(RecordFile& file, const AnsiString& fileName, std::time_t made);
// "<name>.TXT": one point a line, "*" after each net, no final line end.
std::vector<TesterFile> TerenixFiles(RecordFile& file, const AnsiString& fileName);
// "<name>.UDL": two head lines, then one line per record with its net counter.
std::vector<TesterFile> LmFiles(RecordFile& file, const AnsiString& fileName);
// "<name>.XY": the fixed head, then one line per record, ";" after each net.
std::vector<TesterFile> EctFiles(RecordFile& file, const AnsiString& fileName);

}  // namespace UniversalTest
