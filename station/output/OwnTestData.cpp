// The own tester's ".DAT" test data (also the FOREVER converter's source)
// and the TAIYO tester's list: the channels of the generator's list net by
// net, the list already in net groups.
#include "platform/system/Format.h"
#include "platform/system/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/SiblingNames.h"

#include <string>

namespace {

// A line of the own data holds at most this many channels; a longer net goes
// on below, joined by "-".
constexpr int kChannelsPerLine = 11;
// "Format 2" closes each net with its number and size.
constexpr int kCountedFormat = 1;
constexpr std::int32_t kNoNet = -1;

std::string NetCount(std::int32_t net, int quantity) {
    return Platform::Format("\nNet=%d  Qty=%d", net, quantity).str();
}

}  // namespace

void WriteOwnTestData(TForm2* board, int count) {
    const bool counted = board->FormatIndex == kCountedFormat;
    const AnsiString name = NameBeforeLastDot(ExtractFileName(board->TestOutputFile));
    std::string text = Platform::Format("BOARD:=  %-16s\n", name).str();
    text += Platform::Format("TOTAL:=  %-16d\n", count).str();

    std::int32_t net = kNoNet;
    int onLine = 0;
    int quantity = 0;
    for (int i = 0; i < count; ++i) {
        const TForm2::TEST_POINT_DATA& point = board->TestPoints[i];
        if (onLine >= kChannelsPerLine) {
            text += "\n";
            onLine = 0;
        }
        if (i > 0 && point.Net == net) {
            text += "-";
        } else {
            if (counted && i > 0) text += NetCount(net, quantity);
            text += "\n/";
            onLine = 0;
            quantity = 0;
        }
        text += Platform::Format(" %-4d ", point.Chnb).str();
        ++onLine;
        ++quantity;
        net = point.Net;
    }
    // The data end without a line end.
    if (counted && count > 0) text += NetCount(net, quantity);
    PutDedicatedText(board, board->TestOutputFile, text);
}

void WriteTaiyoData(TForm2* board, int count) {
    std::string text;
    std::int32_t net = kNoNet;
    for (int i = 0; i < count; ++i) {
        const TForm2::TEST_POINT_DATA& point = board->TestPoints[i];
        if (i == 0 || point.Net != net) {
            if (i > 0) text += ".\n";
            text += Platform::Format("NET=%d", point.Chnb).str();
        } else {
            text += Platform::Format(",%d", point.Chnb).str();
        }
        net = point.Net;
    }
    text += ".\n%END\n";
    PutDedicatedText(board, board->TestOutputFile, text);
}
