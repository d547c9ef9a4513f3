#pragma once
// The net table of a Fabmaster set, read from NETS.ASC: the number and name
// of every net line, and the lowest number, which a pin whose net name is
// unknown is given less 1.
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The longest name a net, part or pin keeps: the fields are 32 bytes with
// their NUL.
constexpr std::size_t kFabmasterNameMax = 31;
// NETS.ASC, PINS.ASC and NAILS.ASC are read in pieces of this many characters.
constexpr std::size_t kAscPieceMax = 249;

struct FabmasterNet {
    std::int32_t Number = 0;
    std::string Name;   // as in the file: not upper-cased
};

struct FabmasterNetTable {
    std::vector<FabmasterNet> Nets;
    // Each name's net, the first entry of a name winning as in a scan of Nets.
    std::unordered_map<std::string, std::int32_t> NumberByName;
    std::int32_t Lowest = 0;

    // The net of a pin line's net field ("#12" or a name) and the name the
    // pin keeps with it: none for a number.
    std::int32_t PinNet(const std::string& field, std::string& netName) const;
};

enum class NetTableStatus {
    Read,
    OpenFailed,
    NoNetLines,    // no line begins with "#"
    NoEntries,     // net lines, but none long enough to hold a name
};

NetTableStatus ReadNetTable(const AnsiString& path, FabmasterNetTable& table);
