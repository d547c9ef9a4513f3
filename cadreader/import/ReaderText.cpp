/*
 * Cuts words, line ends and marked tails by narrowing views, so each result lives only as long as
 * the caller's characters.
 */
#include "cadreader/import/ReaderText.h"

#include "platform/system/text/Blanks.h"

#include <algorithm>

namespace QzRdCad {

// From "  R1 5" the word is "R1" and the text becomes " 5".
std::string_view TakeWord(std::string_view& text) {
    text = Platform::TrimLeadingBlanks(text);
    const auto end = std::ranges::find_if(text, Platform::IsBlank);
    const std::string_view word(text.begin(), end);
    text = std::string_view(end, text.end());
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
