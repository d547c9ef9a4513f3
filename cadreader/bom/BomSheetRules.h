#pragma once
// The rules the spreadsheet BOM loader reads a sheet by: column letters, the
// tests that tell part designators and values, the unquoting of a text
// field, the ohm sign in a value, and the sheet text in the library's code page.
#include "platform/system/text/AnsiString.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace BomSheet {

// In the order they are tried.
inline constexpr std::array<const char*, 4> kDesignatorPrefixes = {"C", "R", "U", "CA"};
inline constexpr std::array<const char*, 5> kValueUnits = {"UF", "NF", "M", "K", "R"};
inline constexpr std::array<const char*, 3> kSeparators = {",", ";", "/"};
// The ohm sign as the traditional Chinese code page writes it, and what a
// value line shows in its place.
inline constexpr char kBig5Omega[] = "\xA3\x5B";
inline constexpr unsigned char kBig5GreekLead = 0xA3;
inline constexpr char kOhmText[] = " [Ohm]";
// The parts and the contents columns (A and B) when the sheet tells none.
inline constexpr int kDefaultPartsColumn = 1;
inline constexpr int kDefaultContentColumn = 2;

// "A" to "Z" for 1 to 26, then two letters: AA to AZ, BA...
AnsiString ColumnLetters(int column);

// A part designator: one of the prefixes, first found, with a digit after it,
// at the start or after a blank, ",", ";" or "/" (R12, 1,R5; not RC1).
bool IsDesignator(const AnsiString& text);
// A value: a unit, first found, with a digit before it, at the end or before
// a blank, ",", ";" or "/" (10UF, 22NF,50V; not 4K7).
bool IsValue(const AnsiString& text);
// The number of a unit's occurrence that marks a value inside one field of a
// value cell: the units found at position 2 or later with a digit before and
// a blank or the end after.
int ValueMarksInField(const AnsiString& field);

// A field of the sheet text: trimmed of blanks and control characters, then
// unquoted when it starts with a double quote ("a""b" is a"b; a field whose
// closing quote is missing keeps the text after its opening one). One pass
// over the field, whatever its quotes.
AnsiString SheetCell(const AnsiString& field);
// The same, of which only the first `most` bytes are made: the field is
// read no further than they need.
std::string SheetCellStart(std::string_view field, std::size_t most);

// A field as the cell the loader keeps, in the library's code page: the
// cell cut to its first `most` bytes, a double-byte character never split,
// with `cut` set when anything was left out. Only the start of the field
// that the kept bytes come from is unquoted and converted.
struct KeptCell {
    AnsiString text;
    bool cut = false;
};
KeptCell SheetCellWithin(std::string_view field, bool utf8, std::size_t most);

// The content with its first ohm sign written out as " [Ohm]": the first
// double-byte character led by 0xA3 where that byte leads one, else the
// omega pair the sheet text carries.
AnsiString WithOhmWritten(const AnsiString& content);

// UTF-8 sheet text in the library's code page: bytes that do not convert
// are replaced, and an omega or ohm sign becomes the Big5 omega.
AnsiString SheetTextInCodePage(std::string_view utf8);

}  // namespace BomSheet
