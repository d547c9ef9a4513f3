// The part pins and the parts of the TRI board view: PINS.ASC lists the pins
// part by part and records each part in the parts table, which PARTS.ASC
// lists with its averaged place and grid.
#include "platform/system/text/Format.h"
#include "records/FieldCopy.h"
#include "station/output/TriBoardView.h"

#include <string>
#include <string_view>

namespace {

using BoardRecords::POINT_DATA;

constexpr double kRotation = 0;
// No part is called so: the first pin always starts a part.
constexpr char kNoPartYet[] = "stuvwxyz";
// An average grid rounds up only above this fraction, in hundredths.
constexpr std::int64_t kRoundUpAboveHundredths = 55;
constexpr char kBlankColumn[] = "' '";


// The parts ID split at its first "." or, without one, at its first "-".
struct PinName {
    std::string_view part;
    std::string_view pin;
};
PinName SplitPartsId(std::string_view id) {
    std::size_t at = id.find('.');
    if (at == std::string_view::npos) at = id.find('-');
    if (at == std::string_view::npos) return {id, {}};
    return {id.substr(0, at), id.substr(at + 1)};
}

bool IsViaOrTestPoint(std::string_view part) {
    return part.find("VIA") != std::string_view::npos || part.find("TP") != std::string_view::npos;
}

void AddPin(TriPart& part, const POINT_DATA& p) {
    const double x = TriInches(p.X);
    const double y = TriInches(p.Y);
    if (part.pins == 0) {
        part.x = x;
        part.y = y;
    }
    part.x = (part.x + x) * 0.5;
    part.y = (part.y + y) * 0.5;
    part.letterSum += TriGridLetter(p.Grid);
    part.numberSum += TriGridNumber(p.Grid);
    ++part.pins;
}

std::int64_t AverageRounded(std::int64_t sum, int count) {
    const std::int64_t whole = sum / count;
    return (sum % count) * 100 > kRoundUpAboveHundredths * count ? whole + 1 : whole;
}

void AverageGrids(TriPartsTable& table) {
    for (TriPart& part : table.parts) {
        if (part.pins <= 1) continue;
        part.letterSum = AverageRounded(part.letterSum, part.pins);
        part.numberSum = AverageRounded(part.numberSum, part.pins);
    }
}

// The letter and number of the grid; a letter 0 ends the text there, as it
// would end a C string, so the column prints as blanks.
std::string GridText(const TriPart& part) {
    if (part.letterSum == 0) return {};
    return Platform::Format("%c%d", part.letterSum, part.numberSum).str();
}

std::string HeadLines(const char* title, int count, const std::string& stamp) {
    return Platform::Format("%24s %d%c%d %16s,%32s\n", title, 0, '/', count, "Selected Parts", stamp).str() +
           Platform::Format("%70s\n\n", "INCH units").str();
}

}  // namespace

TriFileOutcome WriteTriPinsFile(const AnsiString& path, int count, const POINT_DATA* parts,
                                const TriSideMarkers& markers, const std::string& stamp, TriPartsTable& table) {
    std::string text = HeadLines("Part Pins List", count, stamp);
    text += Platform::Format("%-12s %-12s\n", "Part", "T/B").str();
    text += Platform::Format("%-5s %-8s  %-4s  %5s  %8s  %-6s %18s\n\n", "Pin", "Name", "X", "Y", "Layer", "Net",
                             "Nail(s)")
                .str();
    std::string current = kNoPartYet;
    bool skipped = false;
    int pinNumber = 0;
    TriPart* part = nullptr;
    for (int i = 0; i < count; ++i) {
        const POINT_DATA& p = parts[i];
        const PinName name = SplitPartsId(FieldText(p.PartsId));
        if (name.part.empty() || name.pin.empty()) continue;
        if (name.part != current) {
            pinNumber = 0;
            current = name.part;
            part = nullptr;
            skipped = IsViaOrTestPoint(name.part);
            if (skipped) continue;
            text += Platform::Format("Part %s    %s\n", current, markers.Of(p.Side)).str();
            // Reserved for one part per pin, so the table never grows here.
            if (table.reserved && table.parts.size() < table.parts.capacity()) {
                table.parts.push_back({current, 0, 0, p.Side, 0, 0, 0});
                part = &table.parts.back();
            }
        } else if (skipped) {
            continue;
        }
        ++pinNumber;
        text += Platform::Format("%4d %4s %9.3f %9.3f %5d %4s%-5d %15d\n", pinNumber, name.pin, TriInches(p.X), TriInches(p.Y),
                                 p.Side, "#", p.Net, p.Chnb)
                    .str();
        if (part) AddPin(*part, p);
    }
    AverageGrids(table);
    return WriteTriText(path, text);
}

TriFileOutcome WriteTriPartsFile(const AnsiString& path, const TriPartsTable& table, const TriSideMarkers& markers,
                                 const std::string& stamp) {
    std::string text = HeadLines("Parts List", static_cast<int>(table.parts.size()), stamp);
    text += Platform::Format("%-8s %6s%8s%7s%7s%7s%10s, %10s\n\n", "Part", "X", "Y", "Rot", "Grid", "T/B", "Device",
                             "Outline")
                .str();
    for (const TriPart& part : table.parts) {
        if (part.pins < 1 || part.name.empty()) continue;
        text += Platform::Format("%-8s %7.3f  %7.3f %5.1f %5s %5s %10s, %10s\n", part.name, part.x, part.y, kRotation,
                                 GridText(part), markers.Of(part.side), kBlankColumn, kBlankColumn)
                    .str();
    }
    return WriteTriText(path, text);
}
