/*
 * Checks pairs of channels against the test points and builds the node rows that join pairs of the
 * same net. Text becomes channels in ParsePair, NewPair sets up the pair, and CheckPairs fills in
 * nets and positions and gathers the report lines and rows. The State bits of the two ends carry
 * the result of one check to the next, so the order of the checks matters: lookup, repeats,
 * differing nets, then the grouping by net. RowLine finally turns a row into text.
 */
#include "station/output/ForeverPairs.h"

#include "platform/system/text/Format.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>
#include <numeric>

namespace ForeverPairs {
namespace {

constexpr std::int32_t kNotFoundNet = -1;
constexpr std::int32_t kNoSide = -1;
// One run more than a pair needs, so that a third number is noticed and the line rejected.
constexpr int kRunsLookedAt = 3;
constexpr int kRunsOfAPair = 2;
constexpr char kFixedColumns[] = " 00001 00000 00400 00000 00000";

bool HasNegativeChannel(const NET_CHNB_DATA& pair) { return pair.Chnb[0] < 0 || pair.Chnb[1] < 0; }

// "   ( " + the channels of the ends that have `bit` (or lack it) + " )".
AnsiString EndList(const NET_CHNB_DATA& pair, bool (*marked)(std::int32_t state)) {
    // For channels 12 and 34 with both ends marked the result is "   ( 12,34 )".
    AnsiString text = "   ( ";
    bool first = true;
    for (int end = 0; end < 2; ++end) {
        if (!marked(pair.State[end])) continue;
        if (!first) text += ",";
        text += AnsiString(pair.Chnb[end]);
        first = false;
    }
    return text + " )";
}

AnsiString NetList(const NET_CHNB_DATA& pair) {
    AnsiString text = "   ( Net:=" + AnsiString(pair.Net[0]);
    // A net shared by both ends is named once: "Net:=7" for a matching pair, "Net:=7,9" for a
    // differing one.
    if (pair.Net[1] != pair.Net[0]) text += "," + AnsiString(pair.Net[1]);
    return text + " )";
}

void LookUp(NET_CHNB_DATA& pair, const std::vector<TEST_POINT_DATA>& points) {
    for (int end = 0; end < 2; ++end) {
        // The first point with the channel wins if several have it. An end without a point keeps
        // the values it had, normally those from NewPair.
        const auto point = std::find_if(points.begin(), points.end(),
                                        [&](const TEST_POINT_DATA& p) { return p.Chnb == pair.Chnb[end]; });
        if (point == points.end()) continue;
        pair.Net[end] = point->Net;
        pair.X[end] = point->X;
        pair.Y[end] = point->Y;
        pair.Side[end] = point->Side;
        pair.State[end] |= Found;
    }
}

// Every end of a channel that occurs at more than one end gets the bit.
void MarkRepeated(std::vector<NET_CHNB_DATA>& pairs, const std::vector<std::size_t>& checked) {
    struct End {
        std::size_t pair;
        int end;
    };
    std::vector<End> ends;
    for (std::size_t i : checked)
        for (int end = 0; end < 2; ++end) ends.push_back({i, end});
    const auto channel = [&](const End& e) { return pairs[e.pair].Chnb[e.end]; };
    // Sorting brings equal channels together, so comparing neighbours is enough. Pairs 12-34 and
    // 34-56 sort to 12, 34, 34, 56, and both ends with 34 are marked. A pair 12-12 marks itself,
    // and a run of three is marked throughout because both neighbours get the bit.
    std::stable_sort(ends.begin(), ends.end(), [&](const End& a, const End& b) { return channel(a) < channel(b); });
    for (std::size_t i = 1; i < ends.size(); ++i) {
        if (channel(ends[i]) != channel(ends[i - 1])) continue;
        pairs[ends[i].pair].State[ends[i].end] |= Repeated;
        pairs[ends[i - 1].pair].State[ends[i - 1].end] |= Repeated;
    }
}

void MarkBoth(NET_CHNB_DATA& pair, std::int32_t bit) {
    pair.State[0] |= bit;
    pair.State[1] |= bit;
}

// The good pairs ordered by net, equal nets in pair order.
std::vector<std::size_t> GoodPairsByNet(const std::vector<NET_CHNB_DATA>& pairs,
                                        const std::vector<std::size_t>& checked) {
    std::vector<std::size_t> good;
    for (std::size_t i : checked) {
        const NET_CHNB_DATA& p = pairs[i];
        // The test is for equality with Found, so one end must be found and carry no other bit. A
        // pair repeated at both ends drops out, while one repeated at a single end stays. Two ends
        // that were not found share net -1 but lack Found, so they drop out too. This works only
        // before the grouping bits are set.
        if (p.Net[0] == p.Net[1] && (p.State[0] == Found || p.State[1] == Found)) good.push_back(i);
    }
    std::stable_sort(good.begin(), good.end(),
                     [&](std::size_t a, std::size_t b) { return pairs[a].Net[0] < pairs[b].Net[0]; });
    return good;
}

OUT_FOREVER_DATA Row(std::int32_t groupChannel, const NET_CHNB_DATA& a, const NET_CHNB_DATA& b) {
    OUT_FOREVER_DATA row;
    row.GroupChnb = groupChannel;
    const NET_CHNB_DATA* ends[2] = {&a, &b};
    for (int node = 0; node < 4; ++node) {
        // Nodes 0 and 1 are the two ends of the first pair, nodes 2 and 3 those of the second.
        const NET_CHNB_DATA& p = *ends[node / 2];
        row.Nod[node] = p.Chnb[node % 2];
        row.Side[node] = p.Side[node % 2];
        row.X[node] = p.X[node % 2];
        row.Y[node] = p.Y[node % 2];
    }
    return row;
}

// One row for each two pairs of a net: the first pair with each later one, or
// every pair with each later one.
std::vector<OUT_FOREVER_DATA> Rows(const std::vector<NET_CHNB_DATA>& pairs, const std::vector<std::size_t>& good,
                                   bool allCombinations) {
    // The order by net is carried over from the good pairs, and the grouping below depends on it
    // because it looks only for runs of equal nets.
    std::vector<std::size_t> several;
    for (std::size_t i : good)
        if (pairs[i].State[0] & OneOfSeveral) several.push_back(i);
    std::vector<OUT_FOREVER_DATA> rows;
    for (std::size_t from = 0; from < several.size();) {
        std::size_t to = from + 1;
        while (to < several.size() && pairs[several[to]].Net[0] == pairs[several[from]].Net[0]) ++to;
        // The first channel of the net's first pair stands for the group in all its rows.
        const std::int32_t group = pairs[several[from]].Chnb[0];
        // For pairs A, B, C of one net the short form gives AB and AC, and all combinations add
        // BC. A group has at least two pairs, since the bit is set on two at a time.
        const std::size_t lastFirst = allCombinations ? to - 1 : from + 1;
        for (std::size_t j = from; j < lastFirst; ++j)
            for (std::size_t k = j + 1; k < to; ++k) rows.push_back(Row(group, pairs[several[j]], pairs[several[k]]));
        from = to;
    }
    // The rows leave net order here: the group's channel decides, then the first node, and equal
    // rows keep the order in which they were made.
    std::stable_sort(rows.begin(), rows.end(), [](const OUT_FOREVER_DATA& a, const OUT_FOREVER_DATA& b) {
        return a.GroupChnb != b.GroupChnb ? a.GroupChnb < b.GroupChnb : a.Nod[0] < b.Nod[0];
    });
    return rows;
}

}  // namespace

AnsiString DefinitionLine(std::int32_t first, std::int32_t second) {
    return "/ " + AnsiString(first) + " - " + AnsiString(second);
}

bool ParsePair(const AnsiString& line, std::int32_t& first, std::int32_t& second) {
    std::int64_t runs[kRunsLookedAt] = {};
    int count = 0;
    const std::string& text = line.str();
    for (std::size_t i = 0; i < text.size() && count < kRunsLookedAt;) {
        // Anything but a digit separates numbers, a minus sign included, so "/ 12 - 34" gives 12
        // and 34. The cast is needed because isdigit is undefined for negative char values, which
        // bytes of double-byte text can have.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::int64_t value = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            value = value * 10 + (text[i] - '0');
            // Checking after each digit stops a long run before it can overflow 64 bits. Both
            // outputs are written only on success, so a rejected line leaves them unchanged.
            if (value > std::numeric_limits<std::int32_t>::max()) return false;
        }
        runs[count++] = value;
    }
    if (count != kRunsOfAPair) return false;
    first = static_cast<std::int32_t>(runs[0]);
    second = static_cast<std::int32_t>(runs[1]);
    return true;
}

NET_CHNB_DATA NewPair(int lineIndex, std::int32_t first, std::int32_t second) {
    NET_CHNB_DATA pair;
    pair.LineIndex = lineIndex;
    pair.Chnb[0] = first;
    pair.Chnb[1] = second;
    for (int end = 0; end < 2; ++end) {
        // Both ends start with the same net, so a pair with neither end found does not count as
        // having differing nets.
        pair.Net[end] = kNotFoundNet;
        pair.Side[end] = kNoSide;
    }
    return pair;
}

Findings CheckPairs(std::vector<NET_CHNB_DATA>& pairs, const std::vector<AnsiString>& lines,
                    const std::vector<TEST_POINT_DATA>& points, bool allCombinations) {
    Findings found;
    // The line index is used unchecked, so each pair must refer to an existing entry of `lines`.
    const auto lineOf = [&](const NET_CHNB_DATA& p) { return lines[static_cast<std::size_t>(p.LineIndex)]; };
    std::vector<std::size_t> checked;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        LookUp(pairs[i], points);
        if (!HasNegativeChannel(pairs[i])) checked.push_back(i);
    }
    // This runs over all pairs, unlike the later checks, so that those with a negative channel can
    // be reported as well.
    for (const NET_CHNB_DATA& p : pairs)
        if (!(p.State[0] & Found) || !(p.State[1] & Found))
            found.notFound.push_back(lineOf(p) + EndList(p, [](std::int32_t s) { return !(s & Found); }));

    // Has to come before the good pairs are chosen, since that choice depends on the Repeated bit.
    MarkRepeated(pairs, checked);
    for (std::size_t i : checked)
        if ((pairs[i].State[0] | pairs[i].State[1]) & Repeated)
            found.repeated.push_back(lineOf(pairs[i]) +
                                     EndList(pairs[i], [](std::int32_t s) { return (s & Repeated) != 0; }));

    for (std::size_t i : checked) {
        // If one end is on net 7 and the other was not found, the nets are 7 and -1, so the pair
        // is listed here as well as under not found.
        if (pairs[i].Net[0] == pairs[i].Net[1]) continue;
        MarkBoth(pairs[i], NetsDiffer);
        found.differentNets.push_back(lineOf(pairs[i]) + NetList(pairs[i]));
    }

    const std::vector<std::size_t> good = GoodPairsByNet(pairs, checked);
    // Equal nets are neighbours in this order. For good pairs on nets 3, 3, 7 the first two become
    // OneOfSeveral and the last is left as the only pair of its net.
    for (std::size_t i = 1; i < good.size(); ++i) {
        if (pairs[good[i]].Net[0] != pairs[good[i - 1]].Net[0]) continue;
        MarkBoth(pairs[good[i]], OneOfSeveral);
        MarkBoth(pairs[good[i - 1]], OneOfSeveral);
    }
    for (std::size_t i : good)
        if (!(pairs[i].State[0] & OneOfSeveral)) MarkBoth(pairs[i], OnlyPairOfNet);
    // Walking the checked pairs again, and not the good ones, lists the lines in the order the
    // pairs came in, not by net.
    for (std::size_t i : checked)
        if ((pairs[i].State[0] | pairs[i].State[1]) & OnlyPairOfNet)
            found.onlyPairOnNet.push_back(lineOf(pairs[i]) + NetList(pairs[i]));

    // Rows picks its pairs by the OneOfSeveral bit, so it must follow the marking above.
    found.rows = Rows(pairs, good, allCombinations);
    return found;
}

AnsiString RowLine(const OUT_FOREVER_DATA& row) {
    AnsiString line = "w";
    for (std::int32_t node : row.Nod) line += Platform::Format(" %05d", node);
    for (int node = 0; node < 4; ++node) {
        // Comparing with 0 also catches an odd negative side: -1 % 2 is -1 in C++, which gives
        // "B".
        line += row.Side[node] % 2 != 0 ? " B" : " T";
        // Positions are rounded to whole numbers and filled with zeros to five places, so 12.0
        // becomes "00012".
        line += Platform::Format(" %05.0f %05.0f", static_cast<double>(row.X[node]), static_cast<double>(row.Y[node]));
    }
    return line + kFixedColumns;
}

}  // namespace ForeverPairs
