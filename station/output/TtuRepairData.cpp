#include "station/output/TtuRepairData.h"

#include "platform/system/text/Format.h"
#include "station/view/Truncate.h"

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace TtuRepairData {
namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::POINT_DATA;

// The letter of a point's side; with the bottom in view the table is read one
// place on, so that the sides change letters.
constexpr char kSideLetters[] = "BTBBBBBBBB";
constexpr int kSideLetterCount = sizeof kSideLetters - 1;
constexpr char kOutsideLetter = 'B';
constexpr char kTopBufferLetter = 'B';
constexpr char kBottomBufferLetter = 'T';

// The datum starts at grid step 8 and is lowered by the points that carry a
// grid position; the frame puts the board's smallest X and Y that many grid
// pitches in.
constexpr int kDatumStart = 8;
constexpr float kGridPitch = 100.0f;
constexpr float kGridXAbove = 1.0f;
constexpr float kGridYAbove = 0.0f;
constexpr double kT80Scale = 0.8;
constexpr std::int16_t kT80ScaledSide = 1;
constexpr std::int16_t kDownSide = 0;

// A flash is listed when its flag byte carries this bit: the file's own rule,
// whatever the bit means to the other users of the image.
constexpr std::uint8_t kListedFlashFlag = BoardRecords::ImageFlagNoTestPoint;

struct Frame {
    float ox = 0;
    float oy = 0;
};

// Indexes into a point array or image buffer by net: (net, index) pairs in
// net order, each net's entries in array or buffer order.
using NetEntry = std::pair<std::int32_t, std::uint32_t>;
using NetIndex = std::pmr::vector<NetEntry>;

std::span<const NetEntry> EntriesOf(const NetIndex& index, std::int32_t net) {
    const auto byNet = [](const NetEntry& a, const NetEntry& b) { return a.first < b.first; };
    const auto [first, last] = std::equal_range(index.begin(), index.end(), NetEntry{net, 0}, byNet);
    return {first, last};
}

bool IsListed(const IMAGE_OBJ_DATA& r) {
    return r.Kind == BoardRecords::ImageKindLine ||
           (r.Kind == BoardRecords::ImageKindFlash && (r.Flags & kListedFlashFlag));
}

NetIndex ImageIndex(const ImageBuffer& buffer) {
    NetIndex index;
    for (int i = 0; buffer.records && i < buffer.count; ++i)
        if (IsListed(buffer.records[i])) index.emplace_back(buffer.records[i].Net, static_cast<std::uint32_t>(i));
    std::sort(index.begin(), index.end());
    return index;
}

NetIndex PointIndex(const Source& s) {
    NetIndex index;
    index.reserve(static_cast<std::size_t>(s.count));
    for (int i = 0; i < s.count; ++i) index.emplace_back(s.points[i].Net, static_cast<std::uint32_t>(i));
    std::sort(index.begin(), index.end());
    return index;
}

// Shapes 3, 5 and 6 of the whole shape word are written with both sizes.
bool HasTwoSizes(std::int16_t shape) {
    return shape == BoardRecords::ShapeRectangleAlt || shape == BoardRecords::ShapeRectangle ||
           shape == BoardRecords::ShapeRoundedRectangle;
}

char SideLetter(std::int16_t side, int viewSide) {
    const int at = side + (viewSide < 0 ? 1 : 0);
    return at >= 0 && at < kSideLetterCount ? kSideLetters[at] : kOutsideLetter;
}

int Shifted(float value, float offset) { return TruncToInt(value + offset); }

void AppendPoint(std::string& out, const POINT_DATA& p, int net, const Frame& f, const Source& s) {
    const char letter = SideLetter(p.Side, s.viewSide);
    const int x = Shifted(p.X, f.ox), y = Shifted(p.Y, f.oy);
    const int w = 2 * p.PadHalfWidth, h = 2 * p.PadHalfHeight;
    const bool twoSizes = HasTwoSizes(p.Shape);
    const bool grid = s.keyInMode == UniversalMode || (s.keyInMode == DownUpMode && p.Side == kDownSide);
    if (!grid) {
        out += twoSizes ? Platform::Format("%c,X%d,Y%d,Z%d,%d,S,X%d,Y%d\n", letter, x, y, p.Chnb, net, w, h).str()
                        : Platform::Format("%c,X%d,Y%d,Z%d,%d,P,X%d\n", letter, x, y, p.Chnb, net, w).str();
        return;
    }
    const int gx = TruncToInt(p.FixtureX), gy = TruncToInt(p.FixtureY);
    if (s.variant != T80Variant) {
        out += twoSizes ? Platform::Format("%c,X%d,Y%d,X%d,Y%d,%d,S,X%d,Y%d\n", letter, x, y, gx, gy, net, w, h).str()
                        : Platform::Format("%c,X%d,Y%d,X%d,Y%d,%d,P,X%d\n", letter, x, y, gx, gy, net, w).str();
        return;
    }
    const double scale = p.Side == kT80ScaledSide ? kT80Scale : 1.0;
    const double sx = gx * scale, sy = gy * scale;
    out += twoSizes ? Platform::Format("%c,X%d,Y%d,X%.1f,Y%.1f,%d,S,X%d,Y%d\n", letter, x, y, sx, sy, net, w, h).str()
                    : Platform::Format("%c,X%d,Y%d,X%.1f,Y%.1f,%d,P,X%d\n", letter, x, y, sx, sy, net, w).str();
}

void AppendImage(std::string& out, const IMAGE_OBJ_DATA& r, char letter, int net, const Frame& f) {
    const int x = Shifted(r.X, f.ox), y = Shifted(r.Y, f.oy);
    const int aw = 2 * r.SizeX, ah = 2 * r.SizeY;
    if (r.Kind == BoardRecords::ImageKindLine) {
        const int x2 = Shifted(r.X2, f.ox), y2 = Shifted(r.Y2, f.oy);
        out += Platform::Format("L,%c,X%d,Y%d,X%d,Y%d,%d,%d\n", letter, x, y, x2, y2, net, aw).str();
        return;
    }
    out += HasTwoSizes(r.Shape) ? Platform::Format("%c,X%d,Y%d,M,%d,S,X%d,Y%d\n", letter, x, y, net, aw, ah).str()
                                : Platform::Format("%c,X%d,Y%d,M,%d,P,X%d\n", letter, x, y, net, aw).str();
}

void AppendImages(std::string& out, const NetIndex& index, const ImageBuffer& buffer, std::int32_t net, char letter,
                  int ordinal, const Frame& f) {
    for (const NetEntry& e : EntriesOf(index, net)) AppendImage(out, buffer.records[e.second], letter, ordinal, f);
}

}  // namespace

Datum DatumOf(const Source& s) {
    int dx = kDatumStart, dy = kDatumStart;
    for (int i = 0; s.points && i < s.count; ++i) {
        const POINT_DATA& p = s.points[i];
        if (!(p.FixtureX > kGridXAbove || p.FixtureY > kGridYAbove)) continue;
        if (dx > p.FixtureX) dx = TruncToInt(p.FixtureX);
        if (dy > p.FixtureY) dy = TruncToInt(p.FixtureY);
        if (s.variant == T80Variant && p.Side == kT80ScaledSide) {
            dx = std::min(dx, TruncToInt(p.FixtureX * kT80Scale));
            dy = std::min(dy, TruncToInt(p.FixtureY * kT80Scale));
        }
    }
    // Truncation saturates, so the lowest datum is the smallest int and the
    // step up cannot overflow.
    return {dx + 1, dy + 1};
}

std::string Text(const Source& source, int& nets) {
    nets = 0;
    Source s = source;
    if (!s.points || s.count < 0) s.count = 0;
    const Datum datum = DatumOf(s);
    const float minX = s.header ? s.header->MinX : 0.0f, minY = s.header ? s.header->MinY : 0.0f;
    const Frame frame{kGridPitch * static_cast<float>(datum.x) - minX, kGridPitch * static_cast<float>(datum.y) - minY};

    std::string out = Platform::Format("H,DATUM=X%d,Y%d\n", datum.x, datum.y).str();
    out += "H,FLIP_X\nH,DED_START=1\n";

    const NetIndex points = PointIndex(s);
    const NetIndex top = ImageIndex(s.top), bottom = ImageIndex(s.bottom);
    // The nets written so far, whatever their numbers: a set, never a table
    // as long as the largest net.
    std::pmr::unordered_set<std::int32_t> written;
    for (int i = 0; i < s.count; ++i) {
        const std::int32_t net = s.points[i].Net;
        if (!written.insert(net).second) continue;
        const int ordinal = ++nets;
        for (const NetEntry& e : EntriesOf(points, net)) AppendPoint(out, s.points[e.second], ordinal, frame, s);
        AppendImages(out, top, s.top, net, kTopBufferLetter, ordinal, frame);
        AppendImages(out, bottom, s.bottom, net, kBottomBufferLetter, ordinal, frame);
    }
    return out;
}

}  // namespace TtuRepairData
