#pragma once
// The net table of one reader run: net names numbered from 1 in the order
// they first appear, so that the pins of one net share its number. It exists
// while a conversion runs (NetTableScope); NetCount is the number of net
// numbers handed out so far, which is also the highest one.
#include <string_view>

namespace QzRdCad {

// Numbers stop at this; past it every new name gets this number.
inline constexpr int MaxNetRec = 32000;
// Rows of the table: row k normally holds number k + 1.
inline constexpr int NetRowCount = MaxNetRec + 10;

extern int NetCount;

// The table, blank, for as long as the scope lives. One at a time.
class NetTableScope {
public:
    NetTableScope();
    ~NetTableScope();
    NetTableScope(const NetTableScope&) = delete;
    NetTableScope& operator=(const NetTableScope&) = delete;
};

// The number of a net name. Names are compared exactly (case counts) and
// kept whole, however long. An empty name is a net of its own: a fresh
// number each time. Past MaxNetRec every new name (and every empty one)
// gets MaxNetRec, and the capacity warning is shown once per RdCad call.
int GetNetNumber(std::string_view name);

// Writes a row directly, for the readers that fill the table from a net
// list of the file before reading the pins; the first row holding a name
// gives its number, and only rows below NetCount are looked up.
void SetNetRow(int row, std::string_view name, int number);

}  // namespace QzRdCad
