/*
 * Turns net names into numbers through one heap-allocated table that a scope object creates and
 * deletes; using it outside that scope throws. A look-up goes through a hash map to the lowest row
 * holding the name, and a miss fills the row at NetCount and then raises the count. Rows can also
 * be written directly, so each store keeps the map in step with the rows.
 */
#include "cadreader/import/NetTable.h"

#include "cadreader/entry/CallState.h"
#include "platform/dialogs/MessageBoxes.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace QzRdCad {

int NetCount = 0;

namespace {

struct NetRow {
    std::string name;
    int number = 0;
    bool filled = false;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// The rows, and beside them the first row of every name, so that a look-up
// is not a scan of the rows.
struct NetTable {
    std::vector<NetRow> rows = std::vector<NetRow>(NetRowCount);
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> firstRow;

    // The row's old name is looked up again from the rows after it.
    void Forget(const std::string& name, int row) {
        // Only the name's first row matters here: if the map points to an earlier row, overwriting
        // this one changes nothing.
        const auto it = firstRow.find(name);
        if (it == firstRow.end() || it->second != row) return;
        for (int later = row + 1; later < NetRowCount; ++later) {
            if (rows[later].filled && rows[later].name == name) {
                it->second = later;
                return;
            }
        }
        firstRow.erase(it);
    }

    void Store(int row, std::string_view name, int number) {
        NetRow& r = rows[row];
        // Must run before the assignment below, while the row still holds its old name.
        if (r.filled && r.name != name) Forget(r.name, row);
        r.name.assign(name);
        r.number = number;
        r.filled = true;
        const auto [it, inserted] = firstRow.try_emplace(r.name, row);
        if (!inserted && row < it->second) it->second = row;
    }
};

NetTable* table = nullptr;

NetTable& Table() {
    if (!table) throw std::logic_error("the net table is used outside a conversion");
    return *table;
}

constexpr char kCapacityWarning[] = " Error...\n\n NetCount > MaxNetRec ";

// NetCount stays at the cap; the user hears of it once per RdCad call.
int AtCapacity() {
    if (NetRecWarnOnce) {
        NetRecWarnOnce = false;
        ShowMessage(kCapacityWarning);
    }
    return MaxNetRec;
}

}  // namespace

NetTableScope::NetTableScope() {
    if (table) throw std::logic_error("a second net table");
    table = new NetTable;
    table->firstRow.reserve(NetRowCount);
}

NetTableScope::~NetTableScope() {
    delete table;
    table = nullptr;
}

int GetNetNumber(std::string_view name) {
    NetTable& t = Table();
    // No row is written, yet the count moves on: "A", "", "B" get 1, 2, 3 and leave row 1 blank.
    if (name.empty()) return NetCount >= MaxNetRec ? AtCapacity() : ++NetCount;
    if (const auto it = t.firstRow.find(name); it != t.firstRow.end() && it->second < NetCount)
        return t.rows[it->second].number;
    if (NetCount >= MaxNetRec) {
        // This row is never below a capped NetCount, so the name is not found later; the next new
        // name overwrites it.
        t.Store(MaxNetRec, name, MaxNetRec);
        return AtCapacity();
    }
    t.Store(NetCount, name, NetCount + 1);
    return ++NetCount;
}

void SetNetRow(int row, std::string_view name, int number) {
    if (row < 0 || row >= NetRowCount) throw std::out_of_range("no such net table row");
    Table().Store(row, name, number);
}

}  // namespace QzRdCad
