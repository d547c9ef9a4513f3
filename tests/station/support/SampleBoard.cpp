/*
 * Lays out a fixed two-layer board in code and exports its pins as IPC-D-356 text. DemoBoard feeds
 * pins, vias, traces and test points to a Builder, which collects them per layer and turns them
 * into a Board in Finish. Test points look up pads already placed, so they come after the pins and
 * vias, and Finish comes last. DemoIpcD356 builds the same board again and works from its finished
 * records, so board and export agree.
 */
#include "tests/station/support/SampleBoard.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace SampleBoard {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardFixture::Polygon;
using BoardFixture::XY;
using BoardRecords::ImageFlagNoTestPoint;
using BoardRecords::ImageKindFlash;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;

namespace {

// Nets. Each row of the board runs J1 -> series resistor -> U1 on the top.
enum Net : std::int32_t {
    // The numbers go into the records as they are; in the export only GND and VCC keep their
    // names, and the rest become N plus the number, so IN1 appears as N3.
    GND = 1, VCC = 2,
    IN1 = 3, A1 = 4, OUT1 = 5, Y1 = 6,
    IN2 = 7, A2 = 8, OUT2 = 9, Y2 = 10,
    IN3 = 11, A3 = 12, OUT3 = 13, Y3 = 14,
    PU = 15, EXT = 16, Y4 = 17, PA4 = 18, Y5 = 19, PA5 = 20, Y6 = 21, PA6 = 22,
};

// Sizes are kept as half extents in mils, as the records take them: a pad half of 30 is a pad 60
// mils across.
constexpr std::int16_t SignalHalfWidth = 6;   // 12-mil traces
constexpr std::int16_t PowerHalfWidth = 12;   // 24-mil traces
constexpr std::int16_t ThtPadHalf = 30;
constexpr std::int16_t ViaHalf = 15;
constexpr float BusY = 1400;                  // VCC bus on the top
constexpr float PourTop = 300;                // ground pour on the bottom, y 100..300
constexpr float PourJoinY = 250;              // where ground drops end inside the pour

// One copper pad at its centre, kept until Finish, when it is known whether a test point sits on
// it.
struct Pad {
    float x, y;
    std::int16_t halfX, halfY, shape;
    std::int32_t net;
};

// Collects the board's pieces in one list per kind and layer. Pads are held back as Pad values
// rather than image records, because their flags depend on test points that are added later.
class Builder {
public:
    Board Finish();

    // A pin of a part with its pad on the top (side 0) or bottom (side 1);
    // through-hole pins have their pad on both layers.
    void Pin(const std::string& part, const std::string& pin, const Pad& pad, std::int16_t side, bool throughHole,
             const std::string& contents) {
        pins_.push_back(PartPin({.part = part, .pin = pin, .x = pad.x, .y = pad.y, .net = pad.net, .side = side,
                                 .padHalfWidth = pad.halfX, .padHalfHeight = pad.halfY, .shape = pad.shape,
                                 .contents = contents}));
        // A through-hole pin goes into both lists whatever its side; a surface pin goes only into
        // the list of the side it is mounted on.
        if (throughHole || side == PointSideTop) topPads_.push_back(pad);
        if (throughHole || side == PointSideBottom) bottomPads_.push_back(pad);
    }
    // A via puts the same round pad on both layers but adds no part pin, so it is missing from the
    // parts set and from the export.
    void Via(float x, float y, std::int32_t net) {
        const Pad pad{x, y, ViaHalf, ViaHalf, ShapeRound, net};
        topPads_.push_back(pad);
        bottomPads_.push_back(pad);
    }
    void Trace(std::int16_t side, XY from, XY to, std::int16_t halfWidth, std::int32_t net) {
        (side == PointSideTop ? topTraces_ : bottomTraces_)
            .push_back(Line({.from = from, .to = to, .halfWidth = halfWidth, .net = net}));
    }
    // Holds a single outline: a second call would replace the first pour, not add to it.
    void Pour(std::vector<XY> outline, std::int32_t net) { bottomPour_ = Polygon({.vertices = outline, .net = net}); }
    // A test point on the pad under (x, y) of the given side.
    void TestPoint(float x, float y, std::int16_t side, const std::string& name) {
        // The test point takes its net, size and shape from the pad it lands on. With no pad
        // there, it gets net 0 and a round pad of half size 10.
        const Pad* pad = PadAt(side == PointSideTop ? topPads_ : bottomPads_, x, y);
        // The channel is the number of test points so far plus one, so the order of the calls
        // decides the numbering, starting at 1.
        aps_.push_back(ApsPoint({.x = x, .y = y, .chnb = static_cast<std::int32_t>(aps_.size()) + 1,
                                 .net = pad ? pad->net : 0, .side = side,
                                 .padHalfWidth = pad ? pad->halfX : std::int16_t{10},
                                 .padHalfHeight = pad ? pad->halfY : std::int16_t{10},
                                 .shape = pad ? pad->shape : ShapeRound, .name = name}));
    }

private:
    static const Pad* PadAt(const std::vector<Pad>& pads, float x, float y) {
        // Compares floats exactly, so callers must pass the very coordinates the pad was placed
        // with; where two pads share a centre, the first one placed wins.
        for (const Pad& p : pads)
            if (p.x == x && p.y == y) return &p;
        return nullptr;
    }
    // Pads that carry no test point on their layer are marked as such.
    std::vector<IMAGE_OBJ_DATA> Flashes(const std::vector<Pad>& pads, std::int16_t side) const {
        std::vector<IMAGE_OBJ_DATA> flashes;
        for (const Pad& p : pads) {
            bool tested = false;
            // Side and position must both match. A header pin probed from the bottom therefore has
            // a plain flash there, while its top flash carries the no-test-point flag.
            for (const POINT_DATA& t : aps_) tested = tested || (t.Side == side && t.X == p.x && t.Y == p.y);
            flashes.push_back(Flash({.x = p.x, .y = p.y, .halfX = p.halfX, .halfY = p.halfY, .shape = p.shape,
                                     .net = p.net, .flags = tested ? std::uint8_t{0} : ImageFlagNoTestPoint}));
        }
        return flashes;
    }

    std::vector<Pad> topPads_, bottomPads_;
    std::vector<IMAGE_OBJ_DATA> topTraces_, bottomTraces_, bottomPour_;
    std::vector<POINT_DATA> pins_, aps_;
};

// Assembles the layers, top first and bottom last, an order the export relies on. It reads the
// test points to flag the pads, so one added afterwards would leave its pad marked as untested.
Board Builder::Finish() {
    Board board;
    // Records draw in order: the pour first, then traces, then pads.
    Layer top{"TOP", LayerTypeSignalTop, topTraces_};
    for (const IMAGE_OBJ_DATA& f : Flashes(topPads_, PointSideTop)) top.records.push_back(f);
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, bottomPour_};
    bottom.records.insert(bottom.records.end(), bottomTraces_.begin(), bottomTraces_.end());
    for (const IMAGE_OBJ_DATA& f : Flashes(bottomPads_, PointSideBottom)) bottom.records.push_back(f);
    board.layers = {top, bottom};
    // As a CAD import numbers them: the record index as channel.
    for (std::size_t i = 0; i < pins_.size(); ++i) pins_[i].Chnb = static_cast<std::int32_t>(i);
    // Part channels run from 0 in the order the pins were placed, unlike the test point channels,
    // which start at 1.
    board.parts = pins_;
    board.aps = aps_;
    return board;
}

// Pin 1 gets a rectangular pad to set it apart from the round pads of the other pins.
Pad ThtPad(float x, float y, bool first, std::int32_t net) {
    return {x, y, ThtPadHalf, ThtPadHalf, first ? ShapeRectangle : ShapeRound, net};
}

// A two-pad chip part, lying along X (pads 80 apart) or along Y.
void Chip(Builder& b, const std::string& name, float cx, float cy, bool alongX, std::int32_t net1, std::int32_t net2,
          std::int16_t side, const std::string& contents) {
    // Along X, pin 1 is the left pad and pin 2 the right one; along Y, pin 1 is the upper pad and
    // pin 2 the lower one. The pad's half sizes swap with the direction, so its short side lies
    // along the part.
    const float dx = alongX ? 40 : 0, dy = alongX ? 0 : 40;
    const std::int16_t hx = alongX ? 20 : 30, hy = alongX ? 30 : 20;
    b.Pin(name, "1", {cx - dx, cy + dy, hx, hy, ShapeRectangle, net1}, side, false, contents);
    b.Pin(name, "2", {cx + dx, cy - dy, hx, hy, ShapeRectangle, net2}, side, false, contents);
}

// A bottom-side filter capacitor hanging under a via of a top-side trace, its
// ground end dropped into the pour.
void FilterCap(Builder& b, const std::string& name, float x, float y, std::int32_t net) {
    // For C2 at y 1100 the via is at 1100, pin 1 at 1050 and pin 2 at 970, from where the ground
    // trace runs down to 250, inside the pour.
    b.Via(x, y, net);
    b.Pin(name, "1", {x, y - 50, 25, 20, ShapeRectangle, net}, PointSideBottom, false, "1N 0805");
    b.Pin(name, "2", {x, y - 130, 25, 20, ShapeRectangle, GND}, PointSideBottom, false, "1N 0805");
    b.Trace(PointSideBottom, {x, y}, {x, y - 50}, SignalHalfWidth, net);
    b.Trace(PointSideBottom, {x, y - 130}, {x, PourJoinY}, PowerHalfWidth, GND);
}

// Pins are 100 mils apart, with J1 pin 1 at y 1300 and pin 10 at 400. J1 pin 3 and U1 pin 1 both
// come out at 1100, which lets the rows run straight across.
float J1Y(int pin) { return 1300.0f - 100.0f * static_cast<float>(pin - 1); }
float U1Left(int pin) { return 1100.0f - 100.0f * static_cast<float>(pin - 1); }    // pins 1..7 at x 800
// Counts upwards, since the numbering runs down the left side and back up the right: pin 8 is at
// 500 opposite pin 7, and pin 14 at 1100 opposite pin 1.
float U1Right(int pin) { return 500.0f + 100.0f * static_cast<float>(pin - 8); }    // pins 8..14 at x 1100

}  // namespace

// Places parts with their traces first and test points last. Connections exist only as matching
// coordinates and net numbers, so moving a part means moving its traces, vias and test points too.
Board DemoBoard() {
    Builder b;
    // Both tables are indexed by pin number less one.
    const std::int32_t j1Nets[10] = {VCC, PU, IN1, OUT1, IN2, OUT2, IN3, OUT3, EXT, GND};
    const std::int32_t u1Nets[14] = {A1, Y1, A2, Y2, A3, Y3, GND, Y4, PA4, Y5, PA5, Y6, PA6, VCC};
    for (int pin = 1; pin <= 10; ++pin)
        b.Pin("J1", std::to_string(pin), ThtPad(150, J1Y(pin), pin == 1, j1Nets[pin - 1]), PointSideTop, true,
              "HDR 1X10");
    for (int pin = 1; pin <= 14; ++pin) {
        const XY at = pin <= 7 ? XY{800, U1Left(pin)} : XY{1100, U1Right(pin)};
        b.Pin("U1", std::to_string(pin), ThtPad(at.x, at.y, pin == 1, u1Nets[pin - 1]), PointSideTop, true,
              "74HC14 DIP14");
    }

    // Six rows from J1 pins 3..8 through R1..R6 to U1 pins 1..6.
    for (int row = 0; row < 6; ++row) {
        // Row 0 lies at y 1100 and joins J1 pin 3 (IN1) through R1 to U1 pin 1 (A1). The next row
        // carries OUT1 and Y1, so inputs and outputs alternate.
        const float y = U1Left(row + 1);
        const std::string r = "R" + std::to_string(row + 1);
        Chip(b, r, 450, y, true, j1Nets[row + 2], u1Nets[row], PointSideTop, "100R 0805");
        b.Trace(PointSideTop, {150, y}, {410, y}, SignalHalfWidth, j1Nets[row + 2]);
        b.Trace(PointSideTop, {490, y}, {800, y}, SignalHalfWidth, u1Nets[row]);
    }
    // Filters: on the gate inputs near U1, on the outputs near J1.
    FilterCap(b, "C2", 580, U1Left(1), A1);
    FilterCap(b, "C3", 640, U1Left(3), A2);
    FilterCap(b, "C4", 700, U1Left(5), A3);
    FilterCap(b, "C5", 240, U1Left(2), OUT1);
    FilterCap(b, "C6", 300, U1Left(4), OUT2);
    FilterCap(b, "C7", 360, U1Left(6), OUT3);

    // Unused gates: inputs pulled up by R7..R9, outputs left open.
    const struct { const char* name; int pin; float cx; std::int32_t net; } pullUps[] = {
        {"R7", 9, 1700, PA4}, {"R8", 11, 1550, PA5}, {"R9", 13, 1400, PA6}};
    // The lower the row, the further right its resistor: R7 at y 600 is at x 1700, R9 at y 1000 at
    // x 1400. Each riser to the bus thus passes to the right of the rows above it instead of
    // crossing them.
    for (const auto& p : pullUps) {
        const float y = U1Right(p.pin);
        Chip(b, p.name, p.cx, y, true, p.net, VCC, PointSideTop, "10K 0805");
        b.Trace(PointSideTop, {1100, y}, {p.cx - 40, y}, SignalHalfWidth, p.net);
        b.Trace(PointSideTop, {p.cx + 40, y}, {p.cx + 40, BusY}, PowerHalfWidth, VCC);
    }
    // R10 pulls J1 pin 2 up.
    Chip(b, "R10", 450, J1Y(2), true, PU, VCC, PointSideTop, "4K7 0805");
    b.Trace(PointSideTop, {150, J1Y(2)}, {410, J1Y(2)}, SignalHalfWidth, PU);
    b.Trace(PointSideTop, {490, J1Y(2)}, {490, BusY}, PowerHalfWidth, VCC);

    // Supply: the VCC bus on the top, the ground pour on the bottom.
    b.Trace(PointSideTop, {150, BusY}, {1800, BusY}, PowerHalfWidth, VCC);
    // Two short risers tie the supply pins to the bus: J1 pin 1 from y 1300 and U1 pin 14 from y
    // 1100.
    b.Trace(PointSideTop, {150, J1Y(1)}, {150, BusY}, PowerHalfWidth, VCC);
    b.Trace(PointSideTop, {1100, U1Right(14)}, {1100, BusY}, PowerHalfWidth, VCC);
    b.Pour({{100, 100}, {1900, 100}, {1900, PourTop}, {100, PourTop}}, GND);
    // The through-hole ground pins need no via: J1 pin 10 at y 400 and U1 pin 7 at y 500 drop
    // straight into the pour on the bottom.
    b.Trace(PointSideBottom, {150, J1Y(10)}, {150, PourJoinY}, PowerHalfWidth, GND);
    b.Trace(PointSideBottom, {800, U1Left(7)}, {800, PourJoinY}, PowerHalfWidth, GND);
    // C1 decouples U1, C8 the whole board; their ground ends drop through vias.
    Chip(b, "C1", 950, 1250, true, VCC, GND, PointSideTop, "100N 0805");
    b.Trace(PointSideTop, {910, 1250}, {910, BusY}, PowerHalfWidth, VCC);
    b.Trace(PointSideTop, {990, 1250}, {990, 1180}, PowerHalfWidth, GND);
    b.Via(990, 1180, GND);
    b.Trace(PointSideBottom, {990, 1180}, {990, PourJoinY}, PowerHalfWidth, GND);
    // Standing along Y at 1360, its pin 1 is centred at y 1400, right on the VCC bus, so only the
    // ground pin at 1320 needs a trace.
    Chip(b, "C8", 1250, 1360, false, VCC, GND, PointSideTop, "10U 1206");
    b.Trace(PointSideTop, {1250, 1320}, {1250, 1260}, PowerHalfWidth, GND);
    b.Via(1250, 1260, GND);
    b.Trace(PointSideBottom, {1250, 1260}, {1250, PourJoinY}, PowerHalfWidth, GND);

    // Test points: the bottom probes every through-hole pin and the vias
    // (channels 1..32), the top the pull-up resistors (33..40).
    for (int pin = 1; pin <= 10; ++pin) b.TestPoint(150, J1Y(pin), PointSideBottom, "J1." + std::to_string(pin));
    // The pin positions repeat those used when U1 was placed, because the pad lookup needs exact
    // matches.
    for (int pin = 1; pin <= 14; ++pin) {
        const XY at = pin <= 7 ? XY{800, U1Left(pin)} : XY{1100, U1Right(pin)};
        b.TestPoint(at.x, at.y, PointSideBottom, "U1." + std::to_string(pin));
    }
    // The first six are the vias of C2 to C7, the last two the ground vias of C1 and C8. After 24
    // pins they take channels 25 to 32.
    const XY vias[] = {{580, U1Left(1)}, {640, U1Left(3)}, {700, U1Left(5)}, {240, U1Left(2)},
                       {300, U1Left(4)}, {360, U1Left(6)}, {990, 1180},      {1250, 1260}};
    for (const XY& v : vias) b.TestPoint(v.x, v.y, PointSideBottom, "");
    for (const auto& p : pullUps) {
        // Pads lie 40 either side of the part's centre, as Chip places them; R7 at 1700 is probed
        // at 1660 and 1740, on channels 33 and 34.
        b.TestPoint(p.cx - 40, U1Right(p.pin), PointSideTop, std::string(p.name) + ".1");
        b.TestPoint(p.cx + 40, U1Right(p.pin), PointSideTop, std::string(p.name) + ".2");
    }
    b.TestPoint(410, J1Y(2), PointSideTop, "R10.1");
    b.TestPoint(490, J1Y(2), PointSideTop, "R10.2");
    return b.Finish();
}

namespace {

// Looks only at pads: a trace or polygon record at the same point does not count.
bool FlashAt(const Layer& layer, float x, float y) {
    for (const IMAGE_OBJ_DATA& r : layer.records)
        if (r.Kind == ImageKindFlash && r.X == x && r.Y == y) return true;
    return false;
}

// The fields of a test record at their columns; blank fields stay blank.
std::string IpcTestRecord(bool throughHole, const std::string& net, const std::string& reference, int access,
                          float x, float y, int sizeX, int sizeY) {
    // The line starts as 67 blanks and each field overwrites its own columns, counted from 1.
    // Replacing as many characters as the text has keeps later fields in place, but a text too
    // long for its field would run into the next one.
    std::string line(67, ' ');
    const auto put = [&line](int column, const std::string& text) { line.replace(column - 1, text.size(), text); };
    // One mil is ten units of 0.0001 inch, so y 1300 becomes 13000 and is written as +013000.
    const auto tenths = [](float mils) { return static_cast<int>(std::lround(mils * 10)); };
    char number[32];
    put(1, throughHole ? "317" : "327");
    put(4, net);
    put(21, reference);
    put(38, "PA");
    std::snprintf(number, sizeof number, "%02d", access);
    put(40, number);
    std::snprintf(number, sizeof number, "X%+07dY%+07d", tenths(x), tenths(y));
    put(42, number);
    // Two four-digit sizes with their letters fill columns 58 to 67, the end of the line.
    std::snprintf(number, sizeof number, "X%04dY%04d", sizeX, sizeY);
    put(58, number);
    return line + "\r\n";
}

std::string NetName(std::int32_t net) {
    if (net == GND) return "GND";
    if (net == VCC) return "VCC";
    return "N" + std::to_string(net);
}

}  // namespace

std::string DemoIpcD356() {
    const Board board = DemoBoard();
    constexpr int kTopAccess = 1, kBottomAccess = 2;
    std::string file = "C  IPC-D-356 export of the DEMO sample board's pins\r\nP  JOB DEMO\r\nP  UNITS CUST 0\r\n";
    for (const POINT_DATA& pin : *board.parts) {
        // Turns the last dot of the id into a dash, so J1.1 becomes J1-1. Every id must contain a
        // dot, as the search result is used as an index unchecked.
        std::string reference = pin.PartsId;
        reference[reference.rfind('.')] = '-';
        // Being through-hole is not stored in the pin record, so it is worked out from the copper:
        // a pad at the same centre on both the first and the last layer.
        const bool throughHole = FlashAt(board.layers.front(), pin.X, pin.Y) && FlashAt(board.layers.back(), pin.X, pin.Y);
        // Half sizes in mils times 20 give full sizes in 0.0001 inch: a half width of 30 becomes
        // 600.
        file += IpcTestRecord(throughHole, NetName(pin.Net), reference,
                              pin.Side == PointSideTop ? kTopAccess : kBottomAccess, pin.X, pin.Y,
                              pin.PadHalfWidth * 20, pin.PadHalfHeight * 20);
    }
    return file + "999\r\n";
}

}  // namespace SampleBoard
