#pragma once
// What the station's own importers share: the text lines as their readers
// take them, the numbers at the start of a text, and the working point file
// written whole or not at all.
#include "platform/system/AnsiString.h"
#include "station/document/BoardRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TForm2;

namespace ImportedPoints {

// The longest line a reader takes; a longer line goes on as further lines.
inline constexpr std::size_t kLineLength = 79;

// The lines of a text as a reader of 80-byte line buffers gets them: CR LF or
// LF ends a line, and a line longer than kLineLength characters is cut into
// lines of that length (when the last of them is full, an empty line, its
// line end, follows).
std::vector<std::string> ShortLines(std::string_view text);

// The number at the start of a text, after blanks: an integer with an
// optional sign (0 when there is none; beyond 32 bits it is cut to the
// nearest limit) or a decimal number (0 when there is none or it is not
// finite).
std::int32_t LeadingInt(std::string_view text);
double LeadingReal(std::string_view text);

// Writes the records behind the header of an imported working point file
// over `output`. Without records, or when the file cannot be written, the
// old file stays, the user is told and the result is false.
bool WritePointFile(TForm2& form, const AnsiString& output, const std::vector<BoardRecords::POINT_DATA>& points);
// The same with the importer's own header.
bool WritePointFile(TForm2& form, const AnsiString& output, const BoardRecords::POINT_FILE_HEADER& header,
                    const std::vector<BoardRecords::POINT_DATA>& points);

// The plain box of a tester's point list that cannot be read: the path, then
// "Input File Open Error !".
void ShowInputOpenError(const AnsiString& path);

}  // namespace ImportedPoints
