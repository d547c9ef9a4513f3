/*
 * Formats a float as text and shortens that text, so no arithmetic rounds the digits.
 */
#include "station/common/DecimalCut.h"

#include <charconv>
#include <string>

AnsiString CutDecimalText(float value, int decimals) {
    if (value == 0) value = 0;   // -0 reads as 0
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    std::string s(text, end);
    const std::size_t point = s.rfind('.');
    const std::size_t kept = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    // 2.75 with 1 decimal has its point at 1 and is cut to 3 characters, "2.7"; with 0 decimals
    // the point goes too, leaving "2".
    if (point != std::string::npos && s.size() > point + 1 + kept) s.resize(kept > 0 ? point + 1 + kept : point);
    return AnsiString(s);
}
