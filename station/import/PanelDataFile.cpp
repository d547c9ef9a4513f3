/*
 * Reads and writes the small text file that describes how panels are laid out. Reading cuts each
 * line at its colon, comma and semicolon, and sorts the result by key into the box corners or the
 * panel list, dropping lines that do not fit. Writing goes through PanelDataWriter, whose
 * constructor puts out the box and the first panel; Add then appends further panels, and Commit
 * puts the file in place.
 */
#include "station/import/PanelDataFile.h"

#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "platform/system/files/TextFiles.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr char kMinKey[] = "MIN";
constexpr char kMaxKey[] = "MAX";
constexpr char kFirstPanelLine[] = "1:0,0;O";

// The text before the first `separator` and, in `rest`, the text after it;
// without one the whole text and nothing after.
std::string_view CutAt(std::string_view& rest, char separator) {
    // For "2:1500,0;DX" cut at the colon, the result is "2" and rest becomes "1500,0;DX". Both are
    // views into the caller's line, which must outlive them.
    const std::size_t at = rest.find(separator);
    const std::string_view field = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return field;
}

// A number of the file that fits in single precision.
std::optional<float> ReadNumber(std::string_view text) {
    double value = 0;
    if (!TryStrToFloat(AnsiString(std::string(text)), value)) return std::nullopt;
    // Checked before the cast, since converting a double outside float's range is undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

// Digits only, so an empty key or one with a sign is refused.
bool IsPanelNumber(const std::string& key) {
    if (key.empty()) return false;
    for (const char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

void ReadLine(const std::string& line, PanelDataLines& lines) {
    std::string_view rest = line;
    if (rest.find(':') == std::string_view::npos) return;
    const std::string key = AnsiString(std::string(CutAt(rest, ':'))).Trim().str();
    const std::optional<float> x = ReadNumber(CutAt(rest, ','));
    // Without a semicolon this takes all that is left, and the orientation stays empty.
    const std::optional<float> y = ReadNumber(CutAt(rest, ';'));
    if (!x || !y) return;
    if (key == kMinKey) {
        // If a corner appears twice, the later line wins; repeated panel numbers are all kept.
        lines.min = PanelCorner{*x, *y};
    } else if (key == kMaxKey) {
        lines.max = PanelCorner{*x, *y};
    } else if (IsPanelNumber(key)) {
        int number = 0;
        // A number beyond int is no panel any query can name.
        if (!TryStrToInt(AnsiString(key), number)) return;
        const AnsiString orientation = AnsiString(std::string(rest)).Trim();
        lines.panels.push_back({number, *x, *y, orientation.SubString(1, kMostPanelOrientationCharacters)});
    }
}

// Builds the form ReadLine takes apart: key "3", 1500, 250 and "X" give "3:1500,250;X".
std::string PanelLine(const AnsiString& key, float x, float y, const AnsiString& tail) {
    return (key + ":" + FloatToStr(x) + "," + FloatToStr(y) + ";" + tail).str();
}

}  // namespace

AnsiString PanelDataFilePath(const AnsiString& boardFolder) {
    return IncludeTrailingBackslash(boardFolder) + kPanelDataFileName;
}

PanelDataLines ReadPanelDataFile(const AnsiString& boardFolder) {
    PanelDataLines lines;
    const AnsiString path = PanelDataFilePath(boardFolder);
    Platform::TextReader reader;
    // A file that exists but cannot be opened also gives the empty result.
    if (!FileExists(path) || !reader.Open(path)) return lines;
    AnsiString line;
    while (reader.ReadLine(line)) ReadLine(line.str(), lines);
    return lines;
}

PanelDataWriter::PanelDataWriter(const AnsiString& boardFolder, const PanelBox& box) {
    begun_ = out_.Begin(PanelDataFilePath(boardFolder));
    // After a failed Begin, Add does nothing and Seal and Commit return false, so a caller need
    // not check before adding panels.
    if (!begun_) return;
    out_.WriteLine(PanelLine(kMinKey, box.min.x, box.min.y, " "));
    out_.WriteLine(PanelLine(kMaxKey, box.max.x, box.max.y, " "));
    // Panel 1 is already written here, so callers add from panel 2 on.
    out_.WriteLine(kFirstPanelLine);
}

void PanelDataWriter::Add(const PanelEntry& panel) {
    if (begun_) out_.WriteLine(PanelLine(IntToStr(panel.number), panel.x, panel.y, panel.orientation));
}

bool PanelDataWriter::Seal() { return begun_ && out_.Seal(); }

bool PanelDataWriter::Commit() { return begun_ && out_.Commit(); }
