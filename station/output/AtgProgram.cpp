// ATG A2000 and A1000: reference list, net list and the two cross-reference
// lists of the bottom and top fixture sides.
#include "platform/system/types/Clock.h"
#include "platform/system/text/Format.h"
#include "station/output/TesterTextFiles.h"
#include "station/view/Truncate.h"

#include <string>

namespace UniversalTest {
namespace {

using Platform::Format;

constexpr float kBasicGridMils = 100.0f;

// Both sides take their size and type from DownGrid. The comparison is exact: 100 gives BASIC_GRID
// and any other value, even 99.99, gives V_GRID.
std::string GridLines(const UNIV_TEST_HEADER& header) {
    const char* type = header.DownGrid == kBasicGridMils ? "BASIC_GRID" : "V_GRID";
    return Format(":GRID_SIZE %dmil\n", TruncToInt(header.DownGrid)).str() +
           Format(":GRID_TYPE_BOTTOM %s\n", type).str() + Format(":GRID_TYPE_TOP %s\n", type).str() +
           ":CONTACT DOUBLE_SIDED\n";
}

std::string CrossReferenceHead(const UNIV_TEST_HEADER& header) {
    return "       cross reference list\n" +
           Format("Inputoffset:   0 0 Rastersize: %dMIL\n", TruncToInt(header.DownGrid)).str() +
           "Conversionoffset: 2381 44169\nPetkoo Boardkoo\nx y  x  y\n\n";
}

}  // namespace

// Builds all four texts in one pass over the records. The reference and net lists receive every
// point, while each cross-reference list receives the points of its own side.
std::vector<TesterFile> AtgFiles(RecordFile& file, const AnsiString& fileName, std::time_t made) {
    // Made once and put into both the .REF and the .NET head, so the two carry the same time.
    const std::string created = Format("/* List created: %s", Platform::CTimeText(made)).str() + "*/\n";
    std::string ref = "/* referencelist for A2000 Version 2.1  */\n/* Download version 2.2 */\n" + created +
                      Format("#REFERENCE %s\n", fileName).str() + GridLines(file.header);
    std::string net = "/* netlist for A2000 Version 2.1 or A1000 Version 3.0  */\n/* Download version 2.2 */\n" +
                      created + Format("#NET %s\n", fileName).str() + GridLines(file.header);
    std::string bottom = CrossReferenceHead(file.header);
    // Both cross-reference lists start with the same head, so the copy has to be taken before the
    // loop adds points to either.
    std::string top = bottom;

    ForEachNet(file.records, [&](const UNIV_TEST_RECORD& r, std::uint32_t n, bool opensNet) {
        // A side other than SideDown counts as top. The choice of cross-reference list below uses
        // the same test, so letter and list agree.
        const char side = r.Side == SideDown ? 'B' : 'T';
        const int ux = TruncToInt(r.UX);
        const int uy = TruncToInt(r.UY);
        // Board positions go from mils to hundredths of a millimetre, so 1000 mil becomes 2540.
        // They keep their fraction until %.0f rounds them, whereas the grid positions are already
        // integers here.
        const float x = r.X * HundredthsMmPerMil;
        const float y = r.Y * HundredthsMmPerMil;
        // The net number stands only before the first point of a net, and it is the counter from
        // ForEachNet, not the record's own Net. Net 7 with two points reads "@-7 12B34" and then
        // "56T78" on the next line.
        if (opensNet) net += Format("@-%u ", n).str();
        net += Format("%d%c%d\n", ux, side, uy).str();
        ref += Format("@%d%c%d %.0f_%.0f\n", ux, side, uy, x, y).str();
        (r.Side == SideDown ? bottom : top) += Format("%d %d %.0f %.0f %d\n", ux, uy, x, y, n).str();
    });
    // Only the reference and net lists are closed by this mark; the cross-reference lists simply
    // end after their last point.
    ref += "!\n";
    net += "!\n";

    // The bottom list takes the plain name and the top list a T before the extension: "X" gives
    // X.ZUO and XT.ZUO. The texts are built with bare newlines and pass through TextModeBytes only
    // here.
    return {{fileName + ".REF", TextModeBytes(ref)},
            {fileName + ".NET", TextModeBytes(net)},
            {fileName + ".ZUO", TextModeBytes(bottom)},
            {fileName + "T.ZUO", TextModeBytes(top)}};
}

}  // namespace UniversalTest

using UniversalTest::RecordFile;
using UniversalTest::WriteTesterProgram;

UniversalTest::WriterResult WriteAtgProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                            BoardRecords::POINT_FILE_HEADER& header, BoardRecords::POINT_DATA* points,
                                            float downXShift, float downYShift, float upXShift, float upYShift) {
    // The clock is read once, before the records are prepared, so AtgFiles itself never asks for
    // the time.
    const std::time_t made = Platform::WallTime();
    return WriteTesterProgram(
        {saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift},
        [&](RecordFile& file) { return AtgFiles(file, fileName, made); });
}

// The A1000 reads the same files as the A2000.
UniversalTest::WriterResult WriteAtgA1000Program(const AnsiString& saveDir, const AnsiString& fileName, int count,
                                                 BoardRecords::POINT_FILE_HEADER& header,
                                                 BoardRecords::POINT_DATA* points, float downXShift, float downYShift,
                                                 float upXShift, float upYShift) {
    return WriteAtgProgram(saveDir, fileName, count, header, points, downXShift, downYShift, upXShift, upYShift);
}
