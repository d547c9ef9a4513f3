// The stroke font of the frame labels: its telling glyphs row for row, and
// the form every glyph keeps.
#include "records/FrameLayers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using FrameLayers::Glyph;
using FrameLayers::GlyphRows;
using FrameLayers::StrokeFont;
using FrameLayers::StrokeFontRows;
using FrameLayers::StrokeMaxRowsPerGlyph;
using FrameLayers::StrokeMaxX;
using FrameLayers::StrokeMaxY;
using FrameLayers::StrokePenDraw;
using FrameLayers::StrokePenMove;
using FrameLayers::StrokeRow;

// The defaulted comparison lets whole vectors of rows be compared with one EXPECT_EQ.
struct Point {
    int x, y, pen;
    bool operator==(const Point&) const = default;
};

// Copies the rows without their character code; a glyph with a count of 0 gives an empty vector.
std::vector<Point> Rows(char c) {
    std::vector<Point> rows;
    const GlyphRows g = Glyph(c);
    for (int i = 0; i < g.Count; ++i) rows.push_back({g.First[i].X, g.First[i].Y, g.First[i].Pen});
    return rows;
}

// Pen 2 moves and pen 1 draws. 'A' is one stroke up, over and down, then a second move to 39,171
// for the crossbar; '.' draws to the very place it moved to, a stroke of no length.
TEST(StrokeFont, TheTellingGlyphsAreRowForRowTheFontsOwn) {
    const struct {
        char c;
        std::vector<Point> rows;
    } cases[] = {
        {'A', {{39, 39, 2}, {39, 258, 1}, {68, 302, 1}, {125, 302, 1}, {154, 258, 1}, {154, 39, 1}, {39, 171, 2},
               {154, 171, 1}}},
        {'1', {{79, 258, 2}, {108, 302, 1}, {108, 39, 1}, {79, 39, 2}, {137, 39, 1}}},
        {'-', {{39, 159, 2}, {154, 159, 1}}},
        {'.', {{39, 39, 2}, {39, 39, 1}}},
        {'U', {{39, 302, 2}, {39, 83, 1}, {68, 39, 1}, {125, 39, 1}, {154, 83, 1}, {154, 302, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Rows(c.c), c.rows) << c.c;
}

TEST(StrokeFont, EveryPrintableCharacterButBlankAndCommaStartsWithAMoveAndStaysInItsBox) {
    int drawn = 0;
    // Codes 32 to 126 are 95 characters; without blank and comma 93 remain, the count checked
    // after the loop.
    for (int code = 32; code < 127; ++code) {
        const char c = static_cast<char>(code);
        const std::vector<Point> rows = Rows(c);
        if (c == ' ' || c == ',') {
            EXPECT_TRUE(rows.empty()) << c;
            continue;
        }
        ++drawn;
        ASSERT_FALSE(rows.empty()) << c;
        EXPECT_LE(rows.size(), static_cast<std::size_t>(StrokeMaxRowsPerGlyph)) << c;
        EXPECT_EQ(rows.front().pen, StrokePenMove) << c;
        // A glyph made of moves alone would pass the other checks and yet be invisible.
        bool draws = false;
        for (const Point& p : rows) {
            EXPECT_TRUE(p.x >= 0 && p.x <= StrokeMaxX && p.y >= 0 && p.y <= StrokeMaxY) << c << " " << p.x << "," << p.y;
            EXPECT_TRUE(p.pen == StrokePenMove || p.pen == StrokePenDraw) << c;
            draws = draws || p.pen == StrokePenDraw;
        }
        EXPECT_TRUE(draws) << c << " draws nothing";
    }
    EXPECT_EQ(drawn, 93);
    EXPECT_TRUE(Rows('\t').empty());
    // This character is negative where char is signed, so the lookup must cope with codes below
    // zero as well as those past the printable range.
    EXPECT_TRUE(Rows('\xE9').empty());
}

TEST(StrokeFont, TheTableHoldsEachCharactersRowsTogetherAndEndsWithThreeZeroRows) {
    EXPECT_EQ(StrokeFontRows, 620);
    for (int i = StrokeFontRows - 3; i < StrokeFontRows; ++i) {
        const StrokeRow& r = StrokeFont[i];
        EXPECT_TRUE(r.Code == 0 && r.X == 0 && r.Y == 0 && r.Pen == 0) << i;
    }
    // A code counts as finished once the next row has another one; meeting it again means its rows
    // are split. Codes A, A, B, A would fail at the fourth row.
    std::set<int> finished;
    // Stops at row 616, the last before the three zero rows; looking one row ahead reaches 617 and
    // so finishes the last character too.
    for (int i = 0; i + 3 < StrokeFontRows; ++i) {
        const int code = StrokeFont[i].Code;
        EXPECT_FALSE(finished.count(code)) << "rows of '" << static_cast<char>(code) << "' apart at row " << i;
        if (StrokeFont[i + 1].Code != code) finished.insert(code);
    }
}

}  // namespace
