// The console: log lines joined or started and coloured, the header rows,
// the title and status line, and the message functions.
#include "ConverterTestSupport.h"

#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HeaderControl.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"

namespace {

using ConverterTest::ConverterFixture;
using Script::ScreenLine;

// A window of its own as the console's window.
class ConsoleTest : public ConverterFixture {
protected:
    void SetUp() override {
        // The base comes first because it restores the converter table and sets the screen size
        // before a form is built.
        ConverterFixture::SetUp();
        MainForm = new TMainForm(nullptr);
    }
    void TearDown() override {
        // The last test has already freed the window, so this also runs on a null pointer, which
        // FreeAndNil accepts.
        FreeAndNil(MainForm);
        ConverterFixture::TearDown();
    }
    // Each ScreenLine is a list of runs, a text with its colour, so two texts joined on one line
    // still compare separately when their colours differ.
    std::vector<ScreenLine> Lines() const { return Script::screenRuns(*MainForm->Rich1); }
};

// The mode alone does not decide whether a text joins. In the table "x" joins under mode 0 and "
// x \t", one character apart from blanks, joins under mode 1, while "xy" starts a line under both.
// The net-sorting text joins despite its length, and the mode -1 paths join as well.
TEST_F(ConsoleTest, LogLineJoinsOrStartsALineAndColoursTheNewText) {
    struct Case {
        const char* text;
        int mode;
        int colour;
        std::vector<ScreenLine> last;   // the log's last lines after "before" and the text
    };
    // Colour 15 gives white and 14 yellow, with two exceptions in the table: the "Working Speed"
    // text turns 14 into aqua, and mode -1 turns 15 into lime.
    const TColor white = clWhite, lime = clLime, yellow = clYellow, aqua = clAqua;
    const Case cases[] = {
        {"", 0, 15, {{{"before", white}}}},
        {"x", 0, 15, {{{"beforex", white}}}},
        {"  x \t", 1, 15, {{{"before  x \t", white}}}},
        {"xy", 0, 15, {{{"before", white}}, {{"xy", white}}}},
        {"xy", 1, 14, {{{"before", white}}, {{"xy", yellow}}}},
        {"1234 Nets. Sortting", 0, 15, {{{"before1234 Nets. Sortting", white}}}},
        {"Working Speed 12", 0, 14, {{{"before", white}}, {{"Working Speed 12", aqua}}}},
        {"C:\\DATA\\A.OBJ", -1, 15, {{{"before", white}, {"C:\\DATA\\A.OBJ", lime}}}},
        {"C:\\DATA\\A.OBJ", -1, 14, {{{"before", white}, {"C:\\DATA\\A.OBJ", yellow}}}},
    };
    for (const Case& c : cases) {
        MainForm->Rich1->Clear();
        // The log starts with one empty line, and "before" must go below it instead of filling it.
        MainForm->Rich1->Lines->Add("");
        LogLine("before", 0, 15);
        LogLine(c.text, c.mode, c.colour);
        std::vector<ScreenLine> lines = Lines();
        // Without this stop, a log that is too short would make the iterator below point before
        // the first line.
        ASSERT_GE(lines.size(), c.last.size()) << c.text;
        // Only the tail is compared, because the number of lines differs by case: one when the
        // text joins, two when it starts a line.
        EXPECT_EQ(std::vector<ScreenLine>(lines.end() - static_cast<long>(c.last.size()), lines.end()), c.last) << c.text;
        // For "xy" under mode 0 the total is three: the empty line, "before" and "xy".
        EXPECT_EQ(lines.size(), 1 + c.last.size()) << "the first line stays empty: " << c.text;
        // The caret rests two characters before the end of the text, the length of a closing CR
        // LF, with nothing selected.
        EXPECT_EQ(MainForm->Rich1->SelStart.get(), MainForm->Rich1->GetTextLen() - 2) << c.text;
        EXPECT_EQ(MainForm->Rich1->SelLength.get(), 0) << c.text;
    }
    // With nothing before it a text that would join starts the log.
    ClearLog();
    LogLine(" ", 0, 15);
    LogLine("C:\\A.OBJ", -1, 15);
    EXPECT_EQ(Lines(), (std::vector<ScreenLine>{{{" ", white}, {"C:\\A.OBJ", lime}}}));
}

TEST_F(ConsoleTest, HeaderRowsTitleAndStatusLine) {
    SetHeaderLabels("Source", "Version", "Data Format", "");
    SetHeaderValues("LM", "8.1A", "OBJ#1", "-");
    ShowTitle(" QRN  Data generation [LM_OBJ] ");
    std::vector<std::string> sections;
    // Labels and values alternate within a header, so the two labels and two values of HeadCont1
    // come first, then those of HeadCont2.
    for (THeaderControl* h : {MainForm->HeadCont1, MainForm->HeadCont2})
        for (int i = 0; i < 4; ++i) sections.push_back(h->Sections[i]->Text.get().str());
    EXPECT_EQ(sections, (std::vector<std::string>{"Source", "LM", "Version", "8.1A", "Data Format", "OBJ#1", "", "-"}));
    EXPECT_EQ(Script::screenText(*MainForm->PaneTop), " QRN  Data generation [LM_OBJ] ");

    struct State { int state; TColor face; TColor text; };
    // States 1 and 7 follow the coloured ones on purpose: they must bring the system colours back,
    // not merely leave them untouched.
    for (const State& s : {State{0, clLime, clBlack}, State{2, clBlue, clYellow}, State{1, clBtnFace, clWindowText},
                           State{7, clBtnFace, clWindowText}}) {
        SetStatusLine("Status", s.state);
        EXPECT_EQ(MainForm->PaneBott->Color.get(), s.face) << s.state;
        EXPECT_EQ(MainForm->PaneBott->Font->Color, s.text) << s.state;
    }
    EXPECT_EQ(Script::screenText(*MainForm->PaneBott), "Status");
}

TEST_F(ConsoleTest, MessagesOfTheConverters) {
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "Type unknow !! ");
        EXPECT_EQ(box.caption, "Error");
    });
    // The expected box is queued before the call, since the call shows it and takes its answer at
    // once.
    ShowWarning("Type unknow !! ", "Error");
    Script::expectMessageBox(IDOK, "Data or File Error");
    // The wait ends through the error box queued above, and 32 is the value returned once that is
    // answered with OK.
    EXPECT_EQ(WaitAnyKey(0, 0), 32);
    // Without a window the console does nothing and does not fail.
    FreeAndNil(MainForm);
    // These calls have no expectations of their own; the test passes when they return with
    // MainForm null.
    LogLine("text", 0, 15);
    SetStatusLine("text", 0);
    ShowTitle("text");
    ClearLog();
}

}  // namespace
