// Transistor groups: the lead pin farthest to one side, then its two nearest
// pins; a last group of one or two pins is named as well.
#include "station/document/Form2.h"
#include "station/view/PartsOrder.h"
#include "station/view/PinWorkList.h"

#include <utility>

namespace {

enum class LeadAxis { Y, X };

// Per direction: the X and Y sense and the axis that picks the lead. 0, 1
// the topmost pin leads, 2, 3 the bottommost, 4, 5 the leftmost, 6, 7 the
// rightmost; the partners follow left to right (0, 2), right to left (1, 3),
// top to bottom (4, 6) or bottom to top (5, 7).
constexpr float kTransistorSx[8] = {1, -1, 1, -1, 1, 1, -1, -1};
constexpr float kTransistorSy[8] = {-1, -1, 1, 1, -1, 1, -1, 1};
constexpr LeadAxis kTransistorAxis[8] = {LeadAxis::Y, LeadAxis::Y, LeadAxis::Y, LeadAxis::Y,
                                         LeadAxis::X, LeadAxis::X, LeadAxis::X, LeadAxis::X};

struct GroupRule {
    LeadAxis axis;
    float sx, sy;

    // Only a strictly better value replaces the lead, so the earliest wins a tie.
    bool BetterLead(const PinWorkEntry& a, const PinWorkEntry& b) const {
        if (axis == LeadAxis::X) return sx >= 0 ? a.x < b.x : a.x > b.x;
        return sy >= 0 ? a.y < b.y : a.y > b.y;
    }
    // The partners run across the lead's axis; equal values keep their order.
    bool PartnerFirst(const PinWorkEntry& a, const PinWorkEntry& b) const {
        if (axis == LeadAxis::X) return sy < 0 ? a.y > b.y : a.y < b.y;
        return sx < 0 ? a.x > b.x : a.x < b.x;
    }
};

double SquaredDistance(const PinWorkEntry& a, const PinWorkEntry& b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void OrderTransistorPoints(TForm2* form, int first, int last, int direction, BoardRecords::POINT_DATA* points) {
    if (first < 0 || last <= first || !points) return;
    const int k = PinDirectionIndex(direction);
    const GroupRule rule {kTransistorAxis[k], form->Side < 0 ? -kTransistorSx[k] : kTransistorSx[k],
                          kTransistorSy[k]};

    std::vector<PinWorkEntry> entries = MakePinWorkList(points, first, last);
    const int n = static_cast<int>(entries.size());
    int seq = 0;
    for (int pass = 0; pass < 2 * n; ++pass) {
        const int t0 = FirstWaitingEntry(entries);
        if (t0 < 0) break;
        int lead = t0;
        for (int i = t0 + 1; i < n; ++i)
            if (entries[i].state != PinWorkEntry::Done && rule.BetterLead(entries[i], entries[lead])) lead = i;

        // The two nearest; on an equal distance the earlier entry is nearer.
        int p = -1, q = -1;
        double dp = 0, dq = 0;
        for (int i = t0; i < n; ++i) {
            if (i == lead || entries[i].state == PinWorkEntry::Done) continue;
            const double d = SquaredDistance(entries[i], entries[lead]);
            if (p < 0 || d < dp) {
                q = p;
                dq = dp;
                p = i;
                dp = d;
            } else if (q < 0 || d < dq) {
                q = i;
                dq = d;
            }
        }
        if (q >= 0 && rule.PartnerFirst(entries[q], entries[p])) std::swap(p, q);

        for (int i : {lead, p, q}) {
            if (i < 0) continue;
            entries[i].state = PinWorkEntry::Done;
            entries[i].order = seq++;
        }
    }
    ApplyPinNumbering(entries, points, first);
}
