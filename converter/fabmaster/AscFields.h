#pragma once
// The fields of one line of a Fabmaster ASCII file, as its readers take
// them: trimmed, upper-cased, control characters read as blanks, split at
// runs of blanks.
#include <string>
#include <string_view>
#include <vector>

// At most `maxFields` fields; the rest of the line is ignored.
std::vector<std::string> AscFields(std::string_view line, std::size_t maxFields);

// A field as a decimal number; a field that is no number reads as 0.
double AscNumber(const std::string& field);
