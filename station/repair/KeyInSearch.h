#pragma once
// The search of one key-in point in a point set, in array order. A record of
// side 2 (both sides) is never found.
#include "records/BoardRecords.h"
#include "station/repair/KeyInQuery.h"

struct KeyInPartQuery {
    AnsiString query;         // the whole query as it stands
    bool variants = false;    // a one-point query without "." or "-": query.1, query-1 and the fallbacks
};

// Fills the point's index, net, side and position when a record matches;
// a net search also gives the point the record's channel as its token.
void SearchKeyInPoint(const BoardRecords::POINT_DATA* records, int count, const KeyInPartQuery& part,
                      KeyInPoint& point);
