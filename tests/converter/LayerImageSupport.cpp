/*
 * Reads a layer image back into memory and builds the headers and records a test expects, so that
 * both sides can be compared as text. ReadLayerImage checks the header against the file size
 * before it walks the records. Flash, Line and SlotHeader start from zeroed structures and fill in
 * the fields that matter. Describe then prints expected and actual values alike, so a field left
 * at zero by a builder is still compared.
 */
#include "LayerImageSupport.h"

#include "platform/system/files/Files.h"
#include "records/LayerFileIO.h"

#include <fmt/format.h>

namespace ConverterTest {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::ShapeRound;

LayerImage ReadLayerImage(const AnsiString& layerFolder) {
    LayerImage image;
    Platform::File file;
    if (!file.Open(layerFolder + "\\QRNW.QZL", Platform::File::Access::Read)) return image;
    // The header must fit the file before the stream relies on it. On this return the header may
    // already be filled in while `read` is still false, so callers must look at `read` first.
    if (!LayerFiles::ReadHeader(file, image.header) || !LayerFiles::HeaderFitsFile(image.header, file.Size()))
        return image;
    LayerFiles::RecordStream stream = LayerFiles::RecordStream::OfHeader(file, image.header);
    while (const IMAGE_OBJ_DATA* r = stream.Next()) image.records.push_back(*r);
    // Set without comparing the number of records with the header's counts; a test sees a
    // difference there by describing both.
    image.read = true;
    return image;
}

std::string Describe(const IMAGE_OBJ_DATA& r) {
    // Nine significant digits tell any two different floats apart, so coordinates that print alike
    // are equal.
    return fmt::format("kind {} shape {} polarity {} half {}x{} rotation {} param {} flags {:#04x} byte15 {} "
                       "({:.9g},{:.9g})-({:.9g},{:.9g}) net {} last {}",
                       r.Kind, r.Shape, r.Polarity, r.SizeX, r.SizeY, r.Rotation, r.ShapeParam, r.Flags, r.Reserved15,
                       r.X, r.Y, r.X2, r.Y2, r.Net, r.Reserved36);
}

std::string Describe(const LAYER_HEAD_DATA& h) {
    std::string reserved;
    for (std::uint8_t b : h.Reserved) reserved += fmt::format("{:02x}", b);
    return fmt::format("flashes {} lines {} first {} end {} box ({:.9g},{:.9g})-({:.9g},{:.9g}) type {} aux {} "
                       "net {} version {} polarity {} reserved {} mark {}",
                       h.FlashCount, h.LineCount, h.FirstOffset, h.EndOffset, h.MinX, h.MinY, h.MaxX, h.MaxY,
                       h.LayerType, h.AuxValue, h.MaxNet, h.Version, h.Polarity, reserved, h.Converted);
}

std::vector<std::string> Describe(const std::vector<IMAGE_OBJ_DATA>& records) {
    std::vector<std::string> described;
    for (const IMAGE_OBJ_DATA& r : records) described.push_back(Describe(r));
    return described;
}

// A flash has one point, so the end coordinates repeat the start. Sizes are halves: a pad 60 wide
// and 40 high is given as 30 and 20.
IMAGE_OBJ_DATA Flash(std::int16_t shape, std::int16_t halfWidth, std::int16_t halfHeight, std::int16_t rotation,
                     std::uint8_t flags, float x, float y, std::int32_t net) {
    IMAGE_OBJ_DATA r{};
    r.Kind = ImageKindFlash;
    r.Shape = shape;
    r.Polarity = ImageDark;
    r.SizeX = halfWidth;
    r.SizeY = halfHeight;
    r.Rotation = rotation;
    r.Flags = flags;
    r.X = r.X2 = x;
    r.Y = r.Y2 = y;
    r.Net = net;
    return r;
}

// The shape is round for every line, and the end point is kept apart from the start.
IMAGE_OBJ_DATA Line(std::int16_t halfWidth, std::int16_t halfHeight, float x, float y, float x2, float y2,
                    std::int32_t net) {
    IMAGE_OBJ_DATA r{};
    r.Kind = ImageKindLine;
    r.Shape = ShapeRound;
    r.Polarity = ImageDark;
    r.SizeX = halfWidth;
    r.SizeY = halfHeight;
    r.X = x;
    r.Y = y;
    r.X2 = x2;
    r.Y2 = y2;
    r.Net = net;
    return r;
}

LAYER_HEAD_DATA SlotHeader(int flashes, int lines, float minX, float minY, float maxX, float maxY,
                           std::int32_t layerType, std::int32_t highestNet) {
    LAYER_HEAD_DATA h{};
    h.FlashCount = flashes;
    h.LineCount = lines;
    h.FirstOffset = 64;
    // The end follows from the counts: 2 flashes and 1 line give 64 + 40 * 3 = 184.
    h.EndOffset = 64 + 40 * (flashes + lines);
    h.MinX = minX;
    h.MinY = minY;
    h.MaxX = maxX;
    h.MaxY = maxY;
    h.LayerType = layerType;
    h.AuxValue = 15;
    h.MaxNet = highestNet;
    h.Version = 19990202;
    h.Polarity = 1;
    // Reserved and Converted stay zero, so a written header with anything else there differs in
    // its description.
    return h;
}

}  // namespace ConverterTest
