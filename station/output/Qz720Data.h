#pragma once
// The QZ720 tester's files of one image layer: "LAYERW.DAT", a 128-byte
// header and a 64-byte record per image record, and "WHEELW.DAT", the
// layer's aperture wheel of 32-byte entries. Little-endian; every field is
// written by offset.
#include "platform/system/files/Files.h"
#include "records/BoardRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Qz720Data {

inline constexpr char LayerDataFileName[] = "LAYERW.DAT";
inline constexpr char WheelFileName[] = "WHEELW.DAT";

inline constexpr std::int32_t LayerDataVersion = 19981201;
inline constexpr float ScaleOne = 1.0f;

namespace HeaderAt {
inline constexpr std::size_t FlashCount = 0;      // int32: kind 11 records written
inline constexpr std::size_t OtherCount = 4;      // int32: every other record written
inline constexpr std::size_t FirstOffset = 8;     // int32: HeaderSize
inline constexpr std::size_t EndOffset = 12;      // int32
inline constexpr std::size_t Copied = 16;         // the image header's words at +16 to +43
inline constexpr std::size_t CopiedEnd = 44;
inline constexpr std::size_t Version = 44;        // int32 LayerDataVersion
inline constexpr std::size_t Polarity = 48;       // the image header's word at +48
inline constexpr std::size_t ScaleX = 84;         // float ScaleOne
inline constexpr std::size_t ScaleY = 88;
inline constexpr std::size_t HeaderSize = 128;
static_assert(CopiedEnd - Copied == 28 && Version == CopiedEnd);
}  // namespace HeaderAt

namespace RecordAt {
inline constexpr std::size_t Kind = 0;            // int16
inline constexpr std::size_t Aperture = 2;        // int16: number in the wheel
inline constexpr std::size_t Shape = 4;           // int16
inline constexpr std::size_t Polarity = 6;        // int16
inline constexpr std::size_t X = 20;              // four floats: X, Y, X2, Y2
inline constexpr std::size_t CentreX = 36;        // float (X + X2) / 2
inline constexpr std::size_t CentreY = 40;
inline constexpr std::size_t SizeX = 44;          // float: twice the half size
inline constexpr std::size_t SizeY = 48;
inline constexpr std::size_t Net = 52;            // int32
inline constexpr std::size_t Flags = 56;          // int32: the flag byte and the one after it, unsigned
inline constexpr std::size_t Word36 = 62;         // int16: the image record's word at +36
inline constexpr std::size_t RecordSize = 64;
}  // namespace RecordAt

namespace WheelAt {
inline constexpr std::size_t Number = 0;          // int32
inline constexpr std::size_t Shape = 4;           // int32
inline constexpr std::size_t SizeX = 8;           // float
inline constexpr std::size_t SizeY = 12;
inline constexpr std::size_t Rotation = 16;       // int32
inline constexpr std::size_t SecondSize = 24;     // int32
inline constexpr std::size_t EntrySize = 32;
}  // namespace WheelAt

// The wheel's first entries, numbered 0 to 9, before the layer's own.
inline constexpr int DefaultApertures = 10;
inline constexpr std::int32_t DefaultShape = 2;
inline constexpr float DefaultSize = 10.0f;
// Sizes closer than this are one aperture.
inline constexpr float SizeTolerance = 0.01f;

using ApertureTable = std::vector<BoardRecords::QZL_DCODE>;

// The number of the aperture in the table: the first entry of the same
// shape, rotation and second size whose sizes differ by less than
// SizeTolerance each has its use count raised; without one, an entry
// numbered table size + DefaultApertures is appended with a use count of 1.
std::int32_t LookUpAperture(ApertureTable& table, std::int32_t shape, float sizeX, float sizeY,
                            std::int32_t rotation, std::int32_t secondSize);

struct LayerFiles {
    std::string layerData;   // LAYERW.DAT
    std::string wheel;       // WHEELW.DAT
};

// Both files made from an open image layer file. False when the file has no
// complete header, is of another version or its header does not fit the
// file: the layer is then skipped. On an object-file board the records of
// the rounded-rectangle shape are left out.
bool FilesOfLayer(Platform::File& image, bool objectBoard, LayerFiles& out);

}  // namespace Qz720Data
