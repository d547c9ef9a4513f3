#include "cadreader/import/ReaderText.h"

#include <algorithm>

namespace QzRdCad {

std::string_view DropLeadingBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view TakeWord(std::string_view& text) {
    text = DropLeadingBlanks(text);
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

std::string_view CutAt(std::string_view text, std::string_view marker) {
    return text.substr(0, text.find(marker));
}

}  // namespace QzRdCad
