// The station's own test-point report for bare-board testers (".QZN") read
// back into the APS working point file. Its point lines are written as
// "T%-5u  UX%-5.1f  UY%-5.1f  X%-7.1f  Y%-7.1f  N%-5u  L%-3d P%-5d %-4s".
#include "station/document/Form2.h"
#include "records/PointText.h"
#include "station/import/ImportedPoints.h"
#include "station/common/FileErrorBox.h"

namespace {

using BoardRecords::POINT_DATA;
using ImportedPoints::LeadingInt;
using ImportedPoints::LeadingReal;
using ImportedPoints::kPadHalfSize;

// Characters each token moves the scan on by, its letters included.
constexpr std::size_t kChannelStep = 5;
constexpr std::size_t kFixtureStep = 7;
constexpr std::size_t kPositionStep = 8;
constexpr std::size_t kNetStep = 6;
constexpr std::size_t kLayerStep = 4;
constexpr std::size_t kShapeStep = 6;

// A value not given on a line keeps the line before's.
struct PointValues {
    std::int32_t chnb = 0;
    std::int32_t net = 0;
    float x = 0;
    float y = 0;
    float fixtureX = 0;
    float fixtureY = 0;
    std::int32_t side = 0;
    std::int32_t shape = 0;
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool NumberAt(std::string_view line, std::size_t at) {
    if (at >= line.size()) return false;
    const char c = line[at];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// Reads the tokens of one point line. The scan ends at a word that is no
// token with its value, such as the kind of net ("SIG", "PWR") the report
// writes last: the "P" of "PWR" is no pad shape.
void ScanPointLine(std::string_view line, PointValues& v) {
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        const std::string_view rest = line.substr(at);
        if (c == 'T' && NumberAt(line, at + 1)) {
            v.chnb = LeadingInt(rest.substr(1));
            at += kChannelStep;
        } else if (c == 'U' && at + 1 < line.size() && (line[at + 1] == 'X' || line[at + 1] == 'Y') &&
                   NumberAt(line, at + 2)) {
            (line[at + 1] == 'X' ? v.fixtureX : v.fixtureY) = static_cast<float>(LeadingReal(rest.substr(2)));
            at += kFixtureStep;
        } else if ((c == 'X' || c == 'Y') && NumberAt(line, at + 1)) {
            (c == 'X' ? v.x : v.y) = static_cast<float>(LeadingReal(rest.substr(1)));
            at += kPositionStep;
        } else if (c == 'N' && NumberAt(line, at + 1)) {
            v.net = LeadingInt(rest.substr(1));
            at += kNetStep;
        } else if (c == 'L' && NumberAt(line, at + 1)) {
            v.side = LeadingInt(rest.substr(1)) - 1;
            at += kLayerStep;
        } else if (c == 'P' && NumberAt(line, at + 1)) {
            v.shape = LeadingInt(rest.substr(1));
            at += kShapeStep;
        } else if (IsLetter(c)) {
            break;
        } else {
            ++at;
        }
    }
}

POINT_DATA PointRecord(const PointValues& v) {
    POINT_DATA p{};
    p.Chnb = v.chnb;
    p.Net = v.net;
    p.ImportX = p.X = v.x;
    p.ImportY = p.Y = v.y;
    p.PadHalfWidth = p.PadHalfHeight = kPadHalfSize;
    p.FixtureX = v.fixtureX;
    p.FixtureY = v.fixtureY;
    p.Shape = static_cast<std::int16_t>(v.shape);
    p.Side = static_cast<std::int16_t>(v.side);
    return p;
}

bool IsPointLine(const std::string& line) { return !line.empty() && line[0] == 'T'; }

}  // namespace

bool TForm2::ImportQznReport(const AnsiString& file, const AnsiString& output) {
    ImportedPoints::ShortLineReader lines;
    if (!lines.Open(file)) {
        ShowFileErrorBox(Handle, file);
        return false;
    }
    std::string line;
    bool more = lines.Next(line);
    while (more && !IsPointLine(line)) more = lines.Next(line);
    ImportedPoints::PointFileOut out(*this, output);
    PointValues values;
    for (; more && IsPointLine(line); more = lines.Next(line)) {
        ScanPointLine(line, values);
        out.Add(PointRecord(values));
    }
    if (lines.Failed()) {
        ShowFileErrorBox(Handle, file);
        return false;
    }
    return out.Finish(PointText::HeaderFor(static_cast<int>(out.Count())));
}
