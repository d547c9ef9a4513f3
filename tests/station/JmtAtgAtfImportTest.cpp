// The JMT and ATG-ATF readers of the Input command: the load side chooser,
// the points by channel, the panel copies and the panel data file.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/ImportFixtures.h"
#include "tests/station/support/PointFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/script/Script.h"
#include "station/import/AtgAtfData.h"
#include "station/import/SelLoadSideForm.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;

// Mils in a hundredth of a millimetre, the unit of the files here that count in MM:100 or name no
// unit. A coordinate of 100 is thus about 39.37 mils.
constexpr float kMilsPerHundredth = 39.370079f * 0.01f;

using StationTest::ImportFixture;

// The lines of a text as the import reads them: LF ends a line, a CR before
// it is dropped.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a further line feed the result is npos, and substr then takes the rest of the
        // text as the last line. A text that ends in a line feed gives no extra empty line: "a\n"
        // is one line, while "\n" is one empty line.
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// Feeds lines until Read returns false, which ends the head, so the data lines behind it are not
// offered. The result supplies both the scale for FirstPanelOf and the step lines for PanelsOf.
AtgAtfData::Head HeadOf(std::string_view text) {
    AtgAtfData::HeadLines head;
    for (const std::string& line : LinesOf(text))
        if (!head.Read(line)) break;
    return head.Result();
}

// The points as read, before any panel copies are made, with the channel range of each side. Index
// 0 and index 1 of the two arrays are the side numbers.
struct FirstPanel {
    std::vector<POINT_DATA> points;
    std::int32_t lowestChnb[2];
    std::int32_t highestChnb[2];
};

// Reads the whole text again from its top, head included, so the scale has to be known from HeadOf
// beforehand. One PointLines object serves all the lines because it carries values from one line
// to the next; a new one per line would lose them.
FirstPanel FirstPanelOf(std::string_view text, float milsPerUnit) {
    AtgAtfData::PointLines lines(milsPerUnit);
    FirstPanel panel;
    for (const std::string& line : LinesOf(text)) {
        POINT_DATA p;
        const auto outcome = lines.Read(line, line.size(), p);
        // A number out of range fails the test here, while lines that merely hold no point are
        // skipped. Tests of the range itself go through the window's import instead.
        EXPECT_NE(outcome, AtgAtfData::PointLines::Outcome::OutOfRange) << line;
        if (outcome == AtgAtfData::PointLines::Outcome::Point) panel.points.push_back(p);
    }
    for (int side = 0; side < 2; ++side) {
        panel.lowestChnb[side] = lines.lowestChnb[side];
        panel.highestChnb[side] = lines.highestChnb[side];
    }
    return panel;
}

// The walk gives the further panels only, numbered from 2. Panel 1 is not in the list, so a file
// without usable steps gives an empty one.
std::vector<PanelEntry> PanelsOf(const AtgAtfData::Head& head) {
    AtgAtfData::PanelWalk walk(head);
    std::vector<PanelEntry> panels;
    for (PanelEntry panel; walk.Next(panel);) panels.push_back(panel);
    return panels;
}

enum class Choice { Bot, Top, Both, Cancel };

// Registers the answer for the next chooser, so it must be called before the import that opens it.
// The chosen button is set each time, because the form keeps the choice of the import before;
// Cancel leaves the buttons as they are.
void ChooseSide(Choice choice) {
    Script::expectModal("SelLoadSideForm", [choice](TForm& form) {
        auto& f = static_cast<TSelLoadSideForm&>(form);
        EXPECT_EQ(f.Caption.get(), "Select Load Side");
        if (choice == Choice::Bot) f.BotRBtn->Checked = true;
        if (choice == Choice::Top) f.TopRBtn->Checked = true;
        if (choice == Choice::Both) f.BothRBtn->Checked = true;
        (choice == Choice::Cancel ? f.CancelBtn : f.OkBtn)->Click();
    });
}

// Each test starts with an open board window and a working file that already has text in it. A
// failed import can then be told from a successful one by whether that text is still there.
class JmtAtgAtfImport : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("PANELS", Board{});
        WriteNativeFile(Native("ApsW.QRN"), kOldFile);
    }
    // In and Native name the same file in two spellings: the Windows path goes to the program, and
    // the native one to the test's own reading and writing.
    AnsiString In(const char* name) const { return folder.windows + "\\" + name; }
    std::string Native(const char* name) const { return folder.native + "/" + name; }
    AnsiString Output() const { return In("ApsW.QRN"); }
    PointFile Written() const { return ParsePointFile(ReadNative(Native("ApsW.QRN"))); }
    std::string PanelFile() const { return ReadNative(Native("Panel_Data.ini")); }

    static constexpr char kOldFile[] = "the old working file";
};

// ---------------------------------------------------------------------------
// JMT

TEST_F(JmtAtgAtfImport, LoadSideChooserDesign) {
    // A form of its own is built here, not the shared one, whose buttons may hold the choice of an
    // earlier import. The checks therefore see the designed state, with BOTH selected.
    TSelLoadSideForm form(nullptr);
    EXPECT_EQ(form.Caption.get(), "Select Load Side");
    EXPECT_EQ(form.Label1->Caption.get(), "Load Side");
    EXPECT_EQ(form.BotRBtn->Caption.get(), "BOT");
    EXPECT_EQ(form.TopRBtn->Caption.get(), "TOP");
    EXPECT_EQ(form.BothRBtn->Caption.get(), "BOTH");
    EXPECT_FALSE(form.BotRBtn->Checked);
    EXPECT_FALSE(form.TopRBtn->Checked);
    EXPECT_TRUE(form.BothRBtn->Checked);
    // The three buttons must share one parent, since radio buttons exclude one another within
    // their parent. The last two lines of the test rely on it: checking TOP clears BOTH.
    for (TRadioButton* button : {form.BotRBtn, form.TopRBtn, form.BothRBtn})
        EXPECT_EQ(button->Parent.get(), form.TopBotPanel) << button->Name.c_str();
    EXPECT_EQ(form.OkBtn->Caption.get(), "OK");
    // The results 1 and 2 are mrOk and mrCancel, which is how the caller tells the two buttons
    // apart.
    EXPECT_EQ(form.OkBtn->ModalResult, 1);
    EXPECT_EQ(form.CancelBtn->Caption.get(), "Cancel");
    EXPECT_EQ(form.CancelBtn->ModalResult, 2);
    form.TopRBtn->Checked = true;
    EXPECT_FALSE(form.BothRBtn->Checked);
}

// The file has channels 10 and 40 on the bottom and 20, 20 and 30 on the top. The points are
// sorted by channel whatever side they are on, and a channel that occurs twice keeps both points.
TEST_F(JmtAtgAtfImport, JmtTakesTheChosenSideInChannelOrder) {
    WriteNativeFile(Native("board.an2"), ImportFixture("JMT.AN2"));
    struct Case {
        Choice choice;
        std::vector<int> channels;
        std::vector<int> sides;
        int lowest[2];
        int highest[2];
    };
    // A range of -1 to -1 marks a side without points. For TOP alone the points count as side 0,
    // so their range 20 to 30 stands in the first slot and the second slot holds -1.
    const Case cases[] = {
        {Choice::Bot, {10, 40}, {0, 0}, {10, -1}, {40, -1}},
        // The top side's points are written as side 0.
        {Choice::Top, {20, 20, 30}, {0, 0, 0}, {20, -1}, {30, -1}},
        {Choice::Both, {10, 20, 20, 30, 40}, {0, 1, 1, 1, 0}, {10, 20}, {40, 30}},
    };
    for (const Case& c : cases) {
        ChooseSide(c.choice);
        // Stops the test when the import fails, because Written would then parse the old text or
        // the file of the case before.
        ASSERT_TRUE(window->ImportJmtData(In("board.an2"), Output()));
        const PointFile file = Written();
        ASSERT_EQ(file.points.size(), c.channels.size());
        EXPECT_EQ(file.header.Count, static_cast<int>(c.channels.size()));
        EXPECT_EQ(file.header.Version, PointFileVersion);
        for (std::size_t i = 0; i < c.channels.size(); ++i) {
            EXPECT_EQ(file.points[i].Chnb, c.channels[i]) << i;
            EXPECT_EQ(file.points[i].Side, c.sides[i]) << i;
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(file.header.LowestChnb[side], c.lowest[side]) << side;
            EXPECT_EQ(file.header.HighestChnb[side], c.highest[side]) << side;
        }
    }
}

TEST_F(JmtAtgAtfImport, JmtPointCarriesItsFieldsInMils) {
    WriteNativeFile(Native("board.an2"), ImportFixture("JMT.AN2"));
    ChooseSide(Choice::Both);
    ASSERT_TRUE(window->ImportJmtData(In("board.an2"), Output()));
    const PointFile file = Written();
    ASSERT_EQ(file.points.size(), 5u);
    // Channel 20 of the file's line order first: the stable sort keeps it.
    EXPECT_EQ(file.points[1].Net, 7);
    EXPECT_EQ(file.points[2].Net, 12);
    const POINT_DATA& p = file.points[3];  // channel 30
    EXPECT_EQ(p.Net, 5);
    EXPECT_FLOAT_EQ(p.X, 1000 * 0.3937008f);
    EXPECT_FLOAT_EQ(p.Y, 2000 * 0.3937008f);
    // The import position is compared exactly, without a tolerance, because it has to be the same
    // value as X and not one computed anew.
    EXPECT_EQ(p.ImportX, p.X);
    EXPECT_EQ(p.ImportY, p.Y);
    EXPECT_FLOAT_EQ(p.FixtureX, 100 * 0.3937008f * 0.01f);
    EXPECT_FLOAT_EQ(p.FixtureY, 200 * 0.3937008f * 0.01f);
    EXPECT_EQ(p.PadHalfWidth, 10);
    EXPECT_EQ(p.PadHalfHeight, 10);
    EXPECT_EQ(p.Shape, 2);
    EXPECT_EQ(p.State, 0);
    EXPECT_EQ(p.PartsId[0], '\0');
    // The header's bounds span all five points and not only the one above. The largest X of 2540
    // units is one inch, about 1000 mils.
    EXPECT_FLOAT_EQ(file.header.MinX, -500 * 0.3937008f);
    EXPECT_FLOAT_EQ(file.header.MinY, 0);
    EXPECT_FLOAT_EQ(file.header.MaxX, 2540 * 0.3937008f);
    EXPECT_FLOAT_EQ(file.header.MaxY, 5000 * 0.3937008f);
}

// The chooser is not reset between imports. The second handler only looks at the buttons and
// cancels, and cancelling makes the import return false.
TEST_F(JmtAtgAtfImport, LoadSideChoiceStaysForTheNextImport) {
    WriteNativeFile(Native("board.an2"), ImportFixture("JMT.AN2"));
    ChooseSide(Choice::Top);
    ASSERT_TRUE(window->ImportJmtData(In("board.an2"), Output()));
    Script::expectModal("SelLoadSideForm", [](TForm& form) {
        auto& f = static_cast<TSelLoadSideForm&>(form);
        EXPECT_TRUE(f.TopRBtn->Checked);
        EXPECT_FALSE(f.BothRBtn->Checked);
        f.CancelBtn->Click();
    });
    EXPECT_FALSE(window->ImportJmtData(In("board.an2"), Output()));
}

// Four ways to fail are tried on one working file: no DATA BLOCK line, a block without points, a
// cancelled chooser and a file that does not exist. After each the old text must still be there,
// so nothing may be written to the output before the points are complete.
TEST_F(JmtAtgAtfImport, JmtFailuresKeepTheOldFile) {
    // The data line is well formed, so it is the absence of the DATA BLOCK heading alone that
    // fails the import.
    WriteNativeFile(Native("noblock.an2"), "JMT TESTER POINT LIST\r\n5,0,1000,2000,1,0,0,0,0,0,0,0,30\r\n");
    WriteNativeFile(Native("empty.an2"), "HEAD\r\nDATA BLOCK\r\n");
    WriteNativeFile(Native("board.an2"), ImportFixture("JMT.AN2"));

    ChooseSide(Choice::Both);
    Script::expectMessageBox(IDOK, MessageText(287) + "\n\n" + MessageText(420) + " < DATA BLOCK > " + MessageText(421));
    EXPECT_FALSE(window->ImportJmtData(In("noblock.an2"), Output()));
    EXPECT_EQ(ReadNative(Native("ApsW.QRN")), kOldFile);

    ChooseSide(Choice::Both);
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_FALSE(window->ImportJmtData(In("empty.an2"), Output()));
    EXPECT_EQ(ReadNative(Native("ApsW.QRN")), kOldFile);

    ChooseSide(Choice::Cancel);
    EXPECT_FALSE(window->ImportJmtData(In("board.an2"), Output()));
    EXPECT_EQ(ReadNative(Native("ApsW.QRN")), kOldFile);

    // No side is chosen here, because a file that cannot be opened is reported before the chooser
    // comes up. In the first two cases the chooser is answered first and the message follows.
    Script::expectMessageBox(IDOK, In("missing.an2") + "\n\n" + MessageText(285) + MessageText(286));
    EXPECT_FALSE(window->ImportJmtData(In("missing.an2"), Output()));
    EXPECT_EQ(ReadNative(Native("ApsW.QRN")), kOldFile);
}

// ---------------------------------------------------------------------------
// ATG-ATF

TEST_F(JmtAtgAtfImport, AtgAtfUnitLines) {
    struct Case {
        const char* unit;
        float milsPerUnit;
    };
    // INCH:10000 makes a unit a ten-thousandth of an inch, 0.1 mil, so X1000 lands at 100 mils.
    // With MM:1000 the same X1000 is about 39.37 mils, and a head without a unit line counts as
    // MM:100.
    const Case cases[] = {
        {"UNIT:INCH:10000", 39.370079f * (0.0001f * 25.4f)},
        {"UNIT:MM:1000", 39.370079f * 0.001f},
        {"UNIT:MM:100", 39.370079f * 0.01f},
        {"NO UNIT", 39.370079f * 0.01f},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("HEAD\r\n") + c.unit + "\r\n%\r\nX1000Y-2000\r\n";
        const AtgAtfData::Head head = HeadOf(text);
        EXPECT_FLOAT_EQ(head.milsPerUnit, c.milsPerUnit) << c.unit;
        const FirstPanel first = FirstPanelOf(text, head.milsPerUnit);
        ASSERT_EQ(first.points.size(), 1u) << c.unit;
        EXPECT_FLOAT_EQ(first.points[0].X, 1000 * c.milsPerUnit) << c.unit;
        EXPECT_FLOAT_EQ(first.points[0].Y, -2000 * c.milsPerUnit) << c.unit;
    }
}

// The parts are kept as text at this stage and turned into numbers later. Blanks around the
// numbers are dropped but those around the orientation stay, hence " D ". A part that is absent or
// empty falls back to "0", or to "O" for the orientation.
TEST_F(JmtAtgAtfImport, AtgAtfStepLineParts) {
    struct Case {
        const char* line;
        const char* count;
        const char* orientation;
        const char* x0;
        const char* y0;
        const char* dx;
        const char* dy;
    };
    const Case cases[] = {
        {"STEP:3:O:0,0:5000,0", "3", "O", "0", "0", "5000", "0"},
        {"STEP: 2 : D : 100.5 , -20 : 0 , 7000", "2", " D ", "100.5", "-20", "0", "7000"},
        {"STEP:4:X", "4", "X", "0", "0", "0", "0"},
        {"STEP::YO:10,20", "0", "YO", "10", "20", "0", "0"},
        {"STEP:", "0", "O", "0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        const AtgAtfData::Head head = HeadOf(std::string(c.line) + "\n%\n");
        ASSERT_EQ(head.steps.size(), 1u) << c.line;
        const AtgAtfData::StepLine& s = head.steps[0];
        EXPECT_EQ(s.count, c.count) << c.line;
        EXPECT_EQ(s.orientation, c.orientation) << c.line;
        EXPECT_EQ(s.x0, c.x0) << c.line;
        EXPECT_EQ(s.y0, c.y0) << c.line;
        EXPECT_EQ(s.dx, c.dx) << c.line;
        EXPECT_EQ(s.dy, c.dy) << c.line;
    }
}

// A line need not repeat what has not changed. The second point has the Y and the net of the
// first, and the last two share net 8, while the channels count up from 1 to 4.
TEST_F(JmtAtgAtfImport, AtgAtfDataLinesCarryValuesOver) {
    const AtgAtfData::Head head = HeadOf(ImportFixture("STEPS.LES"));
    const FirstPanel first = FirstPanelOf(ImportFixture("STEPS.LES"), head.milsPerUnit);
    struct Expected {
        int x, y, chnb, net, side;
    };
    const Expected expected[] = {
        {100, 200, 1, 7, 0}, {300, 200, 2, 7, 1}, {300, -400, 3, 8, 2}, {0, 0, 4, 8, 2}};
    ASSERT_EQ(first.points.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const POINT_DATA& p = first.points[i];
        EXPECT_FLOAT_EQ(p.X, expected[i].x * kMilsPerHundredth) << i;
        EXPECT_FLOAT_EQ(p.Y, expected[i].y * kMilsPerHundredth) << i;
        EXPECT_EQ(p.ImportX, p.X) << i;
        EXPECT_EQ(p.FixtureY, p.Y) << i;
        EXPECT_EQ(p.Chnb, expected[i].chnb) << i;
        EXPECT_EQ(p.Net, expected[i].net) << i;
        EXPECT_EQ(p.Side, expected[i].side) << i;
        EXPECT_EQ(p.Shape, 2) << i;
        EXPECT_EQ(p.PadHalfWidth, 10) << i;
    }
    // A point of side 2 counts for both sides. Channels 3 and 4 are such points, which is why both
    // ranges end at 4, although the last channel of side 0 itself is 1 and that of side 1 is 2.
    EXPECT_EQ(first.lowestChnb[0], 1);
    EXPECT_EQ(first.highestChnb[0], 4);
    EXPECT_EQ(first.lowestChnb[1], 2);
    EXPECT_EQ(first.highestChnb[1], 4);
}

// Of the two lines only the one with 127 characters gives a point. The length passed to Read is
// taken without the line end, so the limit is the same for LF and CR LF.
TEST_F(JmtAtgAtfImport, AtgAtfLineOf128CharactersWithItsEndIsPassedOver) {
    const auto line = [](std::size_t length) {
        // The dashes only fill the line up to the wanted length; the coordinates at its start
        // would be enough for a point.
        std::string text = "X5Y5 ";
        text.resize(length, '-');
        return text;
    };
    for (const char* end : {"\n", "\r\n"}) {
        const std::string text = "%" + std::string(end) + line(127) + end + line(128) + end;
        EXPECT_EQ(FirstPanelOf(text, 1).points.size(), 1u) << (end[0] == '\r' ? "CR LF" : "LF");
    }
}

// A file without step lines is still one panel, and the panel file lists it as number 1 at 0,0
// after the two bounds. X runs from -300 to 100 and Y from 50 to 200, which in mils gives the
// corners -118.11,19.685 and 39.37,78.74. The digits are those of single-precision values, so a
// change in the order of the arithmetic can show up in this text.
TEST_F(JmtAtgAtfImport, AtgAtfWithoutStepsWritesOneCopyAndThreePanelLines) {
    WriteNativeFile(Native("board.les"), "HEAD\nUNIT:MM:100\n%\nX100Y200I5\nX-300Y50I6\n");
    ASSERT_TRUE(window->ImportAtgAtfData(In("board.les"), Output()));
    const PointFile file = Written();
    EXPECT_EQ(file.points.size(), 2u);
    EXPECT_EQ(file.header.Count, 2);
    EXPECT_EQ(PanelFile(), "MIN:-118.110237121582,19.6850395202637; \r\nMAX:39.3700790405273,78.7401580810547; \r\n"
                           "1:0,0;O\r\n");
    // The working copy is removed once the import has succeeded; the tests of failures check the
    // same for theirs.
    EXPECT_FALSE(std::filesystem::exists(Native("$tmp_tmp.tmp")));
}

// Four points in three panels make twelve records, stored panel by panel, so copy i of a panel is
// at panel * 4 + i. The panels lie 5000 units apart in X, about 1968.5 mils, and channels and
// sides are repeated unchanged.
TEST_F(JmtAtgAtfImport, AtgAtfCopiesThePointsIntoEveryPanel) {
    WriteNativeFile(Native("board.les"), ImportFixture("STEPS.LES"));
    ASSERT_TRUE(window->ImportAtgAtfData(In("board.les"), Output()));
    const PointFile file = Written();
    ASSERT_EQ(file.points.size(), 12u);
    EXPECT_EQ(file.header.Count, 12);
    for (int panel = 0; panel < 3; ++panel) {
        for (int i = 0; i < 4; ++i) {
            const POINT_DATA& first = file.points[i];
            const POINT_DATA& copy = file.points[panel * 4 + i];
            EXPECT_EQ(copy.Chnb, first.Chnb) << panel << " " << i;
            EXPECT_EQ(copy.Side, first.Side) << panel << " " << i;
            EXPECT_FLOAT_EQ(copy.X, first.X + panel * 5000 * kMilsPerHundredth) << panel << " " << i;
            EXPECT_FLOAT_EQ(copy.Y, first.Y) << panel << " " << i;
            EXPECT_EQ(copy.ImportX, copy.X);
            EXPECT_EQ(copy.FixtureY, copy.Y);
        }
    }
    // The header's channel ranges are the first panel's.
    EXPECT_EQ(file.header.LowestChnb[0], 1);
    EXPECT_EQ(file.header.HighestChnb[1], 4);
    // The bounds do cover the copies: the rightmost point is the first panel's largest X, 300
    // units, plus two strides of 5000.
    EXPECT_FLOAT_EQ(file.header.MaxX, 300 * kMilsPerHundredth + 10000 * kMilsPerHundredth);
    const std::string panels = PanelFile();
    // The search begins with the line end so that the panel number is matched only at the start of
    // a line. Only the leading digits are compared, which leaves the rounding open.
    EXPECT_NE(panels.find("\r\n2:1968.50"), std::string::npos) << panels;
    EXPECT_NE(panels.find("\r\n3:3937.00"), std::string::npos) << panels;
    EXPECT_FALSE(std::filesystem::exists(Native("$tmp_tmp.tmp")));
}

TEST_F(JmtAtgAtfImport, AtgAtfPanelListFromStepLines) {
    struct Case {
        const char* step;
        std::vector<PanelEntry> panels;
    };
    const float u = kMilsPerHundredth;
    // A row that starts at 0,0 begins on panel 1, which exists already, so a count of 2 adds one
    // panel. A row starting at 100,0 adds its own start as panel 2 and then two more, 200 units
    // apart, for a count of 3. A count that is empty or not a number is 0 and adds nothing.
    const Case cases[] = {
        // X0/Y0 not "0": the row's first panel, then count - 1 further ones.
        {"STEP:3:D:100,0:0,200", {{2, 100 * u, 0, "D"}, {3, 100 * u, 200 * u, "D"}, {4, 100 * u, 400 * u, "D"}}},
        {"STEP:2:YO:0,0:1000,0", {{2, 1000 * u, 0, "YO"}}},
        // No step: the count does not place panels on one another.
        {"STEP:3:X:0,0:0,0", {}},
        {"STEP::O:0,0:1000,0", {}},
        {"STEP:many:O:0,0:1000,0", {}},
    };
    for (const Case& c : cases) {
        const std::vector<PanelEntry> panels = PanelsOf(HeadOf(std::string(c.step) + "\n%\n"));
        ASSERT_EQ(panels.size(), c.panels.size()) << c.step;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i].number, c.panels[i].number) << c.step;
            EXPECT_FLOAT_EQ(panels[i].x, c.panels[i].x) << c.step;
            EXPECT_FLOAT_EQ(panels[i].y, c.panels[i].y) << c.step;
            EXPECT_EQ(panels[i].orientation, c.panels[i].orientation) << c.step;
        }
    }
}

// Each placement transforms a point about the origin first and adds the panel's offset afterwards.
// The point 10,20 goes to -10 + 1000 = 990 under "YO", and under "D" it becomes 20,-10 and then
// 20,490.
TEST_F(JmtAtgAtfImport, MirroredPanelSwapsTheSidesAndTurnedPanelMovesThePoints) {
    const std::vector<POINT_DATA> points = {ApsPoint({.x = 10, .y = 20, .chnb = 1, .side = 0}),
                                            ApsPoint({.x = 10, .y = 20, .chnb = 2, .side = 1}),
                                            ApsPoint({.x = 10, .y = 20, .chnb = 3, .side = 2})};
    std::vector<POINT_DATA> copies;
    for (const PanelEntry& panel : {AtgAtfData::FirstPanel(), PanelEntry{2, 1000, 0, "YO"}, PanelEntry{3, 0, 500, "D"}}) {
        const AtgAtfData::PanelPlacement placement(panel);
        for (const POINT_DATA& p : points) copies.push_back(placement.Place(p));
    }
    ASSERT_EQ(copies.size(), 9u);
    // Three points per panel, in panel order. The mirrored panel in the middle exchanges sides 0
    // and 1 and leaves side 2 alone, as a point on both sides stays on both; the turned panel
    // changes no side.
    const int sides[] = {0, 1, 2, 1, 0, 2, 0, 1, 2};
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i].Side, sides[i]) << i;
    // "Y" mirrors X, then the offset; "D" turns (x, y) into (y, -x).
    EXPECT_FLOAT_EQ(copies[3].X, 990);
    EXPECT_FLOAT_EQ(copies[3].Y, 20);
    EXPECT_FLOAT_EQ(copies[6].X, 20);
    EXPECT_FLOAT_EQ(copies[6].Y, 490);
}

// Panel numbers of two and three digits must be handled like those of one. The single point sits
// at 0,0 and the stride is one unit, so X alone tells which panel a record belongs to: panel 950
// lies at 949 units.
TEST_F(JmtAtgAtfImport, EveryNumberedPanelIsCopied) {
    WriteNativeFile(Native("board.les"), "STEP:950:O:0,0:1,0\n%\nX0Y0\n");
    ASSERT_TRUE(window->ImportAtgAtfData(In("board.les"), Output()));
    const PointFile file = Written();
    ASSERT_EQ(file.points.size(), 950u);
    for (const int panel : {12, 95, 950}) EXPECT_FLOAT_EQ(file.points[panel - 1].X, (panel - 1) * kMilsPerHundredth);
    EXPECT_NE(PanelFile().find("\r\n950:"), std::string::npos);
}

// The first file has a usable step line but no point, so it fails on the count of points and not
// on its head. The panel file of an earlier import must survive as well, which means that neither
// file may be replaced until the points are known to be there.
TEST_F(JmtAtgAtfImport, AtgAtfFailureLeavesTheOldFiles) {
    const std::string oldPanels = "MIN:0,0; \r\nMAX:1,1; \r\n1:0,0;O\r\n2:5,0;O\r\n";
    WriteNativeFile(Native("Panel_Data.ini"), oldPanels);
    WriteNativeFile(Native("nopoint.les"), "STEP:3:O:0,0:5000,0\n%\n%DATA\n");
    Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
    EXPECT_FALSE(window->ImportAtgAtfData(In("nopoint.les"), Output()));
    Script::expectMessageBox(IDOK, In("missing.les") + "\n\n" + MessageText(285) + MessageText(286));
    EXPECT_FALSE(window->ImportAtgAtfData(In("missing.les"), Output()));
    EXPECT_EQ(ReadNative(Native("ApsW.QRN")), kOldFile);
    EXPECT_EQ(PanelFile(), oldPanels);
    EXPECT_FALSE(std::filesystem::exists(Native("$tmp_tmp.tmp")));
}

// The copies the step lines make against the most points an import makes,
// at the edge: the panels times the first panel's points, exactly the most
// or one panel (or one point) past it.
TEST(AtgAtfSteps, CopiesUpToTheMostImportedPointsAreTakenAndOneMoreIsRefused) {
    // The counts in the table are worked out from this limit. If the limit changes, the test stops
    // here instead of failing row by row.
    ASSERT_EQ(AtgAtfData::kMostImportedPoints, 10'000'000);
    struct Case {
        const char* what;
        std::string head;
        std::int64_t points;   // of the first panel
        const char* refused;   // the step line refused, or null
    };
    // Panel 1 counts along with the steps, so a row from 0,0 with count n makes n panels in all: 4
    // points times 2,500,000 is exactly the limit, and one more panel goes 4 points past it. A row
    // from 5,0 with count 4,999,999 makes that many besides panel 1, and 5,000,000 panels of 2
    // points reach the limit again.
    const Case cases[] = {
        {"4 points in 2,500,000 panels", "STEP:2500000:O:0,0:1,0\n%\n", 4, nullptr},
        {"4 points in 2,500,001 panels", "STEP:2500001:O:0,0:1,0\n%\n", 4, "STEP:2500001:O:0,0:1,0"},
        {"10 points in 1,000,000 panels", "STEP:1000000:O:0,0:1,0\n%\n", 10, nullptr},
        {"11 points in 909,091 panels: one point past", "STEP:909091:O:0,0:1,0\n%\n", 11, "STEP:909091:O:0,0:1,0"},
        {"one point in 10,000,000 panels", "STEP:10000000:O:0,0:1,0\n%\n", 1, nullptr},
        {"a count one past by itself", "STEP:10000001:O:0,0:1,0\n%\n", 1, "STEP:10000001:O:0,0:1,0"},
        {"a fraction past the count", "STEP:10000000.5:O:0,0:1,0\n%\n", 1, "STEP:10000000.5:O:0,0:1,0"},
        // A row that starts away from panel 1 places its start as a panel too.
        {"a row start and 4,999,998 steps of 2 points", "STEP:4999999:O:5,0:1,0\n%\n", 2, nullptr},
        {"a row start and 4,999,999 steps of 2 points", "STEP:5000000:O:5,0:1,0\n%\n", 2, "STEP:5000000:O:5,0:1,0"},
        {"two rows that reach the most together", "STEP:5000000:O:0,0:1,0\nSTEP:5000000:O:0,1:1,0\n%\n", 1, nullptr},
        {"two rows one panel past it together", "STEP:5000000:O:0,0:1,0\nSTEP:5000001:O:0,1:1,0\n%\n", 1,
         "STEP:5000001:O:0,1:1,0"},
        {"4 points in 10,000,000 panels: 40,000,000 points", "STEP:10000000:O:0,0:1,0\n%\n", 4, "STEP:10000000:O:0,0:1,0"},
    };
    for (const Case& c : cases) {
        const AtgAtfData::Head head = HeadOf(c.head);
        // The total runs on over the rows, and the step returned is the one that carries it past
        // the limit. For two rows that is the second, though either would fit by itself.
        const AtgAtfData::StepLine* step = AtgAtfData::StepBeyondTheMostPoints(head, c.points);
        if (!c.refused) {
            EXPECT_EQ(step, nullptr) << c.what << ": refused " << (step ? step->text : "");
            continue;
        }
        ASSERT_NE(step, nullptr) << c.what;
        EXPECT_EQ(step->text, c.refused) << c.what;
    }
}

// The same limit is tested through the whole import, together with numbers that do not fit 32
// bits. The message quotes the offending line, so the user can find it in the file.
TEST_F(JmtAtgAtfImport, AtgAtfRefusesCountsBeyondTheMostPointsAndNumbersBeyond32Bits) {
    const std::string oldPanels = "MIN:0,0; \r\nMAX:1,1; \r\n1:0,0;O\r\n2:5,0;O\r\n";
    WriteNativeFile(Native("Panel_Data.ini"), oldPanels);
    struct Case {
        const char* what;
        std::string file;
        const char* shown;   // after "Data Error !" and two line feeds
    };
    // A count is checked even when its stride of 0,0 would place no panels, as 3e9 shows. In the
    // case with two rows the first makes 5,000,000 points and the second adds 5,000,002, so the
    // second is named and the short third row is not reached. An @0 or a line without a channel
    // counts on from the point before, which fails after 2147483647.
    const Case cases[] = {
        {"a count beyond 32 bits", "STEP:2147483648:O:0,0:1,0\n%\nX0Y0\n", "STEP:2147483648:O:0,0:1,0"},
        {"a count beyond a double", "STEP:1e400:O:0,0:1,0\n%\nX0Y0\n", "STEP:1e400:O:0,0:1,0"},
        {"an endless count", "STEP:inf:O:0,0:1,0\n%\nX0Y0\n", "STEP:inf:O:0,0:1,0"},
        {"a count without a stride", "STEP:3e9:O:0,0:0,0\n%\nX0Y0\n", "STEP:3e9:O:0,0:0,0"},
        {"copies beyond the arrays", "STEP:1073741824:O:0,0:1,0\n%\nX0Y0\nX1Y1\n", "STEP:1073741824:O:0,0:1,0"},
        {"copies one panel past the most points", "STEP:2500001:O:0,0:1,0\n%\nX0Y0\nX1Y1\nX2Y2\nX3Y3\n",
         "STEP:2500001:O:0,0:1,0"},
        {"copies beyond the most points over two rows",
         "STEP:2500000:O:0,0:1,0\nSTEP:2500002:O:0,0:0,1\nSTEP:2:O:0,0:1,1\n%\nX0Y0\nX1Y1\n",
         "STEP:2500002:O:0,0:0,1"},
        {"a net beyond 32 bits", "%\nX1Y1@99999999999\n", "X1Y1@99999999999"},
        {"a net counted on past 32 bits", "%\nX1Y1@2147483647\nX2Y2@0\n", "X2Y2@0"},
        {"a negative net beyond 32 bits", "%\nX1Y1@-2147483649\n", "X1Y1@-2147483649"},
        {"a channel beyond 32 bits", "%\nX1Y1I99999999999\n", "X1Y1I99999999999"},
        {"a channel counted on past 32 bits", "%\nX1Y1I2147483647\nX2Y2\n", "X2Y2"},
    };
    for (const Case& c : cases) {
        WriteNativeFile(Native("board.les"), c.file);
        Script::expectMessageBox(IDOK, MessageText(287) + "\n\n" + c.shown);
        EXPECT_FALSE(window->ImportAtgAtfData(In("board.les"), Output())) << c.what;
        // Both old files are compared after each case, so a refusal has to come before either of
        // them is replaced, even when the fault is in the last data line.
        EXPECT_EQ(ReadNative(Native("ApsW.QRN")), kOldFile) << c.what;
        EXPECT_EQ(PanelFile(), oldPanels) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Native("$tmp_tmp.tmp"))) << c.what;
    }
}

// The values are the last ones that still fit. The second line has an empty @ and no channel, so
// both count on from 2147483646 to 2147483647, and the third line gives its numbers outright, down
// to the smallest 32-bit net.
TEST_F(JmtAtgAtfImport, AtgAtfTakesNumbersAtTheEdgeOfThePointArrays) {
    WriteNativeFile(Native("board.les"), "STEP:2.5:O:0,0:1,0\nSTEP:1e-400:O:0,0:1,0\n%\n"
                                         "X0Y0I2147483646@2147483646\nX1Y1@\nX2Y2I2147483647@-2147483648\n");
    ASSERT_TRUE(window->ImportAtgAtfData(In("board.les"), Output()));
    const PointFile file = Written();
    // A count of 2.5 steps twice (k = 1, 2); one too close to 0 for a double steps never.
    ASSERT_EQ(file.points.size(), 9u);
    // These are the three points of panel 1; the other six records are the copies made by the two
    // steps.
    const int channels[] = {2147483646, 2147483647, 2147483647};
    const int nets[] = {2147483646, 2147483647, -2147483648};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(file.points[i].Chnb, channels[i]) << i;
        EXPECT_EQ(file.points[i].Net, nets[i]) << i;
    }
}

}  // namespace
