// A file read through a sliding window: lines, words and line ends across
// the window's blocks, places to return to, and a window that holds about a
// block and what is asked for, never the whole file.
#include "platform/system/TextWindow.h"
#include "tests/platform/TestDrives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The window's block, and a little more.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::size_t kLongLine = 20 * kBlock;

AnsiString WriteFile(const std::string& bytes) {
    const std::string drive = Drive();
    fs::create_directories(drive);
    std::ofstream(drive + "/Window.txt", std::ios::binary) << bytes;
    return "C:\\WINDOW.TXT";
}

std::vector<std::string> Lines(Platform::TextWindow& in) {
    std::vector<std::string> lines;
    while (!in.AtEnd()) {
        bool ended = false;
        lines.emplace_back(in.RestOfLine(ended));
    }
    return lines;
}

}  // namespace

TEST(TextWindow, LinesAndWordsCrossTheBlocks) {
    const std::string first(kBlock - 3, 'a');
    const std::string second(2 * kBlock + 5, 'b');
    const std::string bytes = first + " \r\n" + second + "\tc\r\nlast";
    Platform::TextWindow in;
    ASSERT_TRUE(in.Open(WriteFile(bytes)));
    EXPECT_EQ(Lines(in), (std::vector<std::string>{first + " \r", second + "\tc\r", "last"}));

    in.MoveTo(0);
    std::vector<std::string> words;
    for (std::string_view word; in.NextWord(word);) words.emplace_back(word);
    EXPECT_EQ(words, (std::vector<std::string>{first, second, "c", "last"}));
    EXPECT_FALSE(in.Failed());
}

TEST(TextWindow, LineEndsReadAsATextFileReadsThem) {
    // A CR at the end of a block learns only from the next block what it is.
    const std::string head(kBlock - 1, 'x');
    struct Case {
        Platform::TextWindow::LineEnds ends;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {Platform::TextWindow::LineEnds::CrLf, "a\nb\r\nc\rd\n", "a\r\nb\r\nc\rd\r\n"},
        {Platform::TextWindow::LineEnds::CrLf, head + "\r\n\n", head + "\r\n\r\n"},
        {Platform::TextWindow::LineEnds::CrLf, head + "\n\n", head + "\r\n\r\n"},
        {Platform::TextWindow::LineEnds::Lf, "a\r\nb\rc\r\r\nd\r", "a\nb\rc\r\nd\r"},
        {Platform::TextWindow::LineEnds::Lf, head + "\r\nz", head + "\nz"},
        {Platform::TextWindow::LineEnds::Lf, head + "\rz", head + "\rz"},
        {Platform::TextWindow::LineEnds::AsTheyAre, "a\nb\r\n", "a\nb\r\n"},
    };
    for (const Case& c : cases) {
        Platform::TextWindow in;
        in.Assign(c.bytes, c.ends);
        std::string text;
        while (!in.AtEnd()) {
            const std::string_view ahead = in.Ahead(1);
            text.append(ahead);
            in.Skip(ahead.size());
        }
        EXPECT_EQ(text, c.text) << c.bytes.substr(0, 10) << " of " << c.bytes.size();
    }
}

TEST(TextWindow, ALongLineIsHeldOnlyAsFarAsItIsAskedFor) {
    Platform::TextWindow in;
    ASSERT_TRUE(in.Open(WriteFile(std::string(kLongLine, 'q') + "\r\nend\r\n")));
    std::size_t read = 0;
    std::size_t mostHeld = 0;
    constexpr std::size_t kPiece = 253;
    while (read < kLongLine) {
        const std::string_view ahead = in.Ahead(kPiece);
        mostHeld = std::max(mostHeld, ahead.size());
        const std::size_t piece = std::min({kPiece, ahead.size(), kLongLine - read});
        ASSERT_EQ(ahead.substr(0, piece), std::string(piece, 'q'));
        in.Skip(piece);
        read += piece;
    }
    EXPECT_LE(mostHeld, kPiece + kBlock) << "the window holds what was asked for and a block";
    bool ended = false;
    EXPECT_EQ(in.RestOfLine(ended), "\r");
    EXPECT_TRUE(ended);
    EXPECT_EQ(in.RestOfLine(ended), "end\r");
}

TEST(TextWindow, APlaceGivenBeforeCanBeReturnedTo) {
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes += "line " + std::to_string(i) + "\n";
    Platform::TextWindow in;
    ASSERT_TRUE(in.Open(WriteFile(bytes)));
    bool ended = false;
    in.RestOfLine(ended);
    const std::int64_t second = in.Position();
    for (int i = 1; i < 30000; ++i) in.RestOfLine(ended);
    const std::int64_t late = in.Position();
    EXPECT_EQ(in.RestOfLine(ended), "line 30000");
    in.MoveTo(second);
    EXPECT_EQ(in.RestOfLine(ended), "line 1");
    in.MoveTo(late);
    EXPECT_EQ(in.RestOfLine(ended), "line 30000");
}

TEST(TextWindow, AMissingFileCannotBeOpened) {
    Platform::TextWindow in;
    EXPECT_FALSE(in.Open("C:\\NOT-THERE.TXT"));
    EXPECT_TRUE(in.AtEnd());
}
