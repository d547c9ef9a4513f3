/*
 * Walks the list once, comparing each record's net with the one before, and so decides between
 * joining and opening a line; records of one net must therefore stand together.
 */
#include "station/output/NetChannelLines.h"

#include "platform/system/text/Format.h"

namespace {

constexpr int kChannelsPerLine = 11;

}  // namespace

void AppendChannelsByNet(std::string& text, const BoardRecords::TEST_POINT_DATA* points, int count,
                         const NetLineMarks& marks, const NetEnd& netEnd) {
    std::int32_t net = kNoNet;
    int onLine = 0;
    int records = 0;
    for (int i = 0; i < count; ++i) {
        const BoardRecords::TEST_POINT_DATA& point = points[i];
        if (onLine >= kChannelsPerLine) {
            text += "\n";
            onLine = 0;
        }
        // Without i > 0, a first record on net -1 would match kNoNet and be joined instead of
        // opened.
        if (i > 0 && point.Net == net) {
            text += marks.joiner;
        } else {
            if (i > 0 && netEnd) netEnd(text, net, records);
            text += marks.opener;
            onLine = 0;
            records = 0;
        }
        text += Platform::Format(" %-4d ", point.Chnb).str();
        ++onLine;
        ++records;
        net = point.Net;
    }
    // The last net has no successor to close it in the loop.
    if (count > 0 && netEnd) netEnd(text, net, records);
}
