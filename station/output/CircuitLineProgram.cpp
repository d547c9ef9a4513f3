// CircuitLine: one test file of big-endian records after a tagged head, the
// single-point nets first.
#include "platform/system/types/Clock.h"
#include "station/output/BinaryTesterFiles.h"
#include "station/output/OutputBytes.h"
#include "station/output/TesterRange.h"
#include "station/view/Truncate.h"

#include <array>

namespace UniversalTest {
namespace {

constexpr char kSecondName[] = "ATT";
constexpr char kThirdName[] = "XXX";
// The first byte of a record, chosen by the same test as the 0x80 flag in the second: 0x50 goes
// with the flag set, 0x64 with it clear.
constexpr char kOpensNet = 0x50;
constexpr char kContinuesNet = 0x64;
constexpr std::uint32_t kOpensNetFlag = 0x80;
constexpr std::uint32_t kUpSideFlag = 0x01;
constexpr std::uint32_t kEndMark = 0x00C0;

}  // namespace

// Appends eight bytes: the net byte, the flags, X, Y and a last word of 0 or 1. An opening point
// on the up side at 300,20 gives 50 81 01 2C 00 14 00 00; a down-side point of the same net at
// 301,20 then gives 64 00 01 2D 00 14 00 01. The result depends on the previous call, so points
// must come in file order.
void WriteCircuitLinePoint(CircuitLineOutput& out, int x, int y, std::int32_t side, std::int32_t net,
                           std::uint32_t pointIndex) {
    if (pointIndex == 0) out.previousNet = 0;
    const bool opens = net != out.previousNet;
    out.previousNet = net;
    out.bytes += opens ? kOpensNet : kContinuesNet;
    out.bytes += static_cast<char>((opens ? kOpensNetFlag : 0) | (side == SideUp ? kUpSideFlag : 0));
    // Each coordinate has just 16 bits here. CircuitLineFiles checks the range of all records
    // before the first call.
    OutputBytes::AppendBig16(out.bytes, static_cast<std::uint32_t>(x));
    OutputBytes::AppendBig16(out.bytes, static_cast<std::uint32_t>(y));
    OutputBytes::AppendBig16(out.bytes, opens ? 0 : 1);
}

void WriteCircuitLineEnd(CircuitLineOutput& out) {
    OutputBytes::AppendBig16(out.bytes, kEndMark);
    // Two bytes of mark and six NULs make the end record as long as a point record.
    out.bytes.append(CircuitLineRecordSize - 2, '\0');
}

TesterFiles CircuitLineFiles(RecordFile& file, const AnsiString& fileName, std::time_t made) {
    // The file entry exists from the start with no bytes. An empty record list returns it like
    // that, and so does a refused board, with the fault added.
    TesterFiles result(std::vector<TesterFile>{{CircuitLineFileName, {}}});
    std::vector<UNIV_TEST_RECORD>& records = file.records;
    if (records.empty()) return result;

    const auto fault = FirstOutOfTesterRange(records, CircuitLineHighest, [](const UNIV_TEST_RECORD& r) {
        return std::array{static_cast<double>(r.UX), static_cast<double>(r.UY)};
    });
    if (fault) {
        result.Refuse(*fault);
        return result;
    }

    CircuitLineOutput out;
    WriteCircuitLineHeader(out.bytes, fileName.str(), kSecondName, kThirdName, made);
    // Runs on across both groups, so the previous net is reset only at the first record of the
    // file and not again where the multi-point nets begin.
    std::uint32_t pointIndex = 0;
    const auto write = [&](const UNIV_TEST_RECORD& r) {
        // The record's own Net is passed, because the single-point nets are written without
        // ForEachNet and have no counter from it.
        WriteCircuitLinePoint(out, TruncToInt(r.UX), TruncToInt(r.UY), r.Side, r.Net, pointIndex++);
    };
    // The remaining points are copied and held back, so that they follow the last single-point net
    // and are grouped among themselves.
    std::vector<UNIV_TEST_RECORD> others;
    for (const UNIV_TEST_RECORD& r : records) {
        if (r.SingleNet != 0) write(r);
        else others.push_back(r);
    }
    ForEachNet(others, [&](const UNIV_TEST_RECORD& r, std::uint32_t, bool) { write(r); });
    WriteCircuitLineEnd(out);
    result.files.front().bytes = std::move(out.bytes);
    return result;
}

}  // namespace UniversalTest

UniversalTest::WriterResult WriteCircuitLineProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                                    BoardRecords::POINT_FILE_HEADER& header,
                                                    BoardRecords::POINT_DATA* points, float downXShift,
                                                    float downYShift, float upXShift, float upYShift) {
    const std::time_t made = Platform::WallTime();
    return UniversalTest::WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](UniversalTest::RecordFile& file) { return UniversalTest::CircuitLineFiles(file, fileName, made); });
}
