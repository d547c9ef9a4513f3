// Everett Charles (ECT): an XY list of grid positions in mils, net by net.
#include "platform/system/text/Format.h"
#include "station/output/TesterTextFiles.h"
#include "station/view/Truncate.h"

#include <string>

namespace UniversalTest {
namespace {

// The text ends in a blank line, so the first net starts directly after it.
constexpr char kHead[] =
    ";ECT XY LIST\n"
    "FIXTURE_ADAPTER_BOT=1\n"
    "FIXTURE_ADAPTER_TOP=0\n"
    "BOARD_THICKNESS=0.063\n"
    "RESOLUTION=0.001\n"
    "FIXTURE_TYPE= 0\n"
    "TOP_PIN_LENGTH= 3750\n"
    "BOT_PIN_LENGTH= 3750\n"
    "FIXTURE_ADJUST= 0\n"
    "CON_RES= 20\n"
    "ISO_RES= 1000000\n"
    "ISO_VOLTS= 200.0\n"
    "AUX_ISO_RES= 1000000\n"
    "AUX_ISO_VOLTS= 100.0\n"
    "AUX_ISO_LIMIT= 0\n"
    "\n"
    "IMAGE: 1\n"
    "\n";

}  // namespace

// Builds the whole list in memory and returns it as one ".XY" file; the two callbacks share text,
// one adding points, the other closing a net.
std::vector<TesterFile> EctFiles(RecordFile& file, const AnsiString& fileName) {
    const UNIV_TEST_HEADER& h = file.header;
    std::string text = kHead;
    ForEachNet(
        file.records,
        [&](const UNIV_TEST_RECORD& r, std::uint32_t, bool opensNet) {
            // The break goes before every point but a net's first, leaving the last line open for
            // the closing ";". A net of two points thus takes two lines, and only the second ends
            // in ";".
            if (!opensNet) text += "\n";
            const bool up = r.Side == SideUp;
            // Each side has its own step and grid, so both are picked again for every record.
            const float step = up ? h.UpGridStep : h.DownGridStep;
            const float grid = up ? h.UpGrid : h.DownGrid;
            float u = r.UX;
            float v = r.UY;
            // A step of 0 leaves the grid position as it is, as TERENIX does.
            if (step != 0) {
                u = u / step;
                v = v / step;
            }
            // With UX 25, step 10 and grid 100, u is 2.5 and then 250; with step 0 it would be 25
            // * 100 = 2500.
            u = u * grid;
            v = v * grid;
            // The first pair is the position less the record's Zero1 and Zero2, the second the
            // position itself. With u 250 and Zero1 10 they start X00240 and X00250. The width of
            // five includes a minus sign: -25 prints as -0025.
            text += Platform::Format("X%05ldY%05ld X%05ldY%05ld %d", TruncToInt(u - r.Zero1), TruncToInt(v - r.Zero2),
                                     TruncToInt(u), TruncToInt(v), up ? 1 : 0)
                        .str();
        },
        [&](std::uint32_t) { text += ";\n"; });
    return {{fileName + ".XY", TextModeBytes(text)}};
}

}  // namespace UniversalTest

UniversalTest::WriterResult WriteEctProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                            BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                            float downXShift, float downYShift, float upXShift, float upYShift) {
    return UniversalTest::WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](UniversalTest::RecordFile& file) { return UniversalTest::EctFiles(file, fileName); });
}
