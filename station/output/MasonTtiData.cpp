// The MASON ".mxa" data (a parameter block, then the channels net by net,
// the list in net groups) and the TTI ".TTU" data (one line a point, the
// list in channel order with every empty channel filled).
#include "platform/system/text/Format.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/NetChannelLines.h"

#include <string>

namespace {

// MASON's fixed parameters.
constexpr int kIsolation = 1;
constexpr int kVoltage = 50;
constexpr int kContinuity = 50;
constexpr char kProbeType[] = "Carbon";
constexpr int kUnit = 1;
constexpr int kRubberStep = 0;

constexpr std::int32_t kUpSide = 1;

std::string Parameter(const char* name, int value) { return Platform::Format("%-14s %d\n", name, value).str(); }

}  // namespace

void WriteMasonMxa(TForm2* board, int count) {
    std::string text = Platform::Format("%-14s  %s\n", "Part_number", board->TestOutputFile).str();
    text += Parameter("First_End", count);
    text += Parameter("Isolation", kIsolation);
    text += Parameter("Voltage", kVoltage);
    text += Parameter("Continuity", kContinuity);
    text += Platform::Format("%-14s %s\n", "Type", kProbeType).str();
    text += Parameter("Unit", kUnit);
    text += Parameter("Rubber_Step", kRubberStep);
    text += "Begin";

    AppendChannelsByNet(text, board->TestPoints, count, {"\n* ", " "});
    text += "\nEnd\n";
    PutDedicatedText(board, board->TestOutputFile, text);
}

void WriteTtiTtu(TForm2* board, int count) {
    std::string text = "C  TTI Tester Output\nH,Tester = 8\n";
    for (int i = 0; i < count; ++i) {
        const TForm2::TEST_POINT_DATA& point = board->TestPoints[i];
        const char side = point.Side == kUpSide ? 'T' : 'B';
        text += Platform::Format("%c,X%.0f,Y%.0f,Z%d,%d\n", side, point.X, point.Y, point.Chnb, point.Net).str();
    }
    PutDedicatedText(board, board->TestOutputFile, text);
}
