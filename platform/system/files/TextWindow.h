#pragma once
// A file read through a window that slides over it: readers of lines and
// words see the bytes from their read place on, as many as they ask for,
// while the window holds one block and the line or word being read, never
// the whole file. Each byte is looked at a bounded number of times whatever
// the length of its line.
//
// Line ends can be read as a text file's: every bare LF as CR LF (so that a
// file with LF ends reads as its CR LF copy), or every CR LF as LF (a file
// opened for text reading); positions then count the bytes as converted.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class TextWindow {
public:
    enum class LineEnds { AsTheyAre, CrLf, Lf };

    // False when the file cannot be opened.
    bool Open(const AnsiString& path, LineEnds ends = LineEnds::AsTheyAre);
    // The bytes given, as if read from a file: a copy of them, or (View)
    // the bytes themselves, which must then outlive the window.
    void Assign(std::string_view bytes, LineEnds ends = LineEnds::AsTheyAre);
    void View(std::string_view bytes, LineEnds ends = LineEnds::AsTheyAre);

    // The bytes from the read place on, at least `count` of them unless the
    // file ends first. Valid until the window moves on (Ahead, Find, Skip
    // and MoveTo may all move it).
    std::string_view Ahead(std::size_t count);
    // How far ahead of the read place the first `c` lies, at or after
    // `from`: reading on as far as it takes. Ahead(n).size() (all that is
    // left) when there is none.
    std::size_t Find(char c, std::size_t from = 0);
    // The read place moves on by `count` bytes (at most to the end).
    void Skip(std::size_t count);
    bool AtEnd() { return Ahead(1).empty(); }

    // The rest of the current line without its LF; the read place then
    // stands after the LF, and `ended` tells whether there was one (the last
    // line of a file need not end). Valid until the window moves on.
    std::string_view RestOfLine(bool& ended);
    // The next word: white space as scanf's "%s" skips it (blank, tab, CR,
    // LF, vertical tab, form feed) passed over, then everything up to the
    // next. False at the end of the file. Valid until the window moves on.
    bool NextWord(std::string_view& word);
    // The parts of it: the read place moved past white space, and the bytes
    // from the read place up to the next white space, left unread.
    void SkipSpace();
    std::string_view WordAhead();

    // The read place, counted from the start of the (converted) text.
    std::int64_t Position() const { return base_ + static_cast<std::int64_t>(at_); }
    // Back or on to a place Position gave; the start of the file is always
    // one. With converted line ends a place behind the window is reached by
    // reading again from the start.
    void MoveTo(std::int64_t position);

    // A read of the file failed part-way: what was read is not the file.
    bool Failed() const { return failed_; }
    // Why the file could not be opened or read, as text.
    const std::string& Error() const { return file_.Error(); }

private:
    void ReadFromMemory(LineEnds ends);
    void Restart(std::int64_t position);
    std::size_t Left() const { return window_.size() - at_; }
    // One more block of the file added to the window; false at its end.
    bool Fill();
    void AddConverted(const char* bytes, std::size_t count);

    LineEnds ends_ = LineEnds::AsTheyAre;
    File file_;
    // The bytes read as the file: those given to Assign, or those of View.
    std::string_view Memory() const { return ownsMemory_ ? std::string_view(owned_) : viewed_; }

    std::string owned_;
    std::string_view viewed_;
    bool ownsMemory_ = false;
    std::size_t memoryAt_ = 0;
    bool fromMemory_ = false;
    bool sourceDone_ = false;
    bool failed_ = false;
    char previous_ = '\0';        // the last byte converted
    bool heldCr_ = false;         // a CR at the end of a block, its meaning not yet known
    std::string block_;
    std::string window_;          // converted text; what lies before at_ is read
    std::size_t at_ = 0;
    std::int64_t base_ = 0;       // the position of the window's first byte
};

}  // namespace Platform
