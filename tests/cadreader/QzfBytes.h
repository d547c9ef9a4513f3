#pragma once
// Fields of the tester point file's bytes, read as the tester reads them.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace CadReaderTest {

template <class T>
T QzfField(const std::string& bytes, std::size_t offset) {
    T value {};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline std::vector<float> QzfFloats(const std::string& bytes, std::size_t offset, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(QzfField<float>(bytes, offset + 4 * static_cast<std::size_t>(i)));
    return values;
}

}  // namespace CadReaderTest
