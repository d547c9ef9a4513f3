/*
 * Checks how a Windows command line is taken apart: first the program name from the rest, then the
 * rest into arguments. Both take quotes into account, but a backslash escapes a quote only among
 * the arguments. Argument splitting also depends on the current code page, which one test switches
 * and restores.
 */
#include "platform/system/text/CodePage.h"
#include "platform/system/process/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Turns the arguments into standard strings, so that a whole list can be compared and printed at
// once.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& a : Platform::SplitCommandLineArguments(text)) out.push_back(a.str());
    return out;
}

using Args = std::vector<std::string>;

}  // namespace

TEST(CommandLine, ParametersSplitByTheWindowsRules) {
    struct Case { std::string text; Args want; };
    // Backslashes count as escapes only right before a quote: each pair gives one, and an odd one
    // left over makes the quote plain text. So a\\"b c" gives a\b c, its quote opening a quoted
    // part, while a\\\"b gives a\"b. Inside quotes, a doubled quote stands for one.
    const Case cases[] = {
        {"", {}},
        {" \t ", {}},
        {"a b\t c", {"a", "b", "c"}},
        {"\"C:\\WinQrnX.qzl\\My Board\\REPORT.TXT\" 1", {"C:\\WinQrnX.qzl\\My Board\\REPORT.TXT", "1"}},
        {"C:\\Temp\\NAME A", {"C:\\Temp\\NAME", "A"}},
        {"pre\"fix with\"post", {"prefix withpost"}},
        {"\"\" x", {"", "x"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"a\\\\b", {"a\\\\b"}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        {"\"C:\\Temp\\\\\" x", {"C:\\Temp\\", "x"}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"$HOME;rm -rf `x` |y", {"$HOME;rm", "-rf", "`x`", "|y"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.want) << c.text;
}

TEST(CommandLine, TrailBytesAreNeverBackslashes) {
    const int saved = Platform::CurrentCodePage();
    Platform::SetCurrentCodePage(932);
    // 0x83 0x5C is one Japanese character whose second byte is a backslash.
    EXPECT_EQ(Split("\"\x83\x5c\" next"), (Args{"\x83\x5c", "next"}));
    // In 1252 the same 0x5C is a real backslash. It escapes the second quote, so the quoted part
    // never closes and takes in the blank and the word after it.
    Platform::SetCurrentCodePage(1252);
    EXPECT_EQ(Split("\"\x83\x5c\" next"), (Args{"\x83\" next"}));
    Platform::SetCurrentCodePage(saved);
}

// In the program name a backslash before the closing quote is part of the path, as in "C:\dir\".
// The rest keeps its leading blank.
TEST(CommandLine, ProgramNameEndsAtTheClosingQuoteOrFirstBlank) {
    struct Case { const char* line; const char* program; const char* rest; };
    const Case cases[] = {
        {"NotePad.exe C:\\a.txt", "NotePad.exe", " C:\\a.txt"},
        {"\"C:\\Program Files\\Tool\\A.EXE\" -x \"y z\"", "C:\\Program Files\\Tool\\A.EXE", " -x \"y z\""},
        {"  ARJ.EXE", "ARJ.EXE", ""},
        {"\"C:\\dir\\\" rest", "C:\\dir\\", " rest"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string_view rest;
        EXPECT_EQ(Platform::SplitProgramName(c.line, &rest).str(), c.program) << c.line;
        EXPECT_EQ(std::string(rest), c.rest) << c.line;
    }
}
