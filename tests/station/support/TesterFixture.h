#pragma once
// The board every universal tester writer is tested on, the names its
// programs are written under and the clock they are dated by. The files each
// writer must make from it were worked out by hand and lie, as checked in, in
// tests/station/output/expected/ under the name "P1".
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/output/UniversalWriters.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace TesterFixture {

// The side codes of an APS point as the record file reads them: 0 probed from
// below, 1 from above, 2 from both; 3 from neither.
inline constexpr std::int16_t kDown = 0;
inline constexpr std::int16_t kUp = 1;
inline constexpr std::int16_t kBoth = 2;
inline constexpr std::int16_t kNeither = 3;

// An APS point at board position (x, y) and grid position (gridX, gridY).
struct PointFields {
    std::int16_t side = kDown;
    std::int32_t net = 0;
    std::int32_t chnb = 0;
    float x = 0;
    float y = 0;
    float gridX = 0;
    float gridY = 0;
    std::int16_t state = 0;
};
BoardRecords::POINT_DATA TesterPoint(const PointFields& fields);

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

// The points of the QZN report and the TTU repair data, in array order
// (side, net, channel, board X and Y, grid X and Y, shape, pad half sizes,
// parts ID, contents):
//   0  down  3     5   100    200    1    2    0x202 10x10  "R1-1"  "10K"
//   1  up    7    -1   -12.5   50    4.5  6    5     20x8   ""      ""
//   2  down  -1   12   300.25  75.5 10    3    1     15x15  31 characters  "X"
//   3  up    3     6   150    250    7    9    6     12x6   テスト   基板 (code page 932)
//   4  both  7     8    20     30    0    0    3      5x5   "TP1"   ""
// Net 3 and net 7 lie on both sides; the datum of the TTU file is X2, Y3.
std::vector<BoardRecords::POINT_DATA> ReportPoints();
// Their header as the station's refresh leaves it: X from -12.5 to 300.25,
// Y from 30 to 250.
BoardRecords::POINT_FILE_HEADER ReportHeader();
// The image records of the first layer (listed with "B"), in buffer order:
//   0  flash net 3 at (100, 200), round 10, flag 0x10
//   1  flash net 3 at (100, 200) without the flag
//   2  line net 7 from (-12.5, 50) to (20, 30), half width 4
//   3  polygon vertex (kind 17) net 3
//   4  flash net 99, flag 0x10: a net of no point
//   5  flash net -1 at (300.25, 75.5), rectangle 6x3, flag 0x10
//   6  flash net 2147483647, flag 0x10
std::vector<BoardRecords::IMAGE_OBJ_DATA> ReportTopImage();
// The last layer's (listed with "T"):
//   0  flash net 3 at (150, 250), oblong 12x6, flags 0x11
//   1  line net 3 from (150, 250) to (100, 200), half width 5, shape 3
std::vector<BoardRecords::IMAGE_OBJ_DATA> ReportBottomImage();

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
UniversalTest::WriterResult RunWriter(UniversalWriter writer, const AnsiString& fileName);
UniversalTest::WriterResult RunWriter(UniversalWriter writer, const AnsiString& fileName,
                                      std::vector<BoardRecords::POINT_DATA> points);
// The same with the APS point file header given, as the writer leaves it.
UniversalTest::WriterResult RunWriter(UniversalWriter writer, const AnsiString& fileName,
                                      std::vector<BoardRecords::POINT_DATA> points,
                                      BoardRecords::POINT_FILE_HEADER& header);

// The records of the points as a writer reads "TEST_OUT.BIN" back, with the
// block count given, made in memory: a builder's files need no folder.
UniversalTest::RecordFile RecordFileOf(const std::vector<BoardRecords::POINT_DATA>& points,
                                       std::int32_t blockCount = 0);

// The bytes of a file in the tester's folder SaveFolder\<file name>; empty
// when there is no such file.
std::string WrittenFile(const AnsiString& fileName, const AnsiString& file);
bool TesterFileExists(const AnsiString& fileName, const AnsiString& file);

// Every tester writer built so far and the files it makes in its folder,
// "*" standing for the program's name.
struct TesterOutput {
    const char* tester;
    std::uint32_t code;
    std::vector<const char*> files;
    bool text;  // text files, compared with tests/station/output/expected/ as they are
};
const std::vector<TesterOutput>& Testers();
// The file a pattern of TesterOutput::files names for a program.
AnsiString FileOf(const char* pattern, const AnsiString& name);

// A file of tests/station/output/expected/ as checked in.
std::string ExpectedFile(const std::string& name);
// The bytes of a binary file worked out by hand, from "<name>.hex" there:
// hexadecimal byte pairs between blanks, "#" comments to the end of a line.
std::string ExpectedHexFile(const std::string& name);

}  // namespace TesterFixture
