#pragma once
// A CAD export held whole in memory and read as the readers read a file:
// line by line, word by word, or both in turn from one place. Lines end at
// LF, and a CR before the LF belongs to the line end, so that an LF file reads
// as its CR LF copy does.
#include <cstddef>
#include <string_view>

namespace QzRdCad {

// What a line read with its CR LF end counts in length tests.
inline constexpr std::size_t kCrLfLength = 2;

class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    void Rewind() { at_ = 0; }

    // The next line without its line end; false at the end of the text. A
    // last line without a line end is still a line.
    bool NextLine(std::string_view& line);

    // The rest of the current line without its line end; the cursor then
    // stands at the start of the next line. Empty at the end of the text.
    std::string_view RestOfLine();

    // The next run of characters between white space (blank, tab, CR, LF,
    // vertical tab, form feed), as "%s" reads a word; false at the end.
    bool NextWord(std::string_view& word);

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The text without its leading blanks and tabs.
std::string_view DropLeadingBlanks(std::string_view text);

// The text up to the first occurrence of the marker (all of it without one).
std::string_view CutAt(std::string_view text, std::string_view marker);

// The first `length` characters of the text.
inline std::string_view CutTo(std::string_view text, std::size_t length) { return text.substr(0, length); }

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace QzRdCad
