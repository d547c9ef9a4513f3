// The check compile: which records hold a point (tested as the plain walk
// and through the grid), the partial and the full check with their reports,
// the time limit of the partial check, Esc, and the grid's agreement with the
// plain walk on a crowded image.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Memo.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/QueuedKeys.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/text/StringList.h"
#include "station/repair/CheckCompile.h"
#include "station/repair/CheckCompileForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/RepairBoardFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardFixture::Polygon;
using BoardFixture::RepairBoardTest;
using BoardFixture::XY;
using BoardRecords::ImageClear;
using BoardRecords::PointSideBottom;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRing;
using BoardRecords::ShapeRotatedRectangle;
using BoardRecords::ShapeRound;
using BoardRecords::ShapeRoundedRectangle;
using PointCompile::Scan;

// The net defaults to 1 because a pad with net 0 is not found when the interior is searched.
IMAGE_OBJ_DATA Pad(std::int16_t shape, float x, float y, std::int16_t halfX, std::int16_t halfY, int net = 1,
                   std::int16_t rotation = 0) {
    IMAGE_OBJ_DATA r = Flash({.x = x, .y = y, .halfX = halfX, .shape = shape, .net = net, .rotation = rotation});
    // Flash is given a single half size here, so the second one is set on the finished record.
    r.SizeY = halfY;
    return r;
}

// ---------------------------------------------------------------------------
// What holds a point

class CopperTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        board = new TForm2(Form1);
    }
    // The image belongs to the test's vector, so the board lets go of it before it is deleted.
    void TearDown() override {
        board->TopImage = nullptr;
        board->TopImageCount = 0;
        delete board;
    }
    // The answer of both scans; they must agree.
    bool OnCopper(std::vector<IMAGE_OBJ_DATA>& image, float x, float y, bool searchInterior = false) {
        // The board only borrows the vector, which must outlive both scans. It also stays set
        // after the return, and a test may go on using it.
        board->TopImage = image.data();
        board->TopImageCount = static_cast<int>(image.size());
        const bool plain = CheckCompile::CopperTest(*board, searchInterior, Scan::Plain).Holds(x, y);
        const bool indexed = CheckCompile::CopperTest(*board, searchInterior, Scan::Indexed).Holds(x, y);
        EXPECT_EQ(plain, indexed);
        return plain;
    }

    TForm2* board {};
};

// The image is checked at one point; the two flags stay false unless a case is about them.
struct HoldCase {
    const char* what;
    std::vector<IMAGE_OBJ_DATA> image;
    XY point;
    bool onCopper;
    bool objBoard = false;
    bool searchInterior = false;
};

TEST_F(CopperTestFixture, PadsHoldPointsStrictlyInsideAndLinesWithinTheirHalfWidth) {
    const IMAGE_OBJ_DATA rect = Pad(ShapeRectangle, 100, 100, 10, 6);
    const IMAGE_OBJ_DATA ring = Pad(ShapeRing, 200, 200, 10, 5);
    const IMAGE_OBJ_DATA round = Pad(ShapeRound, 300, 300, 10, 10);
    const IMAGE_OBJ_DATA turned = Pad(ShapeRotatedRectangle, 400, 400, 20, 4, 1, 90);
    const IMAGE_OBJ_DATA line = Line({.from = {500, 490}, .to = {500, 510}, .halfWidth = 3});
    IMAGE_OBJ_DATA clear = rect;
    clear.Polarity = ImageClear;
    // The outline is tested with ObjBoard set, and its middle must still not count as copper,
    // while a rounded rectangle flash at the same place does.
    const std::vector<IMAGE_OBJ_DATA> outline =
        Polygon({.vertices = {{600, 600}, {700, 600}, {700, 700}, {600, 700}}, .net = 9});
    // The round pad has radius 10: (306, 306) is about 8.5 from its centre and held, (308, 308)
    // about 11.3 and not. The rotated rectangle is 20 by 4 turned by 90 degrees, so 15 along Y is
    // inside and 15 along X is outside.
    const HoldCase cases[] = {
        {"just inside a rectangle's edge", {rect}, {109.9f, 100}, true},
        {"exactly on a rectangle's edge", {rect}, {110, 100}, false},
        {"in a ring's hole: rings are rectangles here", {ring}, {200, 200}, true},
        {"on a ring beyond its smaller size", {ring}, {200, 207}, false},
        {"inside a round pad's rim", {round}, {306, 306}, true},
        {"outside a round pad's rim, inside its square", {round}, {308, 308}, false},
        {"along a rotated rectangle", {turned}, {400, 415}, true},
        {"across a rotated rectangle", {turned}, {415, 400}, false},
        {"within a line's half width", {line}, {502.9f, 500}, true},
        {"beyond a line's half width", {line}, {503.5f, 500}, false},
        {"only on a polygon", outline, {650, 650}, false, true},
        {"a clear pad holds it too", {clear}, {100, 100}, true},
        {"a polygon's box flash holds it too", {Pad(ShapeRoundedRectangle, 650, 650, 50, 50, 9)}, {650, 650}, true,
         true},
        {"a pad without a net, searching the interior", {Pad(ShapeRectangle, 100, 100, 10, 6, 0)}, {100, 100}, false,
         false, true},
        {"a pad with a net, searching the interior", {rect}, {100, 100}, true, false, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for every case, since the board is shared and would keep the flag of the case
        // before.
        board->ObjBoard = c.objBoard;
        std::vector<IMAGE_OBJ_DATA> image = c.image;
        EXPECT_EQ(OnCopper(image, c.point.x, c.point.y, c.searchInterior), c.onCopper);
    }
}

// The pad reaches from 90 to 110 in X, so the point lies exactly on its edge. The check leaves the
// edge out and the compile takes it in, so a point can have a net and still be reported as
// unusual.
TEST_F(CopperTestFixture, TheCompileFindsAPointOnAPadsEdgeThatTheCheckDoesNot) {
    std::vector<IMAGE_OBJ_DATA> image = {Pad(ShapeRectangle, 100, 100, 10, 6, 20)};
    EXPECT_FALSE(OnCopper(image, 110, 100));
    std::vector<POINT_DATA> point = {ApsPoint({.x = 110, .y = 100})};
    // This compile works on the image that OnCopper left on the board, so the call above has to
    // come first.
    EXPECT_EQ(board->CompilePointNets(1, point.data(), PointSets::Aps), 1);
    EXPECT_EQ(point[0].Net, 20);
}

// A box may be larger than its record but must not miss a point that the record holds, because a
// search that picks records by their boxes would then lose that point.
TEST(CheckCompileBoxes, EveryPointARecordHoldsLiesInItsBox) {
    std::mt19937 random(5112);
    // The large centres bring in rounding: near 3000000 neighbouring floats are 0.25 apart, so a
    // box computed without regard to that could cut off a held point.
    const float centres[] = {0, 1234.5f, -50000.25f, 3.0e6f};
    const std::int16_t shapes[] = {ShapeRound, ShapeRectangle, ShapeRotatedRectangle, ShapeRing};
    auto unit = [&] { return static_cast<float>(random() % 2001) / 1000 - 1; };
    int held = 0;
    for (int r = 0; r < 4000; ++r) {
        const float cx = centres[random() % 4];
        const float cy = centres[random() % 4];
        // Sizes run from -3 to 56, so records of zero and negative size are covered as well.
        const auto sx = static_cast<std::int16_t>(static_cast<int>(random() % 60) - 3);
        const auto sy = static_cast<std::int16_t>(static_cast<int>(random() % 60) - 3);
        const bool pad = r % 2 == 0;
        IMAGE_OBJ_DATA record = pad ? Pad(shapes[random() % 4], cx, cy, sx, sy, 1,
                                          static_cast<std::int16_t>(static_cast<int>(random() % 720) - 180))
                                    : Line({.from = {cx, cy}, .to = {cx + 80 * unit(), cy + 80 * unit()}});
        // Both sizes are written again because Line was given no half width; for pads the values
        // are the same as before.
        record.SizeX = sx;
        record.SizeY = sy;
        const PointCompile::Bounds box = pad ? CheckCompile::PadBox(record) : CheckCompile::LineBox(record);
        // A square turned by 45 degrees reaches about 1.42 times its half size, so 1.6 covers its
        // corners and some space outside. The 2 keeps the reach above zero for negative sizes, and
        // a line may run 80 further in each direction.
        const float reach = 1.6f * static_cast<float>(std::max<int>({sx, sy, 2})) + (pad ? 0 : 80);
        for (int p = 0; p < 100; ++p) {
            const float x = cx + reach * unit();
            const float y = cy + reach * unit();
            if (!(pad ? CheckCompile::PadHolds(record, x, y) : CheckCompile::LineHolds(record, x, y))) continue;
            ++held;
            ASSERT_TRUE(box.Holds(x, y)) << (pad ? "pad " : "line ") << r << " at " << x << ", " << y;
        }
    }
    // There are 400000 probes; at least a tenth must hit, or the box test above would prove
    // little.
    EXPECT_GT(held, 40000);
}

TEST_F(CopperTestFixture, TheGridAnswersAsThePlainWalkOnACrowdedImage) {
    std::mt19937 random(112);
    // Gives quarter steps from 0 up to, but not including, the range. The coarse steps let points
    // fall exactly on edges.
    auto within = [&](int range) { return static_cast<float>(static_cast<int>(random() % (range * 4))) / 4; };
    auto size = [&] { return static_cast<std::int16_t>(static_cast<int>(random() % 30) - 2); };
    const std::int16_t shapes[] = {ShapeRound, ShapeRectangle, ShapeRotatedRectangle, ShapeRing, ShapeRoundedRectangle};
    std::vector<IMAGE_OBJ_DATA> image;
    for (int i = 0; i < 100; ++i) {
        // Nets are 0, 1 or 2, so about a third of the pads have no net and drop out when the
        // interior is searched. The rotation is subtracted unsigned and wraps below 180; narrowing
        // it to 16 bits gives the range -180 to 539.
        IMAGE_OBJ_DATA pad = Pad(shapes[random() % 5], within(600), within(600), size(), size(),
                                 static_cast<int>(random() % 3), static_cast<std::int16_t>(random() % 720 - 180));
        image.push_back(pad);
        IMAGE_OBJ_DATA line = Line({.from = {within(600), within(600)}, .halfWidth = size(),
                                    .net = static_cast<int>(random() % 3)});
        // Straight and oblique runs.
        line.X2 = random() % 3 == 0 ? line.X : within(600);
        // Drawn apart from X2, so some lines are upright, some level, and about one in nine has
        // both ends at the same place.
        line.Y2 = random() % 3 == 1 ? line.Y : within(600);
        line.SizeY = size();
        image.push_back(line);
    }
    // Half the points anywhere, half about a record, where its edges are.
    auto nearRecord = [&](float& x, float& y) {
        const IMAGE_OBJ_DATA& r = image[random() % image.size()];
        // Uses the same factor as the box test, so the points fall on both sides of the record's
        // edge.
        const float reach = 1.6f * static_cast<float>(std::max<int>({r.SizeX, r.SizeY, 2}));
        x = r.X + reach * (static_cast<float>(random() % 2001) / 1000 - 1);
        y = r.Y + reach * (static_cast<float>(random() % 2001) / 1000 - 1);
    };
    int held = 0;
    for (const bool searchInterior : {false, true}) {
        board->TopImage = image.data();
        board->TopImageCount = static_cast<int>(image.size());
        // Both tests are made once for each flag and then asked 4000 times, so the grid is also
        // checked for answers that depend on earlier questions.
        const CheckCompile::CopperTest plain(*board, searchInterior, Scan::Plain);
        const CheckCompile::CopperTest indexed(*board, searchInterior, Scan::Indexed);
        for (int i = 0; i < 4000; ++i) {
            // Points run from -20 to just under 620 while the records start within 0 to 600, so
            // some fall outside the crowded area.
            float x = within(640) - 20;
            float y = within(640) - 20;
            if (i % 2) nearRecord(x, y);
            const bool expected = plain.Holds(x, y);
            ASSERT_EQ(indexed.Holds(x, y), expected) << x << ", " << y;
            held += expected;
        }
    }
    // Both answers occur often.
    EXPECT_GT(held, 1600);
    // Both flags together make 8000 probes, so the share of hits must lie between a fifth and four
    // fifths.
    EXPECT_LT(held, 6400);
}

// ---------------------------------------------------------------------------
// The commands

// A clock read once when a set starts; every later reading is `later` ms on.
class JumpClock final : public Platform::Clock {
public:
    explicit JumpClock(std::uint64_t later) : later_(later) {}
    // With later = 3001 the first set starts at 0 and then sees 3001 ms gone. A second set starts
    // at 3001 and keeps reading 3001, so for it no time passes.
    std::uint64_t NowMs() override { return readings_++ == 0 ? 0 : later_; }
    // Returns at once and does not move the time, so waiting cannot change the readings.
    void SleepMs(std::uint32_t) override {}
    std::time_t WallTime() override { return 0; }

private:
    std::uint64_t later_;
    int readings_ = 0;
};

constexpr float PadX = 1000;
constexpr float PadY = 1000;

// The tests queue the expected boxes and dialogs first and then click the command, because the
// click does not return until those have been answered.
class CheckCommand : public RepairBoardTest {
protected:
    // One pad; each unusual point (channels first, first + 1, ...) follows
    // a point on the pad, and one point of the other side ends the set.
    static std::vector<POINT_DATA> Points(int unusual, int first) {
        // Unusual points keep the default position of ApsPoint, which is off the pad. Points(20,
        // 101) gives 20 pairs and the closing one, 41 in all, of which 40 are on the top side.
        std::vector<POINT_DATA> points;
        for (int i = 0; i < unusual; ++i) {
            points.push_back(ApsPoint({.x = PadX, .y = PadY, .chnb = 1}));
            points.push_back(ApsPoint({.chnb = first + i}));
        }
        points.push_back(ApsPoint({.chnb = 999, .side = PointSideBottom}));
        return points;
    }
    void OpenWith(const std::vector<POINT_DATA>& aps, const std::vector<POINT_DATA>& parts = {}) {
        Open({Flash({.x = PadX, .y = PadY, .halfX = 20, .net = 3})}, aps, parts);
        // The parts set is shown only when it has points, so a test that passes none gets a report
        // on the APS set alone.
        ShowSets(true, !parts.empty());
    }
    static std::vector<std::string> MemoLines() {
        std::vector<std::string> lines;
        for (int i = 0; i < CheckCompileForm->Memo1->Lines->Count; ++i)
            lines.push_back(CheckCompileForm->Memo1->Lines->Strings[i].str());
        return lines;
    }
    // Expects the full check's dialog and answers it with OK.
    static void ExpectCheckDialog(std::function<void(TCheckCompileForm&)> check) {
        // The callback runs later, when the dialog opens, so it keeps its own copy of check.
        Script::expectModal("CheckCompileForm", [check](TForm& f) {
            auto& dialog = static_cast<TCheckCompileForm&>(f);
            EXPECT_EQ(dialog.Caption.get(), AnsiString("Check Compile ( Full )..."));
            EXPECT_TRUE(dialog.OKBtn->Visible.get());
            // By the time the user can answer, the check has finished: the bar is hidden and OK
            // has taken its place.
            EXPECT_FALSE(dialog.ProgressBar1->Visible.get());
            check(dialog);
            // Clicked last, so that check reads the memo while the dialog is still open.
            dialog.OKBtn->Click();
        });
    }
};

// The box has twelve places in rows of four. Eleven show channels and the last shows dots, so the
// text is the same for 12 and for 20 unusual points.
const char ElevenListed[] =
    "\n chnb= 101 ,      chnb= 102 ,      chnb= 103 ,      chnb= 104 ,     "
    "\n chnb= 105 ,      chnb= 106 ,      chnb= 107 ,      chnb= 108 ,     "
    "\n chnb= 109 ,      chnb= 110 ,      chnb= 111 ,      chnb= ......";

TEST_F(CheckCommand, ThePartialCheckStopsAtTheTwelfthUnusualPointAndTheFullOneListsThemAll) {
    // Every second point is unusual, so the twelfth is point 24, where the partial check stops.
    // The full check goes on through all 40 points of the top side; the closing point counts in
    // the total of 41 but is not checked.
    OpenWith(Points(20, 101));
    ExpectBox(AnsiString("Check APS data , No Compile point \n\n Total Point Count= 41\n Check Point Count= 24\n"
                         " Unusual Point Count= 12\n") + ElevenListed,
              "Check Compile ( Partial )...");
    window->CheckCompile_PartialDataClick(nullptr);

    ExpectBox(AnsiString("Check APS data , No Compile point \n\n Total Point Count= 41\n Check Point Count= 40\n"
                         " Unusual Point Count= 20\n") + ElevenListed,
              "Check Compile ( Full )...");
    ExpectCheckDialog([](TCheckCompileForm&) {
        std::vector<std::string> expected = {"", "Check APS data", "", "Unusual Point:"};
        for (int i = 1; i <= 20; ++i) expected.push_back(std::to_string(i) + ":  chnb= " + std::to_string(100 + i));
        EXPECT_EQ(MemoLines(), expected);
    });
    window->CheckCompile_FullDataClick(nullptr);
}

TEST_F(CheckCommand, AfterThreeSecondsAPartialSetStopsAtItsNextUnusualPoint) {
    // The APS set then lists nothing; the parts set starts its own time.
    const std::vector<POINT_DATA> aps = {ApsPoint({.x = PadX, .y = PadY}), ApsPoint({.chnb = 11}),
                                         ApsPoint({.chnb = 12})};
    const std::vector<POINT_DATA> parts = {PartPin({.part = "R1", .pin = "1", .chnb = 21})};
    const AnsiString partsBlock = "Check Parts data , No Compile point \n\n Total Point Count= 1\n"
                                  " Check Point Count= 1\n Unusual Point Count= 1\n\n chnb= 21 ";
    // later is handed to JumpClock, full picks the command, and apsBlock is the part of the report
    // that changes; the parts block is the same in each case.
    struct LimitCase {
        std::uint64_t later;
        int full;
        AnsiString apsBlock;
    };
    // The limit must be passed, not just reached: at 3001 ms the set stops at its second point,
    // counts it and does not list it, while at 3000 ms it runs to the end. The full check has no
    // such limit, as the last case shows.
    const LimitCase cases[] = {
        {3001, 0, "Check APS data , No Compile point \n\n Total Point Count= 3\n Check Point Count= 2\n"
                  " Unusual Point Count= 1\n"},
        {3000, 0, "Check APS data , No Compile point \n\n Total Point Count= 3\n Check Point Count= 3\n"
                  " Unusual Point Count= 2\n\n chnb= 11 ,       chnb= 12 ,      "},
        {3001, 1, "Check APS data , No Compile point \n\n Total Point Count= 3\n Check Point Count= 3\n"
                  " Unusual Point Count= 2\n\n chnb= 11 ,       chnb= 12 ,      "},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.later << " full " << c.full);
        OpenWith(aps, parts);
        // Both blocks, a blank line between them.
        ExpectBox(c.apsBlock + "\n\n" + partsBlock,
                  c.full ? "Check Compile ( Full )..." : "Check Compile ( Partial )...");
        if (c.full) ExpectCheckDialog([](TCheckCompileForm&) {});
        // Installed after the board is open, because a reading taken while opening would use up
        // the single 0 and the set would then see no time pass.
        Platform::SetClock(std::make_unique<JumpClock>(c.later));
        if (c.full) window->CheckCompile_FullDataClick(nullptr);
        else window->CheckCompile_PartialDataClick(nullptr);
        // The clock is shared by the whole program, so it is put back before the next case opens
        // its board.
        Platform::SetClock(std::make_unique<Platform::ManualClock>());
    }
}

TEST_F(CheckCommand, EscEndsTheSetInHandAndTheOtherSetIsStillChecked) {
    // Three unusual points give 7 in all. The set ends after point 2, so channels 102 and 103 must
    // appear neither in the box nor in the memo.
    OpenWith(Points(3, 101), {PartPin({.part = "R1", .pin = "1", .chnb = 21})});
    // Esc comes while the first unusual point is listed.
    ExpectBox("Check APS data , No Compile point \n\n Total Point Count= 7\n Check Point Count= 2\n"
              " Unusual Point Count= 1\n\n chnb= 101 ,     \n\nCheck Parts data , No Compile point \n\n"
              " Total Point Count= 1\n Check Point Count= 1\n Unusual Point Count= 1\n\n chnb= 21 ",
              "Check Compile ( Full )...");
    ExpectCheckDialog([](TCheckCompileForm&) {
        EXPECT_EQ(MemoLines(), (std::vector<std::string>{"", "Check APS data", "", "Unusual Point:", "1:  chnb= 101",
                                                         "", "Check Parts data", "", "Unusual Point:",
                                                         "1:  chnb= 21"}));
    });
    CheckCompileForm->Memo1->OnChange = [](TObject*) {
        // The memo has four heading lines, so the fifth is the first unusual point. Later changes
        // leave a different number of lines and send no second key, so the parts set runs
        // undisturbed.
        if (CheckCompileForm->Memo1->Lines->Count != 5) return;
        Script::postKeyPress(Form1, VK_ESCAPE);
        Platform::CurrentManualClock()->Advance(1);
    };
    window->CheckCompile_FullDataClick(nullptr);
}

TEST_F(CheckCommand, WhenEveryPointIsOnCopperThePartialCheckSaysSoInABoxAndTheFullOneInItsMemo) {
    // The second point is off the pad but on the bottom side, so it is passed over and does not
    // spoil the result.
    OpenWith({ApsPoint({.x = PadX, .y = PadY}), ApsPoint({.chnb = 5, .side = PointSideBottom})});
    // The box is described in full here, since its icon and its buttons are checked along with its
    // text.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, AnsiString("Ckeck OK       "));
        EXPECT_EQ(call.caption, AnsiString("Check Compile ( Partial )..."));
        EXPECT_EQ(call.icon, MB_ICONWARNING);
        EXPECT_EQ(call.offered, std::vector<int>{IDOK});
    });
    window->CheckCompile_PartialDataClick(nullptr);

    // No message box is queued for the full check: without unusual points its result stands in the
    // memo alone.
    ExpectCheckDialog([](TCheckCompileForm& dialog) {
        EXPECT_EQ(MemoLines(), (std::vector<std::string>{"", "Check APS data", "", "Ckeck OK"}));
        EXPECT_EQ(dialog.OKBtn->Caption.get(), AnsiString("OK"));
    });
    window->CheckCompile_FullDataClick(nullptr);
    // With nothing to report, the window's text must be empty after both commands.
    EXPECT_TRUE(window->CheckCompileText.IsEmpty());
}

TEST_F(CheckCommand, TheFullChecksBarMovesWithThePointsOfEverySide) {
    // 90 points: a step of 3, the bar at its maximum by the last point.
    std::vector<POINT_DATA> points(90, ApsPoint({.x = PadX, .y = PadY}));
    // Half the points go to the other side and are not checked, yet they move the bar: 90 points
    // in steps of 3 make 30, whereas the 45 checked ones would make only 15.
    for (std::size_t i = 0; i < points.size(); i += 2) points[i].Side = PointSideBottom;
    OpenWith(points);
    std::vector<int> positions;
    CheckCompileForm->Memo1->OnChange = [&](TObject*) {
        // The bar is read at each change of the memo; changes that leave it empty are passed over,
        // so clearing it adds no entry.
        if (CheckCompileForm->Memo1->Lines->Count > 0) positions.push_back(CheckCompileForm->ProgressBar1->Position);
    };
    ExpectCheckDialog([](TCheckCompileForm&) {});
    window->CheckCompile_FullDataClick(nullptr);
    // The memo's lines: the three before the points, and "Ckeck OK" after them.
    EXPECT_EQ(positions, (std::vector<int>{0, 0, 0, 30}));
}

}  // namespace
