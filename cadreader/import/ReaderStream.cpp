#include "cadreader/import/ReaderStream.h"

#include "platform/system/TextFiles.h"

#include <algorithm>

namespace QzRdCad {

namespace {

// White space as scanf's "%s" skips it.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Every bare LF becomes CR LF.
std::string WithCrLf(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 32);
    char previous = '\0';
    for (const char c : bytes) {
        if (c == '\n' && previous != '\r') text.push_back('\r');
        text.push_back(c);
        previous = c;
    }
    return text;
}

// Every CR LF becomes LF.
std::string WithLf(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (bytes[at] != '\r' || at + 1 == bytes.size() || bytes[at + 1] != '\n') text.push_back(bytes[at]);
    return text;
}

}  // namespace

bool ReaderStream::OpenAsText(const AnsiString& path) {
    std::string bytes;
    if (!Platform::ReadWholeFile(path, bytes)) return false;
    text_ = WithLf(bytes);
    at_ = 0;
    return true;
}

bool ReaderStream::Open(const AnsiString& path) {
    std::string bytes;
    if (!Platform::ReadWholeFile(path, bytes)) return false;
    Assign(bytes);
    return true;
}

void ReaderStream::Assign(std::string_view bytes) {
    text_ = WithCrLf(bytes);
    at_ = 0;
}

bool ReaderStream::ReadPiece(std::string& piece, std::size_t limit) {
    piece.clear();
    if (AtEnd() || limit == 0) return false;
    const std::size_t end = std::min(text_.size(), at_ + limit);
    const std::size_t lineFeed = text_.find('\n', at_);
    const std::size_t stop = lineFeed < end ? lineFeed + 1 : end;
    piece.assign(text_, at_, stop - at_);
    at_ = stop;
    return true;
}

bool ReaderStream::NextLine(std::string_view& line) {
    if (AtEnd()) return false;
    line = RestOfLine();
    return true;
}

std::string_view ReaderStream::RestOfLine() {
    if (AtEnd()) return {};
    const std::size_t start = at_;
    const std::size_t lineFeed = text_.find('\n', start);
    const std::size_t end = lineFeed == std::string::npos ? text_.size() : lineFeed;
    at_ = lineFeed == std::string::npos ? text_.size() : lineFeed + 1;
    std::string_view line(text_.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool ReaderStream::NextWord(std::string_view& word) {
    while (at_ < text_.size() && IsWhite(text_[at_])) ++at_;
    if (AtEnd()) return false;
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsWhite(text_[at_])) ++at_;
    word = std::string_view(text_.data() + start, at_ - start);
    return true;
}

bool ReaderStream::ReadWord(std::string& word) {
    std::string_view read;
    const bool found = NextWord(read);
    word.assign(read);
    return found;
}

}  // namespace QzRdCad
