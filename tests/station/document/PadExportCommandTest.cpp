// The pad export on a board window: the open image's pads become the board's
// working point file, which is reloaded; the intermediate text never stays.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LeftFiles.h"
#include "tests/station/support/PointFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "station/common/PointSets.h"
#include "station/document/PadExport.h"
#include "tests/support/NativeFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::LayerFileBytes;
using BoardFixture::Line;
using BoardFixture::ParsePointFile;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteNativeFile;
using BoardRecords::ImageClear;
using BoardRecords::ImageFlagResisted;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

using StationTest::FilesLeftInTestFolder;

// Three tests pass this to FilesLeftInTestFolder and expect 0, and the failure test expects it at
// the end of the path in the message box. It has to match the prefix the export really uses, or
// the zero counts would hold without checking anything.
constexpr char kTextPrefix[] = "wqzqrnx-pads-";   // the export's intermediate text

// Top: a round pad, a rotated rectangle and what the export leaves out (a pad
// without a net, a trace). Bottom, a negative layer: a clear pad (copper
// there) and a dark one (a hole in the copper).
Board PadBoard() {
    // Three pads end up in the export: two of the four top records and one that
    // WriteNegativeBottom adds. The bottom layer is left empty here because that function writes
    // its records and polarity afterwards.
    Board board;
    board.layers.push_back(Layer{"TOP",
                                 LayerTypeSignalTop,
                                 {Flash({.x = 100.5f, .y = 20, .halfX = 10, .shape = ShapeRound, .net = 3}),
                                  Flash({.x = 300, .y = 40, .halfX = 12, .halfY = 8, .shape = ShapeRectangle,
                                         .net = 44, .rotation = 90}),
                                  Flash({.x = 500, .y = 60, .net = 0}),
                                  Line({.from = {0, 0}, .to = {400, 0}, .net = 3})}});
    board.layers.push_back(Layer{"BOTTOM", LayerTypeSignalBottom, {}});
    // One old point on net 9, which no pad uses, so neither its count nor its net can be mistaken
    // for the result of an export.
    board.parts = std::vector<POINT_DATA>{PartPin({.part = "R1", .pin = "1", .x = 1, .y = 1, .net = 9})};
    return board;
}

IMAGE_OBJ_DATA Clear(IMAGE_OBJ_DATA r) {
    r.Polarity = ImageClear;
    return r;
}

// The bottom layer as a negative layer holding one clear and one dark pad.
void WriteNegativeBottom(const std::string& boardFolder) {
    // Net 5 is the pad expected in the export; net 6 must be missing from it. The layer name has
    // to match the one in PadBoard, since the file is written into that layer's folder.
    const Layer bottom{"BOTTOM",
                       LayerTypeSignalBottom,
                       {Clear(Flash({.x = 700, .y = 80, .halfX = 15, .shape = ShapeRound, .net = 5})),
                        Flash({.x = 900, .y = 80, .halfX = 15, .net = 6})}};
    // Only the polarity of the generated header is replaced, so the rest still fits the records
    // written with it.
    LAYER_HEAD_DATA header = LayerHeaderFor(bottom);
    header.Polarity = LayerPolarityNegative;
    WriteNativeFile(boardFolder + "/BOTTOM/QRNW.QZL", LayerFileBytes(header, bottom.records));
}

class PadExportCommand : public BoardWindowTest {
protected:
    // The order matters: OpenWindow comes first, then the bottom layer file is replaced, and only
    // then is the image opened, so the window sees the negative layer. A failed ASSERT leaves only
    // this helper, and the test body would go on.
    void OpenPadBoard(const std::string& name) {
        OpenWindow(name, PadBoard());
        WriteNegativeBottom(folder.native);
        ASSERT_EQ(window->OpenGerberImage(), 2);
        ASSERT_EQ(window->LoadPartsData(), 1);
    }
    // The command gets the path in upper case, while PartsNative reads back the mixed-case name.
    // On a case-sensitive file system an export that made a second file, instead of replacing the
    // existing one, would leave the old content to be read here.
    AnsiString PartsPath() const { return (folder.windows + "\\PartsW.QRN").UpperCase(); }
    std::string PartsNative() const { return folder.native + "/PartsW.QRN"; }
};

TEST_F(PadExportCommand, WritesThePadsAsPartsPinsAndReloadsThem) {
    OpenPadBoard("PADS");
    // With the top viewed, pads keep their own side. Both cached flags are set beforehand so that
    // the checks at the end can see the export clear them.
    window->Side = 1;
    window->TopHomeCached = window->BottomHomeCached = true;

    EXPECT_EQ(window->GeneratePartsDataFromPads(PartsPath(), PointSets::Parts, {}), 1);

    struct Expected {
        float x;
        std::int32_t net;
        std::int16_t side, shape, rotation, halfWidth, halfHeight;
    };
    // The order is the top pads in record order, then the bottom one. The rectangle keeps its half
    // sizes of 12 by 8 beside the rotation of 90; they are not swapped.
    const Expected expected[] = {
        {100.5f, 3, PointSideTop, ShapeRound, 0, 10, 10},
        {300, 44, PointSideTop, ShapeRectangle, 90, 12, 8},
        {700, 5, PointSideBottom, ShapeRound, 0, 15, 15},
    };
    const std::vector<POINT_DATA> written = ParsePointFile(ReadNative(PartsNative())).points;
    // Both sizes are asserted before the loop because it indexes the file's points and the
    // window's points with the same i.
    ASSERT_EQ(written.size(), std::size(expected));
    ASSERT_EQ(window->PartsCount, static_cast<int>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        // Running the same checks on the file and on the window's points shows that the new file
        // was also loaded.
        const POINT_DATA* const both[] = {&written[i], &window->PartsPoints[i]};
        for (const POINT_DATA* p : both) {
            EXPECT_FLOAT_EQ(p->X, expected[i].x);
            EXPECT_EQ(p->Net, expected[i].net);
            EXPECT_EQ(p->Side, expected[i].side);
            EXPECT_EQ(p->Shape, expected[i].shape);
            EXPECT_EQ(p->Rotation, expected[i].rotation);
            EXPECT_EQ(p->PadHalfWidth, expected[i].halfWidth);
            EXPECT_EQ(p->PadHalfHeight, expected[i].halfHeight);
            // Numbering starts at 0 and runs on across the sides, so the bottom pad has number 2.
            EXPECT_EQ(p->Chnb, static_cast<std::int32_t>(i));
        }
    }
    EXPECT_FALSE(window->TopHomeCached);
    EXPECT_FALSE(window->BottomHomeCached);
    EXPECT_EQ(FilesLeftInTestFolder(kTextPrefix), 0);
}

TEST_F(PadExportCommand, TheApsFormWithTheBottomViewedGivesTheTopPadsTheBottomSide) {
    OpenPadBoard("APSPADS");
    // With the bottom viewed the sides are exchanged: the top pads are written as bottom points
    // and the bottom pad as a top point. Order and rotation do not change.
    window->Side = -1;
    EXPECT_EQ(window->GeneratePartsDataFromPads((folder.windows + "\\ApsW.QRN").UpperCase(), PointSets::Aps, {}), 1);
    // A new file takes the upper-case name it was given.
    const std::vector<POINT_DATA> written = ParsePointFile(ReadNative(folder.native + "/APSW.QRN")).points;
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].Side, PointSideBottom);
    EXPECT_EQ(written[1].Rotation, 90);
    EXPECT_EQ(written[2].Side, PointSideTop);
    EXPECT_EQ(window->ApsCount, 3);
    EXPECT_EQ(window->PartsCount, 1);   // the other set stays as it was
    EXPECT_EQ(FilesLeftInTestFolder(kTextPrefix), 0);
}

TEST_F(PadExportCommand, NoQualifyingPadKeepsTheOldFileAndReloadsNothing) {
    Board board;
    // The first pad fails on its net of 0. The second has a net and drops out only because the
    // call below sets skipResisted.
    board.layers.push_back(Layer{"TOP", LayerTypeSignalTop,
                                 {Flash({.x = 10, .y = 10, .net = 0}),
                                  Flash({.x = 20, .y = 10, .net = 4, .flags = ImageFlagResisted})}});
    board.parts = std::vector<POINT_DATA>{PartPin({.part = "R1", .pin = "1", .net = 9})};
    OpenWindow("NOPADS", board);
    ASSERT_EQ(window->OpenGerberImage(), 1);
    ASSERT_EQ(window->LoadPartsData(), 1);
    const std::string before = ReadNative(PartsNative());

    // The answer is registered before the call because the box comes up while the export is
    // running.
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_EQ(window->GeneratePartsDataFromPads(PartsPath(), PointSets::Parts, {.skipResisted = true}), 0);
    // The old file must be the same byte for byte, and the loaded point must still be the part pin
    // from before.
    EXPECT_EQ(ReadNative(PartsNative()), before);
    EXPECT_EQ(window->PartsCount, 1);
    EXPECT_STREQ(window->PartsPoints[0].PartsId, "R1.1");
    EXPECT_EQ(FilesLeftInTestFolder(kTextPrefix), 0);
}

TEST_F(PadExportCommand, ATemporaryFolderThatCannotTakeTheTextIsNamedAndNothingChanges) {
    OpenPadBoard("NOTEMP");
    const std::string before = ReadNative(PartsNative());
    // This folder is never created, so the intermediate text cannot be opened once TMPDIR points
    // to it.
    const std::string missing = Platform::Testing::TestFolder() + "/missing";
    ::setenv("TMPDIR", missing.c_str(), 1);

    // The box shows the path in its Windows form and ends at the bare prefix, without the rest of
    // a generated file name.
    ExpectBox(MessageText(9) + "\n" + Platform::WindowsPath(missing + "/" + kTextPrefix), MessageText(10));
    EXPECT_EQ(window->GeneratePartsDataFromPads(PartsPath(), PointSets::Parts, {}), 0);
    EXPECT_EQ(ReadNative(PartsNative()), before);
    EXPECT_EQ(window->PartsCount, 1);
    // The export must not create the temporary folder to get round the failure.
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
