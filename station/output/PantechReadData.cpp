// The PANTECH ".ASC" data (the channels net by net in five-digit fields) and
// the READ tester's ".NET" data (a fixed head with the net counts, then one
// "NET=" entry per net); the list is in net groups.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/types/Clock.h"
#include "platform/system/locale/DateTimeSeparators.h"
#include "platform/system/text/Format.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kPantechChannelsPerLine = 11;
constexpr char kNetClose[] = "* \n";

// READ: a net line, with the "," or "." that ends it, holds at most 80
// characters; a longer net goes on below after four blanks.
constexpr std::size_t kLongestNetLine = 80;
constexpr char kGoesOn[] = "\n    ";
constexpr int kLeaveOutSingleNets = 1;
constexpr char kNoMemory[] = "Memory Error...";

// The lengths of the runs of equal nets, in list order; null when refused.
struct RunLengths {
    std::unique_ptr<std::int32_t[], decltype(&FreeRecordBlock)> lengths{nullptr, FreeRecordBlock};
    int runs = 0;
};

bool CountNets(const TForm2::TEST_POINT_DATA* points, int count, RunLengths& nets) {
    if (count <= 0) return true;
    nets.lengths.reset(AllocateRecordBlock<std::int32_t>(count));
    if (!nets.lengths) return false;
    for (int i = 0; i < count; ++i) {
        if (i == 0 || points[i].Net != points[i - 1].Net) ++nets.runs;
        ++nets.lengths[nets.runs - 1];
    }
    return true;
}

// "yy/mm/dd" of today, joined by the date separator of this machine.
std::string Today() {
    const std::time_t now = Platform::WallTime();
    std::tm local{};
    ::localtime_r(&now, &local);
    return Platform::Format("%02d%c%02d%c%02d", local.tm_year % 100, DateSeparator, local.tm_mon + 1, DateSeparator,
                            local.tm_mday)
        .str();
}

std::string ReadHead(int multiPinNets, int singlePinNets) {
    std::string text = "%SYSTEM\nDUT=RUDIDUDO\nDate=" + Today() + "\n";
    text += "VERSION=1.0\nJIG_ID=RUDIDUDO\nS_BLOCK=SS/DS/SS.\n";
    text += "%PARAMETER\n#RUDIDUDO\nOPEN_VOLT=100\nLEAK_VOLT=100\nCALIB_MODE=0\n";
    text += "OPEN_RESISTOR=100\nLEAK_RESISTOR=1000\n";
    text += Platform::Format("NET_PINS=%d\nSINGLE_PINS=%d\n", multiPinNets, singlePinNets).str();
    text += "UPP_BLOCK=1K,1K.\nLOW_BLOCK=1K,1K.\n%OS_NET";
    return text;
}

// One net's entry: a line break, "NET=" and its channels, cut into lines.
std::string NetEntry(const TForm2::TEST_POINT_DATA* points, int length) {
    std::string entry;
    std::string line = "\nNET=" + std::to_string(points[0].Chnb);
    for (int i = 1; i < length; ++i) {
        const std::string piece = "," + std::to_string(points[i].Chnb);
        if (line.size() + piece.size() + 1 > kLongestNetLine) {
            entry += line + ",";
            line = kGoesOn + std::to_string(points[i].Chnb);
        } else {
            line += piece;
        }
    }
    return entry + line + ".";
}

}  // namespace

void WritePantechAsc(TForm2* board, int count) {
    const TForm2::TEST_POINT_DATA* points = board->TestPoints;
    std::string text;
    int onLine = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && points[i].Net != points[i - 1].Net) {
            text += kNetClose;
            onLine = 0;
        } else if (onLine >= kPantechChannelsPerLine) {
            text += "\n";
            onLine = 0;
        }
        text += Platform::Format("%05d ", points[i].Chnb).str();
        ++onLine;
    }
    if (onLine > 0) text += kNetClose;
    PutDedicatedText(board, board->TestOutputFile, text);
}

void WriteReadNet(TForm2* board, int count, int formatIndex) {
    const TForm2::TEST_POINT_DATA* points = board->TestPoints;
    RunLengths nets;
    if (!CountNets(points, count, nets)) return ShowMessage(kNoMemory);
    int singlePinNets = 0;
    for (int n = 0; n < nets.runs; ++n)
        if (nets.lengths[n] == 1) ++singlePinNets;

    std::string text = ReadHead(nets.runs - singlePinNets, singlePinNets);
    int first = 0;
    for (int n = 0; n < nets.runs; ++n) {
        const int length = nets.lengths[n];
        if (length > 1 || formatIndex != kLeaveOutSingleNets) text += NetEntry(points + first, length);
        first += length;
    }
    text += "\n%END\n";
    PutDedicatedText(board, board->TestOutputFile, text);
}
