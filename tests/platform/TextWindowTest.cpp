// A file read through a sliding window: lines, words and line ends across
// the window's blocks, places to return to, and a window that holds about a
// block and what is asked for, never the whole file.
#include "platform/system/files/TextWindow.h"
#include "tests/platform/TestDrives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The window's block, and a little more.
constexpr std::size_t kBlock = 64 * 1024;
// Twenty blocks, so a window that held the whole line would be far over the bound checked below.
constexpr std::size_t kLongLine = 20 * kBlock;

// Writes the bytes as they are, in binary mode so that no line end is changed, and returns the
// path under which the window opens them. Each call replaces the file of the call before.
AnsiString WriteFile(const std::string& bytes) {
    const std::string drive = Drive();
    fs::create_directories(drive);
    std::ofstream(drive + "/Window.txt", std::ios::binary) << bytes;
    return "C:\\WINDOW.TXT";
}

// RestOfLine takes the LF away but leaves a CR in the line, so the expected lines of CR LF text
// end in \r. A last line without an LF is returned too.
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
    // The first line and its " \r\n" fill the first block exactly: kBlock - 3 letters and three
    // bytes. The second line then runs over two whole blocks and into the one after.
    const std::string first(kBlock - 3, 'a');
    const std::string second(2 * kBlock + 5, 'b');
    const std::string bytes = first + " \r\n" + second + "\tc\r\nlast";
    Platform::TextWindow in;
    ASSERT_TRUE(in.Open(WriteFile(bytes)));
    EXPECT_EQ(Lines(in), (std::vector<std::string>{first + " \r", second + "\tc\r", "last"}));

    // Reading has reached the end, so this goes back over several blocks. As words, the same text
    // loses its blanks, tabs and line ends.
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
    // CrLf puts a CR before an LF that has none; Lf drops a CR only when an LF follows directly.
    // So in c\r\r\n the first CR stays and the second goes, and a CR at the end of the text stays.
    // With head in front, the next byte is the last of its block.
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
            // Ahead may return more than was asked for, so exactly what was copied is skipped.
            // Before the end it must give at least one byte, or this loop would not finish.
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
    // 253 does not divide the block (65536 is 259 times 253 and 9 over), so pieces come to lie
    // across block edges.
    constexpr std::size_t kPiece = 253;
    while (read < kLongLine) {
        const std::string_view ahead = in.Ahead(kPiece);
        mostHeld = std::max(mostHeld, ahead.size());
        // The last term stops the reading at the CR: after 5180 full pieces 180 letters remain.
        const std::size_t piece = std::min({kPiece, ahead.size(), kLongLine - read});
        ASSERT_EQ(ahead.substr(0, piece), std::string(piece, 'q'));
        in.Skip(piece);
        read += piece;
    }
    EXPECT_LE(mostHeld, kPiece + kBlock) << "the window holds what was asked for and a block";
    bool ended = false;
    // The letters are already skipped, so only the CR is left of the long line.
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
    // A window that failed to open is at its end, so loops on AtEnd stop at once.
    EXPECT_TRUE(in.AtEnd());
}

namespace {

using LineEnds = Platform::TextWindow::LineEnds;

// The text as a window reading with these line ends gives it.
std::string Converted(const std::string& bytes, LineEnds ends) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // The test for i == 0 comes first because an LF at the start has no byte before it to look
        // at.
        if (ends == LineEnds::CrLf && c == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += '\r';
        // A CR as the very last byte has no LF after it and is kept.
        if (ends == LineEnds::Lf && c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += c;
    }
    return text;
}

}  // namespace

// MoveTo goes to the place asked for in every mode, whether it lies in the
// window, behind it or ahead of it, also beside a CR LF pair that the
// window's blocks cut in two.
TEST(TextWindow, MoveToGoesWhereAskedInEveryMode) {
    std::string bytes;
    // CR LF and bare LF are mixed so that both conversions change the length, and a place in the
    // converted text differs from its place in the file.
    for (int i = 0; bytes.size() < kBlock - 20; ++i) bytes += "line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
    bytes += "bare\rcr\n";
    // Cuts or pads to exactly kBlock - 5 bytes. EDGE takes the next four, which puts the CR at
    // offset kBlock - 1.
    bytes.resize(kBlock - 5, '.');
    bytes += "EDGE\r\n";   // the CR ends the first block, the LF starts the second
    for (int i = 0; bytes.size() < 3 * kBlock; ++i) bytes += "row " + std::to_string(i) + (i % 2 ? "\n" : "\r\n");
    ASSERT_EQ(bytes.substr(kBlock - 1, 2), "\r\n");

    // Where the window stands when MoveTo is called: fresh, or moved on by reading.
    enum class Before { Fresh, ReadFar };
    struct Case {
        const char* name;
        Before before;
        // The place, from the converted text.
        std::function<std::int64_t(const std::string&)> place;
    };
    // The place just after EDGE, counted in the converted text. It is the CR where CRs are kept
    // and the LF in Lf mode, where the pair has shrunk to one byte.
    const auto edge = [](const std::string& text) { return static_cast<std::int64_t>(text.find("EDGE")) + 4; };
    const Case cases[] = {
        {"inside the window", Before::Fresh, [](const std::string&) { return 7; }},
        {"behind the window", Before::ReadFar, [](const std::string&) { return 12; }},
        {"ahead of the window", Before::Fresh, [](const std::string& t) { return static_cast<std::int64_t>(t.size()) - 40; }},
        {"at the pair cut by the blocks", Before::Fresh, edge},
        {"after the pair", Before::Fresh, [&](const std::string& t) { return edge(t) + 1; }},
        {"before the pair, from behind", Before::ReadFar, [&](const std::string& t) { return edge(t) - 2; }},
        {"at the pair, from behind", Before::ReadFar, edge},
    };
    const AnsiString file = WriteFile(bytes);
    for (const LineEnds ends : {LineEnds::AsTheyAre, LineEnds::CrLf, LineEnds::Lf}) {
        const std::string text = Converted(bytes, ends);
        // The same places are tried on a file and on text in memory, since Open and Assign must
        // give the same positions.
        for (const bool fromFile : {true, false}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + ", line ends " + std::to_string(static_cast<int>(ends)) +
                             (fromFile ? ", file" : ", memory"));
                Platform::TextWindow in;
                if (fromFile) ASSERT_TRUE(in.Open(file, ends));
                else in.Assign(bytes, ends);
                // Fills the window first, so that MoveTo starts from a window that already holds
                // text.
                in.Ahead(1);
                // Reads past two blocks, which leaves the places near the start and around the
                // pair behind the window.
                if (c.before == Before::ReadFar) {
                    while (in.Position() < static_cast<std::int64_t>(2 * kBlock + 10)) in.Skip(in.Ahead(1000).size());
                }
                const std::int64_t place = c.place(text);
                in.MoveTo(place);
                EXPECT_EQ(in.Position(), place);
                const std::string_view ahead = in.Ahead(64);
                // Ahead may return more than 64 bytes, and the place 40 before the end has fewer,
                // so both sides are cut to 64 at most.
                EXPECT_EQ(ahead.substr(0, 64), std::string_view(text).substr(static_cast<std::size_t>(place), 64));
            }
        }
    }
}
