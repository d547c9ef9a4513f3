// The old layer image file "QRN.QZL" turned into the current "QRNW.QZL" of
// the same layer folder, marked as converted.
#include "station/document/SelLayerFile.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/BoardRecords.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;

#pragma pack(push, 1)
// Copied straight from the start of the old file, so order, width and packing of the fields are
// the file format: four 32-bit numbers, four floats, three 16-bit numbers and 10 bytes passed over
// make 48. Both offsets count from the start of the file.
struct OLD_LAYER_HEAD {
    std::int32_t FlashCount;
    std::int32_t LineCount;
    std::int32_t FlashOffset;
    std::int32_t LineOffset;
    float Box[4];
    std::int16_t LayerType;
    std::int16_t AuxValue;
    std::uint16_t MaxNet;
    std::uint8_t Ignored[10];
};
// Has a single position, which the new record stores as both of its end points.
struct OLD_FLASH {
    std::int16_t X;
    std::int16_t Y;
    std::int16_t Ignored;
    std::int16_t Flags;
    std::uint16_t Net;
    std::int16_t HalfX;
    std::int16_t HalfY;
    std::int16_t Shape;
};
// Has one Width, which becomes both sizes of the new record. Net and Shape sit at other places
// than in OLD_FLASH, so the two types can't stand in for each other.
struct OLD_LINE {
    std::int16_t X1;
    std::int16_t Y1;
    std::int16_t X2;
    std::int16_t Y2;
    std::int16_t Ignored;
    std::uint16_t Net;
    std::int16_t Shape;
    std::int16_t Width;
};
#pragma pack(pop)
// These sizes tie the structures to the bytes on disk: the reader steps through the old file by
// sizeof(Record), and the new file is a raw copy of header and records. A changed field stops the
// build here.
static_assert(sizeof(OLD_LAYER_HEAD) == 48);
static_assert(sizeof(OLD_FLASH) == 16);
static_assert(sizeof(OLD_LINE) == 16);
static_assert(sizeof(LAYER_HEAD_DATA) == 64);
static_assert(sizeof(IMAGE_OBJ_DATA) == 40);

// Old shape codes: 0 is round, 3 a record that is dropped, and a line of
// code 2 has square ends; any other code means what it means today.
std::int16_t FlashShape(std::int16_t old) {
    if (old == 0) return BoardRecords::ShapeRound;
    if (old == 3) return BoardRecords::ShapeDeleted;
    return old;
}

// Differs from FlashShape in code 2 only, which a flash keeps unchanged.
std::int16_t LineShape(std::int16_t old) {
    if (old == 0) return BoardRecords::ShapeRound;
    if (old == 2) return BoardRecords::ShapeRectangleAlt;
    if (old == 3) return BoardRecords::ShapeDeleted;
    return old;
}

// The old records that lie whole in the file from `offset` on, at most
// `count`: a read past the end stops the conversion's loop.
template <class Record, class Each>
void ForEachRecord(const std::string& bytes, std::int32_t offset, std::int32_t count, Each each) {
    if (offset < 0 || count <= 0) return;
    // Counts in 64 bits, so an offset near the 32-bit limit can't overflow in the sum. With 100
    // bytes, offset 48 and count 5, records of 16 bytes are taken at 48, 64 and 80; the next would
    // end at 112, so the loop stops after three.
    for (std::int64_t at = offset, n = 0; n < count && at + static_cast<std::int64_t>(sizeof(Record)) <= static_cast<std::int64_t>(bytes.size());
         ++n, at += sizeof(Record)) {
        Record record;
        // Copied out rather than read through a cast pointer, because the offset from the file
        // need not be aligned for the type.
        std::memcpy(&record, bytes.data() + at, sizeof record);
        each(record);
    }
}

void Append(std::string& out, const IMAGE_OBJ_DATA& record) {
    out.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

int TSelLayerFile::Qrn_Data_Checking_Updating(const AnsiString& path) {
    // An existing layer file is accepted by its presence alone; ReadLayerHeaders checks its
    // content afterwards.
    if (FileExists(path)) return 1;
    const AnsiString oldPath = ExtractFilePath(path) + "QRN.QZL";
    std::string old;
    if (!FileExists(oldPath) || !Platform::ReadWholeFile(oldPath, old)) return -1;
    if (old.size() < sizeof(OLD_LAYER_HEAD)) return -1;
    OLD_LAYER_HEAD oldHeader;
    std::memcpy(&oldHeader, old.data(), sizeof oldHeader);

    // The counts start at zero and go up with each record really copied, so they match the new
    // file even when the old header promises more than the old file holds.
    LAYER_HEAD_DATA header{};
    header.MinX = oldHeader.Box[0];
    header.MinY = oldHeader.Box[1];
    header.MaxX = oldHeader.Box[2];
    header.MaxY = oldHeader.Box[3];
    header.LayerType = oldHeader.LayerType;
    header.AuxValue = oldHeader.AuxValue;
    header.MaxNet = oldHeader.MaxNet;
    header.Polarity = BoardRecords::LayerPolarityPositive;
    header.Version = BoardRecords::LayerFileVersion;
    // Read back by ReadLayerHeaders, which clears NoConvertedLayers when it meets this mark.
    header.Converted = 1;
    header.FirstOffset = sizeof header;

    std::string records;
    // One record is reused for all flashes; fields the callback does not set keep their initial
    // value.
    IMAGE_OBJ_DATA flash{};
    ForEachRecord<OLD_FLASH>(old, oldHeader.FlashOffset, oldHeader.FlashCount, [&](const OLD_FLASH& o) {
        flash.Kind = BoardRecords::ImageKindFlash;
        flash.Shape = FlashShape(o.Shape);
        flash.Polarity = BoardRecords::ImageDark;
        flash.SizeX = o.HalfX;
        flash.SizeY = o.HalfY;
        flash.Rotation = 0;
        flash.ShapeParam = 0;
        // The 16-bit flags are split over two bytes: 0x0102 puts 0x02 in Flags and 0x01 in
        // Reserved15.
        flash.Flags = static_cast<std::uint8_t>(o.Flags & 0xFF);
        flash.Reserved15 = static_cast<std::uint8_t>((o.Flags >> 8) & 0xFF);
        flash.X = flash.X2 = o.X;
        flash.Y = flash.Y2 = o.Y;
        flash.Net = o.Net;
        Append(records, flash);
        ++header.FlashCount;
    });
    // A fresh record, as reusing the flash one would carry the last flash's flags into every line.
    IMAGE_OBJ_DATA line{};
    ForEachRecord<OLD_LINE>(old, oldHeader.LineOffset, oldHeader.LineCount, [&](const OLD_LINE& o) {
        line.Kind = BoardRecords::ImageKindLine;
        line.Shape = LineShape(o.Shape);
        line.Polarity = BoardRecords::ImageDark;
        line.SizeX = line.SizeY = o.Width;
        line.X = o.X1;
        line.Y = o.Y1;
        line.X2 = o.X2;
        line.Y2 = o.Y2;
        line.Net = o.Net;
        Append(records, line);
        ++header.LineCount;
    });
    // Nothing to convert: no layer file is left behind.
    if (records.empty()) return -1;
    // Tested before the cast below, because EndOffset is a 32-bit field.
    if (records.size() > static_cast<std::size_t>(INT32_MAX) - sizeof header) return -1;
    // The records follow the header directly, flashes before lines: three records give 64 + 3 * 40
    // = 184.
    header.EndOffset = static_cast<std::int32_t>(sizeof header + records.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += records;
    // A failed write counts as no layer file, and the caller then drops the layer.
    return Platform::WriteFileAtomically(path, bytes) ? 1 : -1;
}
