// NAILS.ASC: the test points, one a row after the column header
// ("NAIL X Y TYPE GRID T/B NET ..."); before it only a units line counts.
#include "converter/fabmaster/AscFields.h"
#include "converter/fabmaster/FabmasterReaders.h"
#include "converter/LeadingInteger.h"

namespace {

constexpr std::size_t kNailFields = 12;
constexpr std::size_t kRowMinFields = 2;
constexpr std::size_t kColumnHeaderFields = 7;
constexpr std::size_t kNailRowFields = 8;
// A row of this many fields or more names its point by its 11th field, one
// of exactly the fewer by its 10th.
constexpr std::size_t kLongRowFields = 11;
constexpr std::size_t kShortNamedRowFields = 10;

bool IsColumnHeader(const std::vector<std::string>& f) {
    return f.size() >= kColumnHeaderFields && f[1] == "X" && f[2] == "Y" && f[5] == "T/B" && f[6] == "NET";
}

void TakeUnitsLine(const std::vector<std::string>& f, double& milsPerUnit) {
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] != "UNITS") continue;
        TakeAscUnit(f[i - 1], milsPerUnit);
        return;
    }
}

// The number after a field's first character ("$17", "#5"); none in a
// field of one character.
std::int32_t NumberAfterMark(const std::string& field) {
    return field.size() > 1 ? LeadingInteger(std::string_view(field).substr(1)) : -1;
}

std::string PointName(const std::vector<std::string>& f) {
    if (f.size() >= kLongRowFields) return f[10];
    if (f.size() == kShortNamedRowFields) return f[9];
    return {};
}

}  // namespace

bool ReadNails(TMainForm& form, TextPieceReader& nails, FabmasterRecords& records, double& milsPerUnit) {
    bool pastColumnHeader = false;
    std::string line;
    while (nails.Next(line)) {
        const std::vector<std::string> f = AscFields(line, kNailFields);
        if (f.size() < kRowMinFields) continue;
        if (!pastColumnHeader) {
            TakeUnitsLine(f, milsPerUnit);
            pastColumnHeader = IsColumnHeader(f);
            continue;
        }
        if (f.size() < kNailRowFields) continue;
        if (!records.MakeRoom()) return false;
        const std::int32_t channel = f[0].front() == '$' ? NumberAfterMark(f[0]) : kNoChannel;
        const auto x = static_cast<float>(AscNumber(f[1]) * milsPerUnit);
        const auto y = static_cast<float>(AscNumber(f[2]) * milsPerUnit);
        const int side = f[5] == "(B)" ? BoardRecords::PointSideBottom : BoardRecords::PointSideTop;
        const std::int32_t net = NumberAfterMark(f[6]);
        records.AddPoint(form, PointName(f), f[7], x, y, side, net, kTestPointShape, channel);
    }
    return true;
}
