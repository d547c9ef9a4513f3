// MANIA: two point files of little-endian words, the board positions moved
// onto the grid (".SMT") and the grid positions (".BIN").
#include "station/output/BinaryTesterFiles.h"
#include "station/output/OutputBytes.h"
#include "station/output/TesterRange.h"
#include "station/view/Truncate.h"

#include <array>

namespace UniversalTest {
namespace {

constexpr std::uint32_t kNoPreviousNet = 0xFFFF;
// The top bit of a word is a flag and the lower 15 bits hold the value, so a position must stay
// below 0x8000 or it would read as flagged.
constexpr std::uint32_t kFlagBit = 0x8000;
constexpr std::uint32_t kEndWord = 5;
constexpr std::uint32_t kEndMark = 0x7FFF;

// The quotient by the constant 1.5625, taken in double as the station does.
double Quotient(float v) { return static_cast<double>(v) / ManiaStep; }

// A position of 100 gives 100 / 1.5625 = 64. The mask keeps the low 16 bits, which would turn a
// negative quotient into a large word; ManiaFiles therefore checks the range beforehand.
std::uint32_t Word(float v) { return static_cast<std::uint32_t>(TruncToInt(Quotient(v))) & 0xFFFFu; }

}  // namespace

// The X word carries the flag on the first point of a net and the Y word carries it for the upper
// side, alike in both outputs. A net's first point on the upper side at 100, 50 gives 0x8040 and
// 0x8020. The previous net is remembered in `out`, so points must come net by net, starting with
// index 0.
void WriteManiaPoint(float x, float y, float ux, float uy, std::int32_t side, std::uint32_t netCounter,
                     ManiaOutput& out, std::uint32_t pointIndex) {
    if (pointIndex == 0) out.previousNet = kNoPreviousNet;
    const std::uint32_t netBit = netCounter != out.previousNet ? kFlagBit : 0;
    const std::uint32_t sideBit = side == SideUp ? kFlagBit : 0;
    out.previousNet = netCounter;
    OutputBytes::AppendLittle16(out.smt, Word(x) | netBit);
    OutputBytes::AppendLittle16(out.smt, Word(y) | sideBit);
    OutputBytes::AppendLittle16(out.bin, Word(ux) | netBit);
    OutputBytes::AppendLittle16(out.bin, Word(uy) | sideBit);
}

void WriteManiaEnd(ManiaOutput& out) {
    for (std::string* file : {&out.smt, &out.bin}) {
        OutputBytes::AppendLittle16(*file, kEndWord);
        OutputBytes::AppendLittle16(*file, kEndMark);
    }
}

TesterFiles ManiaFiles(RecordFile& file, const AnsiString& fileName) {
    // Both files are named before anything can end the run, so an empty list returns two files
    // without bytes, not even the end words. Their order is relied on when the bytes are moved in
    // below.
    TesterFiles made(std::vector<TesterFile>{{fileName + ".SMT", {}}, {fileName + ".BIN", {}}});
    std::vector<UNIV_TEST_RECORD>& records = file.records;
    if (records.empty()) return made;

    // The lowest-left record in grid positions: a later record takes over
    // only when it lies lower and further left.
    const UNIV_TEST_RECORD* reference = &records.front();
    for (const UNIV_TEST_RECORD& r : records)
        if (r.UX < reference->UX && r.UY < reference->UY) reference = &r;
    // A reference with UX 200 and X 180 gives a dX of 20. Adding it to each board X puts the
    // reference exactly on its grid position and keeps the distances between the points.
    const float dX = reference->UX - reference->X;
    const float dY = reference->UY - reference->Y;

    // Checks the same four sums that are written below, before any word is made, so a refused list
    // leaves no partial data.
    const auto fault = FirstOutOfTesterRange(records, ManiaHighest, [&](const UNIV_TEST_RECORD& r) {
        return std::array{Quotient(r.X + dX), Quotient(r.Y + dY), Quotient(r.UX), Quotient(r.UY)};
    });
    if (fault) {
        made.Refuse(*fault);
        return made;
    }

    ManiaOutput out;
    std::uint32_t pointIndex = 0;
    // The index runs on across nets; restarting it for each net would reset the remembered net
    // every time.
    ForEachNet(records, [&](const UNIV_TEST_RECORD& r, std::uint32_t n, bool) {
        WriteManiaPoint(r.X + dX, r.Y + dY, r.UX, r.UY, r.Side, n, out, pointIndex++);
    });
    WriteManiaEnd(out);
    made.files[0].bytes = std::move(out.smt);
    made.files[1].bytes = std::move(out.bin);
    return made;
}

}  // namespace UniversalTest

UniversalTest::WriterResult WriteManiaProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                              BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                              float downXShift, float downYShift, float upXShift, float upYShift) {
    return UniversalTest::WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](UniversalTest::RecordFile& file) { return UniversalTest::ManiaFiles(file, fileName); });
}
