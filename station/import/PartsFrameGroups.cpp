/*
 * Gathers pins into parts by the text before a separator in their names, then turns each part into
 * one rectangle record. Both groupings run the same pass, in which each pin not yet taken may
 * start a part; they differ in how they find the later pins that share its prefix. The pass yields
 * a group index per pin, and the frame maker uses these to widen one box per part. It must
 * therefore be given the same pins, in the same order, as the grouping was.
 */
#include "station/import/PartsFrameGroups.h"

#include "platform/system/text/AnsiString.h"
#include "records/FieldCopy.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace PartsFrames {

using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;

namespace {

constexpr std::string_view kViaPrefix = "VIA";
// A pin whose name starts with one of these names no part.
constexpr std::string_view kNoPartStarts = " -.=";

// The part a pin starts: its name before the separator, in capitals, and the
// separator itself.
struct PartKey {
    std::string Name;
    char Separator = 0;
    // The separator is part of the prefix, so "U1." takes "U1.2" but neither "U10.2" nor "U1-2".
    std::string Prefix() const { return Name + Separator; }
};

std::string Upper(std::string_view name) { return AnsiString(std::string(name)).UpperCase().str(); }

std::optional<PartKey> KeyOf(const POINT_DATA& pin) {
    const std::string_view name = FieldText(pin.PartsId);
    // Refusing a leading separator also guarantees that the part name cut out below is not empty.
    if (name.empty() || kNoPartStarts.find(name.front()) != std::string_view::npos) return std::nullopt;
    std::size_t cut = std::string_view::npos;
    // Separators are tried by rank, not by their place in the name: "A-B.1" gives the part "A-B",
    // because the dot is looked for first.
    for (const char separator : {'.', '-', ' '})
        if ((cut = name.find(separator)) != std::string_view::npos) break;
    if (cut == std::string_view::npos) return std::nullopt;
    PartKey key{Upper(name.substr(0, cut)), name[cut]};
    // Tested on the capitals, so "via3.1" is left out as well.
    if (key.Name.starts_with(kViaPrefix)) return std::nullopt;
    return key;
}

bool Deleted(const POINT_DATA& pin) { return pin.State == PointStateDeleted; }

std::vector<std::string> UpperNames(std::span<const POINT_DATA> pins) {
    std::vector<std::string> names;
    names.reserve(pins.size());
    for (const POINT_DATA& pin : pins) names.push_back(Upper(FieldText(pin.PartsId)));
    return names;
}

// The pass both groupings share: `takeLater` marks the later pins of a part.
template <class TakeLater>
PartGrouping Group(std::span<const POINT_DATA> pins, const PinReached& reached, TakeLater takeLater) {
    const int count = static_cast<int>(pins.size());
    PartGrouping grouping;
    grouping.GroupOfPin.assign(pins.size(), -1);
    std::vector<char> taken(pins.size(), 0);
    // Deleted pins are marked as taken from the outset, so they can neither start a part nor join
    // one.
    for (int i = 0; i < count; ++i)
        if (Deleted(pins[i])) taken[i] = 1;
    for (int i = 0; i < count; ++i) {
        if (taken[i]) continue;
        // Called before the name is examined, so progress also moves on for pins that name no
        // part.
        if (reached) reached(i);
        taken[i] = 1;
        const std::optional<PartKey> key = KeyOf(pins[i]);
        if (!key) continue;
        const int group = static_cast<int>(grouping.Groups.size());
        grouping.Groups.push_back({i, key->Name});
        grouping.GroupOfPin[i] = group;
        takeLater(i, key->Prefix(), [&](int later) {
            // The sorted lookup also returns the starting pin and earlier ones, which are dropped
            // here. A pin already taken keeps its first group: after "A-1" has started part "A", a
            // later "A-B.1" belongs to it and starts no part "A-B".
            if (later <= i || taken[later]) return;
            taken[later] = 1;
            grouping.GroupOfPin[later] = group;
        });
    }
    return grouping;
}

}  // namespace

PartGrouping GroupPinsPlain(std::span<const POINT_DATA> pins, const PinReached& reached) {
    const std::vector<std::string> names = UpperNames(pins);
    const int count = static_cast<int>(pins.size());
    return Group(pins, reached, [&](int first, const std::string& prefix, const auto& take) {
        for (int later = first + 1; later < count; ++later)
            if (names[later].starts_with(prefix)) take(later);
    });
}

PartGrouping GroupPins(std::span<const POINT_DATA> pins, const PinReached& reached) {
    const std::vector<std::string> names = UpperNames(pins);
    // The pins sorted by name: those whose names start with a part's prefix
    // stand together. Each prefix is looked up once, as the pins it finds are
    // all taken then, and a pin lies under at most as many prefixes as its
    // name has separators.
    std::vector<int> byName;
    byName.reserve(pins.size());
    for (int i = 0; i < static_cast<int>(pins.size()); ++i)
        if (!Deleted(pins[i])) byName.push_back(i);
    // Equal names may end up in any order, since the groups are numbered by the pass and not by
    // this index.
    std::sort(byName.begin(), byName.end(), [&](int a, int b) { return names[a] < names[b]; });
    return Group(pins, reached, [&](int, const std::string& prefix, const auto& take) {
        // Finds the first name not below the prefix, using the same string order as the sort. For
        // "U1." that skips "U1-2", and the walk ends at "U10.1", the first name without the
        // prefix.
        auto at = std::lower_bound(byName.begin(), byName.end(), prefix,
                                   [&](int pin, const std::string& p) { return names[pin] < p; });
        for (; at != byName.end() && names[*at].starts_with(prefix); ++at) take(*at);
    });
}

std::vector<POINT_DATA> MakeFrames(std::span<const POINT_DATA> pins, const PartGrouping& grouping) {
    struct Box {
        float MinX, MinY, MaxX, MaxY;
    };
    const auto padBox = [](const POINT_DATA& p) {
        return Box{p.X - p.PadHalfWidth, p.Y - p.PadHalfHeight, p.X + p.PadHalfWidth, p.Y + p.PadHalfHeight};
    };
    std::vector<Box> boxes;
    boxes.reserve(grouping.Groups.size());
    // Each box starts as the pad of the part's first pin, so no artificial starting limits can get
    // into the result.
    for (const PartGroup& group : grouping.Groups) boxes.push_back(padBox(pins[group.FirstPin]));
    for (std::size_t i = 0; i < pins.size() && i < grouping.GroupOfPin.size(); ++i) {
        const int group = grouping.GroupOfPin[i];
        if (group < 0) continue;
        const Box pad = padBox(pins[i]);
        Box& box = boxes[group];
        box = {std::min(box.MinX, pad.MinX), std::min(box.MinY, pad.MinY), std::max(box.MaxX, pad.MaxX),
               std::max(box.MaxY, pad.MaxY)};
    }

    std::vector<POINT_DATA> frames;
    frames.reserve(grouping.Groups.size());
    for (std::size_t g = 0; g < grouping.Groups.size(); ++g) {
        const Box& box = boxes[g];
        // The copy carries over the fields not set below, such as the side, from the first pin.
        POINT_DATA frame = pins[grouping.Groups[g].FirstPin];
        frame.Chnb = frame.Net = static_cast<std::int32_t>(g + 1);
        frame.ImportX = frame.X = (box.MinX + box.MaxX) / 2;
        frame.ImportY = frame.Y = (box.MinY + box.MaxY) / 2;
        frame.FixtureX = frame.FixtureY = 0;
        // The half size loses its fraction while the centre keeps it: a box from 10 to 25 is
        // centred on 17.5 with a half width of 7.
        frame.PadHalfWidth = TruncToInt16((box.MaxX - box.MinX) / 2);
        frame.PadHalfHeight = TruncToInt16((box.MaxY - box.MinY) / 2);
        frame.Shape = ShapeRectangle;
        frame.Rotation = 0;
        CopyTextField(frame.PartsId, grouping.Groups[g].PartName);
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace PartsFrames
