// Number-X-Y map files (".MAP"): one point per line, a channel number and X
// and Y in millimetres; the first file chosen gives side 0, the second side 1.
#include "station/document/Form2.h"
#include "records/PointText.h"
#include "station/import/ImportedPoints.h"
#include "station/common/FileErrorBox.h"
#include "platform/system/text/Blanks.h"

namespace {

using BoardRecords::POINT_DATA;
using ImportedPoints::LeadingInt;
using ImportedPoints::LeadingReal;
using ImportedPoints::kPadHalfSize;

constexpr double kMilsPerMillimetre = 39.370078;
// Where the search for the blank before Y starts, past the one before X.
constexpr std::size_t kYSearchOffset = 3;

bool StartsWithDigit(const std::string& line) { return !line.empty() && line[0] >= '0' && line[0] <= '9'; }

std::size_t SeparatorFrom(std::string_view line, std::size_t from) {
    std::size_t at = std::min(from, line.size());
    while (at < line.size() && !Platform::IsBlank(line[at])) ++at;
    return at;
}

POINT_DATA MapPoint(std::string_view line, std::int16_t side) {
    POINT_DATA p{};
    p.Chnb = LeadingInt(line);
    const std::size_t beforeX = SeparatorFrom(line, 1);
    const std::size_t beforeY = SeparatorFrom(line, beforeX + kYSearchOffset);
    p.ImportX = p.X = static_cast<float>(LeadingReal(line.substr(beforeX)) * kMilsPerMillimetre);
    p.ImportY = p.Y = static_cast<float>(LeadingReal(line.substr(beforeY)) * kMilsPerMillimetre);
    p.PadHalfWidth = p.PadHalfHeight = kPadHalfSize;
    p.Shape = BoardRecords::ShapeRound;
    p.Side = side;
    return p;
}

}  // namespace

bool TForm2::ImportNxyMap(const AnsiString& first, const AnsiString& second, const AnsiString& output) {
    const AnsiString files[] = {first, second};
    ImportedPoints::ShortLineReader lines[2];
    for (int i = 0; i < 2; ++i)
        if (!lines[i].Open(files[i])) {
            ShowFileErrorBox(Handle, files[i]);
            return false;
        }

    ImportedPoints::PointFileOut out(*this, output);
    for (std::int16_t side = 0; side < 2; ++side) {
        std::string line;
        // An empty file ends the import; the old file stays.
        if (!lines[side].Next(line)) return false;
        out.Add(MapPoint(line, side));
        while (lines[side].Next(line) && StartsWithDigit(line)) out.Add(MapPoint(line, side));
        if (lines[side].Failed()) {
            ShowFileErrorBox(Handle, files[side]);
            return false;
        }
    }
    return out.Finish(PointText::HeaderFor(static_cast<int>(out.Count())));
}
