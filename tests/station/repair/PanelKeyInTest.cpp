// The panel key-in: how a panel's orientation letters and offset place a
// position, and how a query typed relative to one panel is rewritten into
// board coordinates from the board's panel data file, in each unit and with
// each scaling box of the Key In window.
#include "platform/forms/Application.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/system/types/SysErrors.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::WriteNativeFile;

struct Placed {
    float x;
    float y;
};

Placed Apply(Placed at, bool backward, const char* text, float panelX, float panelY) {
    TForm2::ApplyPanelOrientation(at.x, at.y, backward, text, panelX, panelY);
    return at;
}

TEST(PanelOrientation, LettersApplyFirstToLastThenTheOffset) {
    const struct {
        const char* text;
        Placed out;
    } cases[] = {
        {"DX", {1020, 10}},   // (10, 20) -> D (20, -10) -> X (20, 10) -> + (1000, 0)
        {"dx", {1020, 10}},
        {"D", {1020, -10}},
        {"X", {1010, -20}},
        {"Y", {990, 20}},
        {"O", {1010, 20}},
        {"XD", {980, -10}},   // X (10, -20) -> D (-20, -10)
        {"OZ1", {1010, 20}},  // letters other than D, X and Y do nothing
        {"", {1010, 20}},     // no letters: the offset alone, as "O"
    };
    for (const auto& c : cases) {
        const Placed out = Apply({10, 20}, false, c.text, 1000, 0);
        EXPECT_EQ(out.x, c.out.x) << c.text;
        EXPECT_EQ(out.y, c.out.y) << c.text;
    }
    // Backward, a board position comes back onto the first panel.
    const Placed back = Apply({1020, 10}, true, "DX", 1000, 0);
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.y, 20);
    const Placed empty = Apply({1010, 20}, true, "", 1000, 0);
    EXPECT_EQ(empty.x, 10);
    EXPECT_EQ(empty.y, 20);
}

TEST(PanelOrientation, BackwardUndoesForwardForEveryTextOfUpToThreeLetters) {
    const std::string letters = "DXYO";
    std::vector<std::string> texts = {""};
    for (std::size_t from = 0; from < texts.size() && texts.size() < 1 + 4 + 16 + 64; ++from)
        if (texts[from].size() < 3)
            for (const char letter : letters) texts.push_back(texts[from] + letter);
    ASSERT_EQ(texts.size(), 85u);
    const Placed points[] = {{12.5f, -7.25f}, {0, 0}, {-300, 450.75f}};
    for (const std::string& text : texts)
        for (const Placed& point : points) {
            const Placed forward = Apply(point, false, text.c_str(), 1200.5f, -30);
            const Placed back = Apply(forward, true, text.c_str(), 1200.5f, -30);
            EXPECT_EQ(back.x, point.x) << '"' << text << '"';
            EXPECT_EQ(back.y, point.y) << '"' << text << '"';
        }
}

// The example sheet: three panels in a row, the third mirrored in Y.
constexpr char kPanelFile[] =
    "MIN:0,0; \r\n"
    "MAX:1000,500; \r\n"
    "1:0,0;O\r\n"
    "2:1200,0;O\r\n"
    "3:2400,0;X\r\n";

class PanelKeyIn : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Application->CreateForm(KeyInForm);
        OpenWindow("PANEL", Board{});
    }
    void WritePanelFile(const std::string& bytes) const {
        WriteNativeFile(folder.native + "/Panel_Data.ini", bytes);
    }
    static void SetBoxes(bool thousandths, bool multiply, bool divide, const char* factor) {
        KeyInForm->Div1000->Checked = thousandths;
        KeyInForm->MultiplicatorCkBox->Checked = multiply;
        KeyInForm->DivisorCkBox->Checked = divide;
        KeyInForm->NumericalComboBox->Text = factor;
    }
};

TEST_F(PanelKeyIn, QueriesAreRewrittenIntoBoardCoordinates) {
    WritePanelFile(kPanelFile);
    const struct {
        int unit;
        bool thousandths, multiply, divide;
        const char* factor;
        const char* query;
        const char* out;
    } cases[] = {
        // No panel number: panel 1, no box test.
        {LengthUnit::Mils, false, false, false, "10", "100+200", "100+200"},
        {LengthUnit::Mils, false, false, false, "10", "2+100+200", "1300+200"},
        {LengthUnit::Mils, false, false, false, "10", "3+100+200", "2500+-200"},
        {LengthUnit::Mils, false, false, false, "10", " 2+100+200 ", "1300+200"},
        // Outside the first panel's box: traced back through panel 2 first.
        {LengthUnit::Mils, false, false, false, "10", "2+1300+200", "1300+200"},
        {LengthUnit::Mils, false, false, false, "10", "3+1300+200", "2500+-200"},
        // The box, widened by 2, holds its bounds.
        {LengthUnit::Mils, false, false, false, "10", "2+1002+502", "2202+502"},
        {LengthUnit::Mils, false, false, false, "10", "2+1198+200", "1198+200"},    // back through panel 2: X -2
        {LengthUnit::Mils, false, false, false, "10", "2+1003+200", "2203+200"},    // no panel holds it
        {LengthUnit::Mils, false, false, false, "10", "2+5000+5000", "6200+5000"},  // no panel holds it
        // Both pairs; the separators stay.
        {LengthUnit::Mils, false, false, false, "10", "2+100+200*300/400", "1300+200*1500/400"},
        // An even count of numbers names no panel.
        {LengthUnit::Mils, false, false, false, "10", "2+100", "2+100"},
        {LengthUnit::Mils, false, false, false, "10", "1.25+0.5", "1.25+0.5"},
        {LengthUnit::Mils, false, false, false, "10", "9+1+1", "Panel: 9"},
        // A board marker line is panel 3 with no pairs, and no marker.
        {LengthUnit::Mils, false, false, false, "10", "###3", ""},
        // Ten number runs at most: the tenth gives way to panel 1.
        {LengthUnit::Mils, false, false, false, "10", "1+2+3+4+5+6+7+8+9+10+11", "1+2+3+4+5+6+7+8+9+"},
        {LengthUnit::Mils, false, false, false, "10", "2+1+2+3+4+5+6+7+8+9+10", "2+1+2+3+4+5+6+7+8+"},
        // Millimetres: offsets and box times 0.0254.
        {LengthUnit::Mm, false, false, false, "10", "2+2.54+5.08", "33.02+5.08"},
        {LengthUnit::Mm, false, false, false, "10", "2+33.02+5.08", "33.02+5.08"},
        {LengthUnit::Mm, false, false, false, "10", "3+2.54+5.08", "63.5+-5.08"},
        // "/1000": thousandths of a millimetre, tenths of a mil.
        {LengthUnit::Mm, true, false, false, "10", "2+2540+5080", "33020+5080"},
        {LengthUnit::Mm, true, false, false, "10", "2+33020+5080", "33020+5080"},
        {LengthUnit::Mils, true, false, false, "10", "2+1000+2000", "13000+2000"},
        {LengthUnit::Mils, true, false, false, "10", "2+13000+2000", "13000+2000"},
        // The factor: typed numbers are compared and placed times it, and
        // written divided by it (the engine scales them afterwards).
        {LengthUnit::Mils, false, true, false, "10", "2+10+20", "130+20"},
        {LengthUnit::Mils, false, true, false, "10", "2+130+20", "130+20"},
        {LengthUnit::Mils, false, false, true, "10", "2+1000+2000", "13000+2000"},
        {LengthUnit::Mils, false, false, true, "10", "2+13000+2000", "13000+2000"},
        {LengthUnit::Mils, false, true, false, "0.5", "2+100+200", "1300+200"},
        {LengthUnit::Mils, false, false, true, "0.5", "2+1300+200", "1300+200"},
    };
    for (const auto& c : cases) {
        Form1->DisplayUnit = c.unit;
        SetBoxes(c.thousandths, c.multiply, c.divide, c.factor);
        EXPECT_EQ(window->ConvertPanelKeyIn(c.query), c.out)
            << c.query << (c.unit == LengthUnit::Mm ? " mm" : " mils") << (c.thousandths ? " /1000" : "")
            << (c.multiply ? " * " : "") << (c.divide ? " / " : "") << c.factor;
    }
}

TEST_F(PanelKeyIn, APanelLineWithoutLettersStillMovesByItsOffset) {
    WritePanelFile("MIN:0,0; \r\nMAX:1000,500; \r\n1:0,0;O\r\n2:1200,0;\r\n");
    EXPECT_EQ(window->ConvertPanelKeyIn("2+100+200"), "1300+200");
    // And the trace back through it.
    EXPECT_EQ(window->ConvertPanelKeyIn("2+1300+200"), "1300+200");
}

TEST_F(PanelKeyIn, WithoutTheFileOrItsBoxEveryPanelIsNamedOrTakenAsTyped) {
    EXPECT_EQ(window->ConvertPanelKeyIn("100+200"), "Panel: 1");
    EXPECT_EQ(window->ConvertPanelKeyIn("2+100+200"), "Panel: 2");
    // Nothing of a query is converted for a panel the board has not.
    EXPECT_EQ(window->ConvertPanelKeyIn("2+1.2.3+4"), "Panel: 2");
    // Without MIN and MAX the box is all zero: the point is taken as typed.
    WritePanelFile("1:0,0;O\r\n2:1200,0;O\r\n");
    EXPECT_EQ(window->ConvertPanelKeyIn("2+100+200"), "1300+200");
    EXPECT_EQ(window->ConvertPanelKeyIn("2+0+0"), "1200+0");
}

TEST_F(PanelKeyIn, NumbersThatDoNotConvertRaiseTheConversionError) {
    WritePanelFile(kPanelFile);
    // The last: a number single precision cannot hold.
    const std::vector<std::string> queries = {"1-2+3+4", "2+1.2.3+4", "2.5+1+1", "2+-+4", "3+1" + std::string(60, '0') + "+1"};
    for (const std::string& query : queries)
        EXPECT_THROW(window->ConvertPanelKeyIn(query.c_str()), EConvertError) << query;
}

}  // namespace
