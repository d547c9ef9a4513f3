#pragma once
// Words of a tester's binary file, written byte by byte in the order the
// tester reads them, whatever the order of this machine. A file is built as a
// byte string: the Append functions add a word at its end, the Store
// functions set a word at an offset that the string already holds (a head
// whose counts are known only at the end). Each word keeps the low bits of
// the value given, as a cast to the word's width would. The At functions read
// a word back from a tester's file that is updated in place.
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
void CheckRoom(const std::string& bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < Bytes) throw std::out_of_range("a word beyond the bytes");
}

template <std::size_t Bytes>
char* At(std::string& out, std::size_t offset) {
    CheckRoom<Bytes>(out, offset);
    return out.data() + offset;
}

template <std::size_t Bytes>
std::uint32_t LittleAt(const std::string& bytes, std::size_t offset) {
    CheckRoom<Bytes>(bytes, offset);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < Bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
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

// A word that would reach past the end of `bytes` throws std::out_of_range.
inline std::uint32_t Little16At(const std::string& bytes, std::size_t offset) {
    return Detail::LittleAt<2>(bytes, offset);
}
inline std::uint32_t Little32At(const std::string& bytes, std::size_t offset) {
    return Detail::LittleAt<4>(bytes, offset);
}

}  // namespace OutputBytes
