// The IPC-D-356A conversion of whole files: the hand-made board read back
// layer by layer, field by field; the files it refuses; the export run on it.
#include "Ipc356TestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/entry/MainForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/HeaderControl.h"
#include "platform/script/Input.h"

namespace {

using ConverterTest::CallExport;
using ConverterTest::Conductor;
using ConverterTest::Describe;
using ConverterTest::ExpectErrorBox;
using ConverterTest::ExpectFinished;
using ConverterTest::ExportResultTexts;
using ConverterTest::Flash;
using ConverterTest::Ipc356Test;
using ConverterTest::kDrilled;
using ConverterTest::kInput;
using ConverterTest::kJob;
using ConverterTest::kPlain;
using ConverterTest::LayerImage;
using ConverterTest::Line;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::ReadLayerImage;
using ConverterTest::SlotHeader;
using ConverterTest::Touch;
using BoardRecords::LayerTypeEdge;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

constexpr std::uint8_t kMidPointDrilled = 0x34;
// Nets of the board: N1..NET7 and N12 by number, GND and 3V3 named after them.
constexpr std::int32_t kGnd = 13;
constexpr std::int32_t k3V3 = 14;

std::vector<std::string> JobFolders() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Native(kJob))) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Ipc356Test, TheHandMadeBoardGivesItsPadsTracesAndEdgeOnThreeLayers) {
    PutFixture("BOARD.356");
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(JobFolders(), (std::vector<std::string>{"BoardEdge", "L1", "L2"}));

    const LayerImage top = ReadLayerImage(AnsiString(kJob) + "\\L1");
    const LayerImage bottom = ReadLayerImage(AnsiString(kJob) + "\\L2");
    const LayerImage edge = ReadLayerImage(AnsiString(kJob) + "\\BoardEdge");
    ASSERT_TRUE(top.read && bottom.read && edge.read);
    // Test centres, segment starts and the outline lie in (0,0)-(400,300);
    // the 3 x 3 mil pad at (900,900) is not written and does not count.
    const float box[4] = {-200, -200, 600, 500};
    EXPECT_EQ(Describe(top.header), Describe(SlotHeader(6, 4, box[0], box[1], box[2], box[3], LayerTypeSignalTop, k3V3)));
    EXPECT_EQ(Describe(bottom.header),
              Describe(SlotHeader(6, 4, box[0], box[1], box[2], box[3], LayerTypeSignalBottom, k3V3)));
    EXPECT_EQ(Describe(edge.header), Describe(SlotHeader(0, 4, box[0], box[1], box[2], box[3], LayerTypeEdge, k3V3)));

    EXPECT_EQ(Describe(top.records),
              Describe({
                  // A01 pads: R090 turns 60 x 40 into 40 x 60; R000 is a turned rectangle.
                  Flash(ShapeRectangle, 20, 30, 0, kPlain, 200, 200, 3),
                  Flash(ShapeRotatedRectangle, 30, 20, 0, kPlain, 220, 200, 3),
                  // The unplated N/C tooling hole on A00: the lowest layer, net 0, the drill's size.
                  Flash(ShapeRound, 62, 62, 0, kDrilled, 50, 50, 0),
                  // Part D1 gives no drill: the default 20 mil pad.
                  Flash(ShapeRound, 10, 10, 0, kPlain, 260, 300, 7),
                  Flash(ShapeRectangle, 10, 20, 0, kPlain, 300, 300, kGnd),
                  Flash(ShapeRound, 16, 16, 0, kDrilled, 150, 150, 12),
                  Line(5, 5, 200, 200, 220, 200, 3),
                  // NET2: its first point in the 378, the rest in the 078 after it;
                  // a "*" after a first point alone makes a segment of no length.
                  Line(5, 5, 110, 200, 110, 250, 2),
                  Line(5, 5, 120, 250, 120, 250, 2),
                  Line(5, 5, 130, 250, 140, 250, 2),
              }));
    EXPECT_EQ(Describe(bottom.records),
              Describe({
                  // Plated A00 holes go to the highest layer.
                  Flash(ShapeRound, 16, 16, 0, kDrilled, 100, 200, 1),
                  Flash(ShapeRectangle, 30, 30, 0, kDrilled, 110, 200, 2),
                  Flash(ShapeRotatedRectangle, 30, 20, 45, kPlain, 210, 200, 3),
                  Flash(ShapeRectangle, 15, 15, 0, kMidPointDrilled, 300, 100, 4),
                  // Part M12 pin A1 on A02: no mid-point mark, the bottom.
                  Flash(ShapeRectangle, 25, 25, 0, kPlain, 250, 300, 6),
                  Flash(ShapeRectangle, 35, 35, 0, kDrilled, 350, 300, k3V3),
                  // X-only and Y-only points take the other value of the point before.
                  Line(4, 6, 50, 20, 100, 20, kGnd),
                  Line(4, 6, 100, 20, 100, 70, kGnd),
                  Line(4, 6, 100, 70, 150, 70, kGnd),
                  Line(4, 6, 150, 70, 150, 120, kGnd),
              }));
    // The panel outline and its continuation are not drawn.
    EXPECT_EQ(Describe(edge.records), Describe({
                                          Line(10, 10, 0, 0, 400, 0, -1),
                                          Line(10, 10, 400, 0, 400, 300, -1),
                                          Line(10, 10, 400, 300, 0, 300, -1),
                                          Line(10, 10, 0, 300, 0, 0, -1),
                                      }));
}

TEST_F(Ipc356Test, TheWindowShowsTheStepsAndTheChineseStatusLineAtTheEnd) {
    PutFixture("BOARD.356", "C:\\DATA\\BOARD.IPC");
    ASSERT_EQ(Convert("C:\\DATA\\board.ipc"), 1);
    EXPECT_EQ(MainForm->PaneTop->Caption.get(), "  QRN Data Generate [ IPC-D-356A ] ");
    EXPECT_EQ(MainForm->HeadCont1->Sections[1]->Text.get(), "(.IPC)");
    EXPECT_EQ(MainForm->HeadCont2->Sections[1]->Text.get(), "IPC_D_356A");
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{" Processing <board>... ", " Generating QRN - IPC-D-356A file ====>>",
                                                    " ====>>  IPC-D-356A  ==> QRN Data Read OK !!",
                                                    " >>> All Process finished !! <<<"}));
    EXPECT_EQ(MainForm->PaneBott->Caption.get(),
              AnsiString("... \xAB\xF6\xA1i\xBDT\xA9w\xA1j\xB6s ... \xB5\xB2\xA7\xF4 ..."));
    EXPECT_EQ(Script::screenText(*MainForm->PaneBott), "... 按【確定】鈕 ... 結束 ...");
    EXPECT_EQ(MainForm->PaneBott->Color.get(), clLime);
}

TEST_F(Ipc356Test, AnInputIsReadUnderTheExpectedExtension) {
    PutFixture("BOARD.356");
    // BOARD.TXT is read as BOARD.356.
    EXPECT_EQ(Convert("C:\\DATA\\BOARD.TXT"), 1);
    ExpectErrorBox(" File <C:\\DATA\\OTHER.356> open error ");
    EXPECT_EQ(Convert("C:\\DATA\\OTHER.356"), 0);
}

TEST_F(Ipc356Test, FilesWithoutTwoConductorsOrALayerAboveZeroAreRefused) {
    struct Case {
        const char* fixture;
        const char* box;
    };
    const Case cases[] = {
        {"TESTONLY.356", " Searching ===>> NET  L\n\n Data format not matched!!"},
        {"L00ONLY.356", "Data Layer Less Than one!!"},
    };
    for (const Case& c : cases) {
        PutFixture(c.fixture);
        ExpectErrorBox(c.box);
        EXPECT_EQ(Convert(), 0) << c.fixture;
        EXPECT_FALSE(fs::exists(Native(kJob))) << c.fixture;
    }
}

TEST_F(Ipc356Test, MetricUnitsAreRefusedAndTheEarlierJobsLayersStay) {
    PutFixture("BOARD.356");
    ASSERT_EQ(Convert(), 1);
    const std::string before = ReadFile(AnsiString(kJob) + "\\L1\\QRNW.QZL");
    struct Case {
        const char* units;
        const char* shown;
    };
    const Case cases[] = {{nullptr, "P  UNITS CUST 1"}, {"P UNITS SI", "P UNITS SI"}};
    for (const Case& c : cases) {
        PutFixture("METRIC.356");
        if (c.units) {
            std::string text = ReadFile(kInput);
            text.replace(text.find("P  UNITS CUST 1"), 15, c.units);
            Touch(kInput, text);
        }
        ExpectErrorBox(AnsiString(" Metric units <") + c.shown + ">\n\n Only data in 0.0001 inch can be converted !!");
        EXPECT_EQ(Convert(), 0) << c.shown;
        EXPECT_EQ(JobFolders(), (std::vector<std::string>{"BoardEdge", "L1", "L2"})) << c.shown;
        EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\L1\\QRNW.QZL"), before) << c.shown;
    }
    // Inch units (CUST 0 and 2, or CUST without a value) are read as written.
    for (const char* units : {"P  UNITS CUST 2", "P  UNITS CUST", "P  UNITS CUST 0"}) {
        PutFixture("METRIC.356");
        std::string text = ReadFile(kInput);
        text.replace(text.find("P  UNITS CUST 1"), 15, units);
        Touch(kInput, text);
        EXPECT_EQ(Convert(), 1) << units;
    }
}

TEST_F(Ipc356Test, TheExportWithThePresetTypeConvertsAndHandsBackTheJobFolder) {
    FreeAndNil(MainForm);
    PutFixture("BOARD.356");
    ExpectFinished("IPC-D-356A To Qrn");
    const ExportResultTexts out = CallExport({"IPC_D_356A", kInput, "", kJob, ""});
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.fourth, kInput);
    EXPECT_EQ(out.fifth, kJob);
    EXPECT_EQ(JobFolders(), (std::vector<std::string>{"BoardEdge", "L1", "L2"}));
    EXPECT_EQ(ReadLayerImage(AnsiString(kJob) + "\\L1").header.MaxNet, k3V3);

    // A second call starts from a fresh highest net: a board of lower nets says so.
    WriteInput({Conductor("NET3", 1, "X0100 X+000000Y+000000 X+000100"),
                Conductor("NET4", 2, "X0100 X+000000Y+000000 X+000100")});
    ExpectFinished("IPC-D-356A To Qrn");
    EXPECT_EQ(CallExport({"IPC_D_356A", kInput, "", kJob, ""}).result, 1);
    EXPECT_EQ(ReadLayerImage(AnsiString(kJob) + "\\L1").header.MaxNet, 4);
}

}  // namespace
