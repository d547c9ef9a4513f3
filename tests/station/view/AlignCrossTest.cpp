// The align cross over the board view: its two kinds at the centre of a
// 100 x 100 view, read as pixels, the switch between them that never shows
// both, and a render that stops it.
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "tests/station/support/GestureFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using BoardFixture::GestureTest;

class AlignCross : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        OpenView(100);
        window->ClearPaintBox(window->PaintBox1);   // black: the cross shows in pure red
    }
    // The red pixels along each line through the centre, as "h", "v", "d"
    // (falling diagonal) and "r" (rising diagonal), sampled off the centre.
    std::string Lines() const {
        std::string lines;
        const std::pair<const char*, std::vector<std::pair<int, int>>> probes[] = {
            {"h", {{2, 50}, {30, 50}, {70, 50}, {97, 50}}},
            {"v", {{50, 2}, {50, 30}, {50, 70}, {50, 97}}},
            {"d", {{2, 2}, {30, 30}, {70, 70}, {97, 97}}},
            {"r", {{97, 2}, {70, 30}, {30, 70}, {2, 97}}},
        };
        for (const auto& [name, points] : probes) {
            int red = 0;
            for (const auto& [x, y] : points) red += Pixel(x, y) == clRed;
            if (red == static_cast<int>(points.size())) lines += name;
            else if (red) lines += std::string("part of ") + name;
        }
        return lines;
    }
    bool Black() const {
        for (TColor c : Surface())
            if (c != clBlack) return false;
        return true;
    }
};

TEST_F(AlignCross, UprightCrossRunsAcrossTheViewThroughTheCursor) {
    window->AlignCross1->Click();
    EXPECT_TRUE(window->AlignCross1->Checked);
    EXPECT_TRUE(window->AlignCross2->Checked);
    Move(50, 50);
    EXPECT_EQ(Lines(), "hv");
    EXPECT_EQ(Pixel(20, 30), clBlack);
    EXPECT_TRUE(window->AlignCrossShown);
}

TEST_F(AlignCross, DiagonalCrossReachesTheCornersOfTheView) {
    window->AlignCross45deg1->Click();
    EXPECT_TRUE(window->AlignCross45deg1->Checked);
    EXPECT_TRUE(window->AlignCross45deg2->Checked);
    EXPECT_FALSE(window->AlignCross1->Checked);
    Move(50, 50);
    EXPECT_EQ(Lines(), "dr");
    EXPECT_EQ(Pixel(50, 20), clBlack);
    EXPECT_EQ(Pixel(20, 50), clBlack);
}

TEST_F(AlignCross, TheCrossFollowsTheCursorAndSwitchingKindsNeverShowsBoth) {
    window->AlignCross2->Click();
    Move(20, 70);
    Move(50, 50);
    EXPECT_EQ(Lines(), "hv") << "the cross at (20, 70) was erased";
    EXPECT_EQ(Pixel(20, 30), clBlack);

    window->AlignCross45deg2->Click();
    EXPECT_FALSE(window->AlignCross1->Checked);
    EXPECT_FALSE(window->AlignCross2->Checked);
    EXPECT_TRUE(Black()) << "the upright cross goes at once";
    Move(50, 50);
    EXPECT_EQ(Lines(), "dr");

    window->AlignCross45deg1->Click();   // off again
    EXPECT_FALSE(window->AlignCross45deg1->Checked);
    EXPECT_TRUE(Black());
    Move(60, 60);
    EXPECT_TRUE(Black());
}

TEST_F(AlignCross, NoCrossWhileTheViewIsBeingDrawn) {
    window->AlignCross1->Click();
    window->Drawing = true;
    Move(50, 50);
    EXPECT_TRUE(Black());
    EXPECT_FALSE(window->AlignCrossShown);
}

}  // namespace
