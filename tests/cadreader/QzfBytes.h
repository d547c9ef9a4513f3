#pragma once
// Fields of the tester point file's bytes, read as the tester reads them,
// at the offsets of the file's own header and record structs.
#include "cadreader/work/TesterPointFile.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace CadReaderTest {

namespace QzfHeaderAt {
using Header = QzRdCad::TesterPointHeader;
inline constexpr std::size_t Label = offsetof(Header, Label);
inline constexpr std::size_t FileName = offsetof(Header, FileName);
inline constexpr std::size_t Extents = offsetof(Header, MinX);   // MinX, MinY, MaxX, MaxY
inline constexpr std::size_t RecordCount = offsetof(Header, RecordCount);
inline constexpr std::size_t Scale = offsetof(Header, ScaleX);   // ScaleX, ScaleY
inline constexpr std::size_t NetCount = offsetof(Header, NetCount);
inline constexpr std::size_t HighestNet = offsetof(Header, HighestNet);
inline constexpr std::size_t Box = offsetof(Header, BoxMinX);    // BoxMinX ... BoxMaxY
inline constexpr std::size_t TestPointCount = offsetof(Header, TestPointCount);
inline constexpr std::size_t Version = offsetof(Header, Version);
}  // namespace QzfHeaderAt

// From the record's start.
namespace QzfRecordAt {
using Record = QzRdCad::TesterPointRecord;
inline constexpr std::size_t Net = offsetof(Record, Net);
inline constexpr std::size_t Shape = offsetof(Record, Shape);
inline constexpr std::size_t Kind = offsetof(Record, Kind);
inline constexpr std::size_t Layer = offsetof(Record, Layer);
inline constexpr std::size_t Colour = offsetof(Record, Colour);
inline constexpr std::size_t Position = offsetof(Record, X);     // X, Y, Left, Top, Right, Bottom
inline constexpr std::size_t TestPoint = offsetof(Record, TestPoint);
inline constexpr std::size_t NotVia = offsetof(Record, NotVia);
}  // namespace QzfRecordAt

inline constexpr std::size_t kQzfHeaderSize = sizeof(QzRdCad::TesterPointHeader);
inline constexpr std::size_t kQzfRecordSize = sizeof(QzRdCad::TesterPointRecord);

// Where the record of that index starts.
constexpr std::size_t QzfRecord(std::size_t index) { return kQzfHeaderSize + index * kQzfRecordSize; }

template <class T>
T QzfField(const std::string& bytes, std::size_t offset) {
    T value {};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline std::vector<float> QzfFloats(const std::string& bytes, std::size_t offset, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(QzfField<float>(bytes, offset + sizeof(float) * static_cast<std::size_t>(i)));
    return values;
}

}  // namespace CadReaderTest
