#pragma once
// Layer image files written by the converters, read back through the
// station's own reader, and records described field by field so that a
// difference names the field.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ConverterTest {

struct LayerImage {
    bool read = false;
    BoardRecords::LAYER_HEAD_DATA header{};
    std::vector<BoardRecords::IMAGE_OBJ_DATA> records;
};

// The header and records of "<layerFolder>\QRNW.QZL"; `read` is false when
// the file is missing or its header does not fit it.
LayerImage ReadLayerImage(const AnsiString& layerFolder);

std::string Describe(const BoardRecords::IMAGE_OBJ_DATA& r);
std::string Describe(const BoardRecords::LAYER_HEAD_DATA& h);
std::vector<std::string> Describe(const std::vector<BoardRecords::IMAGE_OBJ_DATA>& records);

// The flags of a plain flash and of a drilled one.
inline constexpr std::uint8_t kPlain = 0x01;
inline constexpr std::uint8_t kDrilled = 0x21;

// A test point's flash and a segment's line as the converters write them.
BoardRecords::IMAGE_OBJ_DATA Flash(std::int16_t shape, std::int16_t halfWidth, std::int16_t halfHeight,
                                   std::int16_t rotation, std::uint8_t flags, float x, float y, std::int32_t net);
BoardRecords::IMAGE_OBJ_DATA Line(std::int16_t halfWidth, std::int16_t halfHeight, float x, float y, float x2,
                                  float y2, std::int32_t net);

// The header the layer slots write.
BoardRecords::LAYER_HEAD_DATA SlotHeader(int flashes, int lines, float minX, float minY, float maxX, float maxY,
                                         std::int32_t layerType, std::int32_t highestNet);

}  // namespace ConverterTest
