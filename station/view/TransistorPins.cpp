/*
 * Names that look like transistor pins are split at their separator and collected with the index
 * of their point. Sorting that list makes the pins of one part neighbours, and each run of exactly
 * 1, 2, 3 is written back to its points as B, C, E. Only the collected entries move; the points
 * keep their order.
 */
#include "station/view/TransistorPins.h"

#include "platform/system/text/AnsiString.h"
#include "records/FieldCopy.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

using BoardRecords::POINT_DATA;

namespace {

constexpr int kTransistorPins = 3;
constexpr std::string_view kNumberedPins[kTransistorPins] = {"1", "2", "3"};
constexpr std::string_view kNamedPins[kTransistorPins] = {"B", "C", "E"};

struct TransistorPin {
    std::string part;   // the name up to and including its separator: "Q12-"
    std::string pin;
    int index = 0;      // in the points
    bool renamed = false;
};

bool TransistorName(std::string_view name) {
    return name.size() >= 2 && name[0] == 'Q' && std::isdigit(static_cast<unsigned char>(name[1]));
}

std::vector<TransistorPin> CollectPins(const POINT_DATA* points, int count) {
    std::vector<TransistorPin> pins;
    for (int i = 0; i < count; ++i) {
        // The test runs before the trim, so text that still starts with a blank is skipped.
        const std::string_view raw = FieldText(points[i].PartsId);
        if (!TransistorName(raw)) continue;
        const std::string name = AnsiString(raw).Trim().str();
        // A hyphen wins over a dot wherever it stands: "Q1.2-3" splits into "Q1.2-" and "3". The
        // separator stays in the part, so "Q12-1" and "Q12.2" belong to different parts.
        std::size_t cut = name.find('-');
        if (cut == std::string::npos) cut = name.find('.');
        if (cut == std::string::npos) continue;
        pins.push_back({name.substr(0, cut + 1), name.substr(cut + 1), i});
    }
    return pins;
}

bool SamePart(const std::vector<TransistorPin>& pins, std::size_t a, std::size_t b) {
    return pins[a].part == pins[b].part;
}

// Entry k begins a part of exactly three pins numbered 1, 2, 3.
bool NumberedTransistorAt(const std::vector<TransistorPin>& pins, std::size_t k) {
    // Reads up to entry k + 2, so the caller must keep k + 3 within the list.
    if (k > 0 && SamePart(pins, k - 1, k)) return false;
    if (!SamePart(pins, k, k + 1) || !SamePart(pins, k, k + 2)) return false;
    // A fourth entry of the same part rules it out, so a duplicate such as 1, 1, 2, 3 is left
    // alone.
    if (k + kTransistorPins < pins.size() && SamePart(pins, k, k + kTransistorPins)) return false;
    for (int n = 0; n < kTransistorPins; ++n)
        if (pins[k + n].pin != kNumberedPins[n]) return false;
    return true;
}

}  // namespace

int NameTransistorPins(POINT_DATA* points, int count) {
    if (!points) return 0;
    std::vector<TransistorPin> pins = CollectPins(points, count);
    // Plain byte order, as the names compare in the files.
    std::stable_sort(pins.begin(), pins.end(), [](const TransistorPin& a, const TransistorPin& b) {
        return a.part != b.part ? a.part < b.part : a.pin < b.pin;
    });
    int renamed = 0;
    // The bound adds to k because size() is unsigned: subtracting 3 from a shorter list would wrap
    // around.
    for (std::size_t k = 0; k + kTransistorPins <= pins.size(); ++k) {
        if (pins[k].renamed || !NumberedTransistorAt(pins, k)) continue;
        for (int n = 0; n < kTransistorPins; ++n) {
            TransistorPin& p = pins[k + n];
            p.pin = kNamedPins[n];
            p.renamed = true;
            CopyTextField(points[p.index].PartsId, p.part + p.pin);
            ++renamed;
        }
    }
    return renamed;
}
