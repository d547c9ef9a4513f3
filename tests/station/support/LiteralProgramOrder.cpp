/*
 * Sorts point records by plain exchanges, slow but easy to follow. ByChannel and ByPartName copy
 * the records into items that carry their name and key, run Stage on them until a pass changes
 * nothing, and write the result back over the records. ByPartName relies on the order of its
 * stages, since each one sorts inside the groups the one before has made. SelectByTrimmedName
 * works on the records directly.
 */
#include "tests/station/support/LiteralProgramOrder.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace LiteralProgramOrder {
namespace {

using BoardRecords::POINT_DATA;

// Bounded by the field's size, since a name that fills the field has no terminating zero.
std::string Name(const POINT_DATA& r) { return std::string(r.PartsId, strnlen(r.PartsId, sizeof r.PartsId)); }

bool Digit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up become negative and sort before ASCII, whatever the sign of plain char: 0xE9
// counts as -23.
int Signed(char c) { return static_cast<signed char>(c); }

// Byte order of the first n characters, as strncmp has it.
int CompareStart(const std::string& a, const std::string& b, std::size_t n) {
    // Bytes compare as unsigned here, unlike in Signed, so 0xE9 comes after 'A'.
    return std::strncmp(a.c_str(), b.c_str(), n);
}

// The key of each record, kept beside it and exchanged with it.
struct Key {
    // `s` is the separator's place and `p` that of the first digit before it, or `s` when there is
    // none. "R12-3" gives s = 3, p = 1; "CN.4" gives 2 and 2.
    std::size_t s = 0;
    std::size_t p = 0;
};
// A '.' wins over a '-' even when the '-' comes earlier: "R1-2.5" is split at 4. A name with
// neither keeps 0 and 0.
Key KeyOf(const std::string& name) {
    Key k;
    std::size_t dot = name.find('.');
    if (dot == std::string::npos) dot = name.find('-');
    if (dot == std::string::npos) return k;
    k.s = dot;
    k.p = dot;
    for (std::size_t i = 0; i < dot; ++i)
        if (Digit(name[i])) {
            k.p = i;
            break;
        }
    return k;
}

struct Item {
    POINT_DATA record;
    std::string name;
    Key key;
};

// One pass: forwards from the start and backwards from the end at once,
// exchanging neighbours when the later should come first.
bool Pass(std::vector<Item>& items, const std::function<bool(const Item& earlier, const Item& later)>& laterFirst) {
    bool exchanged = false;
    const std::size_t n = items.size();
    // Written as i + 1 < n so that an empty list does not wrap below zero.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (laterFirst(items[i], items[i + 1])) {
            std::swap(items[i], items[i + 1]);
            exchanged = true;
        }
        // Runs from n - 1 down to 1, so k - 1 stays in range. With four items the pairs are (0,1)
        // (2,3), then (1,2) twice, then (2,3) (0,1).
        const std::size_t k = n - 1 - i;
        if (laterFirst(items[k - 1], items[k])) {
            std::swap(items[k - 1], items[k]);
            exchanged = true;
        }
    }
    return exchanged;
}

// `laterFirst` must be false for equal items; otherwise they would be exchanged for ever. This
// also keeps equal items in their old order.
bool Stage(std::vector<Item>& items, const std::function<bool(const Item&, const Item&)>& laterFirst) {
    bool any = false;
    while (Pass(items, laterFirst)) any = true;
    return any;
}

std::vector<Item> ItemsOf(const Records& records) {
    std::vector<Item> items;
    for (const POINT_DATA& r : records) items.push_back({r, Name(r), KeyOf(Name(r))});
    return items;
}

void Back(const std::vector<Item>& items, Records& records) {
    for (std::size_t i = 0; i < items.size(); ++i) records[i] = items[i].record;
}

// Without a separator `s` is 0, so "AB" counts as having the pin "B", while "A" has none.
bool HasPin(const Item& i) { return i.name.size() > i.key.s + 1; }

// Both names must pass HasPin, as substr throws on an empty name. Numeric pins go by length and
// then text, so 9 precedes 10. This is not a transitive order: for one part, 1 precedes 22 and 22
// precedes AB, yet 1 does not precede AB because its name is shorter. The result therefore depends
// on the sequence of exchanges, and std::sort cannot stand in for it.
bool PinFirst(const Item& u, const Item& j) {
    const std::string pu = u.name.substr(u.key.s + 1);
    const std::string pj = j.name.substr(j.key.s + 1);
    if (Digit(pu[0]) && Digit(pj[0]))
        return pu.size() < pj.size() || (pu.size() == pj.size() && std::strcmp(pu.c_str(), pj.c_str()) < 0);
    if (!Digit(pu[0]) && !Digit(pj[0]))
        return Signed(pu[0]) < Signed(pj[0]) || (pu[0] == pj[0] && pu.size() < pj.size()) ||
               (pu.size() == pj.size() && std::strcmp(pu.c_str(), pj.c_str()) < 0);
    return u.name.size() >= j.name.size() && Signed(pu[0]) < Signed(pj[0]);
}

std::string Trimmed(const std::string& name) {
    std::size_t b = 0;
    std::size_t e = name.size();
    while (b < e && static_cast<unsigned char>(name[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(name[e - 1]) <= ' ') --e;
    return name.substr(b, e - b);
}

// Blank names and names containing "==" are not listed.
bool Listed(const POINT_DATA& r) {
    const std::string t = Trimmed(Name(r));
    return !t.empty() && t.find("==") == std::string::npos;
}

}  // namespace

void ByChannel(Records& records) {
    std::vector<Item> items = ItemsOf(records);
    Stage(items, [](const Item& a, const Item& b) { return b.record.Chnb < a.record.Chnb; });
    Back(items, records);
}

void SelectByTrimmedName(Records& records) {
    const std::size_t n = records.size();
    for (std::size_t t = 0; t + 1 < n; ++t) {
        // Unlisted records keep their places while the others move around them: "B", "==", "A"
        // becomes "A", "==", "B".
        if (!Listed(records[t])) continue;
        std::size_t smallest = t;
        for (std::size_t k = t + 1; k < n; ++k)
            if (Listed(records[k]) && Trimmed(Name(records[k])) < Trimmed(Name(records[smallest]))) smallest = k;
        if (smallest > t) std::swap(records[t], records[smallest]);
    }
}

bool ByPartName(Records& records) {
    std::vector<Item> items = ItemsOf(records);
    bool exchanged = Stage(items, [](const Item& a, const Item& b) {
        return Signed(b.name.c_str()[0]) < Signed(a.name.c_str()[0]);
    });
    // Within one first character, the name whose digits start earlier goes first: "C10.1" (p = 1)
    // before "CN1.1" (p = 2).
    exchanged |= Stage(items, [](const Item& a, const Item& b) {
        if (a.name.c_str()[0] != b.name.c_str()[0]) return false;
        return b.key.p < a.key.p || (b.key.p == a.key.p && CompareStart(b.name, a.name, b.key.p) < 0);
    });
    // With equal text before the digits, the shorter part name goes first: "R2.9" (s = 2) before
    // "R10.1" (s = 3).
    exchanged |= Stage(items, [](const Item& a, const Item& b) {
        if (a.key.p != b.key.p || CompareStart(a.name, b.name, a.key.p) != 0) return false;
        return b.key.s < a.key.s || (b.key.s == a.key.s && CompareStart(b.name, a.name, b.key.s) < 0);
    });
    for (std::size_t j = 0; j < items.size(); ++j) {
        if (!HasPin(items[j])) continue;
        for (std::size_t u = j + 1; u < items.size(); ++u) {
            // References to the slots, not the items: after an exchange, slot j holds the new pin
            // and the scan goes on comparing with that one.
            const Item& a = items[j];
            const Item& b = items[u];
            // The stages above have put a part's pins side by side, so the first name of another
            // part ends the scan.
            if (a.key.p != b.key.p || a.key.s != b.key.s || CompareStart(a.name, b.name, a.key.s) != 0) break;
            if (!HasPin(b)) continue;
            if (PinFirst(b, a)) {
                std::swap(items[j], items[u]);
                exchanged = true;
            }
        }
    }
    Back(items, records);
    return exchanged;
}

}  // namespace LiteralProgramOrder
