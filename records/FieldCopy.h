#pragma once
// Bounded copies between fixed-size record fields.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Copies text up to its NUL, never beyond the source field, and cuts it so
// that the destination keeps its NUL. The rest of the destination is zeroed.
template <std::size_t N>
void CopyTextField(char (&to)[N], std::string_view from) {
    static_assert(N > 0);
    const std::size_t end = from.find('\0');
    if (end != std::string_view::npos) from = from.substr(0, end);
    const std::size_t n = from.size() < N - 1 ? from.size() : N - 1;
    std::memset(to, 0, N);
    std::memcpy(to, from.data(), n);
}

template <std::size_t N, std::size_t M>
void CopyTextField(char (&to)[N], const char (&from)[M]) {
    CopyTextField(to, std::string_view(from, M));
}

// The text of a field up to its NUL, never beyond the field.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}

// A length toward zero as a 16-bit field: cut, saturated, NaN as 0.
inline std::int16_t TruncToInt16(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0f) return 32767;
    if (v <= -32768.0f) return -32768;
    return static_cast<std::int16_t>(v);
}
