#include "station/output/TecnostAddresses.h"

#include "station/view/Truncate.h"

#include <array>
#include <cstddef>

namespace UniversalTest {
namespace {

// Grid positions from the top side's 500th column on lie in the top half of
// the 3264 and 6464 adaptors.
constexpr int kTopHalfStart = 500;
constexpr int kCardSize = 256;
constexpr std::size_t kWiringEntries = 255;  // positions 1 to 255; position 256 is card 0

struct Position {
    int column;
    int row;
};

Position Split(std::int32_t g) { return {g / 1000, g % 1000}; }

// The position in its half: the top half counts from 500 on.
Position InHalf(Position p, bool& top) {
    top = p.column > kTopHalfStart;
    return top ? Position{p.column - kTopHalfStart, p.row - kTopHalfStart} : p;
}

// The double-density adaptors join two columns into one pin column: an even
// column halves both, an odd one halves both rounded up.
Position Paired(Position p) {
    return p.column % 2 == 0 ? Position{p.column / 2, p.row / 2} : Position{(p.column + 1) / 2, (p.row + 1) / 2};
}

// The single-density adaptor beyond its first eight columns.
int Adaptor32Far(int column, int row) {
    const int c = 216 - column;
    const int e = 176 - row;
    return 2560 * (c / 16) + 256 * (e / 16) + c % 16 + 8 * (e % 16) - 2816 + (c % 16 >= 8 ? 120 : 0);
}

// The blocks of the double-sided adaptors beyond their first columns.
struct FarBlocks {
    int t;   // 2560 q1 + 256 q2 + 8 r1 - 128 q3
    int r3;
};

FarBlocks Blocks(int x, int y) {
    const int q1 = (200 - x) / 16;
    const int r1 = (200 - x) % 16;
    const int q2 = (160 - y) / 16;
    const int r2 = (160 - y) % 16;
    return {2560 * q1 + 256 * q2 + 8 * r1 - 128 * (r2 / 8), r2 % 8};
}

// The cards of the 6464 adaptor in wiring order.
constexpr std::array<int, 126> kWiredCards = {
    227, 217, 207, 197, 187, 153, 152, 151, 150, 149, 181, 182, 178, 172, 168, 162, 161, 160, 159, 148, 180,
    155, 145, 135, 134, 133, 132, 131, 158, 147, 179, 185, 154, 144, 143, 142, 141, 174, 183, 177, 171, 175,
    140, 186, 176, 166, 139, 184, 163, 167, 170, 165, 138, 156, 146, 136, 137, 164, 173, 157, 169, 130, 250,
    240, 239, 238, 249, 193, 222, 233, 211, 129, 244, 237, 236, 226, 243, 248, 221, 232, 210, 128, 242, 216,
    206, 196, 241, 247, 220, 231, 209, 127, 234, 224, 214, 204, 194, 246, 219, 230, 201, 126, 245, 235, 225,
    215, 205, 195, 218, 229, 200, 199, 191, 190, 189, 212, 208, 202, 198, 228, 223, 213, 203, 192, 188, 193,
};

using Wiring = std::array<int, kWiringEntries>;  // raw card at position 1 + index

// Bottom half: cards 1 to 125 straight, then the wired cards, then 252 to 255.
constexpr Wiring BottomWiring() {
    Wiring w{};
    for (int p = 1; p <= 125; ++p) w[p - 1] = p;
    for (int p = 126; p <= 251; ++p) w[p - 1] = kWiredCards[p - 126];
    for (int p = 252; p <= 255; ++p) w[p - 1] = p;
    return w;
}

// Top half: the first 125 wired cards, then cards 1 to 126 straight, then
// 193, 128, 129 and 130.
constexpr Wiring TopWiring() {
    Wiring w{};
    for (int p = 1; p <= 125; ++p) w[p - 1] = kWiredCards[p - 1];
    for (int p = 126; p <= 251; ++p) w[p - 1] = p - 125;
    constexpr std::array<int, 4> kLast = {193, 128, 129, 130};
    for (int p = 252; p <= 255; ++p) w[p - 1] = kLast[p - 252];
    return w;
}

constexpr Wiring kBottomWiring = BottomWiring();
constexpr Wiring kTopWiring = TopWiring();

// The position of the first wiring entry of a card; card 0 lies at
// position 0; -1 for a card that no entry names.
int WiringPosition(const Wiring& wiring, int card) {
    if (card == 0) return 0;
    for (std::size_t i = 0; i < wiring.size(); ++i)
        if (wiring[i] == card) return static_cast<int>(i) + 1;
    return -1;
}

int Raw6464(Position p, bool top) {
    const Position q = Paired(p);
    const bool even = p.column % 2 == 0;
    if (p.column <= 16) {
        if (!top) return (even ? 64009 : 32009) - 8 * q.row - q.column;
        const int m = 160 - q.row;
        return (even ? 62849 : 30849) + 128 * (m / 16) - 8 * (m % 16) - q.column;
    }
    const FarBlocks b = Blocks(q.column, q.row);
    if (!top) return b.t - b.r3 + (even ? 32136 : 136);
    return b.t + b.r3 + (even ? 32129 : 129);
}

int PinAddress(int adaptor, std::int32_t g) {
    int raw = 0;
    switch (adaptor) {
    case TecnostAdaptor32: return GridAddress32(g);
    case TecnostAdaptor64: return GridAddress64(g);
    case TecnostAdaptor3264: return GridAddress3264(g);
    default: return GridAddress6464(g, raw);
    }
}

}  // namespace

int GridAddress32(std::int32_t g) {
    const Position p = Split(g);
    return p.column <= 8 ? 32008 - 8 * p.row - p.column : Adaptor32Far(p.column, p.row);
}

int GridAddress64(std::int32_t g) {
    const Position p = Split(g);
    const Position q = Paired(p);
    const int base = p.column % 2 == 0 ? 32000 : 0;
    return base + (p.column <= 16 ? 32008 - 8 * q.row - q.column : Adaptor32Far(q.column, q.row));
}

int GridAddress3264(std::int32_t g) {
    bool top = false;
    const Position p = InHalf(Split(g), top);
    if (p.column <= 8) {
        if (!top) return 32008 - 8 * p.row - p.column;
        const int m = 160 - p.row;
        return 30849 + 32000 - 1 + 128 * (m / 16) - 8 * (m % 16) - p.column;
    }
    const FarBlocks b = Blocks(p.column, p.row);
    return top ? 32128 + b.t + b.r3 : b.t - b.r3 + 135;
}

int GridAddress6464(std::int32_t g, int& raw) {
    bool top = false;
    const Position p = InHalf(Split(g), top);
    raw = Raw6464(p, top);
    const int line = raw % kCardSize;
    const int card = raw / kCardSize + (line > 0 ? 1 : 0);
    const int position = WiringPosition(top ? kTopWiring : kBottomWiring, card);
    if (position < 0) return 0;
    return (line > 0 ? position - 1 : position) * kCardSize + line - 1;
}

int AssignTecnostPinAddresses(int adaptor, std::vector<UNIV_TEST_RECORD>& records, float downXShift,
                              float downYShift, float upXShift, float upYShift) {
    const bool topHasPins = adaptor != TecnostAdaptor32 && adaptor != TecnostAdaptor64;
    constexpr float kTopOffset = static_cast<float>(kTopHalfStart);
    for (UNIV_TEST_RECORD& r : records) {
        const bool up = r.Side == SideUp;
        if (up && !topHasPins) continue;
        const float x = up ? r.UX + upXShift + kTopOffset : r.UX + downXShift;
        const float y = up ? r.UY + upYShift + kTopOffset : r.UY + downYShift;
        // Positions from a file can be anything: g keeps the low 32 bits.
        const auto g = static_cast<std::int32_t>(1000LL * TruncToInt(x) + TruncToInt(y));
        const int address = PinAddress(adaptor, g);
        r.Channel = address < 0 ? 0 : address;
    }
    return 1;
}

}  // namespace UniversalTest
