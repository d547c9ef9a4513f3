#include "converter/fabmaster/FabmasterNets.h"

#include "converter/LeadingInteger.h"
#include "converter/TextPieces.h"
#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <limits>

namespace {

// A net line holds at least this many characters, its line end counted as
// one; its name starts at the last of them (the "#" is the first).
constexpr std::size_t kNetLineMin = 12;
constexpr std::size_t kNetNameColumn = kNetLineMin - 1;
// The table has room for the net lines and this many more.
constexpr std::size_t kSpareEntries = 10;
constexpr char kNetMark = '#';

bool IsNetLine(const std::string& line) { return !line.empty() && line.front() == kNetMark; }

std::string NetName(const std::string& line) {
    std::string_view name = std::string_view(line).substr(kNetNameColumn, kFabmasterNameMax);
    while (!name.empty() && Platform::IsBlankControlOrDelete(name.front())) name.remove_prefix(1);
    const auto end = std::find_if(name.begin(), name.end(), Platform::IsBlankControlOrDelete);
    return std::string(name.begin(), end);
}

}  // namespace

std::int32_t FabmasterNetTable::PinNet(const std::string& field, std::string& netName) const {
    netName.clear();
    if (!field.empty() && field.front() == kNetMark) return LeadingInteger(std::string_view(field).substr(1));
    netName = field;
    if (const auto known = NumberByName.find(field); known != NumberByName.end()) return known->second;
    // A net the table does not know lies below every net it does.
    return Lowest == std::numeric_limits<std::int32_t>::min() ? Lowest : Lowest - 1;
}

NetTableStatus ReadNetTable(const AnsiString& path, FabmasterNetTable& table) {
    table = {};
    TextPieceReader in(kAscPieceMax);
    if (!in.Open(path)) return NetTableStatus::OpenFailed;
    std::size_t netLines = 0;
    std::string line;
    while (in.Next(line))
        if (IsNetLine(line)) ++netLines;
    if (netLines == 0) return NetTableStatus::NoNetLines;
    if (!in.Rewind()) return NetTableStatus::OpenFailed;

    const std::size_t room = netLines + kSpareEntries;
    table.Nets.reserve(room);
    while (in.Next(line) && table.Nets.size() < room) {
        if (!IsNetLine(line) || line.size() < kNetLineMin) continue;
        FabmasterNet net;
        net.Number = LeadingInteger(std::string_view(line).substr(1));
        net.Name = NetName(line);
        table.Lowest = table.Nets.empty() ? net.Number : std::min(table.Lowest, net.Number);
        table.NumberByName.emplace(net.Name, net.Number);
        table.Nets.push_back(std::move(net));
    }
    return table.Nets.empty() ? NetTableStatus::NoEntries : NetTableStatus::Read;
}
