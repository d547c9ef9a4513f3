// The own tester's ".DAT" test data (also the FOREVER converter's source)
// and the TAIYO tester's list: the channels of the generator's list net by
// net, the list already in net groups.
#include "platform/system/text/Format.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/NetChannelLines.h"
#include "station/output/SiblingNames.h"

#include <string>

namespace {

// "Format 2" closes each net with its number and size.
constexpr int kCountedFormat = 1;

}  // namespace

void WriteOwnTestData(TForm2* board, int count) { PutOwnTestData(board, count); }

bool PutOwnTestData(TForm2* board, int count) {
    const AnsiString name = NameBeforeLastDot(ExtractFileName(board->TestOutputFile));
    std::string text = Platform::Format("BOARD:=  %-16s\n", name).str();
    text += Platform::Format("TOTAL:=  %-16d\n", count).str();

    NetEnd counts;
    if (board->FormatIndex == kCountedFormat)
        counts = [](std::string& out, std::int32_t net, int quantity) {
            out += Platform::Format("\nNet=%d  Qty=%d", net, quantity).str();
        };
    AppendChannelsByNet(text, board->TestPoints, count, {"\n/", "-"}, counts);
    // The data end without a line end.
    return PutDedicatedText(board, board->TestOutputFile, text);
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
