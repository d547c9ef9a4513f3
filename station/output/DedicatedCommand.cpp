// Test Data > Test Program (BBT) > Dedicate: the options, the points of the
// chosen sides, the channel map, the order, the output file and the writer.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/HourGlass.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/output/DedicatedOptions.h"
#include "station/output/DedicatedProgram.h"
#include "station/output/TcrFile.h"
#include "station/output/TestPointOrder.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/output/TextEditor.h"

#include <memory>
#include <vector>

namespace {

using TestPointOrder::FillerNets;

constexpr char kNoPoints[] = "Points=0";
constexpr char kForeverCompany[] = "FOREVER";
constexpr std::int32_t kStartChannelNet = -1;

// Shows the error and returns false, so that callers can report and fail in one expression, as in
// "step || NoMemory(board)".
bool NoMemory(TForm2* board) {
    MessageBox(board->Handle, MessageText(MessageRow::MemoryAllocationError).c_str(),
               MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
    return false;
}

// The list and the channel table last only for one run, whichever way it ends.
class RunLists {
public:
    explicit RunLists(TForm2* board) : board_(board) {}
    // Runs at every early return of GenerateDedicatedTestProgram, such as a closed dialog or a
    // failed sort. The pointer is cleared so that the board does not keep the address of a freed
    // block.
    ~RunLists() {
        FreeRecordBlock(board_->TestPoints);
        board_->TestPoints = nullptr;
        FreeTcrPinCodes(*board_);
    }
    RunLists(const RunLists&) = delete;
    RunLists& operator=(const RunLists&) = delete;

private:
    TForm2* board_;
};

// The sink brand reads the map in every format, Utron in Format1 alone.
bool ReadsChannelMap(int brand, int formatIndex) {
    return brand == BrandSink || (brand == BrandUtron && formatIndex == Format1);
}

// FOREVER, with filling on, starts the list at the start channel: a record
// of net -1 at 0,0 on the side of the record that was first.
bool PutStartChannel(TForm2* board, int& count, int& lowest) {
    // Having nothing to add counts as success. With start channel 1, a lowest channel of 5 gets
    // the extra record, while a lowest channel of 1 leaves the list as it is.
    if (board->TesterCompany != kForeverCompany || !board->FilledEmptyChannel || lowest <= board->StartChnbNo)
        return true;
    // Reads the first record, so the list must not be empty; the caller has returned by then if
    // the count is 0. The side is taken before the insertion puts another record in front.
    const TestPointOrder::TEST_POINT_DATA start{board->StartChnbNo, kStartChannelNet, 0, 0,
                                                board->TestPoints[0].Side};
    if (!TestPointOrder::InsertFront(board->TestPoints, count, start)) return NoMemory(board);
    // The caller hands this value to ReadTcrFile, so it has to follow the new front record.
    lowest = board->StartChnbNo;
    return true;
}

}  // namespace

void TForm2::Dedicate_ItemClick(TObject*) { GenerateDedicatedTestProgram(this); }

void GenerateDedicatedTestProgram(TForm2* board) { GenerateDedicatedTestProgram(board, RunDedicatedWriter); }

// Each step works on the list in board->TestPoints and its count, and the first one that fails or
// is cancelled ends the run. The writer is passed in, so a caller can put another function in its
// place.
void GenerateDedicatedTestProgram(TForm2* board, const DedicatedWriterRun& runWriter) {
    RunLists lists(board);
    int brand = 0;
    int count = 0;
    int lowest = 0;
    {
        // The dialog lives only inside this block. What later steps need is taken out of it first,
        // the brand into a local and other choices into the board.
        std::unique_ptr<TTPForm> dialog(ShowDedicatedOptions(board));
        if (!dialog) return;
        TakeDedicatedChoices(board, *dialog);
        brand = dialog->BrandIndex;
        const int side = dialog->SideGroup->ItemIndex;
        // A choice of SideBoth or above runs both passes, down before up; otherwise only the pass
        // equal to the choice runs. Both add to the same list and count.
        for (int pass : {TestPointOrder::DownPass, TestPointOrder::UpPass})
            if ((side >= SideBoth || side == pass) && !CollectTestPoints(board, count, pass)) return;
        if (count == 0) {
            ShowMessage(kNoPoints);
            return;
        }
        lowest = TestPointOrder::LowestChannel(board->TestPoints, count);
        if (!PutStartChannel(board, count, lowest)) return;
        TakeDedicatedOutputChoices(board, *dialog);
        board->TestOutputFile = board->Caption;
    }
    if (!SelectTestProgramFile(board, brand)) return;

    HourGlass hourGlass;
    // TTI's order takes no channel map and fills every empty channel.
    bool ready = true;
    if (brand == BrandTti) {
        ready = SortAndFillChannels(board, count);
    } else {
        // The map is read before the sort, and a failed read skips the sort through the && below.
        if (ReadsChannelMap(brand, board->FormatIndex)) ready = ReadTcrFile(board, lowest);
        ready = ready && SortTestPointsByChannel(board, count, board->FilledEmptyChannel);
    }
    if (!ready) return;

    // Chosen once, so the files opened for viewing belong to the writer that ran.
    const DedicatedWriter writer = DedicatedWriterOf(brand, board->FormatIndex);
    runWriter(writer, board, count);
    if (board->AutoView)
        for (const AnsiString& file : AutoViewFiles(writer, *board))
            TheMainWindow()->RunProgram(kTextEditor, std::vector<AnsiString>{file});
}

bool CollectTestPoints(TForm2* board, int& count, int pass) {
    return TestPointOrder::Collect(board->TestPoints, count, board->ApsPoints, board->ApsCount, pass) ||
           NoMemory(board);
}

// The order of the steps matters: gaps are filled in the list as sorted by channel, and grouping
// by net comes last so that the filler records take part in it.
bool SortTestPointsByChannel(TForm2* board, int& count, bool fill) {
    const FillerNets nets = board->TesterCompany == kForeverCompany ? FillerNets::CountDown : FillerNets::CountUp;
    if (!TestPointOrder::SortByChannel(board->TestPoints, count)) return NoMemory(board);
    if (fill && !TestPointOrder::FillChannelGaps(board->TestPoints, count, nets)) return NoMemory(board);
    return TestPointOrder::GroupByNet(board->TestPoints, count) || NoMemory(board);
}

// Leaves out the grouping by net, so the list stays in channel order. Filler nets count up here
// whatever the tester company.
bool SortAndFillChannels(TForm2* board, int& count) {
    return (TestPointOrder::SortByChannel(board->TestPoints, count) &&
            TestPointOrder::FillChannelGaps(board->TestPoints, count, FillerNets::CountUp)) ||
           NoMemory(board);
}
