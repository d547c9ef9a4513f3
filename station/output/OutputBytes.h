#pragma once
// Words of a tester's binary file, written byte by byte in the order the
// tester reads them, whatever the order of this machine. A file is built as a
// byte string: the Append functions add a word at its end, the Store
// functions set a word at an offset that the string already holds (a head
// whose counts are known only at the end). Each word keeps the low bits of
// the value given, as a cast to the word's width would.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace OutputBytes {

namespace Detail {

template <std::size_t Bytes>
void StoreLittle(char* at, std::uint32_t value) {
    for (std::size_t i = 0; i < Bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

template <std::size_t Bytes>
void StoreBig(char* at, std::uint32_t value) {
    for (std::size_t i = 0; i < Bytes; ++i) at[i] = static_cast<char>((value >> (8 * (Bytes - 1 - i))) & 0xFFu);
}

template <std::size_t Bytes>
char* Grow(std::string& out) {
    out.resize(out.size() + Bytes);
    return out.data() + out.size() - Bytes;
}

template <std::size_t Bytes>
char* At(std::string& out, std::size_t offset) {
    if (offset > out.size() || out.size() - offset < Bytes) throw std::out_of_range("a word beyond the bytes written");
    return out.data() + offset;
}

}  // namespace Detail

inline void AppendLittle16(std::string& out, std::uint32_t value) {
    Detail::StoreLittle<2>(Detail::Grow<2>(out), value);
}
inline void AppendLittle32(std::string& out, std::uint32_t value) {
    Detail::StoreLittle<4>(Detail::Grow<4>(out), value);
}
inline void AppendBig16(std::string& out, std::uint32_t value) { Detail::StoreBig<2>(Detail::Grow<2>(out), value); }
inline void AppendBig32(std::string& out, std::uint32_t value) { Detail::StoreBig<4>(Detail::Grow<4>(out), value); }

// A word that would reach past the end of `out` throws std::out_of_range.
inline void StoreLittle16(std::string& out, std::size_t offset, std::uint32_t value) {
    Detail::StoreLittle<2>(Detail::At<2>(out, offset), value);
}
inline void StoreLittle32(std::string& out, std::size_t offset, std::uint32_t value) {
    Detail::StoreLittle<4>(Detail::At<4>(out, offset), value);
}
inline void StoreBig16(std::string& out, std::size_t offset, std::uint32_t value) {
    Detail::StoreBig<2>(Detail::At<2>(out, offset), value);
}
inline void StoreBig32(std::string& out, std::size_t offset, std::uint32_t value) {
    Detail::StoreBig<4>(Detail::At<4>(out, offset), value);
}

}  // namespace OutputBytes
