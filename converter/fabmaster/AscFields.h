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

// Coordinates are numbers of a unit, read as mils: inches unless a units
// line names another unit.
constexpr double kAscMilsPerInch = 1000;
constexpr double kAscMilsPerMillimetre = 39.37;
// The unit word of a units line ("INCH" or "MM") sets the scale; any other
// word leaves it as it was.
void TakeAscUnit(const std::string& unit, double& milsPerUnit);
