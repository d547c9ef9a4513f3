#pragma once
// The universal test record file "TEST_OUT.BIN" and its report "TESTPGM.TXT":
// every live APS test point once per fixture side it is probed from, the
// records of one net next to each other and single-point nets last. Every
// universal tester writer writes it first and reads it back.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TForm2;

namespace UniversalTest {

inline constexpr char RecordFileName[] = "TEST_OUT.BIN";
inline constexpr char ReportFileName[] = "TESTPGM.TXT";
inline constexpr std::int32_t FileVersion = 20030901;
inline constexpr char AdaptorName[] = "unknown";
// Lowest channels of a file or side without records.
inline constexpr std::int32_t NoLowestChannel = 16777215;
// Record sides: the fixture side a point is probed from.
inline constexpr std::int32_t SideDown = 1;
inline constexpr std::int32_t SideUp = 2;
inline constexpr float GridMils = 50.0f;
// The save folder and the file name travel in buffers of this many bytes,
// the NUL included: longer texts are refused, never cut.
inline constexpr int NameBufferSize = 64;

// Writer results, shared by every universal tester writer.
inline constexpr int Written = 1;
inline constexpr int NothingToWrite = 0;
inline constexpr int Failed = -1;

}  // namespace UniversalTest

struct UNIV_TEST_HEADER {
    std::int32_t Version = UniversalTest::FileVersion;
    char RecordFileName[64]{};        // the file name argument, NUL-padded
    char AdaptorName[64]{};
    std::int32_t Zero1 = 0;
    std::int32_t TotalPoints = 0;     // records that follow
    std::int32_t SingleNets = 0;      // nets with exactly one record
    std::int32_t Networks = 0;
    std::int32_t LowestChannel = UniversalTest::NoLowestChannel;
    std::int32_t HighestChannel = 0;
    std::int32_t DownStartChannel = UniversalTest::NoLowestChannel;
    std::int32_t UpStartChannel = UniversalTest::NoLowestChannel;
    std::int32_t Reserved1 = 0;
    std::int32_t DownPoints = 0;
    std::int32_t UpPoints = 0;
    float DownGrid = UniversalTest::GridMils;
    float UpGrid = UniversalTest::GridMils;
    float StartGrid = 1.0f;
    float StartGrid2 = 1.0f;
    float DownGridStep = 1.0f;
    float UpGridStep = 1.0f;
    float One1 = 1.0f;
    float One2 = 1.0f;
    std::int32_t BlockCount = 0;      // the APS point file header's
    std::int32_t BlockWord = 0;
    std::uint8_t Reserved2[32]{};
};

struct UNIV_TEST_RECORD {
    std::int32_t Side = 0;            // UniversalTest::SideDown or SideUp
    std::int32_t Net = 0;
    float X = 0;                      // board position
    float Y = 0;
    float Zero1 = 0;
    float Zero2 = 0;
    float UX = 0;                     // grid position
    float UY = 0;
    std::int32_t Channel = 0;
    std::int32_t Zero3 = 0;
    std::int32_t Shape = 0;
    std::int32_t SingleNet = 0;       // 1: no other record has this net
    std::int32_t Work = 0;            // 0 in the file; readers mark records done with it
    std::int32_t BlockNumber = 0;
    std::int32_t PointIndex = 0;      // index in the APS point array
    std::int32_t BlockWord = 0;
};

static_assert(sizeof(UNIV_TEST_HEADER) == 248 && offsetof(UNIV_TEST_HEADER, RecordFileName) == 4 &&
              offsetof(UNIV_TEST_HEADER, AdaptorName) == 68 && offsetof(UNIV_TEST_HEADER, TotalPoints) == 136 &&
              offsetof(UNIV_TEST_HEADER, LowestChannel) == 148 && offsetof(UNIV_TEST_HEADER, DownPoints) == 168 &&
              offsetof(UNIV_TEST_HEADER, DownGrid) == 176 && offsetof(UNIV_TEST_HEADER, StartGrid) == 184 &&
              offsetof(UNIV_TEST_HEADER, BlockCount) == 208 && offsetof(UNIV_TEST_HEADER, BlockWord) == 212 &&
              offsetof(UNIV_TEST_HEADER, Reserved2) == 216);
static_assert(sizeof(UNIV_TEST_RECORD) == 64 && offsetof(UNIV_TEST_RECORD, UX) == 24 &&
              offsetof(UNIV_TEST_RECORD, Channel) == 32 && offsetof(UNIV_TEST_RECORD, Shape) == 40 &&
              offsetof(UNIV_TEST_RECORD, SingleNet) == 44 && offsetof(UNIV_TEST_RECORD, BlockNumber) == 52 &&
              offsetof(UNIV_TEST_RECORD, PointIndex) == 56 && offsetof(UNIV_TEST_RECORD, BlockWord) == 60);

// Writes "TEST_OUT.BIN" and "TESTPGM.TXT" into the save folder and makes the
// sub-folder <save folder>\<file name> for the tester's own files. The grid
// shifts are not used here. UniversalTest::Written, or Failed (no message)
// when a text is empty, too long or not a plain name, the save folder is
// missing, memory or the sub-folder cannot be had, or a file cannot be written.
int WriteUniversalTestProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                              BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                              float downXShift, float downYShift, float upXShift, float upYShift);

// Why a save folder and file name cannot be written to, in the user's words;
// empty when they can (an empty text is left to the writer's own failure).
AnsiString UniversalNameProblem(const AnsiString& saveDir, const AnsiString& fileName);

// "TEST_OUT.BIN" of the save folder read back: the header, then its records.
// The record count is checked against the file's size before anything is
// allocated. False when the file cannot be opened or is short.
bool ReadUniversalTestFile(const AnsiString& saveDir, UNIV_TEST_HEADER& header,
                           std::vector<UNIV_TEST_RECORD>& records);

// Mirrors X of the records about the middle of their X range, in floats:
// X := (xmin + xmax) - X. Nothing happens below 1 record or without records;
// the board window is not read.
void MirrorTesterRecordsX(TForm2* board, int count, UNIV_TEST_RECORD* records);
