// "REPORT_ICT.TXT": which parts the in-circuit test leaves untested. A part is
// untested when at least a tenth of its pins have no channel; single-pin parts
// are not judged.
#include "platform/system/text/CodePage.h"
#include "platform/system/text/Format.h"
#include "platform/system/text/SysText.h"
#include "station/output/TestProgramOrder.h"
#include "station/output/TestProgramText.h"

#include <vector>

namespace TestProgramText {
namespace {

// The share of untested pins that makes a part untested. The station takes
// the share in single precision: a tenth of ten pins is then slightly more
// than 0.1, and the part counts as untested.
constexpr double kUntestedShare = 0.1;
// The pin lines' part column.
constexpr std::size_t kPartColumn = 10;
constexpr char kPassedOver[] = "===";

// A name splits at its last "-": the part before it (none without one), the
// pin after it (the whole name without one).
struct PartAndPin {
    AnsiString part;
    std::string_view pin;
};
PartAndPin Split(std::string_view name) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return {AnsiString(), name};
    return {AnsiString(name.substr(0, dash)), name.substr(dash + 1)};
}

std::string PinLine(const PartAndPin& p) {
    std::string line(Platform::CutAtCharacter(p.part.str(), kPartColumn));
    line.resize(kPartColumn, ' ');
    return line.append(p.pin);
}

struct Tally {
    int pins = 0;           // of the part so far (m)
    int untestedPins = 0;   // of the part so far (u)
    int parts = 1;          // P
    int untestedParts = 0;  // N
    std::vector<AnsiString> partsWithUntestedPins;
    std::vector<std::string> untestedPinLines;
    std::vector<AnsiString> untestedPartNames;
};

// The last record only closes the part of the one before it.
Tally Count(const POINT_DATA* records, int count) {
    Tally t;
    for (int j = 0; j + 1 < count; ++j) {
        const std::string_view name = TestProgramOrder::NameOf(records[j]);
        if (name == kPassedOver) continue;
        const PartAndPin here = Split(name);
        const AnsiString next = Split(TestProgramOrder::NameOf(records[j + 1])).part;
        const bool partChanges = !SameText(here.part, next);
        if (partChanges && t.pins == 0) continue;
        if (partChanges) ++t.parts;
        if (records[j].Chnb < 0) {
            if (t.partsWithUntestedPins.empty() || !SameText(t.partsWithUntestedPins.back(), here.part))
                t.partsWithUntestedPins.push_back(here.part);
            t.untestedPinLines.push_back(PinLine(here));
            ++t.untestedPins;
        }
        const bool partEnds = partChanges || j + 2 == count;
        if (partEnds && t.pins != 0) {
            ++t.pins;
            if (static_cast<float>(t.untestedPins) / static_cast<float>(t.pins) >= kUntestedShare) {
                ++t.untestedParts;
                t.untestedPartNames.push_back(here.part);
            }
            t.untestedPins = t.pins = 0;
        } else {
            ++t.pins;
        }
    }
    return t;
}

}  // namespace

std::string UntestedPartsReport(const POINT_DATA* records, int count) {
    const Tally t = Count(records, count);
    std::string text = "None Tested Parts Report\n";
    text += "\n";
    text += Platform::Format("Tested Parts = %d\n", t.parts - t.untestedParts).str();
    text += Platform::Format("None Tested Parts = %d\n", t.untestedParts).str();
    text += "None Tested Parts Name : \n";
    for (const AnsiString& part : t.untestedPartNames) text += part.str() + "\n";
    const float rate =
        100.0f - static_cast<float>(t.untestedParts) / static_cast<float>(t.parts) * 100.0f;
    text += "\n";
    text += Platform::Format("Tested Rate = %.3f%%\n", rate).str();
    text += "\n\n\nNone Tested Pins...\nParts\n";
    for (const AnsiString& part : t.partsWithUntestedPins) text += part.str() + "\n";
    text += "\nPart      Pin\n";
    for (const std::string& line : t.untestedPinLines) text += line + "\n";
    return text;
}

}  // namespace TestProgramText
