// The ATG, TERENIX, LM and ECT files made from hand-made records and headers,
// one table of cases per format: truncation, signs, float products, the grid
// and step fields of the header, and how nets are opened and closed.
#include "station/output/TesterTextFiles.h"
#include "station/output/UniversalWriters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using UniversalTest::RecordFile;
using UniversalTest::SideDown;
using UniversalTest::SideUp;

// The defaults make a bottom record of net 1 at zero, so {{}} in a case is one such record and not
// an empty list. Designated initializers must follow the order of the members here.
struct Rec {
    std::int32_t side = SideDown;
    std::int32_t net = 1;
    float x = 0;
    float y = 0;
    float ux = 0;
    float uy = 0;
};

// The header is the record file's own unless a case changes it.
RecordFile File(const std::vector<Rec>& recs, const UNIV_TEST_HEADER& header = {}) {
    RecordFile file;
    file.header = header;
    for (const Rec& r : recs) {
        UNIV_TEST_RECORD record;
        record.Side = r.side;
        record.Net = r.net;
        record.X = r.x;
        record.Y = r.y;
        record.UX = r.ux;
        record.UY = r.uy;
        file.records.push_back(record);
    }
    // Set after the header is copied, so the count follows the records whatever header a case
    // passes. Cases that build a RecordFile directly leave it at the header's default.
    file.header.TotalPoints = static_cast<std::int32_t>(file.records.size());
    return file;
}

// The start coordinate defaults to 1, so position 1 lies at zero in the TERENIX file. Fields not
// named here keep the header's defaults.
UNIV_TEST_HEADER Header(float downGrid, float upGrid, float downStep, float upStep, float start = 1.0f) {
    UNIV_TEST_HEADER h;
    h.DownGrid = downGrid;
    h.UpGrid = upGrid;
    h.DownGridStep = downStep;
    h.UpGridStep = upStep;
    h.StartGrid = start;
    return h;
}

const UNIV_TEST_HEADER kRecordFileHeader{};

// The file's bytes from the end of its head on, the head being the bytes up
// to and with `headEnd`.
std::string Body(const std::string& bytes, const std::string& headEnd) {
    const auto at = bytes.find(headEnd);
    // A missing head gives a text no case expects, so the comparison fails and prints the whole
    // file.
    return at == std::string::npos ? "no head: " + bytes : bytes.substr(at + headEnd.size());
}

// Each case searches one of the four files for a fragment, so line ends and neighbouring lines are
// part of the expected text where the place in the file matters.
TEST(TesterTextFormats, Atg) {
    constexpr int REF = 0, NET = 1, ZUO = 2, TZUO = 3;
    struct Case {
        const char* what;
        std::vector<Rec> records;
        UNIV_TEST_HEADER header;
        int file;
        std::string text;  // found in the file
    };
    // Positions are multiplied by 2.54: 100 gives 254, -50 gives -127 and 200.5 gives 509.27,
    // printed 509. The product keeps its sign even when it prints as -0, while grid position -0.5
    // becomes a plain 0. In the NET file the first record of a net carries @ and the net's counter
    // and its later records follow without it, so nets 8, 2, 8 give @-1 with two records and then
    // @-2.
    const std::vector<Case> cases = {
        {"grid positions truncated, 12.9 and -0.5", {{.ux = 12.9f, .uy = -0.5f}}, {}, NET, "@-1 12B0\r\n!\r\n"},
        {"P(100), P(-0.1) as C prints -0.254", {{.x = 100, .y = -0.1f, .ux = 3, .uy = 4}}, {}, REF,
         "@3B4 254_-0\r\n!\r\n"},
        {"P(-50) on the top side", {{.side = SideUp, .x = -50, .y = 200.5f, .ux = 1, .uy = 1}}, {}, REF,
         "@1T1 -127_509\r\n"},
        {"bottom cross-reference line", {{.x = 100, .y = -0.1f, .ux = 12.9f, .uy = 2}}, {}, ZUO,
         "x y  x  y\r\n\r\n12 2 254 -0 1\r\n"},
        {"top cross-reference line", {{.side = SideUp, .x = -50, .y = 10, .ux = 1, .uy = 1}}, {}, TZUO,
         "x y  x  y\r\n\r\n1 1 -127 25 1\r\n"},
        {"the record file's 50 mils: V_GRID", {{}}, kRecordFileHeader, REF,
         ":GRID_SIZE 50mil\r\n:GRID_TYPE_BOTTOM V_GRID\r\n:GRID_TYPE_TOP V_GRID\r\n:CONTACT DOUBLE_SIDED\r\n"},
        {"a header edited to 100 mils: BASIC_GRID", {{}}, Header(100, 50, 1, 1), NET,
         ":GRID_SIZE 100mil\r\n:GRID_TYPE_BOTTOM BASIC_GRID\r\n:GRID_TYPE_TOP BASIC_GRID\r\n"},
        {"the grid size truncated, the top grid not read", {{}}, Header(99.9f, 100, 1, 1), ZUO,
         "Rastersize: 99MIL\r\n"},
        {"a net on both sides is one block", {{.net = 4, .ux = 1}, {.side = SideUp, .net = 4, .ux = 2}, {.net = 4, .ux = 3}},
         {}, NET, "DOUBLE_SIDED\r\n@-1 1B0\r\n2T0\r\n3B0\r\n!\r\n"},
        {"its bottom records under one n", {{.net = 4, .ux = 1}, {.side = SideUp, .net = 4, .ux = 2}, {.net = 4, .ux = 3}},
         {}, ZUO, "\r\n\r\n1 0 0 0 1\r\n3 0 0 0 1\r\n"},
        {"its top record under the same n", {{.net = 4, .ux = 1}, {.side = SideUp, .net = 4, .ux = 2}, {.net = 4, .ux = 3}},
         {}, TZUO, "\r\n\r\n2 0 0 0 1\r\n"},
        {"nets counted in the order they first appear", {{.net = 8, .ux = 1}, {.net = 2, .ux = 2}, {.net = 8, .ux = 3}},
         {}, NET, "@-1 1B0\r\n3B0\r\n@-2 2B0\r\n!\r\n"},
    };
    for (const Case& c : cases) {
        RecordFile file = File(c.records, c.header);
        const auto files = AtgFiles(file, "P1", 0);
        // Stops the test here if a file is missing, as the next line indexes the list.
        ASSERT_EQ(files.size(), 4u);
        EXPECT_NE(files[c.file].bytes.find(c.text), std::string::npos)
            << c.what << ": " << files[c.file].name.c_str() << "\n" << files[c.file].bytes;
    }
}

TEST(TesterTextFormats, Terenix) {
    struct Case {
        const char* what;
        std::vector<Rec> records;
        UNIV_TEST_HEADER header;
        std::string text;  // the whole file
    };
    // A coordinate is (position - start) / step * grid * 2.54, cut toward zero: bottom (2, 3) on
    // 50 mils gives 127 and 254, and 0.5 gives -63.5, written -63. A step of 2 turns 3 into (3 -
    // 1) / 2 = 1, so 127; steps of zero or below are not divided by. For the top point, grid 100
    // and down step 2 give 254, and the up step of 7 plays no part. The star follows the last
    // point of a net.
    const std::vector<Case> cases = {
        {"bottom (2, 3), products in float", {{.ux = 2, .uy = 3}}, {}, "X127Y254*"},
        {"top (1, 1)", {{.side = SideUp, .ux = 1, .uy = 1}}, {}, "x0y0*"},
        {"grid position 0.5 truncated toward zero", {{.ux = 0.5f, .uy = 12.9f}}, {}, "X-63Y1511*"},
        {"two nets: three lines, the last two closing a net",
         {{.net = 1, .ux = 2, .uy = 2}, {.net = 1, .ux = 3, .uy = 3}, {.net = 2, .ux = 4, .uy = 4}},
         {},
         "X127Y127\r\nX254Y254*\r\nX381Y381*"},
        {"a down step of 2 divides", {{.ux = 3, .uy = 5}}, Header(50, 50, 2, 1), "X127Y254*"},
        {"a down step of 0 leaves the position undivided", {{.ux = 3, .uy = 5}}, Header(50, 50, 0, 1), "X254Y508*"},
        {"a negative down step too", {{.ux = 3, .uy = 5}}, Header(50, 50, -2, 1), "X254Y508*"},
        {"a top point takes the up grid and the down step", {{.side = SideUp, .ux = 3, .uy = 5}},
         Header(25, 100, 2, 7), "x254y508*"},
        {"the start grid coordinate", {{.ux = 2, .uy = 3}}, Header(50, 50, 1, 1, 0), "X254Y381*"},
    };
    for (const Case& c : cases) {
        RecordFile file = File(c.records, c.header);
        const auto files = TerenixFiles(file, "P1");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].name, "P1.TXT");
        EXPECT_EQ(files[0].bytes, c.text) << c.what;
    }
}

TEST(TesterTextFormats, Lm) {
    // Lengths in this format are mils times 254, so the 50 mil grid becomes 12700 in both lines.
    const std::string head50 = "23 0 T 12700 12700 0 0 0 0 400 320 \"\" \"t1:nM20\"\r\n"
                               "23 0 B 12700 12700 0 0 0 0 400 320 \"\" \"t1:nM20\"\r\n";
    // Fills the three fields that the other records leave at 0. Zero1 and Zero2 come out times
    // 254, 1.5 as 381 and -2 as -508, and Zero3 comes out one higher, 4 as 5.
    UNIV_TEST_RECORD withZeros;
    withZeros.Side = SideUp;
    withZeros.X = 1;
    withZeros.Y = 2;
    withZeros.Zero1 = 1.5f;
    withZeros.Zero2 = -2;
    withZeros.Zero3 = 4;
    struct Case {
        const char* what;
        RecordFile file;
        std::string text;  // the whole file
    };
    // The top grid heads the file: 100 mils gives 25400, and the down grid of 25 gives 6350 below
    // it. A position of -0.1 becomes -25.4 and is written -25. The last number counts nets as they
    // come, so net 3 is 1 and net 9 is 2.
    std::vector<Case> cases = {
        {"the head lines and X 100.0, Y 200.5, bottom, first net", File({{.x = 100, .y = 200.5f}}),
         head50 + "1 1 B 1 25400 50927 0 0 1\r\n"},
        {"the grids of the head lines, top first", File({{}}, Header(25, 100, 1, 1)),
         "23 0 T 25400 25400 0 0 0 0 400 320 \"\" \"t1:nM20\"\r\n"
         "23 0 B 6350 6350 0 0 0 0 400 320 \"\" \"t1:nM20\"\r\n"
         "1 1 B 1 0 0 0 0 1\r\n"},
        {"negative positions truncated toward zero; the net counter",
         File({{.net = 3, .x = -0.1f, .y = -50}, {.side = SideUp, .net = 9, .x = 0.5f, .y = 1}}),
         head50 + "1 1 B 1 -25 -12700 0 0 1\r\n1 1 T 1 127 254 0 0 2\r\n"},
        {"the fields the record file leaves at 0", RecordFile{{}, {withZeros}}, head50 + "1 5 T 1 254 508 381 -508 1\r\n"},
    };
    for (Case& c : cases) {
        const auto files = LmFiles(c.file, "P1");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].name, "P1.UDL");
        EXPECT_EQ(files[0].bytes, c.text) << c.what;
    }
}

TEST(TesterTextFormats, Ect) {
    // Zero1 and Zero2 are taken off the first pair only: 4 * 50 - 10 is 190, and 10 * 50 + 5.5 is
    // 505.5, written 00505, while the second pair stays 00200 and 00500.
    UNIV_TEST_RECORD shifted;
    shifted.UX = 4;
    shifted.UY = 10;
    shifted.Zero1 = 10;
    shifted.Zero2 = -5.5f;
    struct Case {
        const char* what;
        RecordFile file;
        std::string text;  // the file after its head
    };
    // Coordinates are position / step * grid in mils, with no start coordinate taken off: 4 * 50
    // is 200. Five places are filled with zeros and the sign takes one of them, so -25 is -0025.
    // Unlike TERENIX, a top record divides by the up step: 4 / 2 * 100 is 200. Nets 1, 2, 1 are
    // written as both records of net 1, then net 2.
    std::vector<Case> cases = {
        {"bottom (4, 10)", File({{.ux = 4, .uy = 10}}), "X00200Y00500 X00200Y00500 0;\r\n"},
        {"grid position -0.5", File({{.ux = -0.5f, .uy = 12.9f}}), "X-0025Y00645 X-0025Y00645 0;\r\n"},
        {"a down step of 2 divides", File({{.ux = 4, .uy = 10}}, Header(50, 50, 2, 1)),
         "X00100Y00250 X00100Y00250 0;\r\n"},
        {"a down step of 0 leaves the position undivided", File({{.ux = 4, .uy = 10}}, Header(50, 50, 0, 1)),
         "X00200Y00500 X00200Y00500 0;\r\n"},
        {"a top record takes the up step and grid", File({{.side = SideUp, .ux = 4, .uy = 10}}, Header(25, 100, 1, 2)),
         "X00200Y00500 X00200Y00500 1;\r\n"},
        {"an up step of 0", File({{.side = SideUp, .ux = 4, .uy = 10}}, Header(50, 100, 2, 0)),
         "X00400Y01000 X00400Y01000 1;\r\n"},
        {"the first pair less the fields the record file leaves at 0", RecordFile{{}, {shifted}},
         "X00190Y00505 X00200Y00500 0;\r\n"},
        {"records of a net apart by a line end, each net closed by \";\"",
         File({{.net = 1, .ux = 1, .uy = 1}, {.net = 2, .ux = 2, .uy = 2}, {.net = 1, .ux = 3, .uy = 3}}),
         "X00050Y00050 X00050Y00050 0\r\nX00150Y00150 X00150Y00150 0;\r\nX00100Y00100 X00100Y00100 0;\r\n"},
    };
    for (Case& c : cases) {
        const auto files = EctFiles(c.file, "P1");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].name, "P1.XY");
        EXPECT_EQ(Body(files[0].bytes, "AUX_ISO_LIMIT= 0\r\n\r\nIMAGE: 1\r\n\r\n"), c.text) << c.what;
    }
}

}  // namespace
