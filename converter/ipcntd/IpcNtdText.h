#pragma once
// How the IGI, GC-CAM and U-CAM readers take their fields: by searching the
// rest of a line for a key, then reading the integer after it as the C
// library's atoi does, often from a field of a few characters only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace IpcNtd {

constexpr std::size_t kNoPosition = std::string::npos;

// The integer at `pos`, read from at most `width` characters (leading
// blanks, a sign, digits); 0 when there is none. `end` is where reading goes
// on: after the last digit read, or `pos` when there was none.
std::int32_t IntegerAt(std::string_view text, std::size_t pos, std::size_t width, std::size_t& end);
std::int32_t IntegerAt(std::string_view text, std::size_t pos, std::size_t width = kNoPosition);

// The unbroken digits at `pos` as a number; none when `pos` holds no digit.
std::optional<std::int32_t> DigitsAt(std::string_view text, std::size_t pos);

// A net number with the input type's offset, read from at most 6 characters
// (U-CAM: whole). `end` as for IntegerAt.
std::int32_t NetNumberAt(std::string_view text, std::size_t pos, std::size_t& end);

}  // namespace IpcNtd
