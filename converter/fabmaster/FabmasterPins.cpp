// PINS.ASC: part headers ("PART U7 (B)") each followed by the lines of the
// part's pins. A part's frame is made when the next part starts or the file
// ends, and only when the part has pins.
#include "converter/entry/MainForm.h"
#include "converter/fabmaster/AscFields.h"
#include "converter/fabmaster/FabmasterReaders.h"
#include "converter/LeadingInteger.h"

namespace {

constexpr std::size_t kPinFields = 8;
constexpr std::size_t kUnitsFields = 2;
constexpr std::size_t kHeaderFields = 3;
constexpr std::size_t kPinLineFields = 6;
constexpr std::size_t kChannelFields = 7;

struct Part {
    std::string Name;
    int Side = BoardRecords::PointSideTop;
    int Pins = 0;
    RecordBox Box;
};

// Reads f[2], so the caller must have checked for three fields first.
bool IsPartHeader(const std::vector<std::string>& f) {
    return f[0] == "PART" && (f[2] == "(T)" || f[2] == "(B)");
}

// Closes a part by framing its pins' boxes. Pins at x 100 and 300 have boxes from 95 to 305, and
// the margin makes the frame 90 to 310. A part without pins succeeds with no record, which also
// covers the blank part held before the first header.
bool MakeFrame(TMainForm& form, FabmasterRecords& records, const Part& part) {
    if (part.Pins == 0) return true;
    if (!records.MakeRoom()) return false;
    const RecordBox& b = part.Box;
    // Append and Data may be evaluated in either order; the room made above keeps Append from
    // moving the array, so the pointer stays good. The net is a placeholder until NumberFrames.
    form.MakePointRecord(records.Append(), records.Data(), part.Name, "", b.MinX - kFrameMargin,
                         b.MinY - kFrameMargin, b.MaxX + kFrameMargin, b.MaxY + kFrameMargin, part.Side, kNoNet,
                         kFrameShape, kNoChannel);
    return true;
}

bool MakePin(TMainForm& form, FabmasterRecords& records, const FabmasterNetTable& nets, Part& part,
             const std::vector<std::string>& f, double milsPerUnit) {
    if (!records.MakeRoom()) return false;
    const auto x = static_cast<float>(AscNumber(f[2]) * milsPerUnit);
    const auto y = static_cast<float>(AscNumber(f[3]) * milsPerUnit);
    std::string netName;
    const std::int32_t net = nets.PinNet(f[5], netName);
    // The channel is an optional seventh field. A six-field line gets -1, which keeps the pin out
    // of the access point file.
    const std::int32_t channel = f.size() >= kChannelFields ? LeadingInteger(f[6]) : kNoChannel;
    const RecordBox box = records.AddPoint(form, part.Name + "." + f[1], netName, x, y, part.Side, net, kPinShape,
                                           channel);
    part.Box.Take(box.MinX, box.MinY, box.MaxX, box.MaxY);
    ++part.Pins;
    return true;
}

}  // namespace

bool ReadPins(TMainForm& form, TextPieceReader& pins, const FabmasterNetTable& nets, FabmasterRecords& records,
              double& milsPerUnit) {
    // Pin lines ahead of the first part header have no part to belong to and are dropped.
    bool inPart = false;
    Part part;
    std::string line;
    while (pins.Next(line)) {
        const std::vector<std::string> f = AscFields(line, kPinFields);
        if (f.size() < kUnitsFields) continue;
        // A new unit applies from here on; points already made keep the scale they were read with.
        if (f[1] == "UNITS") TakeAscUnit(f[0], milsPerUnit);
        if (f.size() < kHeaderFields) continue;
        if (IsPartHeader(f)) {
            // The finished part must be framed before the next line overwrites it, so its frame
            // record comes directly after its pins.
            if (!MakeFrame(form, records, part)) return false;
            part = Part{f[1], f[2] == "(B)" ? BoardRecords::PointSideBottom : BoardRecords::PointSideTop, 0, {}};
            inPart = true;
            continue;
        }
        if (!inPart || f.size() < kPinLineFields) continue;
        if (!MakePin(form, records, nets, part, f, milsPerUnit)) return false;
    }
    // No header follows the last part, so its frame is made here.
    return MakeFrame(form, records, part);
}
