#include "converter/ipcntd/IpcNtdText.h"

#include "converter/LeadingInteger.h"
#include "converter/TextChars.h"
#include "converter/entry/ConverterState.h"
#include "converter/ipcntd/IpcNtd.h"

#include <algorithm>
#include <limits>

namespace IpcNtd {

namespace {
// Outside U-CAM a net number is read from this many characters at most.
constexpr std::size_t kNetWidth = 6;
}  // namespace

std::int32_t IntegerAt(std::string_view text, std::size_t pos, std::size_t width, std::size_t& end) {
    end = pos;
    if (pos >= text.size()) return 0;
    std::size_t used = 0;
    const std::int32_t value = LeadingInteger(text.substr(pos, width), used);
    end = pos + used;
    return value;
}

std::int32_t IntegerAt(std::string_view text, std::size_t pos, std::size_t width) {
    std::size_t end = 0;
    return IntegerAt(text, pos, width, end);
}

std::optional<std::int32_t> DigitsAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return LeadingInteger(text.substr(pos, end - pos));
}

std::int32_t NetNumberAt(std::string_view text, std::size_t pos, std::size_t& end) {
    const std::int32_t read = IntegerAt(text, pos, UcamMode ? kNoPosition : kNetWidth, end);
    // The offset is added in 64 bits, so that a net at the top of the range stays there.
    const std::int64_t net =
        std::min<std::int64_t>(std::int64_t{read} + NetNumberOffset, std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(net);
}

}  // namespace IpcNtd
