#pragma once
// A reader's input file read as the readers read a file: pieces of a line up
// to a bounded length with their line end (fgets), whole lines without it,
// words across line ends (scanf "%s") and the rest of the current line, in
// turn from one place. Every line counts as ended by CR LF, so that a file
// with bare LF line ends reads exactly as its CR LF copy; a file opened as
// text has its lines ended by LF instead.
//
// The file is read through a sliding window: the stream holds a block and
// the line or word being read, never the whole file.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/TextWindow.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace QzRdCad {

class ReaderStream {
public:
    // False when the file cannot be opened.
    bool Open(const AnsiString& path) { return window_.Open(path, Platform::TextWindow::LineEnds::CrLf); }
    // The bytes given, as if read from a file.
    void Assign(std::string_view bytes) { window_.Assign(bytes, Platform::TextWindow::LineEnds::CrLf); }
    // As a file opened for text reading: every CR LF read as LF, and a CR
    // anywhere else left in its line.
    bool OpenAsText(const AnsiString& path) { return window_.Open(path, Platform::TextWindow::LineEnds::Lf); }

    // The next piece of the current line: up to and with its line end, or
    // `limit` characters when the line is longer (the rest then comes as
    // the next piece). False at the end of the file.
    bool ReadPiece(std::string& piece, std::size_t limit);

    // The rest of the current line, as a piece.
    bool ReadRest(std::string& rest, std::size_t limit) { return ReadPiece(rest, limit); }

    // The next line without its line end, whatever its length; false at the
    // end of the file. The text stays valid until the next read.
    bool NextLine(std::string_view& line);

    // The rest of the current line without its line end; the stream then
    // stands at the start of the next line. Empty at the end of the file.
    // Valid until the next read.
    std::string_view RestOfLine();

    // The next word: white space (blank, tab, CR, LF, vertical tab, form
    // feed) skipped, then everything up to the next white space. False at
    // the end of the file. Valid until the next read.
    bool NextWord(std::string_view& word);
    bool ReadWord(std::string& word);

    // Whether the current line holds nothing more than blanks and tabs,
    // which are passed over: its end or the file's comes next.
    bool LineEndsAhead();

    bool AtEnd() { return window_.AtEnd(); }
    // Back to the start of the file, as a reader that opens it again.
    void Rewind() { window_.MoveTo(0); }

    // A read of the file failed part-way: what was read is not the file.
    bool Failed() const { return window_.Failed(); }

private:
    Platform::TextWindow window_;
};

}  // namespace QzRdCad
