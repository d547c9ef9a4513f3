// The board window's part frame commands: Generate Parts Frame from the
// loaded pins, Load Parts Frame from a Fabmaster PINS.ASC and NETS.ASC, and
// the question of Generate Parts Data and Generate APS Data.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/station/support/LeftFiles.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/PointRecord.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ProgressBar.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "records/FieldCopy.h"
#include "records/FrameLayers.h"
#include "station/document/SelLayerFile.h"
#include "station/import/PartsFrames.h"
#include "station/shell/Form1.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardFolder;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::LayerRecords;
using BoardFixture::NewBoardFolder;
using BoardFixture::ParsePointFile;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFileHeaderFor;
using BoardFixture::PointRecord;
using BoardFixture::WriteNativeFile;
using BoardRecords::ImageFlagNoTestPoint;
using BoardRecords::ImageFlagResisted;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::LayerTypeSilkBottom;
using BoardRecords::LayerTypeSilkTop;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;
using StationTest::FilesLeftInTestFolder;

constexpr char kFrameTextPrefix[] = "wqzqrnx-partsframe-";   // the load's intermediate text

// The bytes are copied into a real header because a string gives no promise of alignment. A file
// that is absent or too short gives a zeroed header instead of a read past its end.
LAYER_HEAD_DATA LayerHeader(const std::string& bytes) {
    LAYER_HEAD_DATA header{};
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

// A pin on net 1 with a round pad of half size 10.
const POINT_DATA kNetPin = PointRecord({.net = 1, .padHalfWidth = 10, .padHalfHeight = 10, .shape = ShapeRound});

// Predicts how many line records a label adds to a layer: one for each glyph row with the drawing
// pen. Rows with another pen value add none.
std::size_t StrokeLinesOf(std::string_view text) {
    std::size_t lines = 0;
    for (const char c : text) {
        const FrameLayers::GlyphRows g = FrameLayers::Glyph(c);
        for (int i = 0; i < g.Count; ++i) lines += g.First[i].Pen == FrameLayers::StrokePenDraw ? 1 : 0;
    }
    return lines;
}

// U1 on the top, R5 on the bottom, and a pin without a part.
std::vector<POINT_DATA> TwoParts() {
    // The order and spelling are chosen to test the grouping: U1.3 comes after a pin of the other
    // part, and "r5-1" and "R5-2" differ in case and use a dash instead of a dot. "X" has no
    // separator and must give no frame.
    return {PointRecord(kNetPin, {.id = "U1.1", .x = 1000, .y = 1000}),
            PointRecord(kNetPin, {.id = "U1.2", .x = 1100, .y = 1000}),
            PointRecord(kNetPin, {.id = "X"}),
            PointRecord(kNetPin, {.id = "r5-1", .x = 500, .y = 500, .side = PointSideBottom}),
            PointRecord(kNetPin, {.id = "U1.3", .x = 1050, .y = 1200}),
            PointRecord(kNetPin, {.id = "R5-2", .x = 500, .y = 600, .side = PointSideBottom})};
}

class PartsFrameCommands : public BoardWindowTest {
protected:
    // Opens the board and shows both windows, and loads the pins when the board has some. A board
    // without parts keeps an empty pin list, which the tests of that case need.
    void OpenShown(const std::string& name, const Board& board) {
        OpenWindow(name, board);
        Form1->Show();
        window->Show();
        window->Caption = folder.windows;
        if (board.parts) {
            ASSERT_EQ(window->LoadPartsData(), static_cast<int>(board.parts->size()));
        }
    }
    std::string Native(const std::string& file) const { return folder.native + "/" + file; }
    // Reads the frame file from disk on each call, so it gives what the last command wrote and not
    // a copy in memory.
    std::vector<POINT_DATA> Frames() const { return ParsePointFile(ReadNative(Native("PartsFrameW.QRN"))).points; }
    std::string FrameLayer(const char* side) const { return Native(std::string("PartsFrame.") + side + "/QRNW.QZL"); }
    // Files where the frame layer folders go: each layer is named once in a box.
    void BlockFrameLayers() {
        for (const char* side : {"Top", "Bot"}) {
            // A plain file with the folder's name keeps the folder from being made, and so the
            // layer file below it. The box is only queued here and opens later, so side is
            // captured by value.
            WriteNativeFile(Native(std::string("PartsFrame.") + side), "in the way");
            Script::expectMessageBox(IDOK, [side](const Script::MessageBoxCall& box) {
                EXPECT_NE(box.text.Pos(AnsiString("PartsFrame.") + side + "\\QRNW.QZL"), 0) << box.text.str();
            });
        }
    }
};

// U1's pins span x 1000 to 1100 and y 1000 to 1200. With the pad half size of 10 that is 990 to
// 1110 and 990 to 1210, so the centre is 1050, 1100 and the half sizes are 60 and 110. Chnb and
// Net both number the frames, which makes R5's net 2.
TEST_F(PartsFrameCommands, GenerateWritesOneFramePerPartAndShowsBothLayersOnABoardWithoutLayers) {
    Board board;
    board.parts = TwoParts();
    OpenShown("FRAMES", board);
    // A full copy of the pins, compared byte by byte at the end, since the command works from the
    // same array and must not reorder or change it.
    const std::vector<POINT_DATA> before(window->PartsPoints, window->PartsPoints + window->PartsCount);

    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);

    const std::vector<POINT_DATA> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(FieldText(frames[0].PartsId), "U1");
    EXPECT_EQ(frames[0].Chnb, 1);
    EXPECT_EQ(frames[0].Net, 1);
    EXPECT_FLOAT_EQ(frames[0].X, 1050);
    EXPECT_FLOAT_EQ(frames[0].Y, 1100);
    EXPECT_EQ(frames[0].PadHalfWidth, 60);
    EXPECT_EQ(frames[0].PadHalfHeight, 110);
    EXPECT_EQ(frames[0].Shape, ShapeRectangle);
    // The pins are spelled "r5-1" and "R5-2"; the frame carries the part name in capitals.
    EXPECT_EQ(FieldText(frames[1].PartsId), "R5");
    EXPECT_EQ(frames[1].Net, 2);
    EXPECT_EQ(frames[1].Side, PointSideBottom);

    // U1's rectangle 4 mils out, then its label; R5 alone on the bottom.
    const std::string top = ReadNative(FrameLayer("Top"));
    const std::vector<IMAGE_OBJ_DATA> topLines = LayerRecords(top);
    ASSERT_GT(topLines.size(), 4u);
    // The half sizes 60 and 110 grow by 4 to 64 and 114, so the first line starts at 986, 986, the
    // corner with the smallest x and y.
    EXPECT_FLOAT_EQ(topLines[0].X, 1050 - 64);
    EXPECT_FLOAT_EQ(topLines[0].Y, 1100 - 114);
    EXPECT_EQ(LayerHeader(top).LayerType, LayerTypeSilkTop);
    EXPECT_EQ(LayerHeader(ReadNative(FrameLayer("Bot"))).LayerType, LayerTypeSilkBottom);
    EXPECT_EQ(window->MaxNetNumber, 2) << "raised to the frames' highest net";

    // The layers are entered and opened: top frames first.
    ASSERT_EQ(Form1->LayerList->Count, 2);
    EXPECT_EQ(Form1->LayerList->Strings[0], "PARTSFRAME.TOP");
    EXPECT_EQ(window->LayerCount, 2);
    EXPECT_FALSE(Form1->ProgressBar1->Visible.get());

    // The pins in memory are as they were.
    ASSERT_EQ(window->PartsCount, static_cast<int>(before.size()));
    EXPECT_EQ(std::memcmp(window->PartsPoints, before.data(), before.size() * sizeof(POINT_DATA)), 0);
    EXPECT_FALSE(window->PartsChanged);
}

// The command runs twice on the same board, first answered No and then Yes. The old frame file has
// one record and the new one two, so the count tells them apart.
TEST_F(PartsFrameCommands, AnExistingFrameFileIsReplacedOnlyAfterYes) {
    Board board;
    board.layers.push_back(Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 10, .net = 1})}});
    board.parts = TwoParts();
    board.partsFrame = std::vector<POINT_DATA>{PointRecord(kNetPin, {.id = "OLD"})};
    OpenShown("OVERWRITE", board);
    const std::string old = ReadNative(Native("PartsFrameW.QRN"));
    const AnsiString path = folder.windows + "\\PartsFrameW.QRN";
    const AnsiString question = "\nFile " + path + "\n\nAlready Existed\n\nOverwrite it ?";
    // The whole text, caption, buttons and icon are compared as they stand, so a change in the
    // wording of the question must be made here too.
    Script::expectMessageBox(IDNO, [&](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, question);
        EXPECT_EQ(box.caption, "Waring");
        EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO}));
        EXPECT_EQ(box.icon, static_cast<unsigned>(MB_ICONSTOP));
    });
    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);
    EXPECT_EQ(ReadNative(Native("PartsFrameW.QRN")), old);
    // No ends the whole command: the frame layers are not written either, though no file of theirs
    // was in the way.
    EXPECT_FALSE(fs::exists(FrameLayer("Top")));

    // Yes: the board has layers, so the layer selection opens for the new ones.
    Script::expectMessageBox(IDYES, question);
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).CancelBtn->Click(); });
    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);
    EXPECT_EQ(Frames().size(), 2u);
    // The layer file was written before the selection opened, so cancelling the selection does not
    // take it away.
    EXPECT_TRUE(fs::exists(FrameLayer("Top")));
}

// The box alone ends the command; there is no frame file, not even an empty one.
TEST_F(PartsFrameCommands, WithoutPinsTheCommandAsksForThemAndWritesNothing) {
    OpenShown("NOPINS", Board{});
    ExpectBox("Please Load Parts Data ...", MessageText(13));
    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);
    EXPECT_FALSE(fs::exists(Native("PartsFrameW.QRN")));
}

// A single part gives a frame record but no layer file, and nothing is entered in the layer list.
// The second half calls the generator directly with two parts, the smallest number for which this
// test expects a layer.
TEST_F(PartsFrameCommands, OnePartWritesItsFrameButNoLayerAndTopFramesLeaveNoBottomFile) {
    Board board;
    board.parts = std::vector<POINT_DATA>{PointRecord(kNetPin, {.id = "U1.1", .x = 100, .y = 200}),
                                          PointRecord(kNetPin, {.id = "U1.2", .x = 120, .y = 200})};
    OpenShown("ONEPART", board);
    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);
    EXPECT_EQ(Frames().size(), 1u);
    EXPECT_FALSE(fs::exists(FrameLayer("Top")));
    EXPECT_EQ(Form1->LayerList->Count, 0);

    // Two top parts: a top layer file, the bottom folder left empty.
    POINT_FILE_HEADER header = window->PartsHeader;
    const std::vector<POINT_DATA> pins = {PointRecord(kNetPin, {.id = "U1.1", .x = 100, .y = 200}),
                                          PointRecord(kNetPin, {.id = "U2.1", .x = 400, .y = 200})};
    // The command above has already written a frame file, so this call asks before it replaces it.
    // Its result 2 is the number of frames.
    Script::expectMessageBox(IDYES);
    EXPECT_EQ(GeneratePartsFrame(window, header, pins.data(), 2, ""), 2);
    EXPECT_TRUE(fs::exists(FrameLayer("Top")));
    EXPECT_TRUE(fs::is_directory(Native("PartsFrame.Bot")));
    EXPECT_FALSE(fs::exists(FrameLayer("Bot")));
}

// The frame file does not depend on the layers: both frames are written, while the two layers that
// failed are neither entered in the list nor opened.
TEST_F(PartsFrameCommands, GenerateTellsEachUnwritableFrameLayerOnce) {
    Board board;
    board.parts = TwoParts();
    OpenShown("GENBLOCK", board);
    BlockFrameLayers();
    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Form1->LayerList->Count, 0);
    EXPECT_EQ(window->LayerCount, 0);
}

// With layers of its own, the board keeps them: no layer selection follows the boxes.
TEST_F(PartsFrameCommands, GenerateWithUnwritableFrameLayersLeavesTheBoardsLayersAsTheyWere) {
    Board board;
    board.layers.push_back(Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 10, .net = 1})}});
    board.parts = TwoParts();
    OpenShown("GENLAYERS", board);
    // The board's own layer has to be open beforehand, so that the count of 1 at the end means it
    // was kept.
    ASSERT_EQ(window->OpenGerberImage(), 1);
    BlockFrameLayers();
    window->GeneratePartsFrame1Click(window->GeneratePartsFrame1);
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(window->LayerCount, 1);
    EXPECT_EQ(window->LayerList->Count, 1);
}

// Each call breaks one condition: a pin count of 1, a header count of 1 beside six pins, another
// header version, and no pin array. Each must return 0 before the frame file is made.
TEST_F(PartsFrameCommands, OnePinOrAnotherVersionWritesNothing) {
    Board board;
    board.parts = TwoParts();
    OpenShown("NOTHING", board);
    POINT_FILE_HEADER header = window->PartsHeader;
    EXPECT_EQ(GeneratePartsFrame(window, header, window->PartsPoints, 1, ""), 0);
    header.Count = 1;
    EXPECT_EQ(GeneratePartsFrame(window, header, window->PartsPoints, window->PartsCount, ""), 0);
    // The header is taken afresh, so that the version is the only thing wrong in the next call and
    // the count set above no longer plays a part.
    header = window->PartsHeader;
    header.Version = 19990202;
    EXPECT_EQ(GeneratePartsFrame(window, header, window->PartsPoints, window->PartsCount, ""), 0);
    EXPECT_EQ(GeneratePartsFrame(window, window->PartsHeader, nullptr, window->PartsCount, ""), 0);
    EXPECT_FALSE(fs::exists(Native("PartsFrameW.QRN")));
}

TEST_F(PartsFrameCommands, TheFrameLayerWriterAdvancesAShownProgressBarAndLabelsPinsByTheirPinName) {
    Board board;
    OpenShown("PROGRESS", board);
    // The bar is shown with a maximum of 1. The writer has to set the maximum to 2, the number of
    // records, and end at position 2.
    Form1->ShowProgress(true, 1);
    const std::vector<POINT_DATA> records = {PointRecord(kNetPin, {.id = "U1.12"}),
                                             PointRecord(kNetPin, {.id = "U2.7", .x = 500})};
    POINT_FILE_HEADER header = PointFileHeaderFor(records);
    // Starts below the nets in use, so that the 1 expected afterwards can only come from the
    // records, which are both on net 1.
    window->MaxNetNumber = -999;
    EXPECT_TRUE(WritePartsFrameImage(window, header, records.data(), window->BoardFolder));
    EXPECT_EQ(Form1->ProgressBar1->Max.get(), 2);
    EXPECT_EQ(Form1->ProgressBar1->Position.get(), 2);
    EXPECT_EQ(window->MaxNetNumber, 1);
    // Each pin's square and its pin name, the text after the ".".
    const std::vector<IMAGE_OBJ_DATA> lines = LayerRecords(ReadNative(FrameLayer("Top")));
    // Two records with four sides each give 8 lines, and the strokes of "12" and "7" are added. If
    // the part names were drawn as well, the total would not match.
    ASSERT_EQ(lines.size(), 2 * 4 + StrokeLinesOf("12") + StrokeLinesOf("7"));
    EXPECT_EQ(lines[0].SizeX, 2);
    Form1->ShowProgress(false, 0);
}

// The three pads are a plain one, one under solder resist and one marked as no test point.
// Skipping the resisted pad leaves 2 pins, and answering No keeps all 3. For APS data, Yes leaves
// out the pad that is no test point, which again gives 2.
TEST_F(PartsFrameCommands, GenerateDataAsksItsQuestionAndPassesTheAnswerByName) {
    Board board;
    board.layers.push_back(Layer{"TOP",
                                 LayerTypeSignalTop,
                                 {Flash({.x = 10, .y = 10, .net = 1}),
                                  Flash({.x = 50, .y = 10, .net = 2, .flags = ImageFlagResisted}),
                                  Flash({.x = 90, .y = 10, .net = 3, .flags = ImageFlagNoTestPoint})}});
    board.parts = std::vector<POINT_DATA>{PointRecord(kNetPin, {.id = "OLD.1"})};
    OpenShown("GENERATE", board);
    ASSERT_EQ(window->OpenGerberImage(), 1);
    // Queues one question with its answer. The row is captured by value because the box opens
    // after this lambda has returned; No must be the preselected button.
    const auto question = [](int row, int answer) {
        Script::expectMessageBox(answer, [row](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, MessageText(row));
            EXPECT_EQ(box.caption, MessageText(13));
            EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
            EXPECT_EQ(box.preselected, IDNO);
            EXPECT_EQ(box.icon, static_cast<unsigned>(MB_ICONQUESTION));
        });
    };
    // The board starts with a parts file of one old pin, so that Cancel has something to leave
    // untouched.
    const std::string oldParts = ReadNative(Native("PartsW.QRN"));
    question(479, IDCANCEL);
    window->GeneratePartsData1Click(window->GeneratePartsData1);
    EXPECT_EQ(ReadNative(Native("PartsW.QRN")), oldParts);

    question(479, IDYES);   // skip the solder-resisted pad
    window->GeneratePartsData1Click(window->GeneratePartsData1);
    EXPECT_EQ(window->PartsCount, 2);
    question(479, IDNO);
    window->GeneratePartsData1Click(window->GeneratePartsData1);
    // The count goes from 2 to 3 and not to 5: a new generation replaces the pins of the one
    // before.
    EXPECT_EQ(window->PartsCount, 3);

    question(484, IDYES);   // test points only
    // The same handler serves both commands, and the sender decides. Given the APS menu item, it
    // asks the other question and fills the APS points instead of the parts.
    window->GeneratePartsData1Click(window->GenerateAPSData1);
    EXPECT_EQ(window->ApsCount, 2);
}

// ---------------------------------------------------------------------------
// Load Parts Frame

class LoadPartsFrameCommand : public PartsFrameCommands {
protected:
    // The hand-made set copied into "C:\PFSET"; the dialog picks its PINS.ASC.
    AnsiString CopySet() {
        // The set lies in a folder of its own, away from the open board. The files are copied by
        // native path, but the path returned is the Windows one that the dialog would give.
        const BoardFolder set = NewBoardFolder("PFSET");
        for (const char* name : {"PINS.ASC", "NETS.ASC"})
            fs::copy_file(fs::path(WQ_TESTS_DIR) / "station/import/PARTSFRAME" / name, fs::path(set.native) / name);
        return set.windows + "\\PINS.ASC";
    }
    // Queues the answer to a single dialog, so a test that loads twice has to queue an answer for
    // each load. The file is captured by value, since the dialog opens after Pick has returned.
    void Pick(const AnsiString& file) {
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [file](TOpenDialog& d) {
                EXPECT_EQ(d.Filter, "PINS.ASC|PINS.ASC");
                d.FileName = file;
                return true;
            },
            "OpenDialog3");
    }
};

// Each frame follows the pins of its part, and Chnb runs on through both, 1 to 8. U1's pins lie at
// x 1000 and 1100 on one y, so its frame is centred at 1050 with a half width of 50 + 10 = 60 and
// a half height of 0 + 10 = 10. Frames have net -1.
TEST_F(LoadPartsFrameCommand, TheSetGivesPinsAndFramesThePinsBecomeThePartsAndTheLayersShow) {
    OpenShown("LOADED", Board{});
    const AnsiString pins = CopySet();
    Pick(pins);
    Form1->LoadPartsFrame1Click(nullptr);

    const std::vector<POINT_DATA> records = Frames();
    const struct {
        const char* name;
        std::int32_t chnb, net;
        float x, y;
        std::int16_t halfWidth, halfHeight, shape, side;
    } expected[] = {
        {"U1.1", 1, 12, 1000, 1000, 5, 5, ShapeRound, PointSideTop},
        {"U1.2", 2, 300, 1100, 1000, 5, 5, ShapeRound, PointSideTop},
        {"U1", 3, -1, 1050, 1000, 60, 10, ShapeRectangle, PointSideTop},
        {"R7.1", 4, 11, 2000, 3000, 5, 5, ShapeRound, PointSideBottom},
        {"R7.2", 5, 20, 2000, 3100, 5, 5, ShapeRound, PointSideBottom},
        {"R7", 6, -1, 2000, 3050, 10, 60, ShapeRectangle, PointSideBottom},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 7, 12, static_cast<float>(25.4 * 39.37),
         static_cast<float>(50.8 * 39.37), 5, 5, ShapeRound, PointSideTop},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 8, -1, static_cast<float>(25.4 * 39.37),
         static_cast<float>(50.8 * 39.37), 10, 10, ShapeRectangle, PointSideTop},
    };
    ASSERT_EQ(records.size(), std::size(expected));
    // The coordinates allow a difference of 0.01 because the long-named pin is converted from
    // millimetres with 39.37 mils each: 25.4 gives 999.998 and not a round 1000.
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const POINT_DATA& r = records[i];
        EXPECT_EQ(FieldText(r.PartsId), expected[i].name);
        EXPECT_EQ(r.Chnb, expected[i].chnb);
        EXPECT_EQ(r.Net, expected[i].net);
        EXPECT_NEAR(r.X, expected[i].x, 0.01);
        EXPECT_NEAR(r.Y, expected[i].y, 0.01);
        EXPECT_EQ(r.PadHalfWidth, expected[i].halfWidth);
        EXPECT_EQ(r.PadHalfHeight, expected[i].halfHeight);
        EXPECT_EQ(r.Shape, expected[i].shape);
        EXPECT_EQ(r.Side, expected[i].side);
    }

    // The parts point file holds just the pins, their contents "-".
    ASSERT_EQ(window->PartsCount, 5);
    // Eight records less the three frames leave five pins. The file is read back as well, so that
    // the count in memory is not the only evidence.
    const std::vector<POINT_DATA> parts = ParsePointFile(ReadNative(Native("PartsW.QRN"))).points;
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(FieldText(parts[0].PartsId), "U1.1");
    EXPECT_EQ(FieldText(parts[0].Contents), "-");
    EXPECT_EQ(parts[0].Net, 12);
    EXPECT_FLOAT_EQ(parts[0].X, 1000);
    // R7.2 is the fifth of the eight records but the fourth part, because U1's frame before it has
    // been left out.
    EXPECT_EQ(FieldText(parts[3].PartsId), "R7.2");
    EXPECT_EQ(parts[3].Side, PointSideBottom);
    // The text between the frames and the parts file must be gone once the load has ended.
    EXPECT_EQ(FilesLeftInTestFolder(kFrameTextPrefix), 0);

    // Both layers entered and opened; the next dialog starts in the set's folder.
    EXPECT_EQ(Form1->LayerList->Count, 2);
    EXPECT_EQ(window->LayerCount, 2);
    EXPECT_EQ(Form1->OpenDialog3->InitialDir, ExtractFilePath(pins));
    const std::vector<IMAGE_OBJ_DATA> top = LayerRecords(ReadNative(FrameLayer("Top")));
    EXPECT_GT(top.size(), 3u * 4);
}

TEST_F(LoadPartsFrameCommand, AMissingNetsFileOrACancelledDialogChangesNothing) {
    OpenShown("UNCHANGED", Board{});
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog&) { return false; }, "OpenDialog3");
    window->LoadPartsFrame();
    const AnsiString pins = CopySet();
    // The path comes from the dialog's Windows form, so it is turned into a native one before the
    // standard library can remove the file.
    fs::remove(Platform::NativePath(ExtractFilePath(pins) + "NETS.ASC"));
    Pick(pins);
    window->LoadPartsFrame();
    EXPECT_FALSE(fs::exists(Native("PartsFrameW.QRN")));
    EXPECT_FALSE(fs::exists(Native("PartsW.QRN")));
}

// TMPDIR names a folder that does not exist, so the intermediate text cannot be created. The load
// has then written its frames but not yet touched the parts file, which must keep its old bytes.
TEST_F(LoadPartsFrameCommand, AnUnmakeableTextIsToldAndKeepsTheOldPartsFile) {
    Board board;
    board.parts = std::vector<POINT_DATA>{PointRecord(kNetPin, {.id = "OLD.1"})};
    OpenShown("NOTEXT", board);
    const std::string oldParts = ReadNative(Native("PartsW.QRN"));
    const AnsiString pins = CopySet();
    // The value is copied into a string, as the pointer from getenv need not stay valid once
    // setenv has run. An unset variable is kept as an empty string.
    const std::string saved = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    const std::string missing = Platform::Testing::TestFolder() + "/missing";
    setenv("TMPDIR", missing.c_str(), 1);
    Pick(pins);
    Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, MessageText(565) + "\n\n" + missing.c_str() + "/" + kFrameTextPrefix);
        EXPECT_EQ(box.caption, MessageText(687));
    });
    window->LoadPartsFrame();
    // The environment belongs to the whole process, so the variable is put back right after the
    // load, ahead of the checks. An empty saved value means it was unset, and it is then removed
    // again.
    if (saved.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", saved.c_str(), 1);
    EXPECT_EQ(Frames().size(), 8u) << "the frames are written before the text";
    EXPECT_EQ(ReadNative(Native("PartsW.QRN")), oldParts);
}

// The pins still become the parts; the board's own layers stay, no layer selection follows.
TEST_F(LoadPartsFrameCommand, UnwritableFrameLayersAreToldOnceAndTheBoardKeepsItsLayers) {
    Board board;
    board.layers.push_back(Layer{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 10, .net = 1})}});
    OpenShown("LOADBLOCK", board);
    ASSERT_EQ(window->OpenGerberImage(), 1);
    Pick(CopySet());
    // The file dialog and the two boxes are all queued before the load, because the load opens
    // them while it runs.
    BlockFrameLayers();
    window->LoadPartsFrame();
    // The frame file has its eight records and memory the five pins, so the failed layers held
    // back neither of the two point files.
    EXPECT_EQ(Frames().size(), 8u);
    EXPECT_EQ(window->PartsCount, 5);
    EXPECT_EQ(window->LayerCount, 1);
    EXPECT_EQ(window->LayerList->Count, 1);
}

}  // namespace
