/*
 * Checks reading text by lines, reading only the start of long lines, writing a file that is
 * replaced on commit, and reading a whole file under a size limit. Each test lays its file out
 * natively under Drive() and then opens it by its C: path, so the mapping of drive and name is
 * exercised along the way.
 */
#include "platform/system/files/TextFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/TestDrives.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ReadLines(const std::string& bytes) {
    fs::create_directories(Drive());
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the reader opens the file. The name differs in case from the one opened below, so the
    // lookup must ignore case.
    std::ofstream(Drive() + "/Text.txt", std::ios::binary) << bytes;
    Platform::TextReader in;
    EXPECT_TRUE(in.Open("C:\\TEXT.TXT"));
    std::vector<std::string> lines;
    AnsiString line;
    while (in.ReadLine(line)) lines.push_back(line.str());
    return lines;
}

}  // namespace

TEST(TextFiles, LinesEndWithCrLfOrLf) {
    const std::string longLine(70000, 'x');   // crosses the read chunk
    struct Case { std::string bytes; std::vector<std::string> lines; };
    // A final line end adds no empty line after it, but a last line without one still counts. In
    // the last row 5C, a backslash in ASCII, is text like any other byte.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n\r\nc\n", {"a", "b", "", "c"}},
        {"", {}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},   // a lone CR is not a line end
        {longLine + "\r\nz", {longLine, "z"}},
        {std::string(65535, 'y') + "\r\nz", {std::string(65535, 'y'), "z"}},   // CR at the end of a chunk
        {std::string("\x83\x5C\r\n", 4), {"\x83\x5C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.bytes.substr(0, 20);
}

TEST(TextFiles, TheStartOfALineIsKeptAndTheRestPassedOver) {
    const std::string longLine(200000, 'x');   // across several read chunks
    // keep is the most bytes wanted from a line; starts holds what is returned and lengths the
    // full size of each line without its end. So abcdef with keep 3 gives abc and 6.
    struct Case {
        std::string bytes;
        std::size_t keep;
        std::vector<std::string> starts;
        std::vector<std::size_t> lengths;
    };
    const Case cases[] = {
        {"abcdef\r\nab\nabc\r\n", 3, {"abc", "ab", "abc"}, {6, 2, 3}},
        {"abc\r\n", 2, {"ab"}, {3}},
        {"ab\r\r\n", 2, {"ab"}, {3}},   // a lone CR before the line end is the line's
        {"ab\r", 3, {"ab"}, {2}},
        {longLine + "\r\n" + longLine + "z", 5, {"xxxxx", "xxxxx"}, {200000, 200001}},
        {std::string(65535, 'y') + "\r\nz", 65535, {std::string(65535, 'y'), "z"}, {65535, 1}},
        {"\n\r\n", 4, {"", ""}, {0, 0}},
    };
    for (const Case& c : cases) {
        fs::create_directories(Drive());
        std::ofstream(Drive() + "/Start.txt", std::ios::binary) << c.bytes;
        Platform::TextReader in;
        ASSERT_TRUE(in.Open("C:\\START.TXT"));
        std::vector<std::string> starts;
        std::vector<std::size_t> lengths;
        std::string line;
        std::size_t length = 0;
        while (in.ReadLineStart(line, c.keep, length)) {
            starts.push_back(line);
            lengths.push_back(length);
        }
        EXPECT_EQ(starts, c.starts) << c.bytes.substr(0, 12);
        EXPECT_EQ(lengths, c.lengths) << c.bytes.substr(0, 12);
    }
}

TEST(TextFiles, AMissingFileCannotBeOpened) {
    Platform::TextReader in;
    EXPECT_FALSE(in.Open("C:\\MISSING.TXT"));
    AnsiString line;
    // Reading after a failed Open reports the end, so a read loop simply does not run.
    EXPECT_FALSE(in.ReadLine(line));
}

TEST(TextFiles, WrittenLinesEndWithCrLfAndReplaceTheFileWhole) {
    fs::create_directories(Drive());
    std::ofstream(Drive() + "/Report.txt") << "old";
    Platform::TextWriter out;
    ASSERT_TRUE(out.Begin("C:\\REPORT.TXT"));
    out.WriteLine("first");
    out.WriteLine("");
    // Write adds no line end, so par and tial join into one line.
    out.Write("par");
    out.WriteLine("tial");
    std::string before;
    // Until Commit the written lines stay out of the file: a reader still gets the old content.
    ASSERT_TRUE(Platform::ReadWholeFile("C:\\REPORT.TXT", before));
    EXPECT_EQ(before, "old");
    ASSERT_TRUE(out.Commit());
    std::string after;
    ASSERT_TRUE(Platform::ReadWholeFile("C:\\report.txt", after));
    EXPECT_EQ(after, "first\r\n\r\npartial\r\n");
}

// A file larger than the caller allows is refused unread.
TEST(TextFiles, AWholeFileBeyondItsLimitIsRefused) {
    fs::create_directories(Drive());
    std::ofstream(Drive() + "/Small.txt", std::ios::binary) << "0123456789";
    std::string bytes, error;
    // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9. The refusal also
    // empties bytes, which still held the text of the first call.
    EXPECT_TRUE(Platform::ReadWholeFile("C:\\SMALL.TXT", bytes, &error, 10));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(Platform::ReadWholeFile("C:\\SMALL.TXT", bytes, &error, 9));
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}
