// The status bar's panels, owner drawing from the event loop, controls placed
// on a panel, and the progress bar.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/system/types/SysErrors.h"

#include <climits>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks how a status bar places and paints its panels, and how a progress bar keeps its position,
// alone and as a child of that bar. The bar tests build a form whose seven panels take these
// widths. Property changes can be read back at once, but painting waits for ProcessMessages, so
// the tests run the event loop before they look at pixels or count handler calls. The range tests
// use a progress bar without owner or form, since they need only its numbers.
constexpr int kWidths[] = {85, 85, 80, 150, 30, 300, 50};

class TBarForm : public TForm {
public:
    // Panels 3 and 4 are the only owner-drawn ones, so one full redraw calls OnDrawPanel exactly
    // twice, the count later tests rely on. The form owns the bar.
    explicit TBarForm(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 900, 200);
        StatusBar1 = new TStatusBar(this);
        StatusBar1->Name = "StatusBar1";
        for (int w : kWidths) StatusBar1->Panels->Add()->Width = w;
        StatusBar1->Panels->Items[3]->Style = psOwnerDraw;
        StatusBar1->Panels->Items[4]->Style = psOwnerDraw;
    }
    TStatusBar* StatusBar1 {};
};

// Whether any pixel inside r differs from the bar's colour.
bool HasInk(TStatusBar* bar, const TRect& r) {
    const TColor face = ColorToRGB(bar->Color);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (ColorToRGB(bar->Canvas->Pixels[x][y]) != face) return true;
    return false;
}

TEST(StatusBar, PanelsKeepAndReportTheirState) {
    TBarForm form(nullptr);
    TStatusBar* bar = form.StatusBar1;
    ASSERT_EQ(bar->Panels->Count, 7);
    bar->Panels->Items[0]->Text = "X= 12.5";
    bar->Panels[1]->Text = "Y= 3";
    bar->Panels[5]->Width = 250;
    bar->Panels[4]->Alignment = taCenter;
    EXPECT_EQ(bar->Panels->Items[0]->Text.get(), AnsiString("X= 12.5"));
    EXPECT_EQ(bar->Panels[1]->Text.get(), AnsiString("Y= 3"));
    EXPECT_EQ(bar->Panels[5]->Width.get(), 250);
    EXPECT_EQ(bar->Panels[6]->Width.get(), 50);
    EXPECT_EQ(bar->Panels[4]->Alignment.get(), taCenter);
    EXPECT_EQ(bar->Panels[3]->Style.get(), psOwnerDraw);
    EXPECT_EQ(bar->Panels[2]->Style.get(), psText);
    EXPECT_EQ(bar->Panels[6]->Index.get(), 6);
    EXPECT_THROW(bar->Panels[7], ERangeError);
    EXPECT_THROW(bar->Panels->Items[-1], ERangeError);

    // The bar sits at the bottom of the form, across its width.
    EXPECT_EQ(bar->Align.get(), alBottom);
    EXPECT_EQ(bar->Width.get(), form.ClientWidth.get());
    EXPECT_EQ(bar->Top.get() + bar->Height.get(), form.ClientHeight.get());

    // Panels follow each other; the last one reaches the right edge.
    EXPECT_EQ(bar->PanelRect(0).Left, 1);
    EXPECT_EQ(bar->PanelRect(1).Left, 86);
    // A panel starts at the sum of the widths before it plus 1, here 681 with panel 5 narrowed to
    // 250. The last panel ignores its own width of 50 and stretches.
    EXPECT_EQ(bar->PanelRect(6).Left, 85 + 85 + 80 + 150 + 30 + 250 + 1);
    EXPECT_EQ(bar->PanelRect(6).Right, bar->ClientWidth.get() - 3);

    form.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(HasInk(bar, bar->PanelRect(0)));    // its text
    EXPECT_FALSE(HasInk(bar, bar->PanelRect(2)));   // empty
    bar->Panels[2]->Text = "Net=5";
    EXPECT_FALSE(HasInk(bar, bar->PanelRect(2)));   // drawn from the event loop
    Application->ProcessMessages();
    EXPECT_TRUE(HasInk(bar, bar->PanelRect(2)));
}

TEST(StatusBar, OwnerDrawnPanelGetsItsRectangleOnEveryRedraw) {
    TBarForm form(nullptr);
    TStatusBar* bar = form.StatusBar1;
    auto* button = new TButton(&form);
    std::vector<std::pair<int, TRect>> drawn;
    // The handler places the button itself, so each redraw moves it along with its panel. The
    // width of 147 comes from the panel, one pixel more than the rectangle's 146.
    bar->OnDrawPanel = [&](TStatusBar* sender, TStatusPanel* panel, const TRect& rect) {
        EXPECT_EQ(sender, bar);
        drawn.emplace_back(panel->Index, rect);
        sender->Canvas->Brush->Color = clRed;
        sender->Canvas->FillRect(rect);
        if (panel->Index == 3) {
            // As the main window places its mode button on panel 3.
            button->Parent = sender;
            button->Caption = panel->Text;
            button->SetBounds(rect.Left, rect.Top, panel->Width - 3, rect.Height());
            button->Show();
        }
    };
    bar->Panels[3]->Text = "Dedicated";
    form.Show();
    EXPECT_TRUE(drawn.empty());
    Application->ProcessMessages();
    const TRect r3 = bar->PanelRect(3);
    // Left is 85 + 85 + 80 + 1 = 251. Right is 250 + 150 - 3 = 397, which leaves a gap before
    // panel 4 starts at 401.
    EXPECT_EQ(r3, Rect(251, 3, 397, bar->ClientHeight - 1));
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], std::make_pair(3, r3));
    EXPECT_EQ(drawn[1], std::make_pair(4, bar->PanelRect(4)));
    EXPECT_EQ(bar->Canvas->Pixels[r3.Left + 5][r3.Top + 2], clRed);
    EXPECT_EQ(button->Parent.get(), bar);
    EXPECT_EQ(button->BoundsRect(), Bounds(251, 3, 147, r3.Height()));

    // A change of a panel redraws every panel.
    drawn.clear();
    bar->Panels[0]->Width = 100;
    Application->ProcessMessages();
    ASSERT_EQ(drawn.size(), 2u);
    // Panel 0 grew from 85 to 100, so everything after it shifts right by 15, from 251 to 266.
    EXPECT_EQ(drawn[0].second.Left, r3.Left + 15);
    EXPECT_EQ(button->Left.get(), r3.Left + 15);

    // The simple text hides the panels: nothing is owner-drawn.
    drawn.clear();
    bar->SimpleText = "Loading...";
    bar->SimplePanel = true;
    Application->ProcessMessages();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(bar->SimpleText.get(), AnsiString("Loading..."));
}

TEST(ProgressBar, PlacedOnTheStatusBar) {
    TBarForm form(nullptr);
    TStatusBar* bar = form.StatusBar1;
    auto* progress = new TProgressBar(&form);
    form.Show();
    Application->ProcessMessages();
    progress->Parent = bar;
    progress->SetBounds(0, 2, bar->Width, bar->Height - 2);
    progress->Position = 0;
    progress->Min = 0;
    progress->Max = 40;
    progress->Smooth = false;
    progress->Show();
    EXPECT_EQ(progress->Parent.get(), bar);
    EXPECT_EQ(bar->ControlCount.get(), 1);
    EXPECT_EQ(progress->BoundsRect(), Bounds(0, 2, bar->Width, bar->Height - 2));
    EXPECT_TRUE(progress->Showing());
    progress->Position = 17;
    EXPECT_EQ(progress->Position.get(), 17);
    // The bar is still there after the status bar redraws.
    bar->Panels[0]->Text = "busy";
    Application->ProcessMessages();
    EXPECT_TRUE(progress->Showing());
    EXPECT_EQ(progress->Position.get(), 17);
    // Progress shown on the bar is no reason to draw the panels again.
    int draws = 0;
    bar->OnDrawPanel = [&](TStatusBar*, TStatusPanel*, const TRect&) { ++draws; };
    // One forced redraw sets the baseline of two calls, for panels 3 and 4. If a step also
    // invalidated the parent bar, the count would rise above 2 in the loop below.
    bar->Invalidate();
    Application->ProcessMessages();
    ASSERT_EQ(draws, 2);
    for (int i = 0; i < 5; ++i) {
        progress->StepIt();
        Application->ProcessMessages();
    }
    EXPECT_EQ(draws, 2);
    progress->Hide();
    EXPECT_FALSE(progress->Showing());
}

struct ProgressCase {
    const char* name;
    int min, max, step, start;
    int stepIts;
    int setTo;      // then Position := setTo, unless it is INT_MIN
    int expected;
};

class ProgressBarPositions : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressBarPositions, PositionStaysInRange) {
    const ProgressCase& c = GetParam();
    TProgressBar bar(nullptr);
    bar.Min = c.min;
    bar.Max = c.max;
    bar.Step = c.step;
    bar.Position = c.start;
    for (int i = 0; i < c.stepIts; ++i) bar.StepIt();
    if (c.setTo != INT_MIN) bar.Position = c.setTo;
    EXPECT_EQ(bar.Position.get(), c.expected);
}

// A step that lands on the limit stays there, but one that passes it wraps and carries the excess:
// 95 + 10 = 105 is 5 past 100 and gives 0 + 5 = 5, while 12 - 4 = 8 is 2 below 10 and gives 20 - 2
// = 18. Direct assignment clamps instead, so 80 becomes 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarPositions,
    ::testing::Values(ProgressCase{"Defaults", 0, 100, 10, 0, 3, INT_MIN, 30},
                      ProgressCase{"StepsUpToMax", 0, 100, 10, 0, 10, INT_MIN, 100},
                      ProgressCase{"PastMaxStartsOver", 0, 100, 10, 95, 1, INT_MIN, 5},
                      ProgressCase{"NegativeStepPastMinWraps", 10, 20, -4, 12, 1, INT_MIN, 18},
                      ProgressCase{"PositionAboveMaxIsClamped", 0, 50, 1, 0, 0, 80, 50},
                      ProgressCase{"PositionBelowMinIsClamped", 5, 50, 1, 0, 0, -3, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressBar, LoweringMaxBelowPositionMovesIt) {
    TProgressBar bar(nullptr);
    bar.Position = 70;
    bar.Max = 40;
    EXPECT_EQ(bar.Position.get(), 40);
    // A minimum above the maximum pushes the maximum up rather than being refused, and the
    // position of 40 follows into the range 60..60.
    bar.Min = 60;
    EXPECT_EQ(bar.Max.get(), 60);
    EXPECT_EQ(bar.Position.get(), 60);
}

}  // namespace
