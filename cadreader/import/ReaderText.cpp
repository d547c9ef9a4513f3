#include "cadreader/import/ReaderText.h"

namespace QzRdCad {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view WithoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool TextCursor::NextLine(std::string_view& line) {
    if (AtEnd()) return false;
    line = RestOfLine();
    return true;
}

std::string_view TextCursor::RestOfLine() {
    if (AtEnd()) return {};
    const std::size_t start = at_;
    const std::size_t feed = text_.find('\n', start);
    const std::size_t end = feed == std::string_view::npos ? text_.size() : feed;
    at_ = feed == std::string_view::npos ? text_.size() : feed + 1;
    return WithoutCr(text_.substr(start, end - start));
}

bool TextCursor::NextWord(std::string_view& word) {
    while (at_ < text_.size() && IsWhiteSpace(text_[at_])) ++at_;
    if (AtEnd()) return false;
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsWhiteSpace(text_[at_])) ++at_;
    word = text_.substr(start, at_ - start);
    return true;
}

std::string_view DropLeadingBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view CutAt(std::string_view text, std::string_view marker) {
    return text.substr(0, text.find(marker));
}

}  // namespace QzRdCad
