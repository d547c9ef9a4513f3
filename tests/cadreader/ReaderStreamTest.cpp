// A reader's file held whole and read as the readers read it: pieces with
// their line ends, lines, words and the rest of a line from one place; CR LF
// and LF ends alike, a last line without an end; a file opened as text.
#include "cadreader/import/ReaderStream.h"
#include "cadreader/import/ReaderText.h"
#include "tests/cadreader/IpcFixture.h"

#include <gtest/gtest.h>

#include "platform/system/files/Paths.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using QzRdCad::CutAt;
using QzRdCad::CutTo;
using QzRdCad::ReaderStream;

namespace {

// The stream is filled from memory, so no file is needed here; Open and OpenAsText have tests of
// their own below.
ReaderStream StreamOf(std::string_view bytes) {
    ReaderStream in;
    in.Assign(bytes);
    return in;
}

// Each line is copied into a string, so the list does not depend on how long a view stays valid.
// An empty line still returns true and is collected; only the end of the bytes stops the loop.
std::vector<std::string> AllLines(std::string_view bytes) {
    ReaderStream in = StreamOf(bytes);
    std::vector<std::string> lines;
    for (std::string_view line; in.NextLine(line);) lines.emplace_back(line);
    return lines;
}

// ReadPiece has to return false once nothing is left, and at once for a limit of 0, or this loop
// would never end.
std::vector<std::string> AllPieces(std::string_view bytes, std::size_t limit) {
    ReaderStream in = StreamOf(bytes);
    std::vector<std::string> pieces;
    for (std::string piece; in.ReadPiece(piece, limit);) pieces.push_back(piece);
    return pieces;
}

TEST(ReaderStream, LinesEndAtLfWithOrWithoutCr) {
    // A CR belongs to a line end only directly before an LF, so "mid\rdle" stays one line. An LF
    // at the very end opens no further empty line.
    const std::vector<std::string> expected = {"  {A b}", "", "mid\rdle", "last"};
    EXPECT_EQ(AllLines("  {A b}\r\n\r\nmid\rdle\r\nlast"), expected);
    EXPECT_EQ(AllLines("  {A b}\n\nmid\rdle\nlast"), expected);
    EXPECT_EQ(AllLines("one\n"), std::vector<std::string>{"one"});
    EXPECT_TRUE(AllLines("").empty());
}

TEST(ReaderStream, PiecesKeepACrLfEndAndALongLineComesInPieces) {
    // A lone LF comes back as CR LF, which is why both inputs give one list. With a limit of 4
    // "CDEFG" is cut into "CDEF" and "G", and only the last part carries the line end.
    const std::vector<std::string> expected = {"AB\r\n", "\r\n", "CDEF", "G\r\n", "H"};
    EXPECT_EQ(AllPieces("AB\n\nCDEFG\nH", 4), expected);
    EXPECT_EQ(AllPieces("AB\r\n\r\nCDEFG\r\nH", 4), expected);
    EXPECT_EQ(AllPieces("ABC\n", 3), (std::vector<std::string>{"ABC", "\r\n"}))
        << "a line as long as the limit leaves its end as a piece of its own";
    EXPECT_TRUE(AllPieces("ABC", 0).empty());
}

TEST(ReaderStream, WordsAndTheRestOfTheirLine) {
    ReaderStream in = StreamOf("{Pl 10\t20}  {Ro 1}\r\n  }\r\nnext word\f\vend");
    std::string_view word;
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "{Pl");
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "10");
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "20}");
    // The rest starts right behind "20}" with its two blanks kept. Taking it also takes the CR LF,
    // so the next line is "  }" and not an empty one.
    EXPECT_EQ(in.RestOfLine(), "  {Ro 1}");
    std::string_view line;
    ASSERT_TRUE(in.NextLine(line));
    EXPECT_EQ(line, "  }");
    std::vector<std::string> words;
    for (std::string read; in.ReadWord(read);) words.push_back(read);
    EXPECT_EQ(words, (std::vector<std::string>{"next", "word", "end"}));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.RestOfLine(), "");
    in.Rewind();
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "{Pl");
}

TEST(ReaderStream, AWordAtTheEndOfItsLineLeavesAnEmptyRest) {
    ReaderStream in = StreamOf("{Pl 1 2}\r\n{Ro 3}\n");
    std::string_view word;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(in.NextWord(word));
    // Reading a word leaves the line end behind it unread. The empty rest takes it, otherwise
    // NextLine would give an empty line before "{Ro 3}".
    EXPECT_EQ(in.RestOfLine(), "");
    std::string_view line;
    ASSERT_TRUE(in.NextLine(line));
    EXPECT_EQ(line, "{Ro 3}");
    EXPECT_FALSE(in.NextLine(line));
}

TEST(ReaderStream, TheLineEndsAfterAWordWhenOnlyBlanksAndTabsFollow) {
    const struct {
        const char* bytes;
        bool ends;
        const char* next;   // the word read after the question
    } cases[] = {
        {"C1.1 C2.1\nnext", true, "next"}, {"C1.1 C2.1 \t \r\nnext", true, "next"}, {"C1.1 C2.1", true, ""},
        {"C1.1 C2.1  ", true, ""},          {"C1.1 C2.1 0\n", false, "0"},         {"C1.1 C2.1\t-5 1\n", false, "-5"},
    };
    for (const auto& c : cases) {
        ReaderStream in = StreamOf(c.bytes);
        std::string word;
        in.ReadWord(word);
        in.ReadWord(word);
        // The question takes nothing a later word needs: after "C1.1 C2.1" in "C1.1 C2.1\t-5 1" it
        // answers false and "-5" is still read next. The end of the bytes counts as a line end
        // too, and the failed read there empties the word.
        EXPECT_EQ(in.LineEndsAhead(), c.ends) << c.bytes;
        in.ReadWord(word);
        EXPECT_EQ(word, c.next) << c.bytes;
    }
}

TEST(ReaderStream, AWordThenTheRestAsAPiece) {
    ReaderStream in = StreamOf("U1.1 U2.1 0 rest of it\nnext\n");
    std::string word, rest;
    ASSERT_TRUE(in.ReadWord(word));
    EXPECT_EQ(word, "U1.1");
    // The rest keeps its leading blank and stops at the limit: " U2.1 0 " is exactly 8 characters.
    // The next call goes on from there.
    ASSERT_TRUE(in.ReadRest(rest, 8));
    EXPECT_EQ(rest, " U2.1 0 ");
    ASSERT_TRUE(in.ReadRest(rest, 127));
    EXPECT_EQ(rest, "rest of it\r\n");
    ASSERT_TRUE(in.ReadWord(word));
    EXPECT_EQ(word, "next");
    EXPECT_FALSE(in.ReadWord(word));
    EXPECT_EQ(word, "");
}

TEST(ReaderText, Cuts) {
    EXPECT_EQ(CutAt("DIP14.PRT.PRT", ".PRT"), "DIP14");
    EXPECT_EQ(CutAt("NET1", "}"), "NET1");
    EXPECT_EQ(CutTo("ABCDEFGHIJ", 4), "ABCD");
    EXPECT_EQ(CutTo("AB", 4), "AB");
}

TEST(ReaderStream, AFileOpenedAsTextHasItsLinesEndedByLf) {
    const std::string bytes = "AB\r\nmid\rdle\r\n\nCDEFG\nlast\r";
    // The copies differ only in the CR before some LFs and must give the same pieces. With a limit
    // of 4, "mid\r" fills a piece, and the CR at the very end follows "last" as a piece of its
    // own.
    for (const std::string& copy : {bytes, std::string("AB\nmid\rdle\n\nCDEFG\nlast\r")}) {
        ReaderStream in;
        ASSERT_TRUE(in.OpenAsText(CadReaderTest::WriteImportFile("TEXT.RPT", copy)));
        std::vector<std::string> pieces;
        for (std::string piece; in.ReadPiece(piece, 4);) pieces.push_back(piece);
        EXPECT_EQ(pieces, (std::vector<std::string>{"AB\n", "mid\r", "dle\n", "\n", "CDEF", "G\n", "last", "\r"}))
            << "a CR that ends no line stays in it";
    }
    ReaderStream missing;
    EXPECT_FALSE(missing.OpenAsText("C:\\IMPORT\\MISSING.RPT"));
}

TEST(ReaderStream, ALongLineComesInItsPiecesAndWordsCrossTheBlocks) {
    // Many times the block the file is read in, as one line.
    std::string line;
    for (int i = 0; line.size() < 3000000; ++i) line += "W" + std::to_string(i) + " ";
    ReaderStream in;
    ASSERT_TRUE(in.Open(CadReaderTest::WriteImportFile("LONG.TXT", line + "\nnext\n")));
    std::string piece, joined;
    std::size_t pieces = 0;
    // The loop stops at the piece with the line end and does not count it, so only full pieces are
    // checked for 253 characters.
    while (in.ReadPiece(piece, 253) && !piece.ends_with("\r\n")) {
        EXPECT_EQ(piece.size(), 253u) << "piece " << pieces;
        joined += piece;
        ++pieces;
    }
    EXPECT_TRUE(joined + piece == line + "\r\n") << "the pieces joined give the line";
    // This also holds when the line is an exact multiple of 253, since the line end then comes as
    // a piece of its own.
    EXPECT_EQ(pieces, line.size() / 253);
    ASSERT_TRUE(in.ReadPiece(piece, 253));
    EXPECT_EQ(piece, "next\r\n");

    in.Rewind();
    std::size_t words = 0;
    std::string last;
    for (std::string_view word; in.NextWord(word); ++words) last = word;
    // Each word of the long line is followed by exactly one blank, so the blanks count its words;
    // the one more is "next".
    EXPECT_EQ(words, static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')) + 1);
    EXPECT_EQ(last, "next");
    EXPECT_FALSE(in.Failed());
}

TEST(ReaderStream, TheFileIsReadAsItsPiecesAreTakenNotAtOnce) {
    // What lies far ahead of the reader is read only when it gets there: a
    // change made to it meanwhile is what the reader sees.
    const std::string far(2000000, 'a');
    const AnsiString path = CadReaderTest::WriteImportFile("AHEAD.TXT", "first\n" + far + "\n");
    ReaderStream in;
    ASSERT_TRUE(in.Open(path));
    std::string piece;
    ASSERT_TRUE(in.ReadPiece(piece, 253));
    EXPECT_EQ(piece, "first\r\n");
    {
        // The block closes the file, and so flushes the change, before the stream reads on.
        std::fstream file(Platform::NativePath(path), std::ios::in | std::ios::out | std::ios::binary);
        // The 6 is the length of "first\n", so the write covers the last four 'a' and leaves the
        // final LF and the file's size as they were.
        file.seekp(static_cast<std::streamoff>(6 + far.size() - 4));
        file << "bbbb";
    }
    std::string rest;
    while (in.ReadPiece(piece, 253)) rest += piece;
    ASSERT_EQ(rest.size(), far.size() + 2);
    EXPECT_EQ(rest.substr(rest.size() - 8), "aabbbb\r\n");
}

}  // namespace
