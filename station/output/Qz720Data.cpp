/*
 * Turns one open image layer into the two QZ720 files, both held in memory. FilesOfLayer checks
 * the image header, then reads the records once; each record finds or adds its aperture in a table
 * and is appended to the layer data under that aperture's number. The counts and end offset go
 * into the header after the last record, and the wheel is made from the finished table. The table
 * lives for one call, so aperture numbers hold only between the two files of the same layer.
 */
#include "station/output/Qz720Data.h"

#include "records/LayerFileIO.h"
#include "station/output/OutputBytes.h"

#include <bit>
#include <cmath>

namespace Qz720Data {

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::QZL_DCODE;
using OutputBytes::AppendLittle16;
using OutputBytes::AppendLittle32;
using OutputBytes::StoreLittle16;
using OutputBytes::StoreLittle32;

constexpr float kHalf = 0.5f;
constexpr float kTwice = 2.0f;

// The overloads bring both field types to the raw word the byte writers take. A float keeps its
// bit pattern, so 1.0 becomes 0x3F800000 and not 1; the field's type alone picks the overload.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// The limit itself is excluded: 10.0 and 10.005 are the same size, 10.0 and 10.02 are not.
bool SameSize(float a, float b) { return std::fabs(a - b) < SizeTolerance; }

// The header before the records are known; the counts and the end offset
// are stored once the records are written.
std::string HeaderBytes(const LAYER_HEAD_DATA& image) {
    std::string bytes(HeaderAt::HeaderSize, '\0');
    // These seven words fill bytes 16 to 43 in a row, so their order here is the file layout.
    const std::uint32_t copied[] = {Bits(image.MinX),      Bits(image.MinY),     Bits(image.MaxX), Bits(image.MaxY),
                                    Bits(image.LayerType), Bits(image.AuxValue), Bits(image.MaxNet)};
    std::size_t at = HeaderAt::Copied;
    for (const std::uint32_t word : copied) {
        StoreLittle32(bytes, at, word);
        at += 4;
    }
    StoreLittle32(bytes, HeaderAt::Version, Bits(LayerDataVersion));
    StoreLittle32(bytes, HeaderAt::Polarity, Bits(image.Polarity));
    StoreLittle32(bytes, HeaderAt::ScaleX, Bits(ScaleOne));
    StoreLittle32(bytes, HeaderAt::ScaleY, Bits(ScaleOne));
    return bytes;
}

void AppendZeros(std::string& bytes, std::size_t count) { bytes.append(count, '\0'); }

// Fields are placed by the order of the appends, not by offset. The pieces are 8 bytes of words,
// 12 zeros, 32 bytes of floats, the net, the flags, 2 zeros and the last word: 64 in all. A change
// to one piece has to be balanced in the zeros.
void AppendRecord(std::string& bytes, const IMAGE_OBJ_DATA& r, std::int32_t aperture, float sizeX, float sizeY) {
    AppendLittle16(bytes, static_cast<std::uint16_t>(r.Kind));
    AppendLittle16(bytes, static_cast<std::uint32_t>(aperture));
    AppendLittle16(bytes, static_cast<std::uint16_t>(r.Shape));
    AppendLittle16(bytes, static_cast<std::uint16_t>(r.Polarity));
    AppendZeros(bytes, RecordAt::X - RecordAt::Polarity - 2);
    // Both ends come first, then their midpoint, then the full sizes. Ends at X 100 and 300 give a
    // centre of 200.
    for (const float value : {r.X, r.Y, r.X2, r.Y2, (r.X + r.X2) * kHalf, (r.Y + r.Y2) * kHalf, sizeX, sizeY})
        AppendLittle32(bytes, Bits(value));
    AppendLittle32(bytes, Bits(r.Net));
    // The flag byte and the byte after it, read as one unsigned word.
    AppendLittle32(bytes, static_cast<std::uint32_t>(r.Flags) | static_cast<std::uint32_t>(r.Reserved15) << 8);
    AppendZeros(bytes, RecordAt::Word36 - RecordAt::Flags - 4);
    AppendLittle16(bytes, static_cast<std::uint32_t>(r.Reserved36));
    static_assert(RecordAt::Word36 + 2 == RecordAt::RecordSize);
}

// Eight words make the 32-byte entry, so the two zero words are needed to keep the second size at
// 24 and the next entry in step.
void AppendWheelEntry(std::string& bytes, const QZL_DCODE& d) {
    AppendLittle32(bytes, Bits(d.Dcode));
    AppendLittle32(bytes, Bits(d.Shape));
    AppendLittle32(bytes, Bits(d.SizeX));
    AppendLittle32(bytes, Bits(d.SizeY));
    AppendLittle32(bytes, Bits(d.Rotation));
    AppendLittle32(bytes, 0);   // +20 stays zero
    AppendLittle32(bytes, Bits(d.SecondSize));
    AppendLittle32(bytes, 0);   // the use count is not written
}

// The standard entries take numbers 0 to 9 and the table's numbers start at 10, so an entry's
// number is also its position: aperture 12 starts at byte 384.
std::string WheelBytes(const ApertureTable& table) {
    std::string bytes;
    for (int number = 0; number < DefaultApertures; ++number) {
        QZL_DCODE standard;
        standard.Dcode = number;
        standard.Shape = DefaultShape;
        standard.SizeX = standard.SizeY = DefaultSize;
        AppendWheelEntry(bytes, standard);
    }
    for (const QZL_DCODE& d : table) AppendWheelEntry(bytes, d);
    return bytes;
}

}  // namespace

std::int32_t LookUpAperture(ApertureTable& table, std::int32_t shape, float sizeX, float sizeY,
                            std::int32_t rotation, std::int32_t secondSize) {
    // A match leaves the stored sizes alone, so later records are compared with the first one's
    // sizes and the entry cannot drift. With 10.000 stored, 10.008 matches it but 10.016 gets an
    // entry of its own.
    for (QZL_DCODE& d : table) {
        if (d.Shape == shape && SameSize(d.SizeX, sizeX) && SameSize(d.SizeY, sizeY) && d.Rotation == rotation &&
            d.SecondSize == secondSize) {
            ++d.UseCount;
            return d.Dcode;
        }
    }
    QZL_DCODE added;
    // The number is taken before the entry is added: the first gets 10, the next 11. This stays
    // unique only while entries are appended and never removed or reordered.
    added.Dcode = static_cast<std::int32_t>(table.size()) + DefaultApertures;
    added.Shape = shape;
    added.SizeX = sizeX;
    added.SizeY = sizeY;
    added.Rotation = rotation;
    added.SecondSize = secondSize;
    added.UseCount = 1;
    table.push_back(added);
    return added.Dcode;
}

bool FilesOfLayer(Platform::File& image, bool objectBoard, LayerFiles& out) {
    // The order matters: the version and the fit are judged only after the header has been read.
    // The leading colons reach the records' LayerFiles namespace, which this namespace's struct of
    // the same name would otherwise hide.
    LAYER_HEAD_DATA header;
    if (!::LayerFiles::ReadHeader(image, header) || header.Version != BoardRecords::LayerFileVersion ||
        !::LayerFiles::HeaderFitsFile(header, image.Size()))
        return false;

    ApertureTable table;
    std::string bytes = HeaderBytes(header);
    std::int32_t flashes = 0, others = 0;
    ::LayerFiles::RecordStream stream = ::LayerFiles::RecordStream::OfHeader(image, header);
    while (const IMAGE_OBJ_DATA* r = stream.Next()) {
        // Skipping comes before the counts and the aperture lookup, so a left-out record adds
        // nothing to either file.
        if (objectBoard && r->Shape == BoardRecords::ShapeRoundedRectangle) continue;
        ++(r->Kind == BoardRecords::ImageKindFlash ? flashes : others);
        // Image records hold half sizes, so 15 becomes 30. The doubled values go to both the
        // lookup and the record, which means the size tolerance applies to full sizes. The record
        // keeps its own size even when it shares an aperture with a slightly different one.
        const float sizeX = kTwice * r->SizeX, sizeY = kTwice * r->SizeY;
        const std::int32_t aperture = LookUpAperture(table, r->Shape, sizeX, sizeY, r->Rotation, r->ShapeParam);
        AppendRecord(bytes, *r, aperture, sizeX, sizeY);
    }
    // These fields were zero until now because the totals are known only after the loop. Three
    // records give an end offset of 128 + 3 * 64 = 320.
    StoreLittle32(bytes, HeaderAt::FlashCount, Bits(flashes));
    StoreLittle32(bytes, HeaderAt::OtherCount, Bits(others));
    StoreLittle32(bytes, HeaderAt::FirstOffset, static_cast<std::uint32_t>(HeaderAt::HeaderSize));
    StoreLittle32(bytes, HeaderAt::EndOffset, static_cast<std::uint32_t>(bytes.size()));
    // The result is filled in only here, so a layer that is refused leaves the caller's struct as
    // it was.
    out.layerData = std::move(bytes);
    out.wheel = WheelBytes(table);
    return true;
}

}  // namespace Qz720Data
