// The small board-window services that other subsystems call: coordinate
// rounding, point in polygon, the side swap of the layer list and the
// frame-name table.
#include "platform/forms/Application.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks board-window helpers in two groups. The geometry functions are called as statics with
// tables of inputs and need no window. The layer swap and the frame-name table need a real window
// with a board folder, which the BoardServicesWindow fixture creates. Its tests set the window's
// list, side or file, call the method and read the fields it leaves behind.
TEST(BoardServices, RoundCoordinateRoundsHalvesAwayFromZero) {
    // Values outside the int range are held at its ends: -3e9 gives INT32_MIN and 3e38 gives
    // INT32_MAX.
    const struct { float x; int rounded; } cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-2.49f, -2}, {0.0f, 0}, {0.5f, 1}, {-0.5f, -1},
        {0.4f, 0}, {12.6f, 13}, {-12.6f, -13}, {100.0f, 100}, {2.95f, 3}, {1e9f, 1000000000},
        {-3e9f, INT32_MIN}, {3e38f, INT32_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(TForm2::RoundCoordinate(c.x), c.rounded) << c.x;
}

TEST(BoardServices, PointInPolygon) {
    const double square[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // An L shape: the notch at the top right is outside.
    const double ell[6][2] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    const struct { const double (*poly)[2]; int count; double x, y; bool inside; } cases[] = {
        {square, 4, 5, 5, true},
        {square, 4, 1, 9, true},
        {square, 4, 9.5, 0.5, true},
        {square, 4, 12, 5, false},
        {square, 4, -3, 5, false},
        {square, 4, 100, 100, false},
        {ell, 6, 5, 15, true},
        {ell, 6, 15, 5, true},
        {ell, 6, 15, 15, false},
        {ell, 6, 12, 18, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TForm2::PointInPolygon(c.poly, c.count, c.x, c.y), c.inside) << c.x << "," << c.y;
    // With no corners nothing is inside, and the null array must not be read.
    EXPECT_FALSE(TForm2::PointInPolygon(nullptr, 0, 0, 0));
}

TEST(BoardServices, SegmentsIntersect) {
    double x = 0, y = 0;
    // The first two arguments receive the crossing point; the other eight are the two segments,
    // each as start and end point.
    EXPECT_TRUE(TForm2::SegmentsIntersect(x, y, 0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_TRUE(TForm2::SegmentsIntersect(x, y, 0, 5, 10, 5, 3, 0, 3, 10));  // horizontal and vertical
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_FALSE(TForm2::SegmentsIntersect(x, y, 0, 0, 10, 0, 0, 1, 10, 1)) << "two horizontals";
    EXPECT_FALSE(TForm2::SegmentsIntersect(x, y, 0, 0, 0, 10, 1, 0, 1, 10)) << "two verticals";
    // The lines y = x and x + y = 5 meet at 2.5, 2.5, which lies beyond the ends of both segments.
    EXPECT_FALSE(TForm2::SegmentsIntersect(x, y, 0, 0, 1, 1, 5, 0, 6, -1)) << "the lines meet outside the segments";
    EXPECT_FALSE(TForm2::SegmentsIntersect(x, y, 0, 0, 10, 10, 0, 1, 10, 11)) << "parallel";
    // Segments on one line have no single crossing. The shared stretch runs from 2, 2 to 4, 4, and
    // its middle is returned.
    EXPECT_TRUE(TForm2::SegmentsIntersect(x, y, 0, 0, 10, 10, 2, 2, 4, 4)) << "one line";
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 3);
}

class BoardServicesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("LC_ALL", "C", 1);
        Application->CreateForm(Form1);
        board = new TForm2(Form1);
        board->BoardFolder = "C:\\BOARD";
        // The folder must exist before a test writes its frame-name file there.
        ASSERT_TRUE(ForceDirectories("C:\\BOARD"));
    }
    void TearDown() override { ::unsetenv("LC_ALL"); }

    // Replaces the board's frame-name file with exactly these bytes. A failed ASSERT here ends
    // only this helper, not the calling test.
    void WriteFrameNames(const std::string& bytes) {
        Platform::TextWriter out;
        ASSERT_TRUE(out.Begin("C:\\BOARD\\FrameName.Net"));
        out.Write(bytes);
        ASSERT_TRUE(out.Commit());
    }

    TForm2* board = nullptr;
};

TEST_F(BoardServicesWindow, SwapSideLayersExchangesTheOuterLayersOnTheBottomSide) {
    // Sides -1 and 0 exchange the first and last names and leave those between in place; side 1
    // changes nothing. A list of one name or none stays as it is.
    const struct { int side; std::initializer_list<const char*> layers; const char* after; } cases[] = {
        {-1, {"TOP", "IN2", "BOT"}, "BOT,IN2,TOP"},
        {0, {"TOP", "BOT"}, "BOT,TOP"},
        {1, {"TOP", "IN2", "BOT"}, "TOP,IN2,BOT"},
        {-1, {"TOP"}, "TOP"},
        {-1, {}, ""},
    };
    for (const auto& c : cases) {
        board->LayerList->Clear();
        for (const char* name : c.layers) board->LayerList->Add(name);
        board->Side = c.side;
        board->SwapSideLayers();
        EXPECT_EQ(board->LayerList->CommaText.get(), c.after) << c.side;
    }
}

TEST_F(BoardServicesWindow, FrameNamesLoadAndAnswerTheSideOfANet) {
    // The title may have a trailing space. The parts name runs to the end of its line, so a comma
    // in it is kept, and the line end is stored with it as a single newline.
    WriteFrameNames("PinsFrameData \r\nSide,Net,PartsID\r\n1,3012,U17\r\n0,44,J1,A\r\n1,44,J9\r\n");
    board->LoadFrameNames();
    ASSERT_EQ(board->FrameNameCount, 3);
    EXPECT_EQ(board->FrameNames[0].Side, 1);
    EXPECT_EQ(board->FrameNames[0].Net, 3012);
    EXPECT_STREQ(board->FrameNames[0].PartsId, "U17\n");
    EXPECT_STREQ(board->FrameNames[1].PartsId, "J1,A\n");

    int side = 99;
    // Net 44 is listed for side 0 and then for side 1, so the search stops at the first match.
    EXPECT_EQ(board->FindFrameNetSide(44, &side), 1);
    EXPECT_EQ(side, 0) << "the first entry with the net";
    board->Side = -1;
    // A miss returns 0 but still writes `side`, replacing the earlier 0 with the window's own
    // side.
    EXPECT_EQ(board->FindFrameNetSide(5, &side), 0);
    EXPECT_EQ(side, -1) << "not found: the current side";
}

TEST_F(BoardServicesWindow, FrameNamesStopAtTheFirstBadLine) {
    const std::string name30(30, 'P');
    // The table keeps the lines read before the first bad one. A name of 30 characters is accepted
    // at the end of the file, but with a line end it is one too long. The title must match in
    // case.
    const struct { std::string bytes; int count; } cases[] = {
        {"", 0},
        {"PinsFrameData\r\nSide,Net,PartsID\r\n", 0},
        {"pinsframedata\r\nSide,Net,PartsID\r\n0,1,U1\r\n", 0},
        {"PinsFrameData\nSide,Net,PartsID\n0,1,U1\n", 1},
        {"PinsFrameData\r\nSide,Net,PartsID\r\n0,1,U1\r\n0,2\r\n0,3,U3\r\n", 1},
        {"PinsFrameData\r\nSide,Net,PartsID\r\n0,1," + name30 + "\r\n", 0},
        {"PinsFrameData\r\nSide,Net,PartsID\r\n0,1,U1\r\n0,1," + name30, 2},
        {"PinsFrameData\r\nSide,Net,PartsID\r\n0,1,\r\n", 1},   // the line end is the name
        {"PinsFrameData\r\nSide,Net,PartsID\r\n0,1,", 0},
    };
    for (const auto& c : cases) {
        WriteFrameNames(c.bytes);
        board->LoadFrameNames();
        EXPECT_EQ(board->FrameNameCount, c.count) << c.bytes;
    }
    // Without a file the load must leave an empty table: no entries and a null array.
    DeleteFile("C:\\BOARD\\FrameName.Net");
    board->LoadFrameNames();
    EXPECT_EQ(board->FrameNameCount, 0);
    EXPECT_EQ(board->FrameNames, nullptr);
}

}  // namespace
