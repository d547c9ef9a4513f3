// Change Transistor Pin Name on small arrays and through its command, and
// Adjust APS/Parts Size through its input box on a board window.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/types/SysErrors.h"
#include "records/FieldCopy.h"
#include "station/shell/Form1.h"
#include "station/view/TransistorPins.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::NavigationTest;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::TwoLayerBoard;
using BoardRecords::PointShapeFlag;
using BoardRecords::PointSideBottom;
using BoardRecords::ShapeRectangle;
using BoardRecords::ShapeRound;

// Checks two commands that rewrite board points in place: one turns the pin numbers of transistors
// into letters, the other gives pads a new size. The renaming is first run on bare arrays built by
// Named and read back by Names, then through the window's menu handler. The size command runs on
// an opened board, with its input box answered by a script queued beforehand. Both commands are
// also held to their change flags, which may be set only for a point set that was really altered.
std::vector<POINT_DATA> Named(const std::vector<std::string>& names) {
    std::vector<POINT_DATA> points;
    for (const std::string& name : names) points.push_back(ApsPoint({.name = name}));
    return points;
}

// Reads the names back in array order, so a comparison also proves that the points were not
// reordered by the renaming.
std::vector<std::string> Names(const std::vector<POINT_DATA>& points) {
    std::vector<std::string> names;
    for (const POINT_DATA& p : points) names.emplace_back(FieldText(p.PartsId));
    return names;
}

// Pins 1, 2 and 3 become B, C and E, and a part is renamed whole or not at all. One further pin is
// enough to keep it: Q1.10 beside Q1.1 to Q1.3 leaves all four names alone. In "Q2-1.X" the split
// at the dash makes the pin "1.X", which is not 1, so that part stays too.
TEST(TransistorPins, OnlyPartsOfExactlyThePinsOneTwoThreeAreRenamed) {
    const struct {
        std::string what;
        std::vector<std::string> before, after;
    } cases[] = {
        {"dotted pins", {"Q3.1", "Q3.2", "Q3.3"}, {"Q3.B", "Q3.C", "Q3.E"}},
        {"dashed pins, out of order in the array", {"Q12-3", "Q12-1", "Q12-2"}, {"Q12-E", "Q12-B", "Q12-C"}},
        {"four pins", {"Q4.1", "Q4.2", "Q4.3", "Q4.4"}, {"Q4.1", "Q4.2", "Q4.3", "Q4.4"}},
        {"two pins", {"Q6.1", "Q6.2"}, {"Q6.1", "Q6.2"}},
        // Sorted by pin, 1, 3, 2 are 1, 2, 3: each pin takes its letter.
        {"pins 1, 3, 2", {"Q5.1", "Q5.3", "Q5.2"}, {"Q5.B", "Q5.E", "Q5.C"}},
        {"a letter after the Q", {"QA-1", "QA-2", "QA-3"}, {"QA-1", "QA-2", "QA-3"}},
        {"a lower-case q", {"q7.1", "q7.2", "q7.3"}, {"q7.1", "q7.2", "q7.3"}},
        {"pins other than 1, 2, 3", {"Q8.1", "Q8.2", "Q8.4"}, {"Q8.1", "Q8.2", "Q8.4"}},
        {"no separator", {"Q9", "Q9", "Q9"}, {"Q9", "Q9", "Q9"}},
        {"a dash before a dot splits at the dash", {"Q2-1.X", "Q2-2", "Q2-3"}, {"Q2-1.X", "Q2-2", "Q2-3"}},
        {"trailing blanks are trimmed", {"Q1.1 ", "Q1.2", "Q1.3 "}, {"Q1.B", "Q1.C", "Q1.E"}},
        {"two parts side by side", {"Q10.1", "Q10.2", "Q10.3", "Q11.1", "Q11.2", "Q11.3"},
         {"Q10.B", "Q10.C", "Q10.E", "Q11.B", "Q11.C", "Q11.E"}},
        {"a part whose name is another's start", {"Q1.1", "Q1.2", "Q1.3", "Q1.10"},
         {"Q1.1", "Q1.2", "Q1.3", "Q1.10"}},
    };
    for (const auto& c : cases) {
        std::vector<POINT_DATA> points = Named(c.before);
        int expected = 0;
        // The expected return value is the number of names that differ, not the number of parts:
        // two complete parts side by side give 6.
        for (std::size_t i = 0; i < c.before.size(); ++i) expected += c.before[i] != c.after[i];
        // Trimming alone is no renaming.
        if (c.what == "trailing blanks are trimmed") expected = 3;
        EXPECT_EQ(NameTransistorPins(points.data(), static_cast<int>(points.size())), expected) << c.what;
        EXPECT_EQ(Names(points), c.after) << c.what;
    }
    // A null array must give 0 even when the count claims three points.
    EXPECT_EQ(NameTransistorPins(nullptr, 3), 0);
}

// Opens a board whose points differ in side and shape, so that each size step shows which points
// are taken and which are passed over.
class PointRenameCommands : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        Board board = TwoLayerBoard();
        // Every point starts at 10 by 8. The first two can be resized from the top; the others
        // each have one reason to be left out: the flag in the shape, the bottom side, the
        // rectangle.
        board.aps = std::vector<POINT_DATA>{
            ApsPoint({.x = 10, .padHalfWidth = 10, .padHalfHeight = 8}),
            ApsPoint({.x = 20, .padHalfWidth = 10, .padHalfHeight = 8, .shape = 0}),
            ApsPoint({.x = 30, .padHalfWidth = 10, .padHalfHeight = 8, .shape = ShapeRound | PointShapeFlag}),
            ApsPoint({.x = 40, .side = PointSideBottom, .padHalfWidth = 10, .padHalfHeight = 8}),
            ApsPoint({.x = 50, .padHalfWidth = 10, .padHalfHeight = 8, .shape = ShapeRectangle})};
        // Pin 3 lies on the bottom while 1 and 2 lie on top. The size command must tell them
        // apart, whereas the renaming must still see one part of three pins.
        board.parts = std::vector<POINT_DATA>{
            PartPin({.part = "Q1", .pin = "1", .x = 10}), PartPin({.part = "Q1", .pin = "2", .x = 20}),
            PartPin({.part = "Q1", .pin = "3", .x = 30, .side = PointSideBottom})};
        OpenAtHome(board);
        Form1->ShowAPSData1->Checked = Form1->ShowAPSData1->Enabled = true;
        Form1->ShowPartData1->Checked = Form1->ShowPartData1->Enabled = true;
        window->Side = 1;   // the top side viewed
        // Cleared after the board is opened, so that a flag found set later comes from the command
        // under test.
        window->ApsChanged = window->PartsChanged = false;
    }

    // The input box with its caption, prompt and offered size, answered.
    void ExpectSizeQuestion(const AnsiString& offered, const AnsiString& typed, bool ok = true) {
        // Queues one answer, so it has to be called before AdjustSize. The offered value is
        // checked before it is overwritten, and a cancelled box still carries the typed text,
        // which the command must then ignore.
        Script::Expect<Script::InputCall>(
            Script::kInputBox, {},
            [this, offered, typed, ok](Script::InputCall& call) {
                EXPECT_EQ(call.caption, window->AdjustApsPartsSize1->Caption.get());
                EXPECT_EQ(call.prompt, MessageText(1139) + " : ");
                EXPECT_EQ(call.value, offered);
                call.value = typed;
                call.accepted = ok;
            },
            "size");
    }

    void AdjustSize() { window->AdjustApsPartsSize1Click(window->AdjustApsPartsSize1); }

    // The APS half sizes, the two of each point being given together.
    std::vector<std::int16_t> ApsHalfWidths() const {
        std::vector<std::int16_t> sizes;
        for (int i = 0; i < window->ApsCount; ++i) {
            const POINT_DATA& p = window->ApsPoints[i];
            // A resized point has equal halves and an untouched one keeps its height of 8, so a
            // width changed without its height fails here, with the point's index.
            EXPECT_TRUE(p.PadHalfWidth == p.PadHalfHeight || p.PadHalfHeight == kFirstHalfHeight) << i;
            sizes.push_back(p.PadHalfWidth);
        }
        return sizes;
    }

    // Must stay equal to the padHalfHeight given to the APS points in SetUp, or the check in
    // ApsHalfWidths loses its meaning.
    static constexpr std::int16_t kFirstHalfHeight = 8;
};

TEST_F(PointRenameCommands, ChangePinsSaysHowManyAndMarksTheSetOnlyWhenAnyChanged) {
    Script::expectMessageBox(IDOK, " Change Parts ID\n\n Total Point =: 3  ");
    window->ChangePins1Click(window->ChangePins1);
    // The two pointers form an iterator range, which copies the three parts points into a
    // temporary vector for Names.
    EXPECT_EQ(Names({window->PartsPoints, window->PartsPoints + 3}), (std::vector<std::string>{"Q1.B", "Q1.C", "Q1.E"}));
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_FALSE(window->ApsChanged);

    // Reset so the second run can prove itself: the pins are now B, C and E, nothing matches, the
    // box reports 0 and the flag must stay down.
    window->PartsChanged = false;
    Script::expectMessageBox(IDOK, " Change Parts ID\n\n Total Point =: 0  ");
    window->ChangePins1Click(window->ChangePins1);
    EXPECT_FALSE(window->PartsChanged);

    // With no parts data left the command must return silently, unlike the run above, which still
    // reported a total of 0.
    window->FreePartsData();
    window->ChangePins1Click(window->ChangePins1);   // no box expected
}

TEST_F(PointRenameCommands, AdjustSizeSetsTheRoundPadsOfTheViewedSide) {
    // The board keeps the size given last, so the steps run in turn.
    const std::vector<std::int16_t> before = ApsHalfWidths();

    // Zero is refused without a trace: no size, flag or redraw, and the next question still offers
    // 10.
    ExpectSizeQuestion("10", "0");
    AdjustSize();
    EXPECT_EQ(ApsHalfWidths(), before);
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
    EXPECT_FALSE(Rendered());

    // The blanks around the number are accepted. 0.5 would truncate to 0, so the half size is
    // raised to 1, and 1 is what the next box offers.
    ExpectSizeQuestion("10", " 0.5 ");
    AdjustSize();
    // Round and unnamed shapes on top; the power net, the bottom and the
    // rectangle keep theirs.
    EXPECT_EQ(ApsHalfWidths(), (std::vector<std::int16_t>{1, 1, 10, 10, 10}));
    EXPECT_EQ(window->ApsPoints[0].PadHalfHeight, 1);
    EXPECT_EQ(window->PartsPoints[0].PadHalfWidth, 1);
    EXPECT_EQ(window->PartsPoints[2].PadHalfWidth, 10);
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_TRUE(Rendered());

    window->ApsChanged = window->PartsChanged = false;
    ExpectSizeQuestion("1", "25", false);
    AdjustSize();
    EXPECT_EQ(ApsHalfWidths(), (std::vector<std::int16_t>{1, 1, 10, 10, 10})) << "Cancel";
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);

    // The half sizes are 16-bit, so 40000 is held at 32767 in the points. The remembered size is
    // not cut, as the next box offers 40000 again.
    ExpectSizeQuestion("1", "40000");
    AdjustSize();
    EXPECT_EQ(ApsHalfWidths(), (std::vector<std::int16_t>{32767, 32767, 10, 10, 10}));

    // The last character is the letter O, not a zero. The conversion must throw before any point
    // is touched, and the remembered 40000 must survive.
    ExpectSizeQuestion("40000", "1O");
    EXPECT_THROW(AdjustSize(), EConvertError);
    EXPECT_EQ(ApsHalfWidths(), (std::vector<std::int16_t>{32767, 32767, 10, 10, 10}));

    // The bottom viewed, the APS set hidden.
    window->Side = -1;
    // Hiding the APS set takes it out of the command: its bottom pad at index 3 matches the viewed
    // side yet keeps 10.
    Form1->ShowAPSData1->Checked = false;
    window->ApsChanged = window->PartsChanged = false;
    ExpectSizeQuestion("40000", "7.9");
    AdjustSize();
    EXPECT_EQ(ApsHalfWidths(), (std::vector<std::int16_t>{32767, 32767, 10, 10, 10}));
    EXPECT_FALSE(window->ApsChanged);
    // 7.9 is truncated to 7, not rounded to 8. Only the bottom pin takes it; the top pin keeps
    // 32767 from the earlier step.
    EXPECT_EQ(window->PartsPoints[2].PadHalfWidth, 7);
    EXPECT_EQ(window->PartsPoints[0].PadHalfWidth, 32767);
    EXPECT_TRUE(window->PartsChanged);
}

}  // namespace
