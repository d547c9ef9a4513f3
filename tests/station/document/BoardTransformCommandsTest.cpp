// The whole-board commands on a two-layer board folder: Rotate and Mirror
// through the layer dialog, Reverse, the layer files compared record by
// record, and the main window's point and fixture items reaching the board.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "station/document/BoardTransforms.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"
#include "tests/station/support/FindControl.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/station/support/NavigationFixture.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::ExpectBox;
using BoardFixture::ExpectChangedRecords;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeader;
using BoardFixture::LayerRecords;
using BoardFixture::Line;
using BoardFixture::NavigationTest;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteNativeFile;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRotatedRectangle;

// The values are uneven on purpose for the checks that follow. By record coordinates alone, y runs
// from 120 to 300 on TOP and from 80 to 250 on BOTTOM, so a layer turned about its own centre
// instead of the first layer's would not match. Unequal half sizes make a swap visible, and the
// rotations of 30 and 45 make a lost sign visible.
Board TransformBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Line({.from = {100, 200}, .to = {300, 200}, .halfWidth = 5, .net = 1}));
    top.records.push_back(Flash({.x = 400, .y = 300, .halfX = 20, .halfY = 8, .shape = ShapeRotatedRectangle,
                                 .net = 1, .rotation = 30}));
    top.records.push_back(Flash({.x = 250, .y = 120, .halfX = 12}));
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, {}};
    bottom.records.push_back(Flash({.x = 150, .y = 250, .halfX = 12, .halfY = 6, .net = 2}));
    bottom.records.push_back(Line({.from = {120, 80}, .to = {380, 90}, .halfWidth = 3, .net = 2}));

    // The second APS point lies on the bottom and the first on the top, so turning the board over
    // is checked in both directions.
    POINT_DATA turned = ApsPoint({.x = 300, .y = 100, .chnb = 2, .side = PointSideBottom, .padHalfWidth = 6,
                                  .padHalfHeight = 2, .shape = ShapeRotatedRectangle});
    turned.Rotation = 45;
    std::vector<POINT_DATA> aps = {
        ApsPoint({.x = 100, .y = 200, .chnb = 1, .side = PointSideTop, .padHalfWidth = 10, .padHalfHeight = 4}),
        turned};
    // The one part pin sits on the TOP flash at (400, 300) and has the same half sizes, 20 by 8.
    std::vector<POINT_DATA> parts = {PartPin(
        {.part = "U1", .pin = "1", .x = 400, .y = 300, .padHalfWidth = 20, .padHalfHeight = 8})};
    return Board{{top, bottom}, aps, parts, {}};
}

// The expected results, written out from the rules rather than taken from
// the code under test.
void Turn(float& x, float& y, float cx, float cy) {
    // Both offsets are taken before x is overwritten, since the new y needs the old x. The result
    // is a quarter turn that sends (dx, dy) to (dy, -dx): (100, 200) about (250, 200) has offsets
    // (-150, 0) and lands on (250, 350).
    const float dx = x - cx, dy = y - cy;
    x = cx + dy;
    y = cy - dx;
}
// Swapping the sizes stands in for adding 90 degrees to Rotation, which stays as it was: a 20 by 8
// rectangle at 30 covers the same area after a quarter turn as an 8 by 20 one at 30. The second
// point is turned for flashes as well as lines, because whole records are compared.
IMAGE_OBJ_DATA RotatedRecord(IMAGE_OBJ_DATA r, float cx, float cy) {
    Turn(r.X, r.Y, cx, cy);
    Turn(r.X2, r.Y2, cx, cy);
    std::swap(r.SizeX, r.SizeY);
    return r;
}
// `sum` is MinX + MaxX of the mirror box, so x becomes sum - x and the two edges change places:
// with a sum of 500, 100 goes to 400. Y and the sizes stay.
IMAGE_OBJ_DATA MirroredRecord(IMAGE_OBJ_DATA r, float sum) {
    r.X = sum - r.X;
    r.X2 = sum - r.X2;
    // Negating a 16-bit value yields an int, hence the cast back; 30 becomes -30.
    r.Rotation = static_cast<std::int16_t>(-r.Rotation);
    return r;
}
// The import position turns together with the placed one. The fixture position, the side and the
// rotation are left alone, and the byte comparison in ExpectPoints holds the command to that.
POINT_DATA RotatedPoint(POINT_DATA p, float cx, float cy) {
    Turn(p.X, p.Y, cx, cy);
    Turn(p.ImportX, p.ImportY, cx, cy);
    std::swap(p.PadHalfWidth, p.PadHalfHeight);
    return p;
}
// Follows the same rule as MirroredRecord, applied to both the placed and the import position. The
// side is not changed here; the Reverse test adds that itself.
POINT_DATA MirroredPoint(POINT_DATA p, float sum) {
    p.X = sum - p.X;
    p.ImportX = sum - p.ImportX;
    p.Rotation = static_cast<std::int16_t>(-p.Rotation);
    return p;
}

// Opens the board before each test and keeps what it held: the first layer's box, the bytes of
// both layer files and copies of both point sets. Each test runs a command, then compares files
// and points with those copies after the expected change.
class BoardTransformCommands : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome(TransformBoard());
        // Copied before a command runs, because the expected results are measured from the box as
        // it was, while the window's own table may change with the board.
        box = window->LayerTable[0];
        centreX = (box.MinX + box.MaxX) / 2;
        centreY = (box.MinY + box.MaxY) / 2;
        topBytes = LayerBytes("TOP");
        bottomBytes = LayerBytes("BOTTOM");
        aps = Points(window->ApsPoints, window->ApsCount);
        parts = Points(window->PartsPoints, window->PartsCount);
    }

    // Reads the file from disk at each call, so a call after a command sees what the command
    // wrote, not what the window holds in memory.
    std::string LayerBytes(const std::string& layer) const {
        return ReadNative(folder.native + "/" + layer + "/QRNW.QZL");
    }
    // Makes a copy, so later changes to the window's array do not reach the expected values. A
    // count of zero gives an empty vector.
    static std::vector<POINT_DATA> Points(const POINT_DATA* p, int count) { return {p, p + count}; }
    // Keeps the list order, which the Reverse tests rely on to see the layers exchanged.
    std::vector<std::string> WindowLayers() const {
        std::vector<std::string> names;
        for (int i = 0; i < window->LayerList->Count; ++i) names.push_back((*window->LayerList)[i].str());
        return names;
    }

    // The layer file holds the records it held, each changed by `change`.
    void ExpectLayer(const std::string& layer, const std::string& original,
                     const std::function<IMAGE_OBJ_DATA(IMAGE_OBJ_DATA)>& change) const {
        ExpectChangedRecords(layer, original, LayerBytes(layer), change);
    }
    // Compares whole records byte for byte, so a field no test names must also be unchanged, and
    // the expected floats must match exactly, not nearly. The message prints only position, half
    // sizes and side; if those agree, the difference is in another field, such as Rotation. `now`
    // must hold at least as many points as `expected`, as its length is not checked.
    void ExpectPoints(const POINT_DATA* now, const std::vector<POINT_DATA>& expected) const {
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(std::memcmp(&now[i], &expected[i], sizeof(POINT_DATA)), 0)
                << "point " << i << " at (" << now[i].X << ", " << now[i].Y << ") half " << now[i].PadHalfWidth
                << " x " << now[i].PadHalfHeight << " side " << now[i].Side << "; expected (" << expected[i].X
                << ", " << expected[i].Y << ")";
    }
    template <class Change>
    static std::vector<POINT_DATA> Each(std::vector<POINT_DATA> points, Change change) {
        for (POINT_DATA& p : points) p = change(p);
        return points;
    }

    // Has to be called before the command that opens the dialog, since the answer is only stored
    // here and runs once the form is shown. The lambda holds its own copy of `answer`, which
    // therefore outlives this call.
    static void AnswerLayerDialog(std::function<void(TSelLayerFile&)> answer) {
        Script::expectModal("SelLayerFile", [answer](TForm& f) { answer(static_cast<TSelLayerFile&>(f)); });
    }
    static void ConfirmEveryLayer() {
        AnswerLayerDialog([](TSelLayerFile& d) {
            for (int i = 0; i < d.CheckListBox1->Items->Count; ++i)
                EXPECT_TRUE(d.CheckListBox1->Checked[i]) << "every layer offered, checked";
            EXPECT_FALSE(d.FullMode);
            d.OKBtn->Click();
        });
    }

    LAYER_HEAD_DATA box {};
    float centreX = 0, centreY = 0;
    std::string topBytes, bottomBytes;
    std::vector<POINT_DATA> aps, parts;
};

TEST_F(BoardTransformCommands, RotateTurnsTheChosenLayersAndEveryPointAboutTheFirstLayersCentre) {
    ConfirmEveryLayer();
    window->Rotate1Click(window->Rotate1);
    auto rotate = [this](IMAGE_OBJ_DATA r) { return RotatedRecord(r, centreX, centreY); };
    ExpectLayer("TOP", topBytes, rotate);
    ExpectLayer("BOTTOM", bottomBytes, rotate);
    ExpectPoints(window->ApsPoints, Each(aps, [this](POINT_DATA p) { return RotatedPoint(p, centreX, centreY); }));
    ExpectPoints(window->PartsPoints,
                 Each(parts, [this](POINT_DATA p) { return RotatedPoint(p, centreX, centreY); }));
    // Both sets are marked as changed, as the turn reaches APS and part points alike, whichever
    // layers were chosen.
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_EQ(WindowLayers(), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_EQ(window->LayerCount, 2);
    EXPECT_EQ(Form1->LayerList->Count, 2) << "the full list kept as the backup";
    EXPECT_TRUE(Rendered()) << "the view drawn again";
}

// A plane layer is a negative one: turning the board turns its records and
// keeps its polarity.
TEST_F(BoardTransformCommands, RotateKeepsAPlaneLayerNegative) {
    // Only the polarity differs from the original header and the records are written back as they
    // were, so the centre taken in SetUp still applies.
    LAYER_HEAD_DATA plane = LayerHeader(topBytes);
    plane.Polarity = LayerPolarityNegative;
    WriteNativeFile(folder.native + "/TOP/QRNW.QZL", LayerFileBytes(plane, LayerRecords(topBytes)));
    // The copy from SetUp has the positive header, so the starting bytes are read again before the
    // window reopens the image.
    topBytes = LayerBytes("TOP");
    window->OpenGerberImage();
    ASSERT_EQ(window->LayerTable[0].Polarity, LayerPolarityNegative);

    ConfirmEveryLayer();
    window->Rotate1Click(window->Rotate1);
    ExpectLayer("TOP", topBytes, [this](IMAGE_OBJ_DATA r) { return RotatedRecord(r, centreX, centreY); });
    EXPECT_EQ(LayerHeader(LayerBytes("TOP")).Polarity, LayerPolarityNegative);
    EXPECT_EQ(LayerHeader(LayerBytes("BOTTOM")).Polarity, LayerPolarityPositive);
    EXPECT_EQ(window->LayerTable[0].Polarity, LayerPolarityNegative) << "and is drawn as a plane";
}

TEST_F(BoardTransformCommands, MirrorMirrorsAcrossTheFirstLayersBoxAndNegatesRotations) {
    ConfirmEveryLayer();
    window->Mirror1Click(window->Mirror1);
    const float sum = box.MinX + box.MaxX;
    auto mirror = [sum](IMAGE_OBJ_DATA r) { return MirroredRecord(r, sum); };
    ExpectLayer("TOP", topBytes, mirror);
    ExpectLayer("BOTTOM", bottomBytes, mirror);
    ExpectPoints(window->ApsPoints, Each(aps, [sum](POINT_DATA p) { return MirroredPoint(p, sum); }));
    ExpectPoints(window->PartsPoints, Each(parts, [sum](POINT_DATA p) { return MirroredPoint(p, sum); }));
    // A fixed number beside the computed ones: the second APS point starts at 45, so this check
    // does not depend on MirroredPoint.
    EXPECT_EQ(window->ApsPoints[1].Rotation, -45);
    EXPECT_EQ(WindowLayers(), (std::vector<std::string>{"TOP", "BOTTOM"}));
}

// Compares the raw file bytes rather than the records, so even a rewrite that altered only the
// header would show.
TEST_F(BoardTransformCommands, RotateWithTheLayerDialogCancelledChangesNothing) {
    AnswerLayerDialog([](TSelLayerFile& d) { d.CancelBtn->Click(); });
    window->Rotate1Click(window->Rotate1);
    EXPECT_EQ(LayerBytes("TOP"), topBytes);
    EXPECT_EQ(LayerBytes("BOTTOM"), bottomBytes);
    ExpectPoints(window->ApsPoints, aps);
    ExpectPoints(window->PartsPoints, parts);
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
    EXPECT_EQ(WindowLayers(), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_FALSE(Rendered());
}

// The choice in the dialog limits the layer files only: BOTTOM keeps its bytes, while all APS
// points are still turned.
TEST_F(BoardTransformCommands, ALayerUncheckedInTheDialogKeepsItsFile) {
    AnswerLayerDialog([](TSelLayerFile& d) {
        // Pos counts from 1 and gives 0 when nothing is found, so 1 means the entry begins with
        // the layer name, whatever text follows it.
        for (int i = 0; i < d.CheckListBox1->Items->Count; ++i)
            if ((*d.CheckListBox1->Items)[i].Pos("BOTTOM") == 1) d.CheckListBox1->Checked[i] = false;
        d.OKBtn->Click();
    });
    window->Rotate1Click(window->Rotate1);
    ExpectLayer("TOP", topBytes, [this](IMAGE_OBJ_DATA r) { return RotatedRecord(r, centreX, centreY); });
    EXPECT_EQ(LayerBytes("BOTTOM"), bottomBytes);
    ExpectPoints(window->ApsPoints, Each(aps, [this](POINT_DATA p) { return RotatedPoint(p, centreX, centreY); }));
    EXPECT_EQ(WindowLayers(), (std::vector<std::string>{"TOP", "BOTTOM"})) << "both layers shown again";
    EXPECT_EQ(window->LayerCount, 2);
}

// A layer file that cannot be replaced keeps its old image, the others are
// written, and only they are counted.
TEST_F(BoardTransformCommands, TheImageTransformCountsTheLayersWritten) {
    const std::filesystem::path blocked = folder.native + "/BOTTOM/QRNW.QZL";
    // The file has to go first, as a directory cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);   // the new file cannot take its place
    // Two boxes are expected: one for the failed write, of which only the caption is checked, then
    // the summary naming BOTTOM. The transform is called directly, so no layer dialog needs an
    // answer, and its result of 1 counts TOP alone.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, "Save Gerber Image Error...");
    });
    ExpectBox("These layers keep their old image:\nBOTTOM", "Save Gerber Image Error...");
    EXPECT_EQ(TransformGerberImage(window, GerberTransform::Rotate, centreX, centreY), 1);
    ExpectLayer("TOP", topBytes, [this](IMAGE_OBJ_DATA r) { return RotatedRecord(r, centreX, centreY); });
    // Takes the directory away again. This throws if it is not empty, so a file left inside it
    // would fail the test too.
    std::filesystem::remove(blocked);
}

// A layer whose records are cut short cannot be read: it keeps its file and
// is named with the layers not written, instead of being passed over quietly.
TEST_F(BoardTransformCommands, ALayerThatCannotBeReadIsNamedWithThoseNotWritten) {
    const std::filesystem::path cut = folder.native + "/BOTTOM/QRNW.QZL";
    // One byte less leaves the last record incomplete. The bytes are read again after the cut,
    // since it is the shortened file that must stay untouched.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 1);
    const std::string cutBytes = LayerBytes("BOTTOM");
    ExpectBox("These layers keep their old image:\nBOTTOM", "Save Gerber Image Error...");
    EXPECT_EQ(TransformGerberImage(window, GerberTransform::Rotate, centreX, centreY), 1);
    ExpectLayer("TOP", topBytes, [this](IMAGE_OBJ_DATA r) { return RotatedRecord(r, centreX, centreY); });
    EXPECT_EQ(LayerBytes("BOTTOM"), cutBytes);
}

TEST_F(BoardTransformCommands, ReverseTurnsTheBoardOverAndExchangesTheFirstAndLastLayers) {
    TCheckListBox* checks = Form1->CheckListBox1;
    checks->Items->Clear();
    checks->Items->Add("TOP  ---  SIGNAL TOP");
    checks->Items->Add("BOTTOM  ---  SIGNAL BOTTOM");
    // The entries start with different marks, so the later checks show that Reverse ticks both and
    // does not merely move the marks along with the text.
    checks->Checked[0] = true;
    checks->Checked[1] = false;

    window->Reverse1Click(window->Reverse1);
    const float sum = box.MinX + box.MaxX;
    auto mirror = [sum](IMAGE_OBJ_DATA r) { return MirroredRecord(r, sum); };
    ExpectLayer("TOP", topBytes, mirror);
    ExpectLayer("BOTTOM", bottomBytes, mirror);
    // Reverse is a mirror plus a change of side. Any side other than the top becomes the top,
    // which is enough here as the points use just the two values.
    auto turnOver = [sum](POINT_DATA p) {
        p = MirroredPoint(p, sum);
        p.Side = p.Side == PointSideTop ? PointSideBottom : PointSideTop;
        return p;
    };
    ExpectPoints(window->ApsPoints, Each(aps, turnOver));
    ExpectPoints(window->PartsPoints, Each(parts, turnOver));
    EXPECT_EQ(WindowLayers(), (std::vector<std::string>{"BOTTOM", "TOP"}));
    EXPECT_EQ(window->LayerCount, 2);
    ASSERT_EQ(checks->Items->Count, 2);
    EXPECT_EQ((*checks->Items)[0], "BOTTOM  ---  SIGNAL BOTTOM");
    EXPECT_EQ((*checks->Items)[1], "TOP  ---  SIGNAL TOP");
    EXPECT_TRUE(checks->Checked[0]);
    EXPECT_TRUE(checks->Checked[1]);
    EXPECT_TRUE(Rendered());

    // Again: the first and last layers back in their places.
    window->Reverse1Click(window->Reverse1);
    EXPECT_EQ(WindowLayers(), (std::vector<std::string>{"TOP", "BOTTOM"}));
    EXPECT_EQ((*checks->Items)[0], "TOP  ---  SIGNAL TOP");
    // The first APS point went from top to bottom and is now back on top, so two reversals cancel
    // out for its side as well.
    EXPECT_EQ(window->ApsPoints[0].Side, PointSideTop);
}

TEST_F(BoardTransformCommands, ReverseWithNoOpenLayerExchangesNoEntry) {
    TCheckListBox* checks = Form1->CheckListBox1;
    checks->Items->Clear();
    checks->Items->Add("TOP  ---  SIGNAL TOP");
    checks->Items->Add("BOTTOM  ---  SIGNAL BOTTOM");
    // Left unticked so that a Reverse that wrongly handled the entries would show, even if their
    // text ended up in the same order.
    checks->Checked[1] = false;
    // Reopening with an empty list leaves the window without layers, while the files stay in the
    // board folder, so TOP can still be compared with its old bytes.
    window->LayerList->Clear();
    window->OpenGerberImage();
    ASSERT_EQ(window->LayerCount, 0);

    window->Reverse1Click(window->Reverse1);
    EXPECT_EQ((*checks->Items)[0], "TOP  ---  SIGNAL TOP");
    EXPECT_EQ((*checks->Items)[1], "BOTTOM  ---  SIGNAL BOTTOM");
    EXPECT_FALSE(checks->Checked[1]);
    EXPECT_EQ(LayerBytes("TOP"), topBytes);
    EXPECT_EQ(window->ApsPoints[0].Side, PointSideBottom) << "the points are still turned over";
}

// The key must take the same path as the menu item, dialog included, so the answer is stored
// before the key is pressed.
TEST_F(BoardTransformCommands, CtrlRRotatesTheBoardThroughTheLayerDialog) {
    ShowActive();
    ConfirmEveryLayer();
    Press('R', TShiftState{ssCtrl});
    ExpectPoints(window->ApsPoints, Each(aps, [this](POINT_DATA p) { return RotatedPoint(p, centreX, centreY); }));
    ExpectLayer("TOP", topBytes, [this](IMAGE_OBJ_DATA r) { return RotatedRecord(r, centreX, centreY); });
}

// The main window's items: Tag mod 10 is the transform, Tag / 10 the set;
// rotate and mirror take the viewed side (the top), the fixture items every
// APS point about (500, 500).
TEST_F(BoardTransformCommands, TheMainWindowsItemsReachTheirTransform) {
    ShowActive();
    ASSERT_GT(window->Side, 0) << "the top side viewed";
    // Holds the state expected of the first point in the set after the click. RotatePart1 takes
    // (400, 300), offset (150, 100) from the centre, to (350, 50) and swaps 20 by 8.
    // RotateFixture1 takes the fixture position (100, 200), offset (-400, -300) from (500, 500),
    // to (200, 900); MirrorFixture1 takes its x to 500 - 100 = 400. Neither fixture item moves the
    // placed position.
    struct Case {
        const char* item;
        PointSets which;
        float x, y;
        std::int16_t halfWidth, halfHeight, side;
        float fixtureX, fixtureY;
    } cases[] = {
        // The first layer's box is set to (0, 0) .. (500, 400): centre (250, 200), mirror sum 500.
        {"RotateAPS1", PointSets::Aps, 250, 350, 4, 10, PointSideTop, 100, 200},
        {"MirrorAPS1", PointSets::Aps, 400, 200, 10, 4, PointSideTop, 100, 200},
        {"ChangeAps1", PointSets::Aps, 100, 200, 10, 4, PointSideBottom, 100, 200},
        {"RotatePart1", PointSets::Parts, 350, 50, 8, 20, PointSideTop, 400, 300},
        {"MirrorPart1", PointSets::Parts, 100, 300, 20, 8, PointSideTop, 400, 300},
        {"ChangePart1", PointSets::Parts, 400, 300, 20, 8, PointSideBottom, 400, 300},
        {"RotateFixture1", PointSets::Aps, 100, 200, 10, 4, PointSideTop, 200, 900},
        {"MirrorFixture1", PointSets::Aps, 100, 200, 10, 4, PointSideTop, 400, 200},
    };
    for (const Case& c : cases) {
        // Loading both sets again starts each case from the stored points, so results do not add
        // up from one case to the next. The last check of the loop also needs the changed mark
        // left by an earlier case to be gone.
        ASSERT_EQ(window->LoadApsData(), 2);
        ASSERT_EQ(window->LoadPartsData(), 1);
        // Set after loading, which would otherwise replace the values. The part rows expect this
        // position back unchanged, as none of the part items moves it.
        window->PartsPoints[0].FixtureX = 400;
        window->PartsPoints[0].FixtureY = 300;
        window->LayerTable[0].MinX = window->LayerTable[0].MinY = 0;
        window->LayerTable[0].MaxX = 500;
        window->LayerTable[0].MaxY = 400;
        const bool parts = c.which == PointSets::Parts;
        // Copies the set the item must not touch, after the fixture values above are filled in, so
        // that they belong to the comparison.
        const std::vector<POINT_DATA> untouched =
            Points(parts ? window->ApsPoints : window->PartsPoints, parts ? window->ApsCount : window->PartsCount);
        // Of these items, only ChangeAps1 has a question scripted before it acts, and the answer
        // must be in place before the click.
        if (std::string(c.item) == "ChangeAps1") Script::expectMessageBox(IDYES, "Change APS?");
        TMenuItem* item = StationTest::Find<TMenuItem>(Form1, c.item);
        ASSERT_NE(item, nullptr) << c.item;
        // The item passes itself as the sender, which lets a handler shared by several items read
        // the Tag of the one clicked.
        item->OnClick(item);

        const POINT_DATA& p = parts ? window->PartsPoints[0] : window->ApsPoints[0];
        EXPECT_FLOAT_EQ(p.X, c.x) << c.item;
        EXPECT_FLOAT_EQ(p.Y, c.y) << c.item;
        EXPECT_EQ(p.PadHalfWidth, c.halfWidth) << c.item;
        EXPECT_EQ(p.PadHalfHeight, c.halfHeight) << c.item;
        EXPECT_EQ(p.Side, c.side) << c.item;
        EXPECT_FLOAT_EQ(p.FixtureX, c.fixtureX) << c.item;
        EXPECT_FLOAT_EQ(p.FixtureY, c.fixtureY) << c.item;
        EXPECT_TRUE(parts ? window->PartsChanged : window->ApsChanged) << c.item;
        ExpectPoints(parts ? window->ApsPoints : window->PartsPoints, untouched);
        // Only the set that was transformed may be marked as changed; the fixture items count as
        // changes to the APS set.
        EXPECT_FALSE(parts ? window->ApsChanged : window->PartsChanged) << c.item;
    }
}

}  // namespace
