#pragma once
// What every layer image file the converters write shares: a header, then
// its records, and the header's auxiliary value.
#include "records/BoardRecords.h"

#include <cstdint>

inline constexpr std::int32_t kLayerHeaderSize = sizeof(BoardRecords::LAYER_HEAD_DATA);
inline constexpr std::int32_t kLayerRecordSize = sizeof(BoardRecords::IMAGE_OBJ_DATA);

// The header's word after the layer type, as the converters write it.
inline constexpr std::int32_t kConverterAuxValue = 15;
