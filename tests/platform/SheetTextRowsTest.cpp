// The rows and fields of the sheet text the spreadsheet program writes: the
// same fields whatever pieces the text comes in, the quoting rules, and only
// as many rows and fields as the reader's bounds, read from a file a block
// at a time.
#include "platform/system/workbook/SheetTextRows.h"
#include "platform/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr Platform::SheetBounds kWide{1000, 1000};

// The fields a reader gives, row by row; a row is there once a field of it is.
struct Collected {
    Rows rows;
    Platform::SheetFieldSink Sink() {
        return [this](int row, int column, std::string_view field) {
            if (rows.size() <= static_cast<std::size_t>(row)) rows.resize(row + 1);
            EXPECT_EQ(rows[row].size(), static_cast<std::size_t>(column));
            rows[row].emplace_back(field);
        };
    }
};

Rows InPieces(const std::string& text, std::size_t cut, std::size_t second = std::string::npos) {
    Collected got;
    Platform::SheetFieldReader reader(kWide, got.Sink());
    reader.Feed(std::string_view(text).substr(0, cut));
    if (second != std::string::npos && second > cut) {
        reader.Feed(std::string_view(text).substr(cut, second - cut));
        cut = second;
    }
    reader.Feed(std::string_view(text).substr(std::min(cut, text.size())));
    reader.Finish();
    return got.rows;
}

}  // namespace

TEST(SheetTextRows, FieldsFollowTheQuotingWhereverTheTextIsCut) {
    const struct {
        const char* name;
        std::string text;
        Rows rows;
    } cases[] = {
        {"plain, CR LF", "R1\t10K\r\nC5\t0.1UF\r\n", {{"R1", "10K"}, {"C5", "0.1UF"}}},
        {"no final line end", "R1\t10K\nC5", {{"R1", "10K"}, {"C5"}}},
        {"a final tab ends with an empty field", "R1\t", {{"R1", ""}}},
        {"an empty line is a row of one empty field", "\nR2\n", {{""}, {"R2"}}},
        {"a CR alone inside a field", "a\rb\tc\n", {{"a\rb", "c"}}},
        {"a CR that ends the text ends the row", "a\tb\r", {{"a", "b"}}},
        {"quoted tab, line break and quotes", "\"R1,R2\nR3\"\t10K\r\n\"C1\"\t\"a\tb \"\"c\"\"\"\n",
         {{"\"R1,R2\nR3\"", "10K"}, {"\"C1\"", "\"a\tb \"\"c\"\"\""}}},
        {"a closing quote before CR LF", "\"a\"\r\nb", {{"\"a\""}, {"b"}}},
        {"a quote that closes nothing is read as it stands", "\"a\"b\tc\n", {{"\"a\"b", "c"}}},
        {"an unclosed quote runs to the next tab", "\"abc\tx\n", {{"\"abc", "x"}}},
        {"an unclosed quote at the end", "x\t\"ab", {{"x", "\"ab"}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collected whole;
        Platform::ReadSheetFields(c.text, kWide, whole.Sink());
        EXPECT_EQ(whole.rows, c.rows);
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_EQ(InPieces(c.text, cut), c.rows);
            EXPECT_EQ(InPieces(c.text, cut, cut + 1), c.rows);
        }
    }
}

TEST(SheetTextRows, OnlyTheRowsAndFieldsWithinTheBoundsAreGivenAndReadingStopsAtTheLastRow) {
    Collected got;
    Platform::SheetFieldReader reader({2, 3}, got.Sink());
    reader.Feed("a\tb\tc\td\te\n\"q\tq\"\t\tx\ty\n");
    EXPECT_TRUE(reader.Done());
    reader.Feed("past\tthe\tlast\trow\n");
    const Platform::SheetShape shape = reader.Finish();
    EXPECT_EQ(got.rows, (Rows{{"a", "b", "c"}, {"\"q\tq\"", "", "x"}}));
    EXPECT_EQ(shape.rows, 2);
    EXPECT_EQ(shape.columns, 3);

    // The shape tells the widest row within the bounds.
    Collected narrow;
    const Platform::SheetShape few = Platform::ReadSheetFields("a\nb\tc\n", {10, 10}, narrow.Sink());
    EXPECT_EQ(few.rows, 2);
    EXPECT_EQ(few.columns, 2);
}

TEST(SheetTextRows, AFileIsReadABlockAtATimeAndOnlyToTheLastRowKept) {
    const std::string path = Platform::Testing::TestFolder() + "/sheet.csv";
    // Rows that cross the blocks, a quoted field among them, then more rows
    // than the bound, the last of them a field without an end.
    std::string text;
    for (int row = 0; row < 70000; ++row) text += "R" + std::to_string(row) + "\t\"a\tb\"\t" + std::string(20, 'v') + "\n";
    text += "\"never closed";
    std::ofstream(path, std::ios::binary) << text;
    int fields = 0;
    std::string last;
    Platform::SheetShape shape;
    std::string error;
    ASSERT_TRUE(Platform::ReadSheetFileFields(
        path, {65536, 2},
        [&](int row, int column, std::string_view field) {
            ++fields;
            if (row == 65535 && column == 1) last = field;
        },
        shape, &error))
        << error;
    EXPECT_EQ(shape.rows, 65536);
    EXPECT_EQ(shape.columns, 2);
    EXPECT_EQ(fields, 65536 * 2);
    EXPECT_EQ(last, "\"a\tb\"");

    EXPECT_FALSE(Platform::ReadSheetFileFields(path + ".gone", {1, 1}, [](int, int, std::string_view) {}, shape, &error));
    EXPECT_FALSE(error.empty());
}
