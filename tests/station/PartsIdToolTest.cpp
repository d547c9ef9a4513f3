// The parts-ID tools driven by the mouse on a small parts board, the hand
// palette answered by the scripted driver: what a gesture picks, the names
// and contents written, the pin suffix, the transistor and SMD styles, the
// duplicate warning, a cancelled palette, the palette's place; and the rule
// that gives the next parts ID.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/script/Script.h"
#include "records/FieldCopy.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/GesturePlacement.h"
#include "station/view/PartsIdNames.h"
#include "station/view/PartsIdTools.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "station/view/WireHand.h"
#include "station/view/ZoomSteps.h"
#include "tests/station/support/GestureFixture.h"
#include "tests/station/support/PointRecord.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// A name counts on by its digits: the text up to the first digit after the delimiter stays, the
// digits from there on are joined and raised by one, and other characters among them drop out. A
// name with no digit to count comes back unchanged. With the transistor flag set, a leading E, B
// or C after the delimiter turns to the next letter instead, in the case it was typed in.
TEST(NextPartName, CountsOnTheDigitsAfterTheLastDelimiter) {
    struct Case {
        const char* name;
        bool transistor;
        const char* next;
    };
    // Traced: "U1-2x3" gives 2 and 3, so 23 becomes 24. In "U2.1-4" the dot wins over the later
    // dash, so 1 and 4 make 14 and then 15. A dot in first place is no delimiter, so ".1-4" counts
    // after its dash and ".5" stays. Leading zeros are lost ("07" to "8"), and the count runs on
    // past 2147483647 without wrapping.
    const Case cases[] = {
        {"U1-1", false, "U1-2"},
        {"C10.9", false, "C10.10"},
        {"J1-A5", false, "J1-A6"},
        {"R5", false, "R5"},
        {"U3-07", false, "U3-8"},
        {"Q1-E", true, "Q1-B"},
        {"Q1-B", true, "Q1-C"},
        {"Q1-C", true, "Q1-E"},
        {"q1-e", true, "q1-b"},
        {"q1-c", true, "q1-e"},
        {"Q1-Cx", true, "Q1-E"},
        {"Q1-E", false, "Q1-E"},
        {"Q1-C", false, "Q1-C"},
        {"Q1-3", true, "Q1-4"},
        {".5", false, ".5"},
        {"R-", false, "R-"},
        {"R-", true, "R-"},
        {"U1-2x3", false, "U1-24"},
        {"U2.1-4", false, "U2.15"},
        {".1-4", false, ".1-5"},
        {"U1-999", false, "U1-1000"},
        {"U1-2147483646", false, "U1-2147483647"},
        {"U1-2147483647", false, "U1-2147483648"},
        {"U1-123456789012", false, "U1-123456789013"},
        {"U1-999999999999", false, "U1-1000000000000"},
        {"U1-000000000000009", false, "U1-10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPartName(c.name, c.transistor), AnsiString(c.next))
            << c.name << (c.transistor ? " (Transistor)" : "");
}

// Four pins of U5 in a row at y 40; a bottom pin and a deleted pin among
// them; two pins at x 185 and 190 for the visible window's edge; a pin named
// r1-1 far off; an SMD quad of eight pins around a centre pad at (100, 130).
// Quad is the first of the quad's eight side pins; its centre pad comes last.
enum PartsBoardPin { U1, U2, U3, U4, BottomPin, DeletedPin, EdgePin, BeyondPin, NamedR1, Quad };

// The order of the records must follow PartsBoardPin, because tests index the array with those
// names before a gesture runs. After a gesture they look pins up by position.
std::vector<POINT_DATA> PartsBoard() {
    // "===" stands for no name throughout these tests, so a pin that still shows it after a
    // gesture was not named.
    const POINT_DATA pin =
        PointRecord(PartPin({.padHalfWidth = 5, .padHalfHeight = 5}), {.id = "===", .contents = "==="});
    std::vector<POINT_DATA> points = {PointRecord(pin, {.x = 30, .y = 40}),
                                      PointRecord(pin, {.x = 50, .y = 40}),
                                      PointRecord(pin, {.x = 70, .y = 40}),
                                      PointRecord(pin, {.x = 90, .y = 40}),
                                      PointRecord(pin, {.x = 60, .y = 45, .side = PointSideBottom}),
                                      PointRecord(pin, {.x = 80, .y = 45}),
                                      PointRecord(pin, {.x = 185, .y = 40}),
                                      PointRecord(pin, {.x = 190, .y = 40}),
                                      PointRecord(pin, {.id = "r1-1", .x = 180, .y = 180})};
    // The deleted pin at (80, 45) lies inside the row drag, so its state alone has to keep it out
    // of the selection.
    points[DeletedPin].State = PointStateDeleted;
    // Two pins a side, clockwise from the left pin of the top side: y 170 is the top, x 140 the
    // right, y 90 the bottom and x 60 the left. Y grows upwards on the board.
    for (const auto& [x, y] : {std::pair{90.f, 170.f}, {110.f, 170.f}, {140.f, 140.f}, {140.f, 120.f},
                               {110.f, 90.f}, {90.f, 90.f}, {60.f, 120.f}, {60.f, 140.f}})
        points.push_back(PointRecord(pin, {.id = "OLD", .x = x, .y = y}));
    // The centre pad has its own name and contents so that the SMD test can see whether either was
    // overwritten.
    points.push_back(PointRecord(pin, {.id = "CENTRE", .contents = "GND PAD", .x = 100, .y = 130, .padHalfWidth = 10,
                                       .padHalfHeight = 10}));
    return points;
}

// Fixture for the gesture tests: it opens the parts board in the normal parts-ID mode and puts a
// real palette behind the global WireHand. A test queues the palette's answer first, then makes
// the gesture, and last reads the names back from the window's point array.
class PartsIdTool : public GestureTest {
protected:
    // Leaves the same starting state each time it runs, since two tests call it again in mid-test
    // to get an untouched board.
    void SetUp() override {
        GestureTest::SetUp();
        // The parameter form is made once and then shared by later tests, so the options these
        // tests change are set again at the end of this method.
        if (!ParaForm) Application->CreateForm(ParaForm);
        // On a second SetUp this assignment destroys the previous palette. TearDown has cleared
        // the global by then, so WireHand does not point at the old object.
        hand = std::make_unique<TWireHand>(nullptr);
        WireHand = hand.get();
        Form1->ShowPartData1->Checked = true;
        Layer top{"TOP", LayerTypeSignalTop, {}};
        top.records.push_back(Flash({.x = 10, .y = 10, .halfX = 4}));
        OpenView(Board{{top}, std::vector<POINT_DATA>{}, PartsBoard(), {}}, kSide, ToolMode::NormalPartsId);
        Style(Form1->Normal1);
        ParaForm->AutoCapitalName->Checked = false;
        ParaForm->AutoInsertNumber->Checked = true;
    }
    // The base fixture is taken down while the palette still exists; after that the global is
    // cleared. The object itself lives in hand until the next SetUp or the end of the fixture.
    void TearDown() override {
        GestureTest::TearDown();
        WireHand = nullptr;
    }

    // Checks the given item and unchecks the other two, so exactly one numbering style is in
    // force.
    void Style(TMenuItem* item) {
        for (TMenuItem* each : {Form1->Normal1, Form1->Permute1, Form1->Transistor1}) each->Checked = each == item;
    }

    // The next palette: its page and the texts it opens with checked, then
    // the parts ID and contents typed and the button clicked.
    void Answer(int page, const char* partsId, const char* contents, std::function<TSpeedButton*(TWireHand&)> button,
                const char* shownId = nullptr) {
        // The handler runs later, when the gesture opens the palette, so it captures its arguments
        // by value. The text pointers must outlive this call, which string literals do.
        Script::expectModal("WireHand", [=, this](TForm& f) {
            auto& h = static_cast<TWireHand&>(f);
            EXPECT_EQ(h.Notebook1->PageIndex, page);
            // The selection frame has to stay on the view while the palette is open; tests check
            // after the gesture that it is gone.
            EXPECT_TRUE(window->RubberRectShown);
            // A null shownId means the test makes no claim about the name the palette opens with.
            if (shownId) {
                EXPECT_EQ(h.Edit1->Text.get(), AnsiString(shownId));
            }
            h.Edit1->Text = partsId;
            h.Edit2->Text = contents;
            // The button is clicked last because the click ends the dialog, and the texts must be
            // in the edits by then.
            button(h)->Click();
        });
    }
    // Answers the default page with SpeedButton11, the button that accepts; SpeedButton10 is the
    // one that cancels.
    void AnswerNormal(const char* partsId, const char* contents = "10K", const char* shownId = nullptr) {
        Answer(TWireHand::PageDefault, partsId, contents, [](TWireHand& h) { return h.SpeedButton11; }, shownId);
    }

    std::string Name(int i) const { return std::string(FieldText(window->PartsPoints[i].PartsId)); }
    std::string Contents(int i) const { return std::string(FieldText(window->PartsPoints[i].Contents)); }
    // The names by position, whatever order the tool left the array in.
    std::string NameAt(float x, float y, std::int16_t side = PointSideTop) const {
        // A missing pin gives "(none)" instead of an index of -1, so a lost point shows up as a
        // wrong name and not as a read before the array.
        const int i = IndexAt(x, y, side);
        return i < 0 ? "(none)" : Name(i);
    }
    std::string ContentsAt(float x, float y) const {
        const int i = IndexAt(x, y, PointSideTop);
        return i < 0 ? "(none)" : Contents(i);
    }
    // Deleted pins are found too, which lets a test check that the deleted pin kept its name. The
    // side is part of the key because the board has pins on both sides.
    int IndexAt(float x, float y, std::int16_t side) const {
        for (int i = 0; i < window->PartsCount; ++i) {
            const POINT_DATA& p = window->PartsPoints[i];
            // Comparing floats exactly works here because the board's coordinates are whole
            // numbers that the naming must leave as they are.
            if (p.X == x && p.Y == y && p.Side == side) return i;
        }
        return -1;
    }
    // Reads the four U5 pins from left to right, so an expected list shows directly which pin got
    // which number.
    std::vector<std::string> RowNames() const {
        return {NameAt(30, 40), NameAt(50, 40), NameAt(70, 40), NameAt(90, 40)};
    }
    // A drag around the four U5 pins (and the bottom and deleted pins).
    void DragRow() { Drag(20, Row(55), 100, Row(30)); }

    // Owns the palette; the global WireHand only borrows it.
    std::unique_ptr<TWireHand> hand;
};

using PinNames = std::vector<std::string>;

// A bare name over four pins gets a dash and the numbers 1 to 4, and the window keeps U5-5 with
// the contents for the next gesture. The click that follows must open the palette on that kept
// name, use it for one pin and move the kept name on to U5-6.
TEST_F(PartsIdTool, FourPinsTakeNumberedNamesAndTheNextRunGoesOn) {
    AnswerNormal("U5", "10K", "===");
    DragRow();
    EXPECT_EQ(RowNames(), (PinNames{"U5-1", "U5-2", "U5-3", "U5-4"}));
    EXPECT_EQ(Contents(0), "10K");
    EXPECT_EQ(window->NumberingPartsId, AnsiString("U5-5"));
    EXPECT_EQ(window->NumberingContents, AnsiString("10K"));
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_FALSE(window->RubberRectShown);
    // The cursor has to be back to the default once the run is over, also when the run is
    // abandoned, as the duplicate test checks.
    EXPECT_EQ(Screen->Cursor, crDefault);
    EXPECT_EQ(NameAt(60, 45, PointSideBottom), "===") << "the other side is never picked";
    EXPECT_EQ(NameAt(80, 45), "===") << "a deleted pin is never picked";

    // The palette opens with the name that follows.
    Answer(TWireHand::PageDefault, "U5-5", "10K", [](TWireHand& h) { return h.SpeedButton11; }, "U5-5");
    Click(30, Row(40));
    EXPECT_EQ(NameAt(30, 40), "U5-5");
    EXPECT_EQ(window->NumberingPartsId, AnsiString("U5-6"));
}

// A "-1" is added only when the option is on, more than one pin is picked and the typed name has
// no dash or dot. With a delimiter the typed name goes to the first pin and counting starts there:
// "U5-7" over four pins gives 7, 8, 9 and 10, and 11 is kept for the next run.
TEST_F(PartsIdTool, ThePinSuffixNeedsTheOptionTwoPinsAndABareName) {
    struct Case {
        const char* what;
        bool insert;
        bool capital;
        const char* typed;
        bool onePin;
        PinNames names;
        const char* next;
    };
    const Case cases[] = {
        {"without the option every pin keeps the name", false, false, "U5", false, {"U5", "U5", "U5", "U5"}, "U5"},
        {"one pin keeps the typed name", true, false, "U5", true, {"U5", "===", "===", "==="}, "U5"},
        {"a name with a dash is counted on", true, false, "U5-7", false, {"U5-7", "U5-8", "U5-9", "U5-10"}, "U5-11"},
        {"a name with a dot is counted on", true, false, "J2.1", false, {"J2.1", "J2.2", "J2.3", "J2.4"}, "J2.5"},
        {"capitals first", true, true, "u5", false, {"U5-1", "U5-2", "U5-3", "U5-4"}, "U5-5"},
        {"no name passes unchanged", true, false, "===", false, {"===", "===", "===", "==="}, "==="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs an unnamed board and no kept name, so the fixture is taken down and set
        // up by hand. The framework's own TearDown then closes the last row.
        TearDown();
        SetUp();
        // The options must be set after SetUp, which puts both back to its own values.
        ParaForm->AutoInsertNumber->Checked = c.insert;
        ParaForm->AutoCapitalName->Checked = c.capital;
        AnswerNormal(c.typed, "4.7K");
        // A click picks the single pin under it, the drag picks four; that alone decides whether
        // the suffix applies.
        if (c.onePin) Click(30, Row(40));
        else DragRow();
        EXPECT_EQ(RowNames(), c.names);
        EXPECT_EQ(window->NumberingPartsId, AnsiString(c.next));
        EXPECT_EQ(Contents(0), "4.7K");
        EXPECT_TRUE(window->PartsChanged);
    }
}

// The drag holds four usable pins but a transistor takes three: the pin at x 30 leads, and those
// at 50 and 70 are nearest to it. After C the letters go round, so the kept name is Q7-E again.
TEST_F(PartsIdTool, ATransistorTakesThreePinsAndTheNextRunStartsAtTheEmitter) {
    Style(Form1->Transistor1);
    // Direction 4: the leftmost pin leads, its two nearest pins follow.
    CopyTextField(window->PartsPoints[U4].PartsId, "OLD4");
    // The fourth pin was given the name OLD4 beforehand, so an untouched pin can be told from one
    // written with "===".
    Answer(TWireHand::PageTransistorParts, "Q7", "BC547", [](TWireHand& h) { return h.TransistorPartBtn[4]; });
    DragRow();
    EXPECT_EQ(RowNames(), (PinNames{"Q7-E", "Q7-B", "Q7-C", "OLD4"}));
    // The pin left over must keep its contents as well as its name.
    EXPECT_EQ(ContentsAt(90, 40), "===");
    EXPECT_EQ(window->NumberingPartsId, AnsiString("Q7-E"));
    EXPECT_TRUE(window->PartsChanged);
}

// Raster order comes from the button and not from the order of the array: going right to left, the
// pin at x 90 gets number 1 and the one at x 30 gets number 4.
TEST_F(PartsIdTool, PermuteOpensItsPageAndNamesInRasterOrder) {
    Style(Form1->Permute1);
    // Direction 3: rows from the top, each right to left.
    Answer(TWireHand::PagePermuteParts, "RN1", "8x10K", [](TWireHand& h) { return h.PermutePartsBtn[3]; });
    DragRow();
    EXPECT_EQ(RowNames(), (PinNames{"RN1-4", "RN1-3", "RN1-2", "RN1-1"}));
    EXPECT_EQ(window->NumberingPartsId, AnsiString("RN1-5"));
}

// The far pin is named r1-1 in lower case, so the warning for R1-1 also shows that names are
// compared without regard to case. That pin lies outside the drag, so the check covers more than
// the picked pins.
TEST_F(PartsIdTool, ADuplicateNameWarnsCancelNamesNothingOkNames) {
    auto expectWarning = [](int answer) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, AnsiString("R1-1\nDuplicate Parts Name !!"));
            EXPECT_EQ(call.caption, AnsiString("Warning"));
            EXPECT_EQ(call.offered, (std::vector<int>{IDOK, IDCANCEL}));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
        });
    };
    AnswerNormal("R1", "100");
    // The answers are queued in the order the dialogs appear: the palette first, then the warning
    // raised by the name typed there.
    expectWarning(IDCANCEL);
    DragRow();
    // The warning comes before the first pin is written, so Cancel leaves the whole row unnamed
    // and not just the pin that clashes.
    EXPECT_EQ(RowNames(), (PinNames{"===", "===", "===", "==="}));
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_EQ(Screen->Cursor, crDefault);

    // The cancelled run left the board as it was, so the same gesture can be repeated without a
    // new setup.
    AnswerNormal("R1", "100");
    expectWarning(IDOK);
    DragRow();
    EXPECT_EQ(RowNames(), (PinNames{"R1-1", "R1-2", "R1-3", "R1-4"}));
    EXPECT_TRUE(window->PartsChanged);
}

// The region covers nine top-side pins, yet only the eight around the edge are numbered; the
// centre pad keeps its name and contents and uses up no number, so the next name is U1-9.
TEST_F(PartsIdTool, AnSmdQuadKeepsItsCentrePad) {
    // The tool mode is read from the main form's Tag, so this switches the open window from the
    // normal tool to the SMD tool.
    Form1->Tag = ToolMode::SmdPartsId;
    Answer(TWireHand::PageSmdWireMap, "U1", "QFP8", [](TWireHand& h) { return h.SmdButtons[0]; });
    Drag(50, Row(180), 150, Row(80));
    EXPECT_EQ(NameAt(100, 130), "CENTRE");
    EXPECT_EQ(ContentsAt(100, 130), "GND PAD");
    // Button 0: the top side first, from its left pin, clockwise.
    EXPECT_EQ((PinNames{NameAt(90, 170), NameAt(110, 170), NameAt(140, 140), NameAt(140, 120), NameAt(110, 90),
                     NameAt(90, 90), NameAt(60, 120), NameAt(60, 140)}),
              (PinNames{"U1-1", "U1-2", "U1-3", "U1-4", "U1-5", "U1-6", "U1-7", "U1-8"}));
    EXPECT_EQ(window->NumberingPartsId, AnsiString("U1-9"));
}

// An empty region is reported, a click that hits nothing is not. The drag spans 40 units each way,
// well over the limit for a region, and no pin lies inside it.
TEST_F(PartsIdTool, AreaNoPointForAnEmptyRegionSilenceForAMissedClick) {
    ExpectBox("Area no Point", "Message...");
    Drag(150, Row(100), 190, Row(60));
    Click(150, Row(80));   // nothing queued: no box, no palette
    EXPECT_FALSE(window->PartsChanged);
}

// A pin must lie in both the drag and the visible part of the board. The drag covers x 175 to 199
// and so holds the pins at 185 and 190, but the view's edge lets just the first through.
TEST_F(PartsIdTool, OnlyPinsInsideTheVisibleWindowArePicked) {
    // The visible window ends at x 185, edge included.
    window->ViewWindow[ViewMaxX] = 185;
    AnswerNormal("X1");
    Drag(175, Row(55), 199, Row(30));
    // One pin was picked, so the name stays "X1" with no number although the option is on.
    EXPECT_EQ(NameAt(185, 40), "X1");
    EXPECT_EQ(NameAt(190, 40), "===");
    // Both pins in the region, neither visible.
    window->ViewWindow[ViewMaxX] = 180;
    // With the edge moved to 180 the region counts as empty, even though two pins lie under it.
    ExpectBox("Area no Point", "Message...");
    Drag(175, Row(55), 199, Row(30));
}

TEST_F(PartsIdTool, TwentyBoardUnitsMakeARegionLessIsAClickAtThePress) {
    // 20 pixels are 20 board units: a region over U1 and U2.
    AnswerNormal("A1");
    // The region runs from x 30 to 50, so U1 and U2 have their centres exactly on its bounds and
    // still count.
    Drag(30, Row(45), 50, Row(25));
    EXPECT_EQ(RowNames(), (PinNames{"A1-1", "A1-2", "===", "==="}));

    // At 0.995 units a pixel the same drag spans 19.9 units: a click at the
    // press point, which lies on U3 only.
    TearDown();
    SetUp();
    // Shows 199 board units across the window, which makes 20 pixels worth 20 x 0.995 = 19.9
    // units, just under the limit.
    ShowBoardWindow(kSide, kSide, 199);
    window->DragStartX = 0;
    window->DragEndX = 20;
    window->DragStartY = 0;
    window->DragEndY = 20;
    float minX, minY, maxX, maxY;
    // Measures the gesture before the real drag is made, so a change in the scale stops the test
    // here instead of quietly turning it into a region test.
    GestureBox(window, minX, minY, maxX, maxY);
    ASSERT_NEAR(maxX - minX, 19.9f, 0.001f);
    ASSERT_NEAR(maxY - minY, 19.9f, 0.001f);
    int x, y;
    // The press is at (70, 42). U3 at (70, 40) has a half size of 5 and reaches from y 35 to 45,
    // so the press falls on its pad though not on its centre.
    BoardToScreen(window, &x, &y, 70, 42);
    AnswerNormal("A1");
    Drag(x, y, x + 20, y + 20);
    EXPECT_EQ(RowNames(), (PinNames{"===", "===", "A1", "==="}));
}

// Both kept values are set beforehand and other texts are typed before the cancel, so a palette
// that stored its texts too early would show up as Z9 or Z.
TEST_F(PartsIdTool, ACancelledPaletteKeepsTheMembersAndTheView) {
    window->NumberingPartsId = "K1";
    window->NumberingContents = "1uF";
    // The picture is taken before the drag and compared after it, which shows that the selection
    // frame was removed without leaving a mark.
    const std::vector<TColor> before = Surface();
    Script::expectModal("WireHand", [](TForm& f) {
        auto& h = static_cast<TWireHand&>(f);
        h.Edit1->Text = "Z9";
        h.Edit2->Text = "Z";
        h.SpeedButton10->Click();
    });
    DragRow();
    EXPECT_EQ(window->NumberingPartsId, AnsiString("K1"));
    EXPECT_EQ(window->NumberingContents, AnsiString("1uF"));
    EXPECT_EQ(RowNames(), (PinNames{"===", "===", "===", "==="}));
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_FALSE(window->RubberRectShown);
    EXPECT_EQ(Surface(), before);
}

// The palette is tried at places around the gesture with a gap of 5 pixels until one fits the
// bounds, and is centred on them when none does. The sizes come first, since the later numbers are
// built on 136 x 116.
TEST_F(PartsIdTool, ThePaletteOpensBesideTheSelectionInsideTheMainWindow) {
    EXPECT_EQ(NumberingPaletteSize(TWireHand::PageDefault), TPoint(136, 116));
    for (int page : {TWireHand::PageSmdWireMap, TWireHand::PagePermuteParts, TWireHand::PageTransistorParts})
        EXPECT_EQ(NumberingPaletteSize(page), TPoint(136, 150)) << page;

    // The gesture covers client pixels 100..110 x 100..105; bounds and
    // places are client pixels too.
    const TRect gesture(100, 100, 110, 105);
    const TPoint size = NumberingPaletteSize(TWireHand::PageDefault);
    struct Case {
        const char* what;
        TRect bounds;
        TPoint at;
    };
    // Below right is (110 + 5, 105 + 5) = (115, 110). With the bottom bound at 200 that would end
    // at 110 + 116 = 226, so the bottom edges are aligned instead: 105 - 116 = -11. Above is 100 -
    // 5 - 116 = -21 and to the left is 100 - 5 - 136 = -41. Centring (101 - 136) / 2 gives -17,
    // because integer division cuts towards zero.
    const Case cases[] = {
        {"below right", {-1000, -1000, 1000, 1000}, {115, 110}},
        {"right, bottom edges aligned", {-1000, -1000, 1000, 200}, {115, -11}},
        {"below, right edges aligned", {-1000, -1000, 200, 1000}, {-26, 110}},
        {"above right", {-1000, -1000, 1000, 100}, {115, -21}},
        {"right, top edges aligned", {-1000, 100, 1000, 220}, {115, 100}},
        {"above, right edges aligned", {-1000, -1000, 200, 100}, {-26, -21}},
        {"below left", {-1000, -1000, 100, 1000}, {-41, 110}},
        {"below, left edges aligned", {95, 0, 240, 1000}, {100, 110}},
        {"a main window smaller than the palette: centred", {0, 0, 101, 51}, {-17, -32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBesideGesture(gesture, size.x, size.y, 5, TPoint(0, 0), c.bounds), c.at) << c.what;

    // The board window's drag corners, in screen pixels, against the main window.
    window->DragStartX = 110;
    // The drag starts at its lower right corner and ends at the upper left, so the corners must be
    // put in order before the palette is placed.
    window->DragStartY = 105;
    window->DragEndX = 100;
    window->DragEndY = 100;
    Form1->SetBounds(0, 0, 4000, 3000);
    const TPoint o = window->ClientToScreen(TPoint(0, 0));
    // The next check expects the place to the right of the gesture, which holds only if the
    // palette fits there; the assertion stops the test if the main window is not wide enough on
    // this screen.
    ASSERT_TRUE(Form1->BoundsRect().Left <= o.x + 115 && o.x + 115 + 136 <= Form1->BoundsRect().Right);
    EXPECT_EQ(PlaceNumberingPalette(window, TWireHand::PageDefault), TPoint(o.x + 115, o.y + 110));
    // The main window is now smaller than the palette, so it is centred on the window's own screen
    // position: 10 - 17 = -7 across and 20 - 49 = -29 down, with the taller SMD page of 150.
    Form1->SetBounds(10, 20, 101, 51);
    EXPECT_EQ(PlaceNumberingPalette(window, TWireHand::PageSmdWireMap), TPoint(10 + (101 - 136) / 2, 20 + (51 - 150) / 2));
}

}  // namespace
