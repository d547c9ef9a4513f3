// The panel key-in: a query typed relative to one copy of a stepped and
// repeated sheet ("2+100+200": panel 2, X 100, Y 200) turned into board
// coordinates from the board's panel data file, for the engine to run as a
// Real Distance query.
#include "station/document/Form2.h"

#include "platform/system/types/SysErrors.h"
#include "platform/system/text/SysText.h"
#include "station/import/PanelDataFile.h"
#include "station/common/KeyInSettings.h"
#include "station/common/MainWindow.h"
#include "station/common/LengthUnits.h"
#include "station/common/ValueText.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Runs of each kind beyond these are not read.
constexpr std::size_t kMostRuns = 10;
// The first panel's box is widened by this on every side, in mils.
constexpr float kBoxMarginMils = 2.0f;
// "/1000": millimetres are typed in thousandths, mils in tenths (the
// engine moves the decimal point by as much afterwards).
constexpr float kTypedPerMmWithThousandths = 1000.0f;
constexpr float kTypedPerMilWithThousandths = 10.0f;
// A factor in the combo below this counts as this.
constexpr float kLeastScaleFactor = 1.0f;

bool IsNumberRunCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// The query cut into number runs and separator runs. The first number run is
// the panel's; a query that named none gets panel 1 and "+" in front.
struct QueryRuns {
    std::vector<std::string> numbers;
    std::vector<std::string> separators;
    bool namesPanel = false;
};

QueryRuns CutIntoRuns(const AnsiString& query) {
    QueryRuns runs;
    const std::string s = query.Trim().str() + " ";
    std::size_t i = 0;
    while (i < s.size() && runs.numbers.size() < kMostRuns && runs.separators.size() < kMostRuns) {
        const bool number = IsNumberRunCharacter(s[i]);
        std::size_t end = i;
        while (end < s.size() && IsNumberRunCharacter(s[end]) == number) ++end;
        (number ? runs.numbers : runs.separators).push_back(s.substr(i, end - i));
        i = end;
    }
    runs.namesPanel = runs.numbers.size() % 2 == 1;
    if (!runs.namesPanel) {
        if (runs.numbers.size() == kMostRuns) runs.numbers.pop_back();
        runs.numbers.insert(runs.numbers.begin(), "1");
        runs.separators.insert(runs.separators.begin(), "+");
    }
    return runs;
}

// The number in the factor combo box, or its inverse with "/ ".
float ScaleFactor(const KeyInSettings& settings) {
    const float number = std::max(TextToReal(settings.factorText), kLeastScaleFactor);
    if (settings.multiply) return number;
    if (settings.divide) return 1.0f / number;
    return 1.0f;
}

// Lengths of the panel file (mils) in the units the query is typed in.
struct TypedUnits {
    int displayUnit = LengthUnit::Mils;
    bool thousandths = false;

    float From(float mils) const {
        float value = static_cast<float>(ConvertLength(displayUnit, true, mils));
        if (thousandths)
            value *= displayUnit == LengthUnit::Mm ? kTypedPerMmWithThousandths : kTypedPerMilWithThousandths;
        return value;
    }
};

bool Holds(const PanelBox& box, float x, float y) {
    return x >= box.min.x && x <= box.max.x && y >= box.min.y && y <= box.max.y;
}

// The first panel's box, widened; a corner the file does not give is 0.
PanelBox FirstPanelBox(const PanelDataLines& lines, const TypedUnits& units) {
    PanelBox box;
    if (lines.min) box.min = {units.From(lines.min->x - kBoxMarginMils), units.From(lines.min->y - kBoxMarginMils)};
    if (lines.max) box.max = {units.From(lines.max->x + kBoxMarginMils), units.From(lines.max->y + kBoxMarginMils)};
    return box;
}

void ApplyPanel(float& x, float& y, bool backward, const PanelEntry& panel, const TypedUnits& units) {
    TForm2::ApplyPanelOrientation(x, y, backward, panel.orientation, units.From(panel.x), units.From(panel.y));
}

// A typed coordinate times the factor. Text that is no decimal number, or
// whose value single precision cannot hold, is the conversion error.
float TypedCoordinate(const std::string& text, float factor) {
    const double value = StrToFloat(AnsiString(text)) * factor;
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        throw EConvertError(fmt::format("'{}' is not a valid floating point value", text));
    return static_cast<float>(value);
}

// The runs from the second of each kind on, alternating: the panel number
// and the separator after it are left out.
AnsiString JoinRuns(const QueryRuns& runs) {
    std::string out;
    const std::size_t count = std::max(runs.numbers.size(), runs.separators.size());
    for (std::size_t i = 1; i < count; ++i) {
        if (i < runs.numbers.size()) out += runs.numbers[i];
        if (i < runs.separators.size()) out += runs.separators[i];
    }
    return AnsiString(out).Trim();
}

}  // namespace

AnsiString TForm2::ConvertPanelKeyIn(const AnsiString& text) {
    const PanelDataLines lines = ReadPanelDataFile(BoardFolder);
    const KeyInSettings settings = ReadKeyInSettings();
    const float factor = ScaleFactor(settings);
    QueryRuns runs = CutIntoRuns(text);
    const int panelNumber = StrToInt(AnsiString(runs.numbers.front()));

    const PanelEntry* panel = nullptr;
    for (const PanelEntry& entry : lines.panels)
        if (entry.number == panelNumber) {
            panel = &entry;
            break;
        }
    if (!panel) return "Panel: " + IntToStr(panelNumber);

    const TypedUnits units{TheMainWindow() ? TheMainWindow()->ShownUnit() : LengthUnit::Mils, settings.thousandths};
    const PanelBox box = FirstPanelBox(lines, units);
    for (std::size_t i = 1; i + 1 < runs.numbers.size(); i += 2) {
        float x = TypedCoordinate(runs.numbers[i], factor);
        float y = TypedCoordinate(runs.numbers[i + 1], factor);
        // A position read on the whole sheet comes back into the first
        // panel through whichever panel holds it.
        if (runs.namesPanel && !Holds(box, x, y)) {
            for (const PanelEntry& entry : lines.panels) {
                float firstX = x;
                float firstY = y;
                ApplyPanel(firstX, firstY, true, entry, units);
                if (Holds(box, firstX, firstY)) {
                    x = firstX;
                    y = firstY;
                    break;
                }
            }
        }
        ApplyPanel(x, y, false, *panel, units);
        runs.numbers[i] = FormatKeyInCoordinate(x / factor).str();
        runs.numbers[i + 1] = FormatKeyInCoordinate(y / factor).str();
    }
    return JoinRuns(runs);
}
