#pragma once
// The binary files of the MANIA and CircuitLine testers, made from the
// universal test records read back. Both are words with flag bits beside the
// coordinates: one flag marks the first point of each net, one the top side.
// A coordinate that does not fit beside its flags refuses the whole board
// (the refusal names the point), so a tester never reads a wrong flag.
#include "platform/system/text/AnsiString.h"
#include "station/output/UniversalWriters.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace UniversalTest {

// MANIA: "<name>.SMT" holds each point's board position moved onto the grid
// position of the lowest-left record, "<name>.BIN" its grid position, both
// as counts of 1.5625 in 15 bits (little-endian words, X then Y).
inline constexpr double ManiaStep = 1.5625;
inline constexpr int ManiaHighest = 0x7FFF;

// Both files as they grow. The net counter of the previous point decides
// whether a point opens a net; it is kept whole, so any count of nets works.
struct ManiaOutput {
    std::string smt;
    std::string bin;
    std::uint32_t previousNet = 0xFFFF;
};

// One entry in each file: the X words carry 0x8000 when `netCounter` differs
// from the previous point's, the Y words 0x8000 for side 2. A point index of 0
// resets the memory to 0xFFFF, so the first point opens a net.
void WriteManiaPoint(float x, float y, float ux, float uy, std::int32_t side, std::uint32_t netCounter,
                     ManiaOutput& out, std::uint32_t pointIndex);
// The words 5 and 0x7FFF that end both files.
void WriteManiaEnd(ManiaOutput& out);

// ".SMT" and ".BIN", net by net; refused when a quotient lies outside
// 0..ManiaHighest.
TesterFiles ManiaFiles(RecordFile& file, const AnsiString& fileName);

// CircuitLine: "TEST.HEX", a 432-byte head of tagged items, one 8-byte record
// per point and an end record; numbers big-endian.
inline constexpr char CircuitLineFileName[] = "TEST.HEX";
inline constexpr std::size_t CircuitLineHeaderSize = 432;
inline constexpr std::size_t CircuitLineRecordSize = 8;
inline constexpr int CircuitLineHighest = 0xFFFF;
// A name of the head holds at most this many bytes, then NULs.
inline constexpr std::size_t CircuitLineNameBytes = 15;

// The file as it grows. The net of the previous point decides whether a point
// opens a net; it is kept whole, so nets beyond 16 bits open once too.
struct CircuitLineOutput {
    std::string bytes;
    std::int32_t previousNet = 0;
};

// The head, dated with the local date of `made`. Each name is cut to 15
// bytes without splitting a double-byte character of the current code page.
void WriteCircuitLineHeader(std::string& file, std::string_view name, std::string_view secondName,
                            std::string_view thirdName, std::time_t made);
// One record at grid position (x, y). A point index of 0 resets the previous
// net to 0, so a first point of net 0 continues that net.
void WriteCircuitLinePoint(CircuitLineOutput& out, int x, int y, std::int32_t side, std::int32_t net,
                           std::uint32_t pointIndex);
void WriteCircuitLineEnd(CircuitLineOutput& out);

// "TEST.HEX": the single-point nets first, in file order, then the others net
// by net; refused when a grid position lies outside 0..CircuitLineHighest.
TesterFiles CircuitLineFiles(RecordFile& file, const AnsiString& fileName, std::time_t made);

}  // namespace UniversalTest
