/*
 * Builds a made-up board from seeded random numbers and hands it to the fixture's writer. Each
 * layer has a generator seeded from its index, and the test points and the part pins have one
 * each, so a change in the number of test points leaves layers and part pins as they were. Within
 * one generator the order of the draws decides the result: a draw added, removed or moved changes
 * all that is made after it. Layers are filled with outlines first, then with parts and their
 * routes up to the exact record count.
 */
#include "bench/BigBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace BigBoard {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::Polygon;
using BoardFixture::XY;
using BoardRecords::ImageClear;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRing;
using BoardRecords::ShapeRingAlt;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;

namespace {

// A small fixed generator: the board must not change with the library's
// distributions.
class Random {
public:
    // The state must not be zero, because shifts and exclusive-ors would keep it zero for good.
    // The + 1 gives seed 0 the state 1.
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    // A 64-bit xorshift step; the lowest 11 bits are dropped and the next 32 returned.
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ >> 11);
    }
    // [lo, hi)
    float Between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 1000000) / 1e6f; }
    // Gives 0 to n - 1; n must be positive, as it is the divisor.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

constexpr std::int16_t kTraceHalfWidths[] = {3, 4, 5, 6, 8, 12, 20};
// The margin, in mils, that centre points and trace ends keep from the board's edge.
constexpr float kEdge = 100;
// Nets are shared by every layer, as the nets of a routed board are.
constexpr int kNets = 20000;

// Nets run from 1 to kNets, so 0 never comes up.
int AnyNet(Random& random) { return 1 + random.Below(kNets); }

// The width is a parameter because a layer can be several times as wide as the board.
float ClampX(float x, float width) { return std::clamp(x, kEdge, width - kEdge); }
float ClampY(float y) { return std::clamp(y, kEdge, Height - kEdge); }

// Ring pads, with an outer and an inner radius.
constexpr std::int16_t RingShapes[] = {ShapeRing, ShapeRingAlt};

// One part's footprint: two rows of pads and the traces leaving them in
// horizontal, vertical and 45-degree runs.
void AddPart(Random& random, std::vector<IMAGE_OBJ_DATA>& records, std::size_t limit, bool everyPadShape,
             float width) {
    const float cx = random.Between(kEdge * 3, width - kEdge * 3);
    const float cy = random.Between(kEdge * 3, Height - kEdge * 3);
    const int pins = 2 + random.Below(14);
    const float pitch = random.Below(2) ? 50 : 100;
    const bool rectangular = random.Below(3) != 0;
    // A rectangular pad is 12 to 31 by 8 to 37 in half sizes; a round one has a radius of 15 to 39
    // and no second size.
    const std::int16_t halfX = static_cast<std::int16_t>(rectangular ? 12 + random.Below(20) : 15 + random.Below(25));
    const std::int16_t halfY = static_cast<std::int16_t>(rectangular ? 8 + random.Below(30) : 0);
    const float rowGap = 60 + random.Below(200);
    // The limit is tested before every record added here, so a part is cut off in the middle once
    // the layer is full.
    for (int p = 0; p < pins && records.size() < limit; ++p) {
        // Even pins go in one row and odd pins in the other, two to a column. With 8 pins at a
        // pitch of 50, the columns stand at -100, -50, 0 and 50 from cx.
        const float x = ClampX(cx + (p / 2 - pins / 4.0f) * pitch, width);
        const float y = ClampY(cy + (p % 2 ? rowGap / 2 : -rowGap / 2));
        const int net = AnyNet(random);
        IMAGE_OBJ_DATA pad = Flash({.x = x, .y = y, .halfX = halfX, .halfY = halfY,
                                    .shape = rectangular ? ShapeRectangle : ShapeRound, .net = net});
        // Every fourth pad changes shape. The extra draws also shift all later ones, so the two
        // settings give boards that differ in more than these pads.
        if (everyPadShape && p % 4 == 3) {
            if (rectangular) {
                // The rotation is one of 24 steps of 15, from 0 to 345.
                pad.Shape = ShapeRotatedRectangle;
                pad.Rotation = static_cast<std::int16_t>(15 * random.Below(24));
            } else {
                pad.Shape = RingShapes[random.Below(2)];
                pad.SizeY = static_cast<std::int16_t>(halfX / 2);
            }
        }
        records.push_back(pad);
        // A route of a few segments away from the pad.
        const std::int16_t half = kTraceHalfWidths[random.Below(std::size(kTraceHalfWidths))];
        // The route starts at the pad's centre and keeps the pad's net, and each segment begins
        // where the last one ended.
        XY at{x, y};
        const int segments = 1 + random.Below(4);
        for (int s = 0; s < segments && records.size() < limit; ++s) {
            const float length = random.Between(20, 600);
            XY to = at;
            // Cases 2 and 3 share the default, so about half the segments are diagonal.
            switch (random.Below(4)) {
            case 0: to.x += random.Below(2) ? length : -length; break;
            case 1: to.y += random.Below(2) ? length : -length; break;
            default:
                to.x += random.Below(2) ? length : -length;
                to.y += random.Below(2) ? length : -length;
                break;
            }
            // Clamping can shorten a segment at the margin, even to no length, or turn a diagonal
            // off 45 degrees.
            to = {ClampX(to.x, width), ClampY(to.y)};
            records.push_back(Line({.from = at, .to = to, .halfWidth = half, .net = net}));
            at = to;
        }
        // Some routes end at a via.
        if (random.Below(3) == 0 && records.size() < limit)
            records.push_back(Flash({.x = at.x, .y = at.y, .halfX = 12, .net = net}));
    }
}

// A pour: an irregular outline of 6 to 12 vertices.
void AddPolygon(Random& random, std::vector<IMAGE_OBJ_DATA>& records, int net, bool objectFile, float width) {
    const float cx = random.Between(kEdge * 5, width - kEdge * 5);
    const float cy = random.Between(kEdge * 5, Height - kEdge * 5);
    const int n = 6 + random.Below(7);
    std::vector<XY> vertices;
    // The vertices go once round the centre at equal angles and only the radius varies, so the
    // outline never crosses itself. The centre is at least 500 from the edges and the radius stays
    // below 400, so the clamps leave the vertices alone.
    for (int i = 0; i < n; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const float radius = random.Between(80, 400);
        vertices.push_back({ClampX(cx + radius * std::cos(angle), width), ClampY(cy + radius * std::sin(angle))});
    }
    if (objectFile) {
        XY low = vertices.front();
        XY high = low;
        for (const XY& v : vertices) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y)};
        }
        // The half sizes are cut to whole mils, so the box can be slightly smaller than the
        // outline's extent.
        IMAGE_OBJ_DATA box = Flash({.x = (low.x + high.x) / 2, .y = (low.y + high.y) / 2,
                                    .halfX = static_cast<std::int16_t>((high.x - low.x) / 2),
                                    .halfY = static_cast<std::int16_t>((high.y - low.y) / 2),
                                    .shape = ShapeRoundedRectangle, .net = net});
        records.push_back(box);
        // The second flash is the same box with only its polarity changed, and it has to follow
        // the dark one.
        box.Polarity = ImageClear;
        records.push_back(box);
    }
    for (const IMAGE_OBJ_DATA& r : Polygon({.vertices = vertices, .net = net})) records.push_back(r);
}

// Index 0 is tested first, so a board of one layer has a top and no bottom.
Layer MakeLayer(int index, const Size& size) {
    const int count = size.layers;
    const auto records = static_cast<std::size_t>(size.recordsPerLayer);
    const std::int32_t type = index == 0           ? LayerTypeSignalTop
                              : index == count - 1 ? LayerTypeSignalBottom
                                                   : LayerTypeSignalInner;
    Layer layer{"L" + std::to_string(index + 1), type, {}};
    layer.records.reserve(records);
    Random random(static_cast<std::uint64_t>(index) + 1);
    const float width = Width * static_cast<float>(std::max(size.widths, 1));
    // About 3 % of the records are outlines; the rest are parts and routes.
    const std::size_t polygonRecords = records * 3 / 100;
    // Outlines stop within 16 records of their share: for 125,000 records the share is 3,750 and
    // the last outline starts below 3,734. Parts then fill the layer to exactly the count asked
    // for, which benchmarks compare with the loaded count.
    while (layer.records.size() + 16 < polygonRecords)
        AddPolygon(random, layer.records, AnyNet(random), size.objectFile, width);
    while (layer.records.size() < records) AddPart(random, layer.records, records, size.everyPadShape, width);
    return layer;
}

// Both arguments count from 0: part 0 gives "U0.1" for its first pin, part 48 "U48.2" and part 49
// "U49.A1".
std::string PinName(int part, int pin) {
    const std::string name = "U" + std::to_string(part) + ".";
    if (part % GridPartEvery == GridPartEvery - 1) return name + "A" + std::to_string(pin + 1);
    if (part % GridPartEvery == GridPartEvery - 2) return name + std::to_string(pin + 2);
    return name + std::to_string(pin + 1);
}

// Each part a row of pins at 50 mils somewhere on the board.
std::vector<POINT_DATA> PartsPins(int count) {
    Random random(0x5EED5);
    std::vector<POINT_DATA> pins;
    pins.reserve(static_cast<std::size_t>(count));
    float x = 0, y = 0;
    for (int i = 0; i < count; ++i) {
        const int part = i / PinsPerPart;
        const int pin = i % PinsPerPart;
        // A new place is drawn only at a part's first pin; the others follow in the same row. When
        // the count is no multiple of eight, the last part is short.
        if (pin == 0) {
            // Leaves room for the whole row: x stays below 11,500, so the eighth pin, 350 further
            // on, is still inside the margin.
            x = random.Between(kEdge, Width - kEdge - 50 * PinsPerPart);
            y = random.Between(kEdge, Height - kEdge);
        }
        POINT_DATA p = PartPin({.x = x + 50.0f * static_cast<float>(pin), .y = y, .net = AnyNet(random),
                                .side = static_cast<std::int16_t>(part % 2)});
        const std::string name = PinName(part, pin);
        // The copy adds no terminator, so the field is zeroed first and its last byte left out; a
        // name too long would be cut but still end.
        std::fill(std::begin(p.PartsId), std::end(p.PartsId), '\0');
        name.copy(p.PartsId, sizeof p.PartsId - 1);
        pins.push_back(p);
    }
    return pins;
}

}  // namespace

Board Generate(const Size& size) {
    Board board;
    for (int i = 0; i < size.layers; ++i) board.layers.push_back(MakeLayer(i, size));
    Random random(0xB16B0A7D);
    std::vector<POINT_DATA> points;
    points.reserve(static_cast<std::size_t>(size.testPoints));
    for (int i = 0; i < size.testPoints; ++i) {
        points.push_back(ApsPoint({.x = random.Between(kEdge, Width - kEdge),
                                   .y = random.Between(kEdge, Height - kEdge),
                                   .chnb = i + 1,
                                   .net = AnyNet(random),
                                   .side = static_cast<std::int16_t>(random.Below(2))}));
    }
    board.aps = std::move(points);
    // Without part pins the board's parts stay as default-made.
    if (size.partsPins > 0) board.parts = PartsPins(size.partsPins);
    return board;
}

void WriteTo(const std::string& nativeFolder, const Size& size) { WriteBoard(nativeFolder, Generate(size)); }

}  // namespace BigBoard
