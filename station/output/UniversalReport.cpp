/*
 * Builds the report in memory as one string and leaves the writing to the caller. The head comes
 * straight from the header fields, and the body is made in a single pass over the records, which
 * must already be in net order. Line ends stay plain until the last step.
 */
#include "station/output/UniversalReport.h"

#include "platform/system/types/Clock.h"
#include "platform/system/text/Format.h"
#include "station/output/UniversalWriters.h"

namespace UniversalTest {
namespace {

constexpr int kRecordsPerLine = 6;

std::string HeadText(const UNIV_TEST_HEADER& h, std::time_t made) {
    using Platform::Format;
    std::string text = "Test Data Creation : " + Platform::CTimeText(made);
    text += Format("Record File Name   := %s \n", h.RecordFileName).str();
    text += Format("Fixture Adaptor Name   := %s \n", h.AdaptorName).str();
    text += Format("Total  Points := %d \n", h.TotalPoints).str();
    text += Format("Total  Networks := %u \n", static_cast<std::uint32_t>(h.Networks)).str();
    text += Format("Total  Single Net:= %d \n", h.SingleNets).str();
    text += Format("Down Side Points := %d \n", h.DownPoints).str();
    text += Format("Up   Side Points := %d \n", h.UpPoints).str();
    text += Format("Universal Grid Down := %.1f mils \n", h.DownGrid).str();
    text += Format("Universal Grid Up   := %.1f mils \n", h.UpGrid).str();
    text += Format("Start Grid Coordinate := %.1f \n", h.StartGrid).str();
    text += Format("Down Grid Step := %.1f \n", h.DownGridStep).str();
    text += Format("Up   Grid Step := %.1f \n", h.UpGridStep).str();
    text += Format("Lowest  Channel := %d \n", h.LowestChannel).str();
    text += Format("Highest Channel := %d \n", h.HighestChannel).str();
    text += Format("Down Start Channel := %d \n", h.DownStartChannel).str();
    text += Format("Up   Start Channel := %d \n", h.UpStartChannel).str();
    text += "\n\n";
    return text;
}

}  // namespace

std::string ReportText(const UNIV_TEST_HEADER& header, const std::vector<UNIV_TEST_RECORD>& records,
                       std::time_t made) {
    std::string text = HeadText(header, made);
    // A new net is seen only by comparing with the record before. A net whose records lay apart
    // would get a second heading and a second number.
    std::int32_t previousNet = -1;
    int netCounter = 0;
    int onLine = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const UNIV_TEST_RECORD& r = records[i];
        if (r.Net != previousNet) {
            ++netCounter;
            // The slash that closes a net is written when the next net begins; the last net gets
            // its own after the loop.
            if (i != 0) {
                text += "/\n";
                onLine = 0;
            }
            text += Platform::Format("N. %d (Net %d)\n", netCounter, r.Net).str();
            text += "/ ";
        } else {
            text += "- ";
        }
        const char side = r.Side == SideDown ? 'B' : 'T';
        text += Platform::Format("%-5d(X%-5.1f %c Y%-5.1f)", r.Channel, r.UX, side, r.UY).str();
        // The count restarts with each net. A net of 8 records fills one line with six and leaves
        // two on the next; a net of exactly six has its closing slash on a line of its own.
        if (++onLine >= kRecordsPerLine) {
            text += "\n";
            onLine = 0;
        }
        previousNet = r.Net;
    }
    // Without records this slash is the whole body.
    text += "/";
    // Each \n gains its \r here, so the text above must not hold any \r\n itself.
    return TextModeBytes(text);
}

}  // namespace UniversalTest
