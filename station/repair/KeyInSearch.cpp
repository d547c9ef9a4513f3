#include "station/repair/KeyInSearch.h"

#include "station/document/PartNames.h"

#include <cmath>
#include <string_view>

namespace {

using BoardRecords::POINT_DATA;

constexpr float kNearCoordinate = 0.1f;      // below, in both axes
constexpr float kNearRealDistance = 0.8f;    // at most, in both axes

bool Searchable(const POINT_DATA& r) { return r.Side != BoardRecords::PointSideBoth; }

bool Near(const POINT_DATA& r, const KeyInPoint& p) {
    const float dx = std::fabs(r.FixtureX - p.x);
    const float dy = std::fabs(r.FixtureY - p.y);
    if (p.search == KeyInSearch::Coordinate) return dx < kNearCoordinate && dy < kNearCoordinate;
    return dx <= kNearRealDistance && dy <= kNearRealDistance;
}

// A match on the point's own side ends the search; one on the other side is
// taken only when none does, the last of them.
int FindCoordinate(const POINT_DATA* records, int count, const KeyInPoint& p) {
    int otherSide = -1;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& r = records[i];
        if (!Searchable(r) || !Near(r, p)) continue;
        if (r.Side == p.side) return i;
        otherSide = i;
    }
    return otherSide;
}

// No channel (below 0) names no point: a record without a channel is never
// what a tester reported. In mode 4 the channel lies on the point's side.
int FindChannel(const POINT_DATA* records, int count, const KeyInPoint& p) {
    if (p.channel < 0) return -1;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& r = records[i];
        if (Searchable(r) && r.Chnb == p.channel && (!p.channelOnSide || r.Side == p.side)) return i;
    }
    return -1;
}

int FindNet(const POINT_DATA* records, int count, int net) {
    for (int i = 0; i < count; ++i)
        if (Searchable(records[i]) && records[i].Net == net) return i;
    return -1;
}

// The exact name; else, for a query without "." or "-", the last pin named
// query.1 or query-1 before the exact one; without such a pin the first named
// query.A1 or query-A1, then the first pin of the part of that name. One pass
// gathers them all.
int FindPartName(const POINT_DATA* records, int count, const KeyInPoint& p, const KeyInPartQuery& part) {
    using PartNames::UpperEquals;
    const AnsiString dotOne = part.query + ".1";
    const AnsiString dashOne = part.query + "-1";
    const AnsiString dotA1 = part.query + ".A1";
    const AnsiString dashA1 = part.query + "-A1";
    int exact = -1;
    int variant = -1;
    int gridPin = -1;
    int ofPart = -1;
    for (int i = 0; i < count; ++i) {
        if (!Searchable(records[i])) continue;
        const std::string_view name = PartNames::Of(records[i]);
        if (exact < 0) {
            if (UpperEquals(name, p.token)) {
                exact = i;
                if (!part.variants) break;
            } else if (part.variants && (UpperEquals(name, dotOne) || UpperEquals(name, dashOne))) {
                variant = i;
            }
        }
        if (!part.variants) continue;
        if (gridPin < 0 && (UpperEquals(name, dotA1) || UpperEquals(name, dashA1))) gridPin = i;
        if (ofPart < 0 && UpperEquals(PartNames::PartOf(name), part.query)) ofPart = i;
    }
    if (!part.variants || variant >= 0) return exact >= 0 ? exact : variant;
    if (gridPin >= 0) return gridPin;
    return ofPart >= 0 ? ofPart : exact;
}

}  // namespace

void SearchKeyInPoint(const POINT_DATA* records, int count, const KeyInPartQuery& part, KeyInPoint& point) {
    if (!records) return;
    int found = -1;
    switch (point.search) {
    case KeyInSearch::Coordinate:
    case KeyInSearch::RealDistance: found = FindCoordinate(records, count, point); break;
    case KeyInSearch::Channel: found = FindChannel(records, count, point); break;
    case KeyInSearch::Net: found = FindNet(records, count, point.queriedNet); break;
    case KeyInSearch::PartName: found = FindPartName(records, count, point, part); break;
    case KeyInSearch::None: break;
    }
    if (found < 0) return;
    const POINT_DATA& r = records[found];
    point.index = found;
    point.net = r.Net;
    point.side = r.Side;
    point.posX = r.X;
    point.posY = r.Y;
    if (point.search == KeyInSearch::Net) {
        point.channel = r.Chnb;
        point.token = AnsiString(r.Chnb);
    }
}
