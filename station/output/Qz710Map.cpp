/*
 * Builds the bytes of one QZ-710 file for one board side in a string, without touching the disk.
 * FileBytes first lays down a complete header from the board's point file header, then appends a
 * zeroed record for each point that belongs to the side and is not deleted. While appending, it
 * gathers the extents and the channel range of what it writes, and afterwards stores them over the
 * header's first values, so those remain only where no record supplied better ones. The file kind
 * decides the header and record sizes, the header's channel width and where a position comes from.
 */
#include "station/output/Qz710Map.h"

#include "station/document/Form2.h"
#include "station/output/OutputBytes.h"
#include "station/view/Truncate.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Qz710Map {

namespace {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using OutputBytes::StoreLittle16;
using OutputBytes::StoreLittle32;

constexpr std::int16_t kRecordThree = 3, kRecordOne = 1, kRecordTwo = 2;

// V3 keeps only the low 16 bits of the header's channel range, read back
// as a signed word: a side without channels shows -1 and -1.
std::int32_t SignExtended16(std::int32_t value) {
    // The narrowing drops the upper half and the signed type spreads bit 15 again: 65535 becomes
    // -1, 40000 becomes -25536, and 1200 stays 1200.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// The members stand in the order the file stores them. Both users fill the struct by position in
// braces, so reordering it would silently swap coordinates.
struct Extents {
    std::int32_t minX, minY, maxX, maxY;
};

// The header holds the same four numbers twice, at 36 and at 52. Writing both copies in one loop
// keeps them equal, also when FileBytes calls this a second time with the records' extents.
void StoreExtents(std::string& bytes, const Extents& e) {
    for (const std::size_t at : {HeaderAt::Extents, HeaderAt::ExtentsAgain}) {
        StoreLittle32(bytes, at, static_cast<std::uint32_t>(e.minX));
        StoreLittle32(bytes, at + 4, static_cast<std::uint32_t>(e.minY));
        StoreLittle32(bytes, at + 8, static_cast<std::uint32_t>(e.maxX));
        StoreLittle32(bytes, at + 12, static_cast<std::uint32_t>(e.maxY));
    }
}

void StoreChannelRange(std::string& bytes, std::int32_t lowest, std::int32_t highest) {
    StoreLittle32(bytes, HeaderAt::LowestChnb, static_cast<std::uint32_t>(lowest));
    StoreLittle32(bytes, HeaderAt::HighestChnb, static_cast<std::uint32_t>(highest));
}

// The header before the records: the APS point file header's extents and
// this side's channel range, and the constant fields.
std::string HeaderBytes(Kind kind, const POINT_FILE_HEADER& header, int side) {
    // V3Map and V3Grid share one header layout, so the only distinction needed here is V2 or not.
    const bool v3 = kind != Kind::V2Map;
    // The zero fill counts as content: the tail, the gaps between fields and the byte that ends
    // the signature are not written later.
    std::string bytes(HeaderSize(kind), '\0');
    const char* signature = v3 ? V3Signature : V2Signature;
    std::memcpy(bytes.data() + HeaderAt::Signature, signature, std::strlen(signature));
    StoreExtents(bytes, {TruncToInt(header.MinX), TruncToInt(header.MinY), TruncToInt(header.MaxX),
                         TruncToInt(header.MaxY)});
    // The side indexes the header's two-element ranges, so it must be 0 or 1.
    const std::int32_t lowest = header.LowestChnb[side], highest = header.HighestChnb[side];
    if (v3)
        StoreChannelRange(bytes, SignExtended16(lowest), SignExtended16(highest));
    else
        StoreChannelRange(bytes, lowest, highest);
    // The table fills the space from byte 76 up to the zero word: 128 entries end at 332 in V2,
    // 1024 entries end at 2124 in V3.
    const std::size_t tableWords = v3 ? V3At::TableWords : V2At::TableWords;
    for (std::size_t i = 0; i < tableWords; ++i)
        StoreLittle16(bytes, HeaderAt::Table + 2 * i, static_cast<std::uint16_t>(TableEntry));
    StoreLittle32(bytes, v3 ? V3At::ZeroWord : V2At::ZeroWord, 0);
    // The scale is stored as the bit pattern of a float. A plain conversion to an integer would
    // write 1 instead of the pattern of 1.0.
    StoreLittle32(bytes, v3 ? V3At::ScaleX : V2At::ScaleX, std::bit_cast<std::uint32_t>(ScaleOne));
    StoreLittle32(bytes, v3 ? V3At::ScaleY : V2At::ScaleY, std::bit_cast<std::uint32_t>(ScaleOne));
    if (v3) {
        // These two offsets lie inside the zero tail of a V2 header, so they are written for V3
        // only. The channel is the smaller of both sides' highest, so 120 and 95 store 95
        // whichever side is being built, and FileBytes does not replace it with a figure from the
        // records.
        StoreLittle16(bytes, V3At::BlockCount, static_cast<std::uint32_t>(header.BlockCount));
        StoreLittle16(bytes, V3At::SmallerHighest,
                      static_cast<std::uint32_t>(std::min(header.HighestChnb[0], header.HighestChnb[1])));
    }
    return bytes;
}

// Where a record puts the point: its rounded original position on a map, the
// grid space times its grid position on a grid file.
void PositionOf(Kind kind, const POINT_DATA& p, int gridSpace, std::int32_t& x, std::int32_t& y) {
    if (kind == Kind::V3Grid) {
        // The exact product of the values held: 10 times a second X of 12.9,
        // held as 12.8999996, is 128.
        x = TruncToInt(static_cast<long double>(gridSpace) * p.FixtureX);
        y = TruncToInt(static_cast<long double>(gridSpace) * p.FixtureY);
    } else {
        // On a map this is the same rounding of the same value that StoreRecord puts in the import
        // fields, so both pairs agree. On a grid file they usually differ.
        x = TForm2::RoundCoordinate(p.ImportX);
        y = TForm2::RoundCoordinate(p.ImportY);
    }
}

// The record at `at`, already zeroed.
void StoreRecord(std::string& bytes, std::size_t at, Kind kind, const POINT_DATA& p, std::int32_t x,
                 std::int32_t y) {
    // The record's own start is added to every offset, and bytes no field covers keep the zeros
    // from the resize.
    StoreLittle32(bytes, at + RecordAt::Chnb, static_cast<std::uint32_t>(p.Chnb));
    StoreLittle16(bytes, at + RecordAt::Three, kRecordThree);
    StoreLittle32(bytes, at + RecordAt::PositionX, static_cast<std::uint32_t>(x));
    StoreLittle32(bytes, at + RecordAt::PositionY, static_cast<std::uint32_t>(y));
    StoreLittle32(bytes, at + RecordAt::ImportX, static_cast<std::uint32_t>(TForm2::RoundCoordinate(p.ImportX)));
    StoreLittle32(bytes, at + RecordAt::ImportY, static_cast<std::uint32_t>(TForm2::RoundCoordinate(p.ImportY)));
    StoreLittle32(bytes, at + RecordAt::Net, static_cast<std::uint32_t>(p.Net));
    StoreLittle32(bytes, at + RecordAt::X, static_cast<std::uint32_t>(TForm2::RoundCoordinate(p.X)));
    StoreLittle32(bytes, at + RecordAt::Y, static_cast<std::uint32_t>(TForm2::RoundCoordinate(p.Y)));
    StoreLittle16(bytes, at + RecordAt::One, kRecordOne);
    StoreLittle16(bytes, at + RecordAt::Two, kRecordTwo);
    // The pad is reduced to its smaller half size, stored twice: halves of 30 and 50 give 30 and
    // 30.
    const auto halfSize = static_cast<std::uint16_t>(std::min(p.PadHalfWidth, p.PadHalfHeight));
    StoreLittle16(bytes, at + RecordAt::HalfSize, halfSize);
    StoreLittle16(bytes, at + RecordAt::HalfSizeAgain, halfSize);
    StoreLittle16(bytes, at + RecordAt::FixtureX, static_cast<std::uint32_t>(TruncToInt(p.FixtureX)));
    StoreLittle16(bytes, at + RecordAt::FixtureY, static_cast<std::uint32_t>(TruncToInt(p.FixtureY)));
    // The block number starts at byte 64, just past the end of a V2 record, so writing it there
    // would run beyond the string's last record.
    if (kind != Kind::V2Map) StoreLittle32(bytes, at + RecordAt::BlockNumber, static_cast<std::uint32_t>(p.BlockNumber));
}

}  // namespace

// Both V3 kinds take the V3 sizes. HeaderBytes and FileBytes allocate by these two functions, so a
// new kind has to be settled here first.
std::size_t HeaderSize(Kind kind) { return kind == Kind::V2Map ? V2At::HeaderSize : V3At::HeaderSize; }
std::size_t RecordSize(Kind kind) { return kind == Kind::V2Map ? RecordAt::V2Size : RecordAt::V3Size; }

std::string FileBytes(Kind kind, const POINT_FILE_HEADER& header, int count, const POINT_DATA* points, int side,
                      int gridSpace) {
    // With no points, or none on this side, this header is the whole file, with a count of 0 and
    // the extents and channels of the point file header.
    std::string bytes = HeaderBytes(kind, header, side);
    const std::size_t recordSize = RecordSize(kind);
    std::size_t written = 0;
    Extents extents{};
    bool anyChannel = false;
    std::int32_t lowest = 0, highest = 0;
    for (int i = 0; points && i < count; ++i) {
        const POINT_DATA& p = points[i];
        if (p.Side != side || p.State == BoardRecords::PointStateDeleted) continue;
        std::int32_t x = 0, y = 0;
        PositionOf(kind, p, gridSpace, x, y);
        // The record is addressed by offset, not by pointer, because the resize may move the
        // string's buffer.
        const std::size_t at = bytes.size();
        bytes.resize(at + recordSize, '\0');
        StoreRecord(bytes, at, kind, p, x, y);

        // The first record seeds the extents. Starting from zeros would pull 0 into the smallest
        // values: positions 300 to 500 would be reported as 0 to 500.
        if (written == 0) extents = {x, y, x, y};
        extents = {std::min(extents.minX, x), std::min(extents.minY, y), std::max(extents.maxX, x),
                   std::max(extents.maxY, y)};
        // A point with a negative channel still gets its record and counts as written; it is only
        // kept out of the range. Channels 5, -1 and 12 give 5 to 12.
        if (p.Chnb >= 0) {
            lowest = anyChannel ? std::min(lowest, p.Chnb) : p.Chnb;
            highest = anyChannel ? std::max(highest, p.Chnb) : p.Chnb;
            anyChannel = true;
        }
        ++written;
    }
    // The two conditions are separate because a side can have records but no channel of 0 or
    // above. It then shows the records' extents with the header's channel range.
    if (written > 0) StoreExtents(bytes, extents);
    if (anyChannel) StoreChannelRange(bytes, lowest, highest);
    // The field is 16 bits wide; the tester's own reader takes it so.
    StoreLittle16(bytes, HeaderAt::Count, static_cast<std::uint32_t>(written));
    return bytes;
}

}  // namespace Qz710Map
