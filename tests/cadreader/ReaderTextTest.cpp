// A whole text read by lines and by words from one place, as the readers
// read a file: CR LF and LF ends alike, a last line without an end.
#include "cadreader/import/ReaderText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace QzRdCad;

namespace {

// The lines are copied out of their views, so the list stands by itself once the cursor is gone.
std::vector<std::string> AllLines(std::string_view text) {
    TextCursor in(text);
    std::vector<std::string> lines;
    for (std::string_view line; in.NextLine(line);) lines.emplace_back(line);
    return lines;
}

TEST(TextCursor, LinesEndAtLfWithOrWithoutCr) {
    // The CR inside "mid\rdle" has no LF behind it and stays in its line; "one\n" gives one line
    // with no empty one after it.
    const std::vector<std::string> expected = {"  {A b}", "", "mid\rdle", "last"};
    EXPECT_EQ(AllLines("  {A b}\r\n\r\nmid\rdle\r\nlast"), expected);
    EXPECT_EQ(AllLines("  {A b}\n\nmid\rdle\nlast"), expected);
    EXPECT_EQ(AllLines("one\n"), std::vector<std::string>{"one"});
    EXPECT_TRUE(AllLines("").empty());
}

TEST(TextCursor, WordsAndTheRestOfTheirLine) {
    TextCursor in("{Pl 10\t20}  {Ro 1}\r\n  }\r\nnext word\f\vend");
    std::string_view word;
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "{Pl");
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "10");
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "20}");
    // RestOfLine also moves past the CR LF, so the next line is "  }" and not an empty remainder.
    EXPECT_EQ(in.RestOfLine(), "  {Ro 1}");
    std::string_view line;
    ASSERT_TRUE(in.NextLine(line));
    EXPECT_EQ(line, "  }");
    std::vector<std::string> words;
    while (in.NextWord(word)) words.emplace_back(word);
    EXPECT_EQ(words, (std::vector<std::string>{"next", "word", "end"}));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.RestOfLine(), "");
    in.Rewind();
    ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(word, "{Pl");
}

TEST(TextCursor, AWordAtTheEndOfItsLineLeavesAnEmptyRest) {
    TextCursor in("{Pl 1 2}\r\n{Ro 3}\n");
    std::string_view word;
    // The third word ends right before the CR LF, which stays unread until RestOfLine takes it
    // together with an empty rest.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(in.NextWord(word));
    EXPECT_EQ(in.RestOfLine(), "");
    std::string_view line;
    ASSERT_TRUE(in.NextLine(line));
    EXPECT_EQ(line, "{Ro 3}");
    EXPECT_FALSE(in.NextLine(line));
}

TEST(ReaderText, Cuts) {
    // The cut falls at the first match, so the doubled ".PRT" goes whole; without a match the text
    // stays as it is.
    EXPECT_EQ(CutAt("DIP14.PRT.PRT", ".PRT"), "DIP14");
    EXPECT_EQ(CutAt("NET1", "}"), "NET1");
    EXPECT_EQ(CutTo("ABCDEFGHIJ", 4), "ABCD");
    EXPECT_EQ(CutTo("AB", 4), "AB");
    // Only the blanks and tabs in front go: the blank behind "y" stays, and text made of nothing
    // else becomes empty.
    EXPECT_EQ(DropLeadingBlanks(" \t x y "), "x y ");
    EXPECT_EQ(DropLeadingBlanks(" \t "), "");
}

}  // namespace
