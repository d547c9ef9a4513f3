// The board's test points as a pair of two-side board point files, one per
// side, for the Output File command's APS entries.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/OutputNames.h"
#include "station/output/TwoSidePointFile.h"
#include "station/shell/FileErrorBox.h"
#include "station/shell/Form1.h"

namespace {

// The Output File dialog's entry "APS Data (*.TOP,*.BOT)".
constexpr int kTopBotEntry = 2;

struct ExtensionPair {
    const char* first;    // side 0
    const char* second;   // side 1
};
constexpr ExtensionPair kBnsPair{".BNS", ".TNS"};
constexpr ExtensionPair kTopBotPair{".TOP", ".BOT"};

// A typed ".TOP" or ".BOT" chooses that pair whatever entry was picked.
ExtensionPair PairFor(const AnsiString& fileName) {
    const AnsiString typed = ExtractFileExt(fileName).UpperCase();
    const bool topBot = typed == kTopBotPair.first || typed == kTopBotPair.second ||
                        (Form1 && Form1->SaveDialog2 && Form1->SaveDialog2->FilterIndex == kTopBotEntry);
    return topBot ? kTopBotPair : kBnsPair;
}

}  // namespace

void TForm2::ExportBoardPointFiles(const AnsiString& fileName, POINT_FILE_HEADER& header, int count,
                                   POINT_DATA* points) {
    if (!points) {
        ShowMessage("APS Data not found...");
        return;
    }
    const ExtensionPair pair = PairFor(fileName);
    UpdateChnbRange(header, count, points);

    AnsiString report = "Output Aps Data...";
    for (const int side : {0, 1}) {
        const AnsiString path = SiblingFileName(fileName, side == 0 ? pair.first : pair.second);
        std::uint16_t dateCode = 0, timeCode = 0;
        MakeApsHeaderStamp(dateCode, timeCode);
        const std::string bytes = TwoSidePointFile::FileBytes(header, count, points, side, dateCode, timeCode);
        // Written whole or not at all: a file that is not in place is
        // reported as one that could not be created, and is not listed.
        if (!Platform::WriteFileAtomically(path, bytes)) {
            ShowFileErrorBox(Handle, path);
            continue;
        }
        report += "\n" + path;
    }
    ShowMessage(report);
}
