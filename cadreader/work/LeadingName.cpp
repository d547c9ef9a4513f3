#include "cadreader/work/LeadingName.h"

#include <string_view>

namespace QzRdCad {

AnsiString LeadingName(const AnsiString& text) {
    // No trail byte of the double-byte code pages is a digit, "-" or ".".
    const std::string_view s = text;
    const std::size_t end = s.find_first_of("0123456789-.");
    return AnsiString(s.substr(0, end));
}

}  // namespace QzRdCad
