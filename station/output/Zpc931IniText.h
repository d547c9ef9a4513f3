#pragma once
// The ZPC931 tester's parts-range file "Zpc931.INI": a flag line that says
// whether the tester is to use the file, two comment lines, then one line per
// part with its actual value, unit, test mode and range. Reading is lenient
// (any case, any run of blanks or control characters between fields);
// writing gives the one form the tester is known to take.
#include "platform/system/text/AnsiString.h"

#include <array>
#include <string>
#include <vector>

class TStringList;

namespace Zpc931Ini {

inline constexpr char kFolder[] = "C:\\MERVEL\\OUTEST.REF";
inline constexpr char kPath[] = "C:\\MERVEL\\OUTEST.REF\\Zpc931.INI";

// Part, Act(Content), Unit, Mode, Rng: the file's fields and the editor's columns 1 to 5.
inline constexpr int kFieldCount = 5;
using PartRow = std::array<AnsiString, kFieldCount>;

struct Contents {
    bool use = false;             // the flag line said TRUE
    std::vector<PartRow> parts;   // in file order
};

// The lines of a file as the editor takes them. A line other than a comment
// before the flag line ends the reading: what was found so far is kept.
Contents Read(const TStringList& lines);

// The fields of a part line, split at runs of blanks and control characters;
// at most ten.
std::vector<AnsiString> FieldsOf(const AnsiString& line);

// The file's lines: the flag line, the two comment lines, then each row with
// a part name, its values trimmed up to the first empty one.
std::vector<std::string> Lines(bool use, const std::vector<PartRow>& rows);

}  // namespace Zpc931Ini
