// Raster order: every line of pins runs the same way. A line gathers the
// points whose own pad half size reaches the extreme coordinate left, so a
// pin with a half size of 0 never joins one.
#include "station/document/Form2.h"
#include "station/view/PartsOrder.h"
#include "station/view/PinWorkList.h"

#include <cmath>
#include <utility>

namespace {

enum class Lines { Columns, Rows };

// Per direction: the X and Y sense and whether lines are columns or rows.
// 0, 1 columns from the left, right, top to bottom; 2, 3 rows from the top,
// left to right and right to left; 4 .. 7 the same from the other end.
constexpr float kPermuteSx[8] = {1, -1, 1, -1, 1, -1, 1, -1};
constexpr float kPermuteSy[8] = {-1, -1, -1, -1, 1, 1, 1, 1};
constexpr Lines kPermuteLines[8] = {Lines::Columns, Lines::Columns, Lines::Rows, Lines::Rows,
                                    Lines::Columns, Lines::Columns, Lines::Rows, Lines::Rows};

struct LineRule {
    Lines lines;
    float sx, sy;

    // Across the line: the coordinate that picks the line, its sense and the
    // reach of a pin towards it.
    float Across(const PinWorkEntry& e) const { return lines == Lines::Columns ? e.x : e.y; }
    float AcrossSense() const { return lines == Lines::Columns ? sx : sy; }
    float Reach(const PinWorkEntry& e) const { return lines == Lines::Columns ? e.halfWidth : e.halfHeight; }

    // Along the line: must a come before b?
    bool Precedes(const PinWorkEntry& a, const PinWorkEntry& b) const {
        const float va = lines == Lines::Columns ? a.y : a.x;
        const float vb = lines == Lines::Columns ? b.y : b.x;
        const float sense = lines == Lines::Columns ? sy : sx;
        return sense > 0 ? va < vb : va > vb;
    }
};

// The extreme coordinate across the lines among the entries not yet done.
float LineReference(const std::vector<PinWorkEntry>& entries, int from, const LineRule& rule) {
    bool found = false;
    float ref = 0;
    for (std::size_t i = static_cast<std::size_t>(from); i < entries.size(); ++i) {
        if (entries[i].state == PinWorkEntry::Done) continue;
        const float v = rule.Across(entries[i]);
        if (!found || (rule.AcrossSense() > 0 ? v < ref : v > ref)) ref = v;
        found = true;
    }
    return ref;
}

}  // namespace

void OrderPermutePoints(TForm2* form, int first, int last, int direction, BoardRecords::POINT_DATA* points) {
    if (first < 0 || last <= first || !points) return;
    const int k = PinDirectionIndex(direction);
    const LineRule rule {kPermuteLines[k], form->Side < 0 ? -kPermuteSx[k] : kPermuteSx[k], kPermuteSy[k]};

    std::vector<PinWorkEntry> entries = MakePinWorkList(points, first, last);
    const int n = static_cast<int>(entries.size());
    int seq = 0;
    std::vector<std::size_t> line;
    for (int pass = 0; pass < 2 * n; ++pass) {
        const int j = FirstWaitingEntry(entries);
        if (j < 0) break;
        const double ref = LineReference(entries, j, rule);
        line.clear();
        for (std::size_t i = static_cast<std::size_t>(j); i < entries.size(); ++i) {
            PinWorkEntry& e = entries[i];
            if (e.state == PinWorkEntry::Done || !(std::fabs(rule.Across(e) - ref) < rule.Reach(e))) continue;
            e.state = PinWorkEntry::Taken;
            line.push_back(i);
        }
        // Nothing joined: every later pass would find the same.
        if (line.empty()) break;
        // Each entry is exchanged with every later one that must come before
        // it. This is not stable, and it decides which of two pins level with
        // each other is named first.
        for (std::size_t a = 0; a < line.size(); ++a)
            for (std::size_t b = a + 1; b < line.size(); ++b)
                if (rule.Precedes(entries[line[b]], entries[line[a]])) std::swap(entries[line[a]], entries[line[b]]);
        for (std::size_t i : line) {
            entries[i].state = PinWorkEntry::Done;
            entries[i].order = seq++;
        }
    }
    ApplyPinNumbering(entries, points, first);
}
