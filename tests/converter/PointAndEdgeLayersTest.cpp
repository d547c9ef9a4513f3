// The part point layers and the board edge layer of the Fabmaster
// conversion, read back through the station's layer reader.
#include "LayerImageSupport.h"
#include "WriterFixture.h"

#include "converter/fabmaster/AscFields.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"

namespace {

using ConverterTest::Describe;
using ConverterTest::Flash;
using ConverterTest::kWriterJob;
using ConverterTest::LayerImage;
using ConverterTest::Line;
using ConverterTest::Native;
using ConverterTest::ReadLayerImage;
using ConverterTest::SlotHeader;
using ConverterTest::Touch;
using ConverterTest::WriterFixture;
using BoardRecords::LayerTypeEdge;
using BoardRecords::LayerTypeSilkBottom;
using BoardRecords::LayerTypeSilkTop;
using BoardRecords::POINT_DATA;
using BoardRecords::PointSideBoth;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

constexpr const char* kOutline = "D:\\CAD\\POINTS\\FORMAT.ASC";

// Position and import position are the same, so these tests do not tell which of them a layer
// uses. The pad half sizes are 5 in every record, while the flashes expected below carry 8 and 7
// depending on the shape.
POINT_DATA PointRecord(std::int16_t shape, std::int16_t side, float x, float y, std::int32_t net) {
    POINT_DATA p{};
    p.Shape = shape;
    p.Side = side;
    p.X = p.ImportX = x;
    p.Y = p.ImportY = y;
    p.Net = net;
    p.PadHalfWidth = p.PadHalfHeight = 5;
    return p;
}

class PointAndEdgeLayers : public WriterFixture {
protected:
    static AnsiString Layer(const char* name) { return InJob(name); }
    // Writes the outline to the same path each time and converts it into the same layer, so a test
    // can run several outlines one after another.
    bool Edge(const std::string& outline) {
        Touch(kOutline, outline);
        return form->WriteBoardEdge(kOutline, kWriterJob);
    }
};

TEST_F(PointAndEdgeLayers, PinsAndTestPointsBecomeFlashesOfTheirSidesLayer) {
    // The third point lies on both sides and is expected in neither layer: the bottom header
    // counts two flashes and the top has none.
    const std::vector<POINT_DATA> points = {PointRecord(ShapeRound, PointSideBottom, 1000, 2000, 42),
                                            PointRecord(ShapeRotatedRectangle, PointSideBottom, 1100, 2400, 7),
                                            PointRecord(ShapeRound, PointSideBoth, 0, 0, 99)};
    ASSERT_TRUE(form->WritePartsPointLayers(static_cast<int>(points.size()), points.data(), kWriterJob));

    const LayerImage bottom = ReadLayerImage(Layer("PartsPoint.Bot"));
    ASSERT_TRUE(bottom.read);
    // The box covers the positions, widened by 5 % of its height (400) on every side.
    EXPECT_EQ(Describe(bottom.header), Describe(SlotHeader(2, 0, 980, 1980, 1120, 2420, LayerTypeSilkBottom, 42)));
    EXPECT_EQ(Describe(bottom.records), (std::vector<std::string>{
                                            Describe(Flash(ShapeRound, 8, 8, 0, 0, 1000, 2000, 42)),
                                            Describe(Flash(ShapeRotatedRectangle, 7, 7, 0, 0, 1100, 2400, 7)),
                                        }));
    // A side without records keeps a file of its header alone, with a zero box.
    const LayerImage top = ReadLayerImage(Layer("PartsPoint.Top"));
    ASSERT_TRUE(top.read);
    EXPECT_EQ(Describe(top.header), Describe(SlotHeader(0, 0, 0, 0, 0, 0, LayerTypeSilkTop, 0)));
}

TEST_F(PointAndEdgeLayers, AFileWhereTheLayerFolderBelongsMakesRoomForIt) {
    // A plain file now has the name the layer folder needs; the writer has to replace it with a
    // folder instead of failing.
    Touch(Layer("PartsPoint.Top"), "in the way");
    const POINT_DATA pin = PointRecord(ShapeRound, PointSideTop, 10, 20, 3);
    ASSERT_TRUE(form->WritePartsPointLayers(1, &pin, kWriterJob));
    const LayerImage top = ReadLayerImage(Layer("PartsPoint.Top"));
    ASSERT_TRUE(top.read);
    EXPECT_EQ(top.records.size(), 1u);
}

TEST_F(PointAndEdgeLayers, APointLayerThatCannotBeWrittenWholeIsNamedAndNoFileIsLeft) {
    std::vector<POINT_DATA> points;
    // Enough records to take the file past the 4096 bytes allowed below.
    for (int i = 0; i < 200; ++i) points.push_back(PointRecord(ShapeRound, PointSideTop, i * 100.0f, 0, i));
    // Registered before the write, because the box appears while the layer is being written.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "Write Error <" + std::string(kWriterJob) + "\\PartsPoint.Top\\QRNW.QZL>");
        EXPECT_EQ(box.caption, "Error");
    });
    bool written = true;
    {
        // The limit lasts only to the end of this block, so the checks after it run without it.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        written = form->WritePartsPointLayers(static_cast<int>(points.size()), points.data(), kWriterJob);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(Native(Layer("PartsPoint.Top") + "\\QRNW.QZL")));
    // The failure of the top layer does not cost the bottom one, although the call as a whole
    // returns false.
    EXPECT_TRUE(ReadLayerImage(Layer("PartsPoint.Bot")).read);
}

// Points begin after the column header "x  y", and the units line stands before it. The blank line
// and "ONLY", which has a single field, give no point, and fields after the second are ignored, so
// five points remain.
constexpr const char* kSquareInInches =
    "J!FORMAT OUTLINE\r\n"
    "BOARD OUTLINE IN INCH UNITS\r\n"
    "\r\n"
    "x  y\r\n"
    "0.000 0.000\r\n"
    "1.000\t0.000 EXTRA FIELDS\r\n"
    "1.000 1.000\r\n"
    "ONLY\r\n"
    "0.000 1.000\r\n"
    "0.000 0.000\r\n";

TEST_F(PointAndEdgeLayers, AClosedSquareOfFivePointsGivesFourLinesInMils) {
    ASSERT_TRUE(Edge(kSquareInInches));
    // Ties down the size of the header and four line records together, so a change to the layout
    // of either shows up here.
    EXPECT_EQ(fs::file_size(Native(Layer("BoardEdge") + "\\QRNW.QZL")), 224u);
    const LayerImage edge = ReadLayerImage(Layer("BoardEdge"));
    ASSERT_TRUE(edge.read);
    // The square runs from 0 to 1000 mils, and 5 % of its height is 50, hence -50 to 1050. The
    // counts are no flashes and four lines.
    EXPECT_EQ(Describe(edge.header), Describe(SlotHeader(0, 4, -50, -50, 1050, 1050, LayerTypeEdge, -1)));
    EXPECT_EQ(Describe(edge.records), (std::vector<std::string>{
                                          Describe(Line(3, 3, 0, 0, 1000, 0, -1)),
                                          Describe(Line(3, 3, 1000, 0, 1000, 1000, -1)),
                                          Describe(Line(3, 3, 1000, 1000, 0, 1000, -1)),
                                          Describe(Line(3, 3, 0, 1000, 0, 0, -1)),
                                      }));
}

TEST_F(PointAndEdgeLayers, TheOutlineIsOnePolylineInFileOrderInItsUnits) {
    // N points give N - 1 lines, and nothing joins the last point to the first. Without a units
    // line the numbers are inches, so 1 becomes 1000 mils. In millimetres 10 becomes 10 / 25.4 *
    // 1000 = 393.7 and 20 becomes 787.4.
    const struct {
        const char* outline;
        std::vector<std::string> lines;
    } cases[] = {
        // Four points of the square: three lines, the outline left open.
        {"X Y\n0 0\n1 0\n1 1\n0 1\n",
         {Describe(Line(3, 3, 0, 0, 1000, 0, -1)), Describe(Line(3, 3, 1000, 0, 1000, 1000, -1)),
          Describe(Line(3, 3, 1000, 1000, 0, 1000, -1))}},
        // Millimetres, and a field that is no number reads as 0.
        {"A B C MM UNITS\nX Y\n10 ABC\n-10 20\n",
         {Describe(Line(3, 3, 393.7f, 0, -393.7f, 787.4f, -1))}},
        // A units line after the column header is a point; two contours are not broken apart.
        {"X Y\n1 1 C MM UNITS\n2 2\n5 5\n6 6\n",
         {Describe(Line(3, 3, 1000, 1000, 2000, 2000, -1)), Describe(Line(3, 3, 2000, 2000, 5000, 5000, -1)),
          Describe(Line(3, 3, 5000, 5000, 6000, 6000, -1))}},
        // Without a column header nothing is a point.
        {"0 0\n1 1\n", {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Edge(c.outline));
        const LayerImage edge = ReadLayerImage(Layer("BoardEdge"));
        ASSERT_TRUE(edge.read);
        EXPECT_EQ(Describe(edge.records), c.lines) << c.outline;
    }
}

TEST_F(PointAndEdgeLayers, AnOutlineWithoutPointsKeepsAHeaderWithAZeroBox) {
    // One point is not enough for a line. The box then stays zero and is not drawn around
    // 7000,7000.
    ASSERT_TRUE(Edge("X Y\n7 7\n"));
    const LayerImage edge = ReadLayerImage(Layer("BoardEdge"));
    ASSERT_TRUE(edge.read);
    EXPECT_EQ(Describe(edge.header), Describe(SlotHeader(0, 0, 0, 0, 0, 0, LayerTypeEdge, -1)));
}

TEST_F(PointAndEdgeLayers, AnOutlineThatCannotBeReadIsReportedAndWritesNoLayer) {
    // The file is never created, so opening it fails; the box has to name its full path.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "Open Error <D:\\CAD\\POINTS\\MISSING.ASC>");
    });
    EXPECT_FALSE(form->WriteBoardEdge("D:\\CAD\\POINTS\\MISSING.ASC", kWriterJob));
    EXPECT_FALSE(fs::exists(Native(Layer("BoardEdge") + "\\QRNW.QZL")));
}

// Characters such as \x01 and \x7f separate fields just as blanks do. Only ASCII letters are
// upper-cased: the byte \xe9 stays in its field unchanged. Fields beyond the given maximum are
// dropped, not joined to the last one.
TEST(AscFields, LinesAreTrimmedUpperCasedAndSplitAtRunsOfBlanksAndControls) {
    const struct {
        const char* line;
        std::size_t most;
        std::vector<std::string> fields;
    } cases[] = {
        {"  a  bc\td \r\n", 10, {"A", "BC", "D"}},
        {"1 2 3 4 5", 3, {"1", "2", "3"}},
        {"\x01x\x02y\x7f", 10, {"X", "Y"}},
        {"   \r\n", 10, {}},
        {"\xe9t\xe9", 10, {"\xe9T\xe9"}},
    };
    for (const auto& c : cases) EXPECT_EQ(AscFields(c.line, c.most), c.fields) << c.line;
    EXPECT_DOUBLE_EQ(AscNumber("-1.25"), -1.25);
    // The whole field has to be a number. "1.5ABC" gives 0 and not 1.5, unlike the LM-OBJ records,
    // where "-200x" reads as -200.
    EXPECT_DOUBLE_EQ(AscNumber("1.5ABC"), 0);
}

}  // namespace
