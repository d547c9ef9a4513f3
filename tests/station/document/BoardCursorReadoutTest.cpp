// The cursor readout of the status bar: the texts of a position, a net and
// the unit, and the panels and board-view hint the board window writes.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "station/document/CursorReadout.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;

TEST(CursorReadout, ValuesAreCutNeverRoundedAndTheNetShowsWhenAskedOrKnown) {
    using LengthUnit::Mils;
    using LengthUnit::Mm;
    struct Case {
        const char* what;
        int net;
        float x, y;
        bool showNet;
        int unit;
        CursorReadout expected;
    };
    // Cutting goes towards zero: -12.34567 shows as -12.345, where rounding would give -12.346. In
    // mm, 124 mils are 124 * 0.0254 = 3.1496. Trailing zeros go, and negative zero shows without a
    // sign. Net -1 means no net and stays blank unless asked for, while net 0 counts as a real
    // one.
    const Case cases[] = {
        {"mils: three decimals cut", -1, 1234.5678f, -12.34567f, false, Mils, {"X= 1234.567", "Y= -12.345", "Net=", "mils"}},
        {"mm: four decimals of the converted float", -1, 124, 1, false, Mm, {"X= 3.1496", "Y= 0.0254", "Net=", "mm"}},
        {"whole values keep no point", -1, 100, 0, false, Mils, {"X= 100", "Y= 0", "Net=", "mils"}},
        {"a whole value in mm", -1, 1000, -0.0f, false, Mm, {"X= 25.4", "Y= 0", "Net=", "mm"}},
        {"no net, asked for", -1, 0, 0, true, Mils, {"X= 0", "Y= 0", "Net=-1", "mils"}},
        {"a net shows unasked", 4711, 0.5f, 0, false, Mils, {"X= 0.5", "Y= 0", "Net=4711", "mils"}},
        {"net 0 is a net", 0, 0, 0, false, Mm, {"X= 0", "Y= 0", "Net=0", "mm"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCursorReadout(c.net, c.x, c.y, c.showNet, c.unit), c.expected) << c.what;
}

class BoardCursorInfo : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // The form is held in a global pointer that may still be set from an earlier test, so it
        // is created just once. The hint is set each time because the key-in case shows it.
        if (!KeyInForm) Application->CreateForm(KeyInForm);
        KeyInForm->Label1->Hint = "Dedicated Chnb";
        OpenWindow("CURSOR", Board{});
    }
    AnsiString Panel(int index) const { return Form1->StatusBar1->Panels[index]->Text.get(); }
};

TEST_F(BoardCursorInfo, FillsPanelsZeroToFourAndTheViewHintFromTheInfoText) {
    // Panel 5 is outside the readout; its text is set first so that overwriting it would show.
    Form1->StatusBar1->Panels[5]->Text = "status";
    Form1->DisplayUnit = LengthUnit::Mm;
    // The same info text goes to panel 3 and to the hint of the view. 1000 mils become 25.4 mm.
    window->ShowCursorInfo(12, "Chnb=7", 124, 1000, 0);
    EXPECT_EQ(Panel(0), "X= 3.1496");
    EXPECT_EQ(Panel(1), "Y= 25.4");
    EXPECT_EQ(Panel(2), "Net=12");
    EXPECT_EQ(Panel(3), "Chnb=7");
    EXPECT_EQ(window->PaintBox1->Hint.get(), "Chnb=7");
    EXPECT_EQ(Panel(4), "mm");
    EXPECT_EQ(Panel(5), "status");

    // "-1" names the key-in mode instead and clears the view's hint.
    Form1->DisplayUnit = LengthUnit::Mils;
    // The call above left "Chnb=7" in both places, so this one has to replace the panel text and
    // empty the hint, not merely skip them.
    window->ShowCursorInfo(-1, "-1", 0, 0, 0);
    EXPECT_EQ(Panel(0), "X= 0");
    EXPECT_EQ(Panel(2), "Net=");
    EXPECT_EQ(Panel(3), "Dedicated Chnb");
    EXPECT_EQ(window->PaintBox1->Hint.get(), "");
    EXPECT_EQ(Panel(4), "mils");
}

}  // namespace
