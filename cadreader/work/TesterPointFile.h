#pragma once
// The tester point file "QRNPARTS.QZF": a 9440-byte header and one 64-byte
// record per row of the work grid. The structs are the bytes on disk:
// little-endian, 32-bit IEEE floats, every byte not named here 0.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the tester point file is little-endian");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4, "lengths are 32-bit IEEE floats");

namespace QzRdCad {

inline constexpr char TesterPointFileName[] = "QRNPARTS.QZF";
inline constexpr char TesterPointLabel[] = "QZF720WB";
inline constexpr std::int32_t TesterPointVersion = 20000529;
// The extents before the first record, and the margin of the board box.
inline constexpr float TesterPointExtentStart = 64000.0f;
inline constexpr float TesterPointBoxMargin = 200.0f;
// Colour values, red in the low byte.
inline constexpr std::uint32_t TestPointColour = 0x0000FFFF;
inline constexpr std::uint32_t ViaTestPointColour = 0x00FFFF00;
inline constexpr std::uint32_t OtherPointColour = 0x00C0C0C0;
// Record kinds at offset 6.
inline constexpr std::int16_t TestPointKind = 1;
inline constexpr std::int16_t OtherPointKind = 2;

struct TesterPointHeader {
    char Label[10]{};                 // TesterPointLabel
    std::uint8_t Unused10[14]{};
    char FileName[13]{};              // TesterPointFileName
    std::uint8_t Unused37[11]{};
    float MinX = 0;                   // over the records' X and Y
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    std::uint8_t Unused64[8]{};
    std::int32_t RecordCount = 0;
    std::uint8_t Unused76[4]{};
    float ScaleX = 0;                 // 1.0
    float ScaleY = 0;                 // 1.0
    std::uint8_t Unused88[8704]{};
    std::int32_t NetCount = 0;        // highest net + 1
    std::int32_t HighestNet = 0;      // 0 when no record has a net above 0
    std::uint8_t Unused8800[8]{};
    float BoxMinX = 0;                // the extents widened by the margin
    float BoxMinY = 0;
    float BoxMaxX = 0;
    float BoxMaxY = 0;
    std::uint8_t Unused8824[512]{};
    std::int32_t TestPointCount = 0;
    std::int32_t Version = 0;         // TesterPointVersion
    std::uint8_t Unused9344[96]{};
};
static_assert(sizeof(TesterPointHeader) == 9440);
static_assert(offsetof(TesterPointHeader, Label) == 0);
static_assert(offsetof(TesterPointHeader, FileName) == 24);
static_assert(offsetof(TesterPointHeader, MinX) == 48);
static_assert(offsetof(TesterPointHeader, MinY) == 52);
static_assert(offsetof(TesterPointHeader, MaxX) == 56);
static_assert(offsetof(TesterPointHeader, MaxY) == 60);
static_assert(offsetof(TesterPointHeader, RecordCount) == 72);
static_assert(offsetof(TesterPointHeader, ScaleX) == 80);
static_assert(offsetof(TesterPointHeader, ScaleY) == 84);
static_assert(offsetof(TesterPointHeader, NetCount) == 8792);
static_assert(offsetof(TesterPointHeader, HighestNet) == 8796);
static_assert(offsetof(TesterPointHeader, BoxMinX) == 8808);
static_assert(offsetof(TesterPointHeader, BoxMinY) == 8812);
static_assert(offsetof(TesterPointHeader, BoxMaxX) == 8816);
static_assert(offsetof(TesterPointHeader, BoxMaxY) == 8820);
static_assert(offsetof(TesterPointHeader, TestPointCount) == 9336);
static_assert(offsetof(TesterPointHeader, Version) == 9340);

struct TesterPointRecord {
    std::int32_t Net = 0;
    std::int16_t Shape = 0;
    std::int16_t Kind = 0;            // TestPointKind or OtherPointKind
    std::int16_t Layer = 0;           // the grid's layer + 1
    std::uint8_t Unused10[2]{};
    std::uint32_t Colour = 0;
    float X = 0;
    float Y = 0;
    float Left = 0;                   // X - Length
    float Top = 0;                    // Y + Width
    float Right = 0;                  // X + Length
    float Bottom = 0;                 // Y - Width
    std::uint8_t Unused40[20]{};
    std::uint8_t TestPoint = 0;       // 1 for a test point
    std::uint8_t NotVia = 0;          // 0 when the name holds "VIA"
    std::uint8_t Unused62[2]{};
};
static_assert(sizeof(TesterPointRecord) == 64);
static_assert(offsetof(TesterPointRecord, Net) == 0);
static_assert(offsetof(TesterPointRecord, Shape) == 4);
static_assert(offsetof(TesterPointRecord, Kind) == 6);
static_assert(offsetof(TesterPointRecord, Layer) == 8);
static_assert(offsetof(TesterPointRecord, Colour) == 12);
static_assert(offsetof(TesterPointRecord, X) == 16);
static_assert(offsetof(TesterPointRecord, Y) == 20);
static_assert(offsetof(TesterPointRecord, Left) == 24);
static_assert(offsetof(TesterPointRecord, Top) == 28);
static_assert(offsetof(TesterPointRecord, Right) == 32);
static_assert(offsetof(TesterPointRecord, Bottom) == 36);
static_assert(offsetof(TesterPointRecord, TestPoint) == 60);
static_assert(offsetof(TesterPointRecord, NotVia) == 61);

// One grid row as numbers, lengths in mils.
struct TesterPointRow {
    std::string name;                 // the "Parts/Pins" text
    float x = 0;
    float y = 0;
    float length = 0;
    float width = 0;
    std::int32_t net = 0;
    std::int16_t layer = 0;           // as the grid shows it, 0 top
    std::int16_t shape = 0;
    bool testPoint = false;
};

TesterPointRecord MakeTesterPointRecord(const TesterPointRow& row);

// The whole file: the header completed over the records, then the records.
std::string TesterPointFileBytes(const std::vector<TesterPointRow>& rows);

}  // namespace QzRdCad
