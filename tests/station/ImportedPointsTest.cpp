// The text lines and leading numbers as the station's importers take them.
#include "station/import/ImportedPoints.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ImportedPoints;

// Drains the reader into a list. The loop ends on the result of Next and not on an empty string,
// because an empty line is a line of its own.
std::vector<std::string> ShortLines(std::string_view text) {
    ShortLineReader reader;
    reader.View(text);
    std::vector<std::string> lines;
    for (std::string line; reader.Next(line);) lines.push_back(line);
    return lines;
}

TEST(ImportedPoints, LinesEndAtLineFeedsAndLongOnesGoOnAsFurtherLines) {
    // A full line is 79 characters. With "bc" after it the text goes on as a second line, so a
    // caller sees one long line as two.
    const std::string full(79, 'a');
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\r\n\r\nthree\n", {"one", "", "three"}},
        {full + "bc\nd", {full, "bc", "d"}},
        // A line that fills its buffer leaves its line end for the next read.
        {full + "\nd", {full, "", "d"}},
        {full, {full}},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortLines(c.text), c.lines) << c.text;
}

// The two readers part where their types do: ".5" is 0 and 0.5, and 99999999999 stops at the
// 32-bit maximum but stays whole as a real. "1e999" is 1 as an integer, which ends at the e, and 0
// as a real too large for a double.
TEST(ImportedPoints, LeadingNumbersReadAsTheCLibraryReadsThem) {
    const struct {
        const char* text;
        std::int32_t integer;
        double real;
    } cases[] = {
        {"12 34", 12, 12},          {"  -7.5X", -7, -7.5},   {"+3", 3, 3},
        {"X1", 0, 0},               {"", 0, 0},              {".5", 0, 0.5},
        {"99999999999", std::numeric_limits<std::int32_t>::max(), 99999999999.0},
        {"-99999999999", std::numeric_limits<std::int32_t>::min(), -99999999999.0},
        {"inf", 0, 0},              {"1e999", 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingInt(c.text), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(LeadingReal(c.text), c.real) << c.text;
    }
}

}  // namespace
