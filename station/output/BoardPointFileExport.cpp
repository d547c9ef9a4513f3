// The board's test points as a pair of two-side board point files, one per
// side, for the Output File command's APS entries.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/SideFiles.h"
#include "station/output/TwoSidePointFile.h"
#include "station/common/MainWindow.h"

namespace {

// The Output File dialog's entry "APS Data (*.TOP,*.BOT)".
constexpr int kTopBotEntry = 2;

constexpr SideFileSuffixes kBnsPair{".BNS", ".TNS"};
constexpr SideFileSuffixes kTopBotPair{".TOP", ".BOT"};

// A typed ".TOP" or ".BOT" chooses that pair whatever entry was picked.
SideFileSuffixes PairFor(const AnsiString& fileName) {
    const AnsiString typed = ExtractFileExt(fileName).UpperCase();
    const bool topBot = typed == kTopBotPair.first || typed == kTopBotPair.second ||
                        (TheMainWindow() && TheMainWindow()->ExportDialog() &&
                         TheMainWindow()->ExportDialog()->FilterIndex == kTopBotEntry);
    return topBot ? kTopBotPair : kBnsPair;
}

}  // namespace

void TForm2::ExportBoardPointFiles(const AnsiString& fileName, POINT_FILE_HEADER& header, int count,
                                   POINT_DATA* points) {
    if (!points) {
        ShowMessage("APS Data not found...");
        return;
    }
    const SideFileSuffixes pair = PairFor(fileName);
    UpdateChnbRange(header, count, points);
    // Each file of the pair takes the clock as it is built: its own stamp,
    // and with it its own data offset.
    WriteSideFiles(Handle, SiblingFileName(fileName, ""), pair, [&](int side) {
        std::uint16_t dateCode = 0, timeCode = 0;
        MakeApsHeaderStamp(dateCode, timeCode);
        return TwoSidePointFile::FileBytes(header, count, points, side, dateCode, timeCode);
    }, "Output Aps Data...");
}
