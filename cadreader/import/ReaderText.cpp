#include "cadreader/import/ReaderText.h"

namespace QzRdCad {

std::string_view DropLeadingBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view CutAt(std::string_view text, std::string_view marker) {
    return text.substr(0, text.find(marker));
}

}  // namespace QzRdCad
