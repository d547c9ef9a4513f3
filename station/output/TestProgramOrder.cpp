#include "station/output/TestProgramOrder.h"

#include "platform/system/text/Blanks.h"
#include "records/FieldCopy.h"
#include "station/common/DigitChar.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace TestProgramOrder {
namespace {

// One record while the order is worked out: its name, the key that moves with
// it, and where it stood.
struct Entry {
    std::string_view name;
    PartNameKey key;
    int record = 0;
};
using Entries = std::vector<Entry>;

// Names compare their first characters as signed bytes; everything else in
// byte order.
int FirstChar(std::string_view name) { return name.empty() ? 0 : static_cast<signed char>(name.front()); }

std::string_view Start(std::string_view name, int n) { return name.substr(0, static_cast<std::size_t>(n)); }

void Permute(POINT_DATA* records, const Entries& order) {
    const std::vector<POINT_DATA> before(records, records + order.size());
    for (std::size_t i = 0; i < order.size(); ++i) records[i] = before[static_cast<std::size_t>(order[i].record)];
}

Entries EntriesOf(const POINT_DATA* records, int count) {
    Entries entries(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].name = NameOf(records[i]);
        entries[i].key = KeyOf(entries[i].name);
        entries[i].record = static_cast<int>(i);
    }
    return entries;
}

bool MovedAny(const Entries& before, const Entries& after) {
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].record != after[i].record) return true;
    return false;
}

// Exchanging neighbours until none is out of order moves a record only past
// one that must come after it, so records that are equal under the rule keep
// their order: the stable sort of each stretch whose neighbours the rule
// compares.
template <typename SameStretch, typename Before>
bool SortStretches(Entries& entries, SameStretch sameStretch, Before before) {
    const Entries old = entries;
    for (std::size_t begin = 0; begin < entries.size();) {
        std::size_t end = begin + 1;
        while (end < entries.size() && sameStretch(entries[end - 1], entries[end])) ++end;
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(begin),
                         entries.begin() + static_cast<std::ptrdiff_t>(end), before);
        begin = end;
    }
    return MovedAny(old, entries);
}

bool ByFirstChar(Entries& entries) {
    return SortStretches(
        entries, [](const Entry&, const Entry&) { return true; },
        [](const Entry& a, const Entry& b) { return FirstChar(a.name) < FirstChar(b.name); });
}

bool ByLetterPrefix(Entries& entries) {
    return SortStretches(
        entries, [](const Entry& a, const Entry& b) { return FirstChar(a.name) == FirstChar(b.name); },
        [](const Entry& a, const Entry& b) {
            if (a.key.p != b.key.p) return a.key.p < b.key.p;
            return Start(a.name, a.key.p) < Start(b.name, b.key.p);
        });
}

// Names without a letter prefix all compare here, whatever their first
// characters.
bool ByPartName(Entries& entries) {
    return SortStretches(
        entries,
        [](const Entry& a, const Entry& b) {
            return a.key.p == b.key.p && Start(a.name, a.key.p) == Start(b.name, b.key.p);
        },
        [](const Entry& a, const Entry& b) {
            if (a.key.s != b.key.s) return a.key.s < b.key.s;
            return Start(a.name, a.key.s) < Start(b.name, b.key.s);
        });
}

bool EntryHasPin(const Entry& e) { return HasPin(e.name, e.key); }
std::string_view PinOf(const Entry& e) { return e.name.substr(static_cast<std::size_t>(e.key.s) + 1); }

bool SamePart(const Entry& a, const Entry& b) {
    return a.key.p == b.key.p && a.key.s == b.key.s && Start(a.name, a.key.s) == Start(b.name, b.key.s);
}

// Whether the later pin u goes before the earlier pin j. Number pins go by
// length, then bytes; other pins by first character (signed), then length,
// then bytes; between the two kinds only the first characters count, and only
// when u's name is at least as long as j's.
bool PinGoesFirst(const Entry& u, const Entry& j) {
    const std::string_view pu = PinOf(u);
    const std::string_view pj = PinOf(j);
    const bool digitU = IsDigit(pu.front());
    const bool digitJ = IsDigit(pj.front());
    if (digitU && digitJ) return pu.size() < pj.size() || (pu.size() == pj.size() && pu < pj);
    const int firstU = static_cast<signed char>(pu.front());
    const int firstJ = static_cast<signed char>(pj.front());
    if (!digitU && !digitJ)
        return firstU < firstJ || (firstU == firstJ && pu.size() < pj.size()) || (pu.size() == pj.size() && pu < pj);
    return u.name.size() >= j.name.size() && firstU < firstJ;
}

// A selection within each part: the walk from j ends at the first record of
// another part, and j takes every later pin that goes before the one it holds.
bool ByPin(Entries& entries) {
    bool moved = false;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        if (!EntryHasPin(entries[j])) continue;
        for (std::size_t u = j + 1; u < entries.size() && SamePart(entries[u], entries[j]); ++u) {
            if (!EntryHasPin(entries[u]) || !PinGoesFirst(entries[u], entries[j])) continue;
            std::swap(entries[j], entries[u]);
            moved = true;
        }
    }
    return moved;
}

// The leftmost smallest rank of the positions not yet settled, found and
// updated in logarithmic time, so that the selection does not compare every
// pair of names.
class SmallestRank {
public:
    explicit SmallestRank(const std::vector<int>& ranks) {
        while (leaves_ < ranks.size()) leaves_ *= 2;
        tree_.assign(2 * leaves_, kNone);
        for (std::size_t i = 0; i < ranks.size(); ++i) tree_[leaves_ + i] = {ranks[i], static_cast<int>(i)};
        for (std::size_t i = leaves_ - 1; i > 0; --i) tree_[i] = std::min(tree_[2 * i], tree_[2 * i + 1]);
    }
    // The position of the smallest rank, the first of equals.
    int Position() const { return tree_[1].second; }
    void Set(std::size_t position, int rank) {
        std::size_t i = leaves_ + position;
        tree_[i] = {rank, static_cast<int>(position)};
        for (i /= 2; i > 0; i /= 2) tree_[i] = std::min(tree_[2 * i], tree_[2 * i + 1]);
    }
    void Settle(std::size_t position) { Set(position, INT_MAX); }

private:
    static constexpr std::pair<int, int> kNone{INT_MAX, INT_MAX};
    std::size_t leaves_ = 1;
    std::vector<std::pair<int, int>> tree_;
};

}  // namespace

PartNameKey KeyOf(std::string_view name) {
    std::size_t separator = name.find('.');
    if (separator == std::string_view::npos) separator = name.find('-');
    if (separator == std::string_view::npos) return {};
    const std::string_view letters = name.substr(0, separator);
    const auto digit = std::find_if(letters.begin(), letters.end(), IsDigit);
    return {static_cast<int>(separator), static_cast<int>(digit - letters.begin())};
}

bool HasPin(std::string_view name, PartNameKey key) { return name.size() > static_cast<std::size_t>(key.s) + 1; }

std::string_view NameOf(const POINT_DATA& record) { return FieldText(record.PartsId); }

bool IsListedName(std::string_view name) {
    const std::string_view trimmed = Platform::TrimBlanksAndControls(name);
    return !trimmed.empty() && trimmed.find("==") == std::string_view::npos;
}

void SortByChannel(POINT_DATA* records, int count, const BetweenPasses& betweenPasses) {
    Entries entries = EntriesOf(records, count);
    std::stable_sort(entries.begin(), entries.end(), [records](const Entry& a, const Entry& b) {
        return records[a.record].Chnb < records[b.record].Chnb;
    });
    Permute(records, entries);
    if (betweenPasses) betweenPasses();
}

void SelectByTrimmedName(POINT_DATA* records, int count) {
    Entries entries = EntriesOf(records, count);
    std::vector<std::size_t> listed;
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!IsListedName(entries[i].name)) continue;
        listed.push_back(i);
        names.push_back(Platform::TrimBlanksAndControls(entries[i].name));
    }
    std::vector<std::string_view> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<int> ranks(names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        ranks[k] = static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), names[k]) - sorted.begin());

    SmallestRank smallest(ranks);
    for (std::size_t k = 0; k + 1 < listed.size(); ++k) {
        const auto m = static_cast<std::size_t>(smallest.Position());
        if (m > k) {
            std::swap(entries[listed[k]], entries[listed[m]]);
            std::swap(ranks[k], ranks[m]);
            smallest.Set(m, ranks[m]);
        }
        smallest.Settle(k);
    }
    Permute(records, entries);
}

bool SortByPartName(POINT_DATA* records, int count, const BetweenPasses& betweenPasses) {
    Entries entries = EntriesOf(records, count);
    bool moved = false;
    for (bool (*step)(Entries&) : {ByFirstChar, ByLetterPrefix, ByPartName, ByPin}) {
        moved = step(entries) || moved;
        if (betweenPasses) betweenPasses();
    }
    Permute(records, entries);
    return moved;
}

}  // namespace TestProgramOrder
