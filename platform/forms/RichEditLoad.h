#pragma once
// A whole text put into a rich edit's document: its lines (ended by CR LF,
// LF or CR; the last needs no end) read through a window that slides over
// the file or the bytes, converted from the code page a block of lines at a
// time and gathered into blocks of many lines, each line ended by a line
// separator and each block by a block end.
#include "platform/system/files/TextWindow.h"

#include <cstddef>
#include <string>
#include <vector>

class QTextCursor;

namespace Platform::Forms {

// The lines of a text, one after another; a line is held up to a length.
class LineReader {
public:
    explicit LineReader(Platform::TextWindow& in) : in_(in) {}
    // The next line: at most `longest` of its bytes in `line`, `longer` when
    // there were more (passed over), `ended` when a line end followed. False
    // at the end of the text.
    bool Next(std::string& line, std::size_t longest, bool& longer, bool& ended);

private:
    Platform::TextWindow& in_;
};

// Whether a line of the text is longer than `longest` bytes, read from the
// read place on: to the end when none is, else no further than the bytes
// that make the first such line too long (the read place stays before them).
bool HasLineLongerThan(Platform::TextWindow& in, std::size_t longest);

// Inserts the text's lines at the cursor, each cut to its first `longest`
// bytes (at a character), each ended by a line end except a last line that
// had none when `endLastLine` is false. The document position of each line
// inserted, from the cursor's on, and of the place after the last line end.
std::vector<int> InsertLines(QTextCursor& cursor, Platform::TextWindow& in, std::size_t longest, bool endLastLine);

}  // namespace Platform::Forms
