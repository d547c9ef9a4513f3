#pragma once
// The map files of the QZ-710 fixture system, one per board side: the V2
// map (a 588-byte header and 64-byte records) and the V3 map (a 2432-byte
// header and 128-byte records whose first 64 bytes are laid out as in V2).
// The V3 grid file is a V3 map whose positions are the points' adaptor grid
// positions. Little-endian and packed; every field is written by offset.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qz710Map {

enum class Kind { V2Map, V3Map, V3Grid };

inline constexpr char V2Signature[] = "Corvanetec_WinMAP2";
inline constexpr char V3Signature[] = "Corvanetec_Win2004MAP2";

// Fields both headers share.
namespace HeaderAt {
inline constexpr std::size_t Signature = 0;
inline constexpr std::size_t Count = 34;          // int16: wraps above 65535 records
inline constexpr std::size_t Extents = 36;        // four int32: smallest X, Y, largest X, Y
inline constexpr std::size_t ExtentsAgain = 52;
inline constexpr std::size_t LowestChnb = 68;     // int32
inline constexpr std::size_t HighestChnb = 72;    // int32
inline constexpr std::size_t Table = 76;          // int16 entries, each TableEntry
}  // namespace HeaderAt

inline constexpr std::int16_t TableEntry = 20;
inline constexpr float ScaleOne = 1.0f;

namespace V2At {
inline constexpr std::size_t TableWords = 128;
inline constexpr std::size_t ZeroWord = 332;      // int32 0
inline constexpr std::size_t ScaleX = 336;        // float ScaleOne
inline constexpr std::size_t ScaleY = 340;
inline constexpr std::size_t Tail = 344;          // zero to the end
inline constexpr std::size_t HeaderSize = 588;
static_assert(HeaderAt::Table + 2 * TableWords == ZeroWord);
static_assert(HeaderAt::Signature + sizeof V2Signature == 19);
static_assert(ScaleY + 4 == Tail && Tail + 244 == HeaderSize);
}  // namespace V2At

namespace V3At {
inline constexpr std::size_t TableWords = 1024;
inline constexpr std::size_t ZeroWord = 2124;
inline constexpr std::size_t ScaleX = 2128;
inline constexpr std::size_t ScaleY = 2132;
inline constexpr std::size_t BlockCount = 2136;        // int16: the APS header's block count
inline constexpr std::size_t SmallerHighest = 2138;    // int16: the smaller side's highest channel
inline constexpr std::size_t HeaderSize = 2432;
static_assert(HeaderAt::Table + 2 * TableWords == ZeroWord);
static_assert(HeaderAt::Signature + sizeof V3Signature == 23);
static_assert(ScaleY + 4 == BlockCount && SmallerHighest + 2 <= HeaderSize);
}  // namespace V3At

namespace RecordAt {
inline constexpr std::size_t Chnb = 0;            // int32
inline constexpr std::size_t Three = 6;           // int16 3
inline constexpr std::size_t PositionX = 12;      // int32: the map's or the grid's position
inline constexpr std::size_t PositionY = 16;
inline constexpr std::size_t ImportX = 20;        // int32, rounded
inline constexpr std::size_t ImportY = 24;
inline constexpr std::size_t Net = 28;            // int32
inline constexpr std::size_t X = 32;              // int32, rounded
inline constexpr std::size_t Y = 36;
inline constexpr std::size_t One = 44;            // int16 1
inline constexpr std::size_t Two = 46;            // int16 2
inline constexpr std::size_t HalfSize = 48;       // int16: the smaller pad half size, twice
inline constexpr std::size_t HalfSizeAgain = 50;
inline constexpr std::size_t FixtureX = 54;       // int16, truncated
inline constexpr std::size_t FixtureY = 56;
inline constexpr std::size_t V2Size = 64;
inline constexpr std::size_t BlockNumber = 64;    // V3 only: int32
inline constexpr std::size_t V3Size = 128;
static_assert(FixtureY + 2 + 2 + 4 == V2Size && BlockNumber + 4 + 60 == V3Size);
}  // namespace RecordAt

std::size_t HeaderSize(Kind kind);
std::size_t RecordSize(Kind kind);

// The file of one side (0: the first file, 1: the "T" file) for the points
// of that side that are not deleted. The header starts from the APS point
// file header's extents and the side's channel range, and takes the
// records' own once there are records (channels below 0 left out).
// gridSpace is used by the grid file only.
std::string FileBytes(Kind kind, const BoardRecords::POINT_FILE_HEADER& header, int count,
                      const BoardRecords::POINT_DATA* points, int side, int gridSpace);

// The grid space the points suggest, before the user is asked: the ratio of
// the spans of the board positions to those of the grid positions, snapped
// to the usual 50 and 100, at least 1; 100 when the grid positions span
// 1.0 or less.
int SuggestedGridSpace(int count, const BoardRecords::POINT_DATA* points);
// The answer typed into the grid space box: a decimal integer after blanks,
// with a sign, up to the first other character; at least 1.
int GridSpaceFromAnswer(const AnsiString& answer);

// The chosen file's folder and stem. A stem ending in a one-byte "T" or
// "t" loses it when the name without it, with the extension, already exists
// (found without regard to case): choosing the "T" file of a pair names the
// pair again.
AnsiString BaseName(const AnsiString& chosenFile, const AnsiString& extension);

}  // namespace Qz710Map
