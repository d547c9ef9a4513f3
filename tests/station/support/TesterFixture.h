#pragma once
// The board every universal tester writer is tested on, the names its
// programs are written under and the clock they are dated by. The files each
// writer must make from it were worked out by hand and lie, as checked in, in
// tests/station/output/expected/ under the name "P1".
#include "platform/system/AnsiString.h"
#include "station/document/BoardRecords.h"
#include "station/output/UniversalWriters.h"

#include <ctime>
#include <string>
#include <vector>

namespace TesterFixture {

// The APS points. Read back from "TEST_OUT.BIN" they are these records, in
// file order (side, net, board X and Y, grid X and Y, channel):
//   0  down  7   100    200.5   2     3    1
//   1  down  7   150    250     4    10    4
//   2  up    7   -50     10     1     1    2
//   3  up    3    -0.1   50    -0.5  10   -1
//   4  down  3    -0.1   50    -0.5  10   -1
//   5  down  0   300    300    12.9   4    3   (single)
//   6  up    9    20     75.5   6     7    5   (single)
// Net 7 lies on both sides, net 3 is one point probed from both sides, net 5
// has a deleted point and one of side 3 and so no record at all.
std::vector<BoardRecords::POINT_DATA> Points();

// "P1"; a name of 63 bytes, the longest the command takes; and テスト基板 in
// code page 932, to be used while that code page is current.
AnsiString ShortName();
AnsiString LongName();
AnsiString JapaneseName();

inline constexpr char SaveFolder[] = "C:\\OUT";
// The fixed clock's time while a writer runs, in the zone UTC:
// "Tue Nov 14 22:13:20 2023".
inline constexpr std::time_t MadeAt = 1700000000;

// Runs the writer on the points (Points() unless others are given) into
// SaveFolder (made when missing) under the file name, with the clock at
// MadeAt and the zone UTC; its result.
int RunWriter(UniversalWriter writer, const AnsiString& fileName);
int RunWriter(UniversalWriter writer, const AnsiString& fileName, std::vector<BoardRecords::POINT_DATA> points);

// The bytes of a file in the tester's folder SaveFolder\<file name>; empty
// when there is no such file.
std::string WrittenFile(const AnsiString& fileName, const AnsiString& file);
bool TesterFileExists(const AnsiString& fileName, const AnsiString& file);

// A file of tests/station/output/expected/ as checked in.
std::string ExpectedFile(const std::string& name);

}  // namespace TesterFixture
