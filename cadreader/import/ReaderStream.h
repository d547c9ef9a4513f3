#pragma once
// A reader's input file read as the C library reads a stream: pieces of a
// line up to a bounded length (fgets), words across line ends (scanf "%s")
// and the rest of the current line. Every line counts as ended by CR LF, so
// that a file with bare LF line ends reads exactly as its CR LF copy.
#include "platform/system/AnsiString.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace QzRdCad {

class ReaderStream {
public:
    // False when the file cannot be opened or read.
    bool Open(const AnsiString& path);
    // The bytes given, as if read from a file.
    void Assign(std::string_view bytes);

    // The next piece of the current line: up to and with its line end, or
    // `limit` characters when the line is longer (the rest then comes as
    // the next piece). False at the end of the file.
    bool ReadPiece(std::string& piece, std::size_t limit);

    // The next word: white space (line ends included) skipped, then
    // everything up to the next white space. False at the end of the file.
    bool ReadWord(std::string& word);

    // The rest of the current line, as a piece.
    bool ReadRest(std::string& rest, std::size_t limit) { return ReadPiece(rest, limit); }

    bool AtEnd() const { return at_ >= text_.size(); }
    // Back to the start of the file, as a reader that opens it again.
    void Rewind() { at_ = 0; }

private:
    std::string text_;
    std::size_t at_ = 0;
};

}  // namespace QzRdCad
