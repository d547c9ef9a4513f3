// The steps below are kept exactly as the writers of the tester files expect
// them: their swaps decide the order of the records within a net, which the
// tester programs carry through.
#include "station/output/UniversalRecordOrder.h"

#include <algorithm>
#include <utility>

namespace UniversalTest {
namespace {

bool IsOpen(const UNIV_TEST_RECORD& record) { return record.Work > 0; }
void Close(UNIV_TEST_RECORD& record) { record.Work = 0; }

// The first open record of the net after position `from`; `end` when none.
std::size_t NextOpenOfNet(const std::vector<UNIV_TEST_RECORD>& records, std::size_t from, std::int32_t net) {
    for (std::size_t k = from + 1; k < records.size(); ++k)
        if (IsOpen(records[k]) && records[k].Net == net) return k;
    return records.size();
}

// Closes every open record of each net behind its first one; marks and counts
// the nets left with one record.
void GatherNets(UNIV_TEST_HEADER& header, std::vector<UNIV_TEST_RECORD>& records) {
    const std::size_t total = records.size();
    for (std::size_t j = 0; j < total; ++j) {
        if (!IsOpen(records[j])) continue;
        const std::int32_t net = records[j].Net;
        Close(records[j]);
        ++header.Networks;
        int members = 1;
        for (std::size_t t = j + 1; t < total; ++t) {
            if (!IsOpen(records[t])) continue;
            if (records[t].Net != net) {
                const std::size_t k = NextOpenOfNet(records, t, net);
                if (k == total) break;
                std::swap(records[t], records[k]);
            }
            Close(records[t]);
            ++members;
        }
        if (members == 1) {
            records[j].SingleNet = 1;
            ++header.SingleNets;
        }
    }
}

// From the back, each record that is no single changes place with the nearest
// single before it, until no single is left in front.
void SinglesToTheEnd(std::vector<UNIV_TEST_RECORD>& records) {
    for (std::size_t c = records.size(); c-- > 1;) {
        if (records[c].SingleNet) continue;
        std::size_t t = c;
        while (t > 0 && !records[t - 1].SingleNet) --t;
        if (t == 0) return;
        std::swap(records[t - 1], records[c]);
    }
}

// Brings the records of each net together again after the moves of the
// singles, up to the first single.
void Regather(std::vector<UNIV_TEST_RECORD>& records) {
    const std::size_t total = records.size();
    for (UNIV_TEST_RECORD& record : records) record.Work = 1;
    for (std::size_t j = 0; j < total; ++j) {
        if (!IsOpen(records[j])) continue;
        if (records[j].SingleNet) return;
        Close(records[j]);
        const std::int32_t net = records[j].Net;
        for (std::size_t t = j + 1; t < total; ++t) {
            if (records[t].SingleNet) break;
            if (records[t].Net != net) {
                const std::size_t k = NextOpenOfNet(records, t, net);
                if (k == total) break;
                std::swap(records[t], records[k]);
            }
            Close(records[t]);
        }
    }
}

}  // namespace

void CollectRecords(int count, const BoardRecords::POINT_DATA* points, UNIV_TEST_HEADER& header,
                    std::vector<UNIV_TEST_RECORD>& records) {
    records.clear();
    records.reserve(2 * static_cast<std::size_t>(std::max(count, 0)));
    for (const std::int32_t side : {SideDown, SideUp}) {
        for (int i = 0; i < count; ++i) {
            const BoardRecords::POINT_DATA& point = points[i];
            if (point.State != 0 || ((point.Side + 1) & side) != side) continue;
            UNIV_TEST_RECORD record;
            record.Side = side;
            record.Net = point.Net;
            record.X = point.X;
            record.Y = point.Y;
            record.UX = point.FixtureX;
            record.UY = point.FixtureY;
            record.Channel = point.Chnb;
            record.Shape = point.Shape;
            record.Work = 1;
            record.BlockNumber = point.BlockNumber;
            record.PointIndex = i;
            record.BlockWord = point.BlockWord;
            records.push_back(record);
            std::int32_t& start = side == SideDown ? header.DownStartChannel : header.UpStartChannel;
            start = std::min(start, point.Chnb);
            ++(side == SideDown ? header.DownPoints : header.UpPoints);
            header.LowestChannel = std::min(header.LowestChannel, point.Chnb);
            header.HighestChannel = std::max(header.HighestChannel, point.Chnb);
        }
    }
    header.TotalPoints = static_cast<std::int32_t>(records.size());
}

void OrderRecords(UNIV_TEST_HEADER& header, std::vector<UNIV_TEST_RECORD>& records) {
    GatherNets(header, records);
    SinglesToTheEnd(records);
    Regather(records);
    for (UNIV_TEST_RECORD& record : records) record.Work = 0;
}

}  // namespace UniversalTest
