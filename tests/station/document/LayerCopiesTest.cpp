// The layer copy writer of the multi-board copy on a two-layer board folder:
// the records of each pass, their nets and turns, the dragged area, the
// header counts and box, and a failed write that keeps the old file.
#include "platform/forms/PaintBox.h"
#include "station/document/LayerCopies.h"
#include "records/LayerFileIO.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Line;
using BoardFixture::Polygon;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeDeleted;
using BoardRecords::ShapeRectangle;

struct Written {
    LAYER_HEAD_DATA header;
    std::vector<IMAGE_OBJ_DATA> records;
};

IMAGE_OBJ_DATA Deleted(float x, float y) {
    IMAGE_OBJ_DATA r = Flash({.x = x, .y = y, .halfX = 4});
    r.Shape = ShapeDeleted;
    return r;
}

class LayerCopies : public BoardWindowTest {
protected:
    // Layer 0: a flash (100, 100) on net 3, a line (120, 100)-(180, 100) on
    // net 0, a flash far off at (900, 900) on net 4 and a shape-0 record;
    // layer 1 (the bottom): one flash at (50, 60) on net 7.
    void OpenBoard(std::vector<IMAGE_OBJ_DATA> top = {}) {
        if (top.empty())
            top = {Flash({.x = 100, .y = 100, .halfX = 10, .net = 3}),
                   Line({.from = {120, 100}, .to = {180, 100}, .halfWidth = 2}),
                   Flash({.x = 900, .y = 900, .halfX = 10, .net = 4}), Deleted(300, 300)};
        Board board{{Layer{"TOP", LayerTypeSignalTop, top},
                     Layer{"BOT", LayerTypeSignalBottom, {Flash({.x = 50, .y = 60, .halfX = 6, .net = 7})}}}};
        OpenWindow("COPIES", board);
        ASSERT_EQ(window->OpenGerberImage(), 2);
        // The view shows board 0..1000 at one unit per pixel, for the dragged area.
        ShowBoardWindow(1000, 1000, 1000);
    }
    // The dragged region in board units (Y up).
    void DragArea(int x0, int y0, int x1, int y1) {
        window->DragStartX = x0;
        window->DragStartY = 1000 - y0;
        window->DragEndX = x1;
        window->DragEndY = 1000 - y1;
    }
    Written Read(int layer) const {
        Written w{};
        Platform::File file;
        EXPECT_TRUE(file.OpenNative(folder.native + (layer == 0 ? "/TOP" : "/BOT") + "/QRNW.QZL",
                                    Platform::File::Access::Read));
        EXPECT_TRUE(LayerFiles::ReadHeader(file, w.header));
        auto stream = LayerFiles::RecordStream::OfHeader(file, w.header);
        while (const IMAGE_OBJ_DATA* r = stream.Next()) w.records.push_back(*r);
        return w;
    }
    int Write(const LayerCopyRequest& request) { return WriteLayerCopies(*window, run, request); }

    LayerCopyRun run;
};

std::vector<float> Xs(const Written& w) {
    std::vector<float> xs;
    for (const IMAGE_OBJ_DATA& r : w.records) xs.push_back(r.X);
    return xs;
}
std::vector<int> Nets(const Written& w) {
    std::vector<int> nets;
    for (const IMAGE_OBJ_DATA& r : w.records) nets.push_back(r.Net);
    return nets;
}

TEST_F(LayerCopies, ThreeCopiesAtAPitchRaiseTheNetsOfTheLaterCopies) {
    OpenBoard();
    window->MaxNetNumber = 5;
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 1000, .copies = 3, .netStep = 10,
                     .flags = LayerCopyCopy}),
              1);
    const Written w = Read(0);
    EXPECT_EQ(Xs(w), (std::vector<float>{100, 120, 900, 1100, 1120, 1900, 2100, 2120, 2900}));
    EXPECT_EQ(Nets(w), (std::vector<int>{3, 0, 4, 13, 0, 14, 23, 0, 24}));
    EXPECT_EQ(w.header.FlashCount, 6);
    EXPECT_EQ(w.header.LineCount, 3);
    EXPECT_EQ(w.header.Version, LayerFileVersion);
    EXPECT_EQ(w.header.MinX, 0);
    EXPECT_EQ(w.header.MaxX, 3000);
    EXPECT_EQ(w.header.MaxNet, 24);
    EXPECT_EQ(window->MaxNetNumber, 24);
    EXPECT_EQ(run.firstLayerKept, 3) << "the shape-0 record is not kept";
    EXPECT_FALSE(window->LayerFile[0].IsOpen()) << "the caller reopens the layers";
}

// The dialog takes net steps up to eight digits and up to 999 copies: their
// product passes the net's range, where the net stays at its end.
TEST_F(LayerCopies, ANetStepBeyondTheNetsRangeStopsAtItsEnd) {
    OpenBoard();
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 1000, .copies = 999,
                     .netStep = 99'999'999, .flags = LayerCopyCopy}),
              1);
    const std::vector<int> nets = Nets(Read(0));
    ASSERT_EQ(nets.size(), 999u * 3u);
    EXPECT_EQ((std::vector<int>{nets[3], nets[5]}), (std::vector<int>{100'000'002, 100'000'003}));
    EXPECT_EQ(nets[nets.size() - 3], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(nets[nets.size() - 1], std::numeric_limits<std::int32_t>::max());
}

TEST_F(LayerCopies, CopyWithAnAreaRepeatsOnlyWhatLiesInsideAndKeepsTheSource) {
    OpenBoard();
    DragArea(50, 50, 200, 150);
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 500, .copies = 2, .flags = LayerCopyCopy,
                     .areaMode = true}),
              1);
    EXPECT_EQ(Xs(Read(0)), (std::vector<float>{100, 120, 900, 600, 620}));
}

TEST_F(LayerCopies, ShiftWithoutCopyMovesTheInsideOnceAndKeepsShapeZeroRecords) {
    OpenBoard();
    DragArea(50, 50, 400, 400);
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 30, .pitchY = -20, .copies = 1,
                     .flags = LayerCopyShift, .areaMode = true}),
              1);
    const Written w = Read(0);
    ASSERT_EQ(w.records.size(), 4u);
    EXPECT_EQ(Xs(w), (std::vector<float>{130, 150, 900, 330}));
    EXPECT_EQ(w.records[0].Y, 80);
    EXPECT_EQ(w.records[1].X2, 210);
    EXPECT_EQ(w.records[3].Shape, ShapeDeleted) << "a shift writes shape-0 records";
}

struct TurnCase {
    const char* name;
    int degrees;
    float x, y;
    std::int16_t sizeX, sizeY;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class LayerCopyTurns : public LayerCopies, public ::testing::WithParamInterface<TurnCase> {};

// One pass without Copy, pitches 0, about (0, 0): the flash at (10, 0) with
// half sizes 5 and 2.
TEST_P(LayerCopyTurns, TurnAboutTheCentre) {
    const TurnCase& c = GetParam();
    OpenBoard({Flash({.x = 10, .y = 0, .halfX = 5, .halfY = 2, .shape = ShapeRectangle})});
    ASSERT_EQ(Write({.index = 0, .count = 1, .copies = 1, .flags = LayerCopyRotate, .degrees = c.degrees}), 1);
    const Written w = Read(0);
    ASSERT_EQ(w.records.size(), 1u);
    EXPECT_EQ(w.records[0].X, c.x);
    EXPECT_EQ(w.records[0].Y, c.y);
    EXPECT_EQ(w.records[0].SizeX, c.sizeX);
    EXPECT_EQ(w.records[0].SizeY, c.sizeY);
}

INSTANTIATE_TEST_SUITE_P(Degrees, LayerCopyTurns,
                         ::testing::Values(TurnCase{"Quarter", 90, 0, -10, 2, 5}, TurnCase{"Half", 180, -10, 0, 5, 2},
                                           TurnCase{"ThreeQuarters", 270, 0, 10, 2, 5},
                                           TurnCase{"FortyFiveAsHalf", 45, -10, 0, 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every pass turns about the centre moved by as many pitches as its records,
// with or without Copy: the copies keep their places on the panel.
TEST_F(LayerCopies, EachPassTurnsAboutTheCentreMovedWithIt) {
    OpenBoard({Flash({.x = 10, .y = 0, .halfX = 5})});
    ASSERT_EQ(Write({.index = 0, .count = 1, .pitchX = 100, .copies = 2, .flags = LayerCopyRotate}), 1);
    EXPECT_EQ(Xs(Read(0)), (std::vector<float>{-10, 90}));
    ASSERT_EQ(Write({.index = 0, .count = 1, .pitchX = 100, .copies = 3, .flags = LayerCopyCopy | LayerCopyRotate}),
              1);
    EXPECT_EQ(Xs(Read(0)), (std::vector<float>{10, 90, 190}));
}

TEST_F(LayerCopies, MirroredCopiesOfAnOuterLayerTakeTheBottomBuffer) {
    OpenBoard();
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 1000, .copies = 2,
                     .flags = LayerCopyCopy | LayerCopyMirror, .centreX = 500, .centreY = 500}),
              1);
    const Written top = Read(0);
    // Pass 0 as it was; pass 1 the bottom layer's flash, moved 1000 and
    // mirrored about X 1500.
    ASSERT_EQ(top.records.size(), 4u);
    EXPECT_EQ(Xs(top), (std::vector<float>{100, 120, 900, 1950}));
    EXPECT_EQ(top.records[3].Net, 7);

    // The last layer's mirrored copy takes as many bottom records as the first
    // layer kept, never more than the bottom buffer holds.
    ASSERT_EQ(Write({.index = 1, .count = window->TopImageCount, .pitchX = 1000, .copies = 2,
                     .flags = LayerCopyCopy | LayerCopyMirror, .centreX = 500, .centreY = 500}),
              1);
    EXPECT_EQ(Read(1).records.size(), 3u + 1u);
}

TEST_F(LayerCopies, APolygonAcrossTheAreasEdgeIsJudgedWhole) {
    std::vector<IMAGE_OBJ_DATA> top = Polygon({.vertices = {{100, 100}, {300, 100}, {300, 200}}, .net = 2});
    const std::size_t polygon = top.size();
    top.push_back(Flash({.x = 120, .y = 120, .halfX = 4}));
    OpenBoard(top);
    DragArea(50, 50, 200, 250);
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 1000, .copies = 2, .flags = LayerCopyCopy,
                     .areaMode = true}),
              1);
    EXPECT_EQ(Read(0).records.size(), polygon + 2) << "the polygon is not copied in pieces";

    // The buffer is as it was: a shift of the same area.
    ASSERT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 10, .copies = 1, .flags = LayerCopyShift,
                     .areaMode = true}),
              1);
    const Written w = Read(0);
    ASSERT_EQ(w.records.size(), polygon + 1);
    for (std::size_t i = 0; i < polygon; ++i) EXPECT_EQ(w.records[i].X, top[i].X) << "the polygon stays whole";
    EXPECT_EQ(w.records[polygon].X, 130);
}

TEST_F(LayerCopies, AFailedWriteKeepsTheOldFileAndNamesThePath) {
    OpenBoard();
    const std::string path = folder.native + "/TOP/QRNW.QZL";
    fs::remove(path);
    fs::create_directories(path + "/KEEP");
    window->MaxNetNumber = -999;
    ExpectBox((folder.windows + "\\TOP\\QRNW.QZL").UpperCase(), "Save Gerber Image Error...");
    EXPECT_EQ(Write({.index = 0, .count = window->TopImageCount, .pitchX = 1000, .copies = 2, .flags = LayerCopyCopy}),
              -1);
    EXPECT_TRUE(fs::is_directory(path + "/KEEP"));
    EXPECT_EQ(window->MaxNetNumber, -999);

    window->FreeImageBuffers();
    EXPECT_EQ(Write({.index = 0, .count = 1}), 0) << "nothing without a top buffer";
}

}  // namespace
