/*
 * Turns one sliding window over the input into pieces, lines and words. The reads share its
 * position, so they can be mixed freely, but a view handed out must be used or copied before the
 * next read.
 */
#include "cadreader/import/ReaderStream.h"

#include "platform/system/text/Blanks.h"

namespace QzRdCad {

bool ReaderStream::ReadPiece(std::string& piece, std::size_t limit) {
    piece.clear();
    if (limit == 0 || window_.AtEnd()) return false;
    const std::string_view most = window_.Ahead(limit).substr(0, limit);
    const std::size_t lineFeed = most.find('\n');
    // With limit 4, "AB\nCD" gives "AB\n", while "ABCDEF" gives "ABCD" and leaves "EF" for the
    // next call.
    const std::size_t stop = lineFeed == std::string_view::npos ? most.size() : lineFeed + 1;
    piece.assign(most.substr(0, stop));
    window_.Skip(stop);
    return true;
}

bool ReaderStream::NextLine(std::string_view& line) {
    if (window_.AtEnd()) return false;
    line = RestOfLine();
    return true;
}

std::string_view ReaderStream::RestOfLine() {
    bool ended = false;
    std::string_view line = window_.RestOfLine(ended);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool ReaderStream::NextWord(std::string_view& word) { return window_.NextWord(word); }

bool ReaderStream::LineEndsAhead() {
    for (;;) {
        const std::string_view ahead = window_.Ahead(1);
        if (ahead.empty()) return true;
        const std::string_view rest = Platform::TrimLeadingBlanks(ahead);
        // Only the blanks are skipped, so the line end stays for the next read.
        window_.Skip(ahead.size() - rest.size());
        if (!rest.empty()) return rest.front() == '\r' || rest.front() == '\n';
    }
}

bool ReaderStream::ReadWord(std::string& word) {
    std::string_view read;
    const bool found = NextWord(read);
    word.assign(read);
    return found;
}

}  // namespace QzRdCad
