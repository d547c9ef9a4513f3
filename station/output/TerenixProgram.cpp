// TERENIX: the points as coordinates in hundredths of a millimetre from the
// grid's start, one a line, each net closed by "*".
#include "platform/system/text/Format.h"
#include "station/output/TesterTextFiles.h"
#include "station/view/Truncate.h"

#include <string>

namespace UniversalTest {

// Builds the whole program in memory and returns it as one file, the given name with ".TXT" added;
// the two callbacks append to the same text, one for each point and one for the end of a net.
std::vector<TesterFile> TerenixFiles(RecordFile& file, const AnsiString& fileName) {
    const UNIV_TEST_HEADER& h = file.header;
    std::string text;
    bool firstPoint = true;
    ForEachNet(
        file.records,
        [&](const UNIV_TEST_RECORD& r, std::uint32_t, bool) {
            // The break goes before every point but the first, so a net's "*" stays on the line of
            // its last point and no line break ends the text.
            if (!firstPoint) text += "\n";
            firstPoint = false;
            // The steps of both sides are taken as the down side's.
            float x = r.UX - h.StartGrid;
            float y = r.UY - h.StartGrid;
            // A step of 0 or less skips the division, leaving the plain offset to be scaled. With
            // step 100 and grid 50, an offset of 200 becomes 2 steps, then 100 before the unit
            // factor.
            if (h.DownGridStep > 0) {
                x = x / h.DownGridStep;
                y = y / h.DownGridStep;
            }
            const float grid = r.Side == SideUp ? h.UpGrid : h.DownGrid;
            x = x * grid * HundredthsMmPerMil;
            y = y * grid * HundredthsMmPerMil;
            // The letter case alone tells the sides apart: small for up, capital for any other
            // side code.
            if (r.Side == SideUp)
                text += Platform::Format("x%ldy%ld", TruncToInt(x), TruncToInt(y)).str();
            else
                text += Platform::Format("X%ldY%ld", TruncToInt(x), TruncToInt(y)).str();
        },
        [&](std::uint32_t) { text += "*"; });
    return {{fileName + ".TXT", TextModeBytes(text)}};
}

}  // namespace UniversalTest

UniversalTest::WriterResult WriteTerenixProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                                BoardRecords::POINT_FILE_HEADER& header,
                                                BoardRecords::POINT_DATA* points, float downXShift, float downYShift,
                                                float upXShift, float upYShift) {
    return UniversalTest::WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](UniversalTest::RecordFile& file) { return UniversalTest::TerenixFiles(file, fileName); });
}
