#pragma once
// The two-side board point file of the QZL760-A tester: one file per board
// side (".BNS"/".TNS", or ".TOP"/".BOT" of the QZL-760 line), a 56-byte
// header, a gap whose length follows from the moment of writing, then
// 38-byte point records to the end of the file. Each record is written as a
// 40-byte block and the next one starts 38 bytes on, so 2 bytes follow the
// last record. Little-endian and packed: floats stand at any offset.
#include "records/BoardRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TwoSidePointFile {

inline constexpr char ModelText[] = "QZL760-A";
inline constexpr char FormatText[] = "T303";

#pragma pack(push, 1)
struct Header {
    char Model[10]{};                // ModelText, NUL-padded
    std::uint8_t Reserved1[5]{};
    char Format[5]{};                // FormatText and a NUL
    float MinX = 0;                  // the APS point file header's extents, as held
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    std::int16_t LowestChnb = 0;     // this file's side, low 16 bits
    std::int16_t HighestChnb = 0;
    std::uint16_t DateCode = 0;      // MakeApsHeaderStamp
    std::uint16_t TimeCode = 0;
    std::int32_t BlockCount = 0;     // the APS point file header's, read back by the import
    std::int32_t BlockWord = 0;
    std::uint8_t Reserved2[4]{};
};

struct Record {
    std::int16_t Chnb = 0;           // low 16 bits
    std::int16_t Net = 0;            // low 16 bits
    float ImportX = 0;
    float ImportY = 0;
    std::int16_t FixtureX = 0;       // truncated toward zero
    std::int16_t FixtureY = 0;
    std::int16_t Shape = 0;
    float X = 0;
    float Y = 0;
    std::int16_t HalfSize = 0;       // the smaller pad half size, twice
    std::int16_t HalfSizeAgain = 0;
    std::int16_t FixtureXRounding = 0;   // rounded minus truncated: -1, 0 or 1
    std::int16_t FixtureYRounding = 0;
    std::int16_t Grid = 0;           // low 16 bits
    std::uint8_t Reserved[2]{};
};
#pragma pack(pop)

inline constexpr std::size_t HeaderSize = 56;
inline constexpr std::size_t RecordSize = 38;
// What follows the last record: the rest of its 40-byte block.
inline constexpr std::size_t TrailerSize = 2;

static_assert(sizeof(Header) == HeaderSize);
static_assert(offsetof(Header, Reserved1) == 10 && offsetof(Header, Format) == 15);
static_assert(offsetof(Header, MinX) == 20 && offsetof(Header, MaxY) == 32);
static_assert(offsetof(Header, LowestChnb) == 36 && offsetof(Header, HighestChnb) == 38);
static_assert(offsetof(Header, DateCode) == 40 && offsetof(Header, TimeCode) == 42);
static_assert(offsetof(Header, BlockCount) == 44 && offsetof(Header, BlockWord) == 48);
static_assert(offsetof(Header, Reserved2) == 52);
static_assert(sizeof(Record) == RecordSize);
static_assert(offsetof(Record, Net) == 2 && offsetof(Record, ImportX) == 4 && offsetof(Record, ImportY) == 8);
static_assert(offsetof(Record, FixtureX) == 12 && offsetof(Record, FixtureY) == 14);
static_assert(offsetof(Record, Shape) == 16 && offsetof(Record, X) == 18 && offsetof(Record, Y) == 22);
static_assert(offsetof(Record, HalfSize) == 26 && offsetof(Record, HalfSizeAgain) == 28);
static_assert(offsetof(Record, FixtureXRounding) == 30 && offsetof(Record, FixtureYRounding) == 32);
static_assert(offsetof(Record, Grid) == 34 && offsetof(Record, Reserved) == 36);

// The file of one side (0: the first file, 1: the second) for the points of
// that side that are not deleted, stamped with the codes given; the channel
// range is the header's, as held.
std::string FileBytes(const BoardRecords::POINT_FILE_HEADER& header, int count,
                      const BoardRecords::POINT_DATA* points, int side, std::uint16_t dateCode,
                      std::uint16_t timeCode);

Record RecordOf(const BoardRecords::POINT_DATA& point);

// Where a reader finds the records of a file.
struct Layout {
    Header header;
    std::size_t recordsAt = 0;    // HeaderSize + the gap
    std::size_t recordCount = 0;  // whole records to the end; a partial last one is not counted
};

// Whether the model text stands in the header's text, before its first NUL.
bool HoldsModelText(const Header& header);

// The layout of a file's bytes; nothing when they are not of this format:
// shorter than the header, without the model text, or with a gap that is
// negative or runs past the end of the file. A file that ends right after
// its header, as the writer leaves a side without points, holds no records.
std::optional<Layout> ReadLayout(std::string_view bytes);

// Record `index` of a file whose layout was read.
Record RecordAt(std::string_view bytes, const Layout& layout, std::size_t index);

}  // namespace TwoSidePointFile

// The length of the gap after the header, from the header's date and time
// codes read as unsigned words; 0 when both are 0. Negative for a date code
// far enough below 19700, which no writer makes.
int ApsHeaderDataOffset(std::uint16_t dateCode, std::uint16_t timeCode);

// The codes of the moment of writing, from the local clock, and the gap
// they give.
int MakeApsHeaderStamp(std::uint16_t& dateCode, std::uint16_t& timeCode);
