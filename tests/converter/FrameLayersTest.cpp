// The part frame layers through the import window's names: rectangles and
// labels byte for byte, the turn of a tall frame, the layers left out, and
// the files that cannot be written; the station's pin labels.
#include "LayerImageSupport.h"
#include "WriterFixture.h"

#include "records/FieldCopy.h"
#include "records/FrameLayers.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"

#include <cmath>

namespace {

using ConverterTest::Describe;
using ConverterTest::kWriterJob;
using ConverterTest::LayerImage;
using ConverterTest::Line;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::ReadLayerImage;
using ConverterTest::Touch;
using ConverterTest::WriterFixture;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindLine;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::LayerTypeSilkBottom;
using BoardRecords::LayerTypeSilkTop;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

// Wide enough for expected coordinates rounded to two decimals (off by at most 0.005) and for
// float rounding, yet far below any distance these tests tell apart.
constexpr float kNear = 0.01f;

// Builds a rectangular record from half sizes, so a 120 x 20 frame is passed as 60, 10. Fields not
// set here stay zero, and the name goes through CopyTextField because PartsId is a field inside
// the record.
POINT_DATA Frame(const char* name, float x, float y, std::int16_t halfWidth, std::int16_t halfHeight,
                 std::int16_t side = PointSideTop, std::int32_t net = 1) {
    POINT_DATA p{};
    p.X = p.ImportX = x;
    p.Y = p.ImportY = y;
    p.PadHalfWidth = halfWidth;
    p.PadHalfHeight = halfHeight;
    p.Shape = ShapeRectangle;
    p.Side = side;
    p.Net = net;
    CopyTextField(p.PartsId, std::string_view(name));
    return p;
}

// DataOffset and Count describe a point file with its records right behind the header, although
// the tests hand the records over separately. Count must match the vector, since the writer gets
// only a bare pointer to the frames.
POINT_FILE_HEADER HeaderOf(const std::vector<POINT_DATA>& frames) {
    POINT_FILE_HEADER h{};
    h.Version = PointFileVersion;
    h.DataOffset = sizeof h;
    h.Count = static_cast<std::int32_t>(frames.size());
    return h;
}

class FrameLayersTest : public WriterFixture {
protected:
    // A true result does not prove that a layer was written: the writer also returns true when it
    // has nothing to do. Tests that need a layer must read it back or check for its file.
    bool Write(const std::vector<POINT_DATA>& frames) {
        const POINT_FILE_HEADER h = HeaderOf(frames);
        return form->WriteFrameLayers(&h, frames.data(), TMainForm::kPartFrameLayers, kWriterJob);
    }
    static AnsiString Layer(const char* name) { return InJob(name); }
    // Looks for the image file and not the folder, because a side without frames still gets its
    // empty folder.
    static bool ImageExists(const char* layer) { return fs::exists(Native(Layer(layer) + "\\QRNW.QZL")); }
};

// The lines the font draws for a text.
std::size_t LinesOf(std::string_view text) {
    // Counts only the rows that draw. Rows that merely move the pen give no record in the layer,
    // so they must not enter the expected totals.
    std::size_t lines = 0;
    for (const char c : text) {
        const FrameLayers::GlyphRows g = FrameLayers::Glyph(c);
        for (int i = 0; i < g.Count; ++i) lines += g.First[i].Pen == FrameLayers::StrokePenDraw ? 1 : 0;
    }
    return lines;
}

// The ends are compared in drawing order, so a line with its two ends swapped fails.
void ExpectLine(const IMAGE_OBJ_DATA& r, float x, float y, float x2, float y2) {
    EXPECT_NEAR(r.X, x, kNear);
    EXPECT_NEAR(r.Y, y, kNear);
    EXPECT_NEAR(r.X2, x2, kNear);
    EXPECT_NEAR(r.Y2, y2, kNear);
}

TEST_F(FrameLayersTest, TwoTopFramesGiveTheirRectanglesAndLabelsOnTheTopLayerOnly) {
    ASSERT_TRUE(Write({Frame("U1", 1050, 2000, 60, 10, PointSideTop, 7), Frame("A1", 1500, 2000, 60, 10,
                                                                                 PointSideTop, 9)}));
    // A 64 byte header and 25 records of 40 bytes: 64 + 25 * 40 = 1064.
    EXPECT_EQ(fs::file_size(Native(Layer("PartsFrame.Top") + "\\QRNW.QZL")), 1064u);
    EXPECT_TRUE(fs::is_directory(Native(Layer("PartsFrame.Bot"))));
    EXPECT_FALSE(ImageExists("PartsFrame.Bot"));

    const LayerImage top = ReadLayerImage(Layer("PartsFrame.Top"));
    ASSERT_TRUE(top.read);
    // "U" takes 5 lines and "1" takes 3, so U1 fills records 0 to 11. "A" takes 6, so A1 adds 4 +
    // 6 + 3 = 13 and starts at record 12.
    ASSERT_EQ(top.records.size(), 25u);
    // The first frame's rectangle and the 4 + 8 lines of "U1", then "A1".
    EXPECT_EQ(Describe(top.header), Describe(LAYER_HEAD_DATA{0, 25, 64, 1064, 986 - 200, 1986 - 200, 1564 + 200,
                                                             2014 + 200, LayerTypeSilkTop, 0, 9,
                                                             LayerFileVersion, LayerPolarityPositive}));
    // Each side of the rectangle lies 4 outside the record's half size: 1050 - 60 - 4 = 986 and
    // 2000 - 10 - 4 = 1986. The four lines run round the frame, each starting where the last one
    // ended.
    EXPECT_EQ(Describe(top.records[0]), Describe(Line(2, 2, 986, 1986, 1114, 1986, 7)));
    EXPECT_EQ(Describe(top.records[1]), Describe(Line(2, 2, 1114, 1986, 1114, 2014, 7)));
    EXPECT_EQ(Describe(top.records[2]), Describe(Line(2, 2, 1114, 2014, 986, 2014, 7)));
    EXPECT_EQ(Describe(top.records[3]), Describe(Line(2, 2, 986, 2014, 986, 1986, 7)));
    const IMAGE_OBJ_DATA& label = top.records[4];
    EXPECT_EQ(label.Kind, ImageKindLine);
    EXPECT_EQ(label.Shape, ShapeRound);
    EXPECT_EQ(label.Polarity, ImageDark);
    EXPECT_EQ(label.SizeX, 1) << "4 / 24 truncated is 0";
    EXPECT_EQ(label.SizeY, 1);
    EXPECT_EQ(label.Net, 7);
    // The scale is q = max(580 / 120, 480 / 20) = 24. The stroke starts at x = 1050 - 260 / 24 +
    // 39 / 24 = 1040.79 and y = 2000 - 150 / 24 + 302 / 24 = 2006.33, then runs down to 2000 - 150
    // / 24 + 83 / 24 = 1997.21.
    ExpectLine(label, 1040.79f, 2006.33f, 1040.79f, 1997.21f);
    EXPECT_EQ(Describe(top.records[12]), Describe(Line(2, 2, 1436, 1986, 1564, 1986, 9)));
}

TEST_F(FrameLayersTest, TheBoxStartsFromTheFirstRecordWhateverItsSide) {
    ASSERT_TRUE(Write({Frame("B", 0, 0, 10, 10, PointSideBottom), Frame("T1", 500, 500, 50, 20),
                       Frame("T2", 700, 600, 50, 20)}));
    const LayerImage top = ReadLayerImage(Layer("PartsFrame.Top"));
    const LayerImage bottom = ReadLayerImage(Layer("PartsFrame.Bot"));
    ASSERT_TRUE(top.read && bottom.read);
    // The first record enters the top layer's box with its bare half size, -10, although it lies
    // on the bottom. The frames drawn on the layer count with the extra 4, as in 700 + 50 + 4 =
    // 754. The margin of 200 comes on top.
    EXPECT_FLOAT_EQ(top.header.MinX, -10 - 200);
    EXPECT_FLOAT_EQ(top.header.MinY, -10 - 200);
    EXPECT_FLOAT_EQ(top.header.MaxX, 754 + 200);
    EXPECT_FLOAT_EQ(top.header.MaxY, 624 + 200);
    EXPECT_EQ(bottom.header.LayerType, LayerTypeSilkBottom);
    // On its own layer the same record is drawn, so its widened rectangle pushes the edge from -10
    // to -14.
    EXPECT_FLOAT_EQ(bottom.header.MinX, -14 - 200);
    EXPECT_FLOAT_EQ(bottom.header.MaxX, 14 + 200);
}

TEST_F(FrameLayersTest, OneFrameAnotherVersionOrAMissingFolderWriteNoLayer) {
    // A layer needs at least two records. One alone is no error: the call succeeds and writes
    // nothing.
    EXPECT_TRUE(Write({Frame("U1", 100, 100, 20, 20)}));
    std::vector<POINT_DATA> two = {Frame("U1", 100, 100, 20, 20), Frame("U2", 300, 100, 20, 20)};
    POINT_FILE_HEADER old = HeaderOf(two);
    old.Version = 19990202;
    EXPECT_TRUE(form->WriteFrameLayers(&old, two.data(), TMainForm::kPartFrameLayers, kWriterJob));
    const POINT_FILE_HEADER h = HeaderOf(two);
    EXPECT_TRUE(
        form->WriteFrameLayers(&h, two.data(), TMainForm::kPartFrameLayers, AnsiString(kWriterJob) + "\\MISSING"));
    EXPECT_TRUE(form->WriteFrameLayers(&h, two.data(), TMainForm::kPartFrameLayers, ""));
    EXPECT_TRUE(form->WriteFrameLayers(nullptr, two.data(), TMainForm::kPartFrameLayers, kWriterJob));
    // Checked once after all five calls. The job folder must be quite empty, so not even the layer
    // folders may be made when the input is turned down.
    EXPECT_TRUE(fs::is_empty(Native(kWriterJob)));
}

TEST_F(FrameLayersTest, AFrameMuchTallerThanWideHasItsLabelTurnedAndOneOfOneAndAHalfIsNot) {
    // 20 x 120: q = max(580 / 120, 480 / 20) = 24, the text runs upward from 10.83 below the centre.
    // 100 x 130 (H = 1.3 W): along X, q = max(580 / 100, 480 / 130) = 5.8.
    ASSERT_TRUE(Write({Frame("U7", 1000, 1000, 10, 60), Frame("U7", 2000, 1000, 50, 65)}));
    const LayerImage top = ReadLayerImage(Layer("PartsFrame.Top"));
    ASSERT_TRUE(top.read);
    ASSERT_EQ(top.records.size(), 2 * (4 + LinesOf("U7")));
    // "U" from (39, 302) to (39, 83), turned to (-302, 39) and (-83, 39).
    const double q = 24;
    // For turned text the roles of the axes swap: the 150 that centres the height of the letters
    // moves X, giving 1006.25, and half the text's length moves Y, giving 989.17.
    const double startX = 1000 + 150 / q;
    const double startY = 1000 - 2 * 130 / q;
    ExpectLine(top.records[4], startX - 302 / q, startY + 39 / q, startX - 83 / q, startY + 39 / q);
    // The "7" starts one advance (260 / q) further up.
    const IMAGE_OBJ_DATA& seven = top.records[4 + 5];
    // Upward text grows in Y, so the second character lies beyond 989.17 + 10.83 = 1000. Text left
    // unturned would keep its Y near the first character's.
    EXPECT_GT(seven.Y, startY + 260 / q - kNear);
    const double flatQ = 5.8;
    // The first frame takes 4 + 5 + 4 = 13 records, so 13 + 4 is the first label line of the
    // second. Unturned, it starts at x = 2000 - 44.83 + 6.72 = 1961.90 and y = 1000 - 25.86 +
    // 52.07 = 1026.21.
    ExpectLine(top.records[13 + 4], 2000 - 130 / flatQ * 2 + 39 / flatQ, 1000 - 150 / flatQ + 302 / flatQ,
               2000 - 130 / flatQ * 2 + 39 / flatQ, 1000 - 150 / flatQ + 83 / flatQ);
    EXPECT_EQ(top.records[13 + 4].SizeX, 1);
}

TEST_F(FrameLayersTest, ABlankOrACommaDrawsNothingAndLeavesAGapOfOneAdvance) {
    ASSERT_TRUE(Write({Frame("1 1", 0, 0, 500, 100), Frame("1,1", 0, 1000, 500, 100), Frame("11", 0, 2000, 500, 100)}));
    const LayerImage top = ReadLayerImage(Layer("PartsFrame.Top"));
    ASSERT_TRUE(top.read);
    // Ten records a frame: 4 for the rectangle and 3 for each "1". The blank and the comma add
    // none, but they still count in the text's length n.
    ASSERT_EQ(top.records.size(), 3u * (4 + 6));
    // n = 3: L = 840, q = max(840 / 1000, 480 / 200) = 2.4, an advance of 108.33 mils.
    const double advance = 260 / 2.4;
    // Within a frame's ten records the first "1" starts at 4 and the second at 7. With one
    // character between them they stand 2 * 108.33 = 216.67 apart.
    for (const int frame : {0, 1}) {
        const IMAGE_OBJ_DATA& firstOne = top.records[frame * 10 + 4];
        const IMAGE_OBJ_DATA& secondOne = top.records[frame * 10 + 7];
        EXPECT_NEAR(secondOne.X - firstOne.X, 2 * advance, kNear) << frame;
        EXPECT_NEAR(secondOne.Y - firstOne.Y, 0, kNear) << frame;
    }
    // "11" (n = 2, q = 2.4 again): the two ones one advance apart.
    EXPECT_NEAR(top.records[27].X - top.records[24].X, advance, kNear);
}

TEST_F(FrameLayersTest, TheLabelPenIsFourMilsAtTheLabelsScaleAndNeverBelowOne) {
    // "A" (L = 320) in square frames: q = 480 / H, at least 0.01.
    const struct {
        std::int16_t halfSize;
        std::int16_t pen;
    } cases[] = {
        {10, 1},       // q = 24
        {2000, 33},    // q = 0.12
        {25000, 400},  // q = 0.0096, raised to 0.01
    };
    for (const auto& c : cases) {
        // Clears the layers of the case before, so that a write that did nothing cannot pass on an
        // old file.
        fs::remove_all(Native(kWriterJob));
        fs::create_directories(Native(kWriterJob));
        // The small frame without a name is there because one record alone writes no layer. It
        // adds its 4 rectangle lines and no label.
        ASSERT_TRUE(Write({Frame("A", 0, 0, c.halfSize, c.halfSize), Frame("", 0, 0, 1, 1)}));
        const LayerImage top = ReadLayerImage(Layer("PartsFrame.Top"));
        ASSERT_TRUE(top.read);
        ASSERT_EQ(top.records.size(), 4u + 6 + 4);
        // The pen is 4 / q truncated, then raised to at least 1: 4 / 24 gives 0 and so 1, 4 / 0.12
        // gives 33, and 4 / 0.01 gives 400. Without the lower bound on q the last would be 416.
        EXPECT_EQ(top.records[4].SizeX, c.pen) << c.halfSize;
        EXPECT_EQ(top.records[4].SizeY, c.pen) << c.halfSize;
    }
}

TEST_F(FrameLayersTest, AFrameLayerThatCannotBeCreatedIsNamedInABoxAndTheWriterFails) {
    // A file stands where the top layer's folder would be.
    Touch(Layer("PartsFrame.Top"));
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "Write Error <" + std::string(kWriterJob) + "\\PartsFrame.Top\\QRNW.QZL>");
        EXPECT_EQ(box.caption, "Error");
    });
    // One frame on each side, so both layers have something to write and only the top one is
    // blocked.
    EXPECT_FALSE(Write({Frame("U1", 100, 100, 20, 20), Frame("U2", 300, 100, 20, 20, PointSideBottom)}));
    // A failure on the top layer does not stop the bottom one; the writer reports false but still
    // leaves the layer it could write.
    EXPECT_TRUE(ImageExists("PartsFrame.Bot"));
}

TEST_F(FrameLayersTest, AFrameLayerThatCannotBeWrittenWholeLeavesNoFile) {
    Touch(Layer("PartsFrame.Top") + "\\QRNW.QZL", "an old layer");
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_NE(box.text.Pos("PartsFrame.Top\\QRNW.QZL"), 0);
    });
    bool written = true;
    {
        // The whole layer would need 1064 bytes, so the write breaks off part way. The inner block
        // keeps the limit to this one call and away from the checks below.
        const FileSizeLimit limit(500);
        ASSERT_TRUE(limit.Set());
        written = Write({Frame("U1", 1050, 2000, 60, 10), Frame("A1", 1500, 2000, 60, 10)});
    }
    EXPECT_FALSE(written);
    // Neither the cut-off layer nor the old one that stood there may remain, as a reader could
    // take either for the current layer.
    EXPECT_FALSE(ImageExists("PartsFrame.Top"));
    // Catches leftovers under any other name as well, such as a half-written temporary file.
    for (const auto& entry : fs::directory_iterator(Native(Layer("PartsFrame.Top"))))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST(RotateVertex, TurnsThePointAboutTheCentreByTheWholeCosineAndSine) {
    const struct {
        float x, y, cy, cx;
        int cosine, sine;
        float x2, y2;
    } cases[] = {
        {39, 302, 0, 0, 0, 1, -302, 39},     // the label's quarter turn
        {10, 0, 5, 5, 0, 1, 10, 10},         // about (5, 5)
        {10, 0, 5, 5, -1, 0, 0, 10},         // half a turn
        {7, 3, 100, 200, 1, 0, 7, 3},        // no turn
    };
    TMainForm form(nullptr);
    for (const auto& c : cases) {
        float x = c.x;
        float y = c.y;
        // The point is changed in place, and the centre is passed with its Y before its X. For
        // (10, 0) about (5, 5) the offset (5, -5) turns to (5, 5), which gives (10, 10).
        form.RotateVertex(x, y, c.cy, c.cx, c.cosine, c.sine);
        EXPECT_FLOAT_EQ(x, c.x2);
        EXPECT_FLOAT_EQ(y, c.y2);
    }
}

TEST_F(FrameLayersTest, DrawLabelWritesTheStrokesIntoTheOpenFileAndCountsThem) {
    Platform::File file;
    ASSERT_TRUE(file.Open(AnsiString(kWriterJob) + "\\LABEL.BIN", Platform::File::Access::Create));
    // Kind is left unset here, since DrawLabel itself must mark its records as lines; the other
    // fields set below are to come through unchanged.
    IMAGE_OBJ_DATA lineTemplate{};
    lineTemplate.Shape = ShapeRound;
    lineTemplate.Polarity = ImageDark;
    lineTemplate.Net = 42;
    lineTemplate.Rotation = 5;
    // The count is the sum over the characters: 6 for "A", 1 for the dash, 3 for "1" and 1 for the
    // dot.
    EXPECT_EQ(form->DrawLabel(file, lineTemplate, "A-1.", 10, 60, 2000, 1050), 6 + 1 + 3 + 1);
    EXPECT_EQ(form->DrawLabel(file, lineTemplate, " ,", 10, 60, 2000, 1050), 0);
    ASSERT_TRUE(file.Close());
    const std::string bytes = ReadFile(AnsiString(kWriterJob) + "\\LABEL.BIN");
    // Eleven records in all also shows that the second call, which returned 0, added nothing to
    // the file.
    ASSERT_EQ(bytes.size(), 11u * sizeof(IMAGE_OBJ_DATA));
    IMAGE_OBJ_DATA dot{};
    std::memcpy(&dot, bytes.data() + 10 * sizeof dot, sizeof dot);
    EXPECT_EQ(dot.Kind, ImageKindLine);
    EXPECT_EQ(dot.Net, 42);
    EXPECT_EQ(dot.Rotation, 5) << "the template's other fields are kept";
    EXPECT_EQ(dot.X, dot.X2) << "the dot is a line of length zero";
    EXPECT_EQ(dot.Y, dot.Y2);
}

TEST_F(FrameLayersTest, TheStationLabelsPinsAfterTheirFirstDotAndCountsTheRecordsItDraws) {
    std::vector<POINT_DATA> records = {Frame("U1", 0, 0, 300, 100), Frame("U1.12", 500, 0, 300, 100),
                                       Frame("R5", 1000, 0, 300, 100), Frame("X.", 1500, 0, 300, 100, PointSideBottom, 30)};
    records[1].Shape = ShapeRound;
    records[2].Shape = ShapeRound;
    records[3].Shape = ShapeRound;
    // The label is what follows the first dot, or the whole name when there is no dot. A name
    // ending in its dot gives an empty label, so that frame gets its rectangle only.
    EXPECT_EQ(FrameLayers::FrameLabel(records[0], FrameLayers::LabelRule::PinAfterDot), "U1");
    EXPECT_EQ(FrameLayers::FrameLabel(records[1], FrameLayers::LabelRule::PinAfterDot), "12");
    EXPECT_EQ(FrameLayers::FrameLabel(records[1], FrameLayers::LabelRule::PartName), "U1.12");
    EXPECT_EQ(FrameLayers::FrameLabel(records[2], FrameLayers::LabelRule::PinAfterDot), "R5");
    EXPECT_EQ(FrameLayers::FrameLabel(records[3], FrameLayers::LabelRule::PinAfterDot), "");

    int drawn = 0;
    FrameLayers::FrameLayerOptions options;
    options.Labels = FrameLayers::LabelRule::PinAfterDot;
    // Called once for each record drawn, on either side, and not once for each line: four records
    // give 4. The counter is captured by reference and must outlive the call.
    options.RecordDrawn = [&drawn] { ++drawn; };
    const POINT_FILE_HEADER h = HeaderOf(records);
    const FrameLayers::FrameLayerResult result = FrameLayers::WriteFrameLayers(&h, records.data(), kWriterJob, options);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(drawn, 4);
    // The highest net over both layers; here it comes from the bottom record alone.
    EXPECT_EQ(result.HighestNet, 30);
    const LayerImage top = ReadLayerImage(Layer("PartsFrame.Top"));
    const LayerImage bottom = ReadLayerImage(Layer("PartsFrame.Bot"));
    ASSERT_TRUE(top.read && bottom.read);
    // The bottom frame has no label; the pin "U1.12" is labelled "12" in its
    // 600 x 200 frame: q = 2.4, its "1" drawn from x 79 of the first character.
    EXPECT_EQ(bottom.records.size(), 4u);
    EXPECT_EQ(bottom.header.MaxNet, 30);
    const double q = 2.4;
    // "U1" takes records 0 to 11, so 12 + 4 is the pin's first label line: 500 - 108.33 + 32.92 =
    // 424.58.
    EXPECT_NEAR(top.records[12 + 4].X, 500 - 2 * 130 / q + 79 / q, kNear);
    // Round records get the same four-line rectangle as the rectangular one, hence 3 * 4 for the
    // three on top.
    EXPECT_EQ(top.records.size(), 3 * 4 + LinesOf("U1") + LinesOf("12") + LinesOf("R5"));
}

}  // namespace
