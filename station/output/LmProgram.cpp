// LM: a ".UDL" program of the board positions in units of 1/254 mil, net by
// net, after one head line for each fixture side.
#include "platform/system/text/Format.h"
#include "station/output/TesterTextFiles.h"
#include "station/view/Truncate.h"

#include <cstdint>
#include <string>

namespace UniversalTest {
namespace {

constexpr float kUnitsPerMil = 254.0f;

// One grid value serves as the pitch in both directions. A grid of 12.5 mil becomes 12.5 * 254 =
// 3175, and a remaining fraction is cut off.
std::string HeadLine(char side, float grid) {
    const int pitch = TruncToInt(grid * kUnitsPerMil);
    return Platform::Format("23 0 %c %ld %ld 0 0 %d %d %d %d %s %s\n", side, pitch, pitch, 0, 0, 400, 320, "\"\"",
                            "\"t1:nM20\"")
        .str();
}

}  // namespace

std::vector<TesterFile> LmFiles(RecordFile& file, const AnsiString& fileName) {
    // The head lines do not depend on the records, so an empty list still gives a file with these
    // two lines, the upper side first.
    std::string text = HeadLine('T', file.header.UpGrid) + HeadLine('B', file.header.DownGrid);
    ForEachNet(file.records, [&](const UNIV_TEST_RECORD& r, std::uint32_t n, bool) {
        // An X of 10.5 mil is written as 2667. Zero1 and Zero2 are scaled in the same way, while
        // Zero3 goes out one higher, widened to 64 bits first so that the addition cannot
        // overflow. The net number n from ForEachNet closes the line.
        text += Platform::Format("%d %d %c %d %ld %ld %ld %ld %d\n", 1, std::int64_t{r.Zero3} + 1,
                                 r.Side == SideUp ? 'T' : 'B', 1, TruncToInt(r.X * kUnitsPerMil),
                                 TruncToInt(r.Y * kUnitsPerMil), TruncToInt(r.Zero1 * kUnitsPerMil),
                                 TruncToInt(r.Zero2 * kUnitsPerMil), n)
                    .str();
    });
    return {{fileName + ".UDL", TextModeBytes(text)}};
}

}  // namespace UniversalTest

UniversalTest::WriterResult WriteLmProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                           BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                           float downXShift, float downYShift, float upXShift, float upYShift) {
    // The lambda captures by reference, which holds as long as it is called within
    // WriteTesterProgram, while fileName is alive.
    return UniversalTest::WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](UniversalTest::RecordFile& file) { return UniversalTest::LmFiles(file, fileName); });
}
