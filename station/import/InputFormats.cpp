/*
 * Holds the table of input formats and builds the dialog's filter text from it. The same table
 * turns the filter index the user picked back into a format, so the two cannot drift apart.
 */
#include "station/import/InputFormats.h"

namespace {

// The pattern does not identify a format: "*.UDL" stands in three rows that share a reader and
// differ in the last argument, 4, 8 or 9. Moving a row also moves its filter index.
constexpr InputFormat kFormats[] = {
    {"QZL-760 (*.BOT,*.TOP)", "*.BOT;*.TOP", ApsReader::BoardPointFiles, true, 1},
    {"APS Data (*.BNS,*.TNS)", "*.BNS;*.TNS", ApsReader::BoardPointFiles, true, 0},
    {"ATG Data (*.ZUO,*.REF)", "*.ZUO;*.REF", ApsReader::ViaPointText, true, 3},
    {"L&M Data (*.UDL)", "*.UDL", ApsReader::ViaPointText, true, 4},
    {"Mania Data (*.PIN)", "*.PIN", ApsReader::ViaPointText, true, 5},
    {"Circuit Line Data (*.$RI)", "*.$RI", ApsReader::ViaPointText, true, 6},
    {"Olitec Data (*.DSP)", "*.DSP", ApsReader::ViaPointText, true, 7},
    {"UCAM / CicuitLine (*.UDL)", "*.UDL", ApsReader::ViaPointText, true, 8},
    {"UCAM / CicuitLine (Single) (*.UDL)", "*.UDL", ApsReader::ViaPointText, true, 9},
    {"JMT Data (*.AN2)", "*.AN2", ApsReader::JmtData, false, kNoArgument},
    {"ATG-ATF Data (*.LES)", "*.LES", ApsReader::AtgAtfData, false, kNoArgument},
    {"HIOKI Data (*.SPD)", "*.SPD", ApsReader::HiokiSpd, true, 0},
    {"QT FAT Grid Data (*.FAT)", "*.FAT", ApsReader::QtFat, false, 1},
    {"QT FAT Fly Data (*.FAT)", "*.FAT", ApsReader::QtFat, false, 0},
    {"QZ-QRN APS Data (*.QRN)", "*.QRN", ApsReader::OwnApsFile, false, kNoArgument},
    {"EMMA Data (*.IPC)", "*.IPC", ApsReader::EmmaIpc, false, kNoArgument},
    {"PROBOT Data (*.HLS)", "*.HLS", ApsReader::ProbotHls, false, kNoArgument},
    {"QZN Report-BBT(*.QZN)", "*.QZN", ApsReader::QznReport, false, kNoArgument},
    {"NXY Number-X-Y(*.MAP)", "*.MAP", ApsReader::NxyMap, true, kNoArgument},
};

}  // namespace

std::span<const InputFormat> InputFormats() { return kFormats; }

const InputFormat* InputFormatAt(int filterIndex) {
    // Filter indexes count from 1: 13 gives kFormats[12], the QT FAT grid row, while 0 and 20 give
    // null.
    if (filterIndex < 1 || filterIndex > static_cast<int>(std::size(kFormats))) return nullptr;
    return &kFormats[filterIndex - 1];
}

AnsiString InputFilterText() {
    AnsiString filter;
    for (const InputFormat& format : kFormats) {
        // The separator goes between formats only, giving
        // "description|pattern|description|pattern" with no bar at either end.
        if (!filter.IsEmpty()) filter += "|";
        filter += AnsiString(format.description) + "|" + format.pattern;
    }
    return filter;
}
