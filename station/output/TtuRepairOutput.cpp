// The Output File command's TTU entries: the repair data of the board's test
// points and outer image layers, written whole, with the box of the outcome.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/output/PointReportWriters.h"
#include "station/output/TtuRepairData.h"
#include "station/output/UniversalWriters.h"

#include <new>
#include <string>

namespace {

constexpr char kNetMarks[] = "Net Used Buffer";
constexpr char kCompleted[] = "TTU Repair Data Output Completed";
constexpr char kCompletedCaption[] = "Output OK";
// A file of one net is written without a word.
constexpr int kNetsForTheBox = 2;

// The counts are the board window's: a buffer that is not one of its own
// cannot be sized and counts as empty.
TtuRepairData::ImageBuffer BufferOf(const BoardRecords::IMAGE_OBJ_DATA* records,
                                    const BoardRecords::IMAGE_OBJ_DATA* boardRecords, int boardCount) {
    if (!records || records != boardRecords) return {};
    return {records, boardCount};
}

// The counts, view side and owner come from the board window the arrays belong
// to, which need not be the last one opened; Form2 when none holds them.
const TForm2* BoardHolding(const BoardRecords::POINT_DATA* points, const BoardRecords::IMAGE_OBJ_DATA* topImage,
                           const BoardRecords::IMAGE_OBJ_DATA* bottomImage) {
    if (const MainWindowSeam* mainWindow = TheMainWindow()) {
        for (const TForm2* board : mainWindow->BoardWindows()) {
            const bool holdsImages = (topImage && board->TopImage == topImage) ||
                                     (bottomImage && board->BottomImage == bottomImage);
            if (holdsImages || (!topImage && !bottomImage && board->ApsPoints == points)) return board;
        }
    }
    return Form2;
}

}  // namespace

void WriteTtuRepairData(const AnsiString& fileName, BoardRecords::POINT_FILE_HEADER& header, int count,
                        BoardRecords::POINT_DATA* points, BoardRecords::IMAGE_OBJ_DATA* topImage,
                        BoardRecords::IMAGE_OBJ_DATA* bottomImage, int keyInMode, int variant) {
    if (!points) return;
    const TForm2* board = BoardHolding(points, topImage, bottomImage);
    const HWND owner = board ? board->Handle.get() : nullptr;
    TtuRepairData::Source source;
    source.header = &header;
    source.points = points;
    source.count = count;
    if (board) {
        source.top = BufferOf(topImage, board->TopImage, board->TopImageCount);
        source.bottom = BufferOf(bottomImage, board->BottomImage, board->BottomImageCount);
        source.viewSide = board->Side;
    }
    source.keyInMode = keyInMode;
    source.variant = variant;

    int nets = 0;
    std::string text;
    try {
        text = TtuRepairData::Text(source, nets);
    } catch (const std::bad_alloc&) {
        // Nothing has been written yet, so no file is left behind.
        const AnsiString message = MessageText(MessageRow::MemoryAllocationError) + "\n" + kNetMarks;
        MessageBox(owner, message.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    if (!Platform::WriteFileAtomically(fileName, UniversalTest::TextModeBytes(text))) {
        ShowFileErrorBox(owner, fileName);
        return;
    }
    if (nets >= kNetsForTheBox) {
        const AnsiString message = AnsiString(kCompleted) + "\n" + fileName;
        MessageBox(owner, message.c_str(), kCompletedCaption, MB_OK);
    }
}
