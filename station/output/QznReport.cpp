// The QZN test-point report: one line a test point, for a bare-board tester
// (the point's grid position) or an in-circuit tester (its part name and
// contents), then the board's test data extents.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/Format.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/FileErrorBox.h"
#include "station/document/Form2.h"
#include "station/output/PointReportWriters.h"
#include "station/output/UniversalWriters.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

using BoardRecords::POINT_DATA;

// The one `mode` value that selects the in-circuit columns; any other value gives the bare-board
// ones.
constexpr int kIctMode = 1;
constexpr char kEmptyText[] = "=====";

// The widths follow PointLine, so a change to one needs the other. The number column is 8 wide
// there as well: "T", five places and two spaces. The bare-board position takes 9: "UX", five
// places and two spaces.
std::string ColumnHeader(bool ict) {
    if (ict)
        return Platform::Format("%-8s%-16s%-16s%-10s%-10s%-7s%-5s%-5s%8s\n\n", "Numb.", "Parts ID", "Contents",
                                "Abs. X", "Abs. Y", "Nets.", "Side", "Type", "SIG/PWR")
            .str();
    return Platform::Format("%-8s%-9s%-9s%-10s%-10s%-7s%-5s%-5s%8s\n\n", "Numb.", "BBT Xd", "BBT Yd", "Abs. X",
                            "Abs. Y", "Nets.", "Side", "Type", "SIG/PWR")
        .str();
}

// The field may fill all N characters without a terminating zero, so the length search stops at N.
// The view points into the field and is valid only as long as the point is.
template <std::size_t N>
std::string_view TextOrMark(const char (&field)[N]) {
    const std::string_view text(field, ::strnlen(field, N));
    return text.empty() ? std::string_view(kEmptyText) : text;
}

std::string PointLine(const POINT_DATA& p, bool ict) {
    // Shape holds two things: the masked bits are the code printed after "P", the flag bit chooses
    // PWR or SIG.
    const int shapeCode = p.Shape & BoardRecords::PointShapeMask;
    const char* supply = (p.Shape & BoardRecords::PointShapeFlag) ? "PWR" : "SIG";
    // Sides count from 0 in the data and from 1 in the report: Side 0 prints as L1.
    const int layer = p.Side + 1;
    if (ict)
        return Platform::Format("T%-5u  %-14s  %-14s  X%-7.1f  Y%-7.1f  N%-5u  L%-3d P%-5d %-4s\n", p.Chnb,
                                TextOrMark(p.PartsId), TextOrMark(p.Contents), p.X, p.Y, p.Net, layer, shapeCode,
                                supply)
            .str();
    return Platform::Format("T%-5u  UX%-5.1f  UY%-5.1f  X%-7.1f  Y%-7.1f  N%-5u  L%-3d P%-5d %-4s\n", p.Chnb,
                            p.FixtureX, p.FixtureY, p.X, p.Y, p.Net, layer, shapeCode, supply)
        .str();
}

std::string LocationBlock(const BoardRecords::POINT_FILE_HEADER& h) {
    return Platform::Format("\nTest Data Location ====>\nXmin := %7.1f\nXmax := %7.1f\nYmin := %7.1f\nYmax := %7.1f\n",
                            h.MinX, h.MaxX, h.MinY, h.MaxY)
        .str();
}

}  // namespace

// A null `points` ends the call before the header is touched or a file written. A count of 0 still
// gives a report, with column titles and extents but no point lines.
void WriteQznReport(const AnsiString& fileName, int mode, POINT_DATA* points, int count,
                    BoardRecords::POINT_FILE_HEADER& header) {
    if (!points) {
        ShowMessage("APS Data not found...");
        return;
    }
    const bool ict = mode == kIctMode;
    std::string text = ColumnHeader(ict) + "// START \n";
    for (int i = 0; i < count; ++i) text += PointLine(points[i], ict);
    // Must come before LocationBlock, which prints the extents as this call leaves them. The
    // header is the caller's own, so the update outlasts the report.
    TForm2::UpdateDataHeader(header, count, points);
    text += LocationBlock(header);
    // Written whole or not at all; success shows nothing.
    if (!Platform::WriteFileAtomically(fileName, UniversalTest::TextModeBytes(text))) {
        // With no active board window the error box gets a null owner.
        const TForm2* board = ActiveBoardWindow();
        ShowFileErrorBox(board ? board->Handle.get() : nullptr, fileName);
    }
}
