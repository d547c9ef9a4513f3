// The hourglass guard: the cursor shown before comes back when the guard
// ends, however it ends, or at once on Restore(), after which a cursor the
// code sets stays.
#include "platform/forms/HourGlass.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class HourGlassTest : public ::testing::Test {
protected:
    void SetUp() override { Screen->Cursor = crCross; }
    void TearDown() override { Screen->Cursor = crDefault; }
};

TEST_F(HourGlassTest, TheCursorBeforeComesBackWhenTheGuardEnds) {
    {
        const HourGlass busy;
        EXPECT_EQ(Screen->Cursor, crHourGlass);
        {
            const HourGlass inner;
            EXPECT_EQ(Screen->Cursor, crHourGlass);
        }
        EXPECT_EQ(Screen->Cursor, crHourGlass) << "the outer guard still runs";
    }
    EXPECT_EQ(Screen->Cursor, crCross);

    try {
        const HourGlass busy;
        throw std::runtime_error("the work failed");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(Screen->Cursor, crCross);
    }
}

// A message after the busy work shows with the cursor before; what the code
// sets after that is not undone when the guard ends.
TEST_F(HourGlassTest, RestoreGivesTheCursorBackAtOnceAndOnlyOnce) {
    {
        HourGlass busy;
        busy.Restore();
        EXPECT_EQ(Screen->Cursor, crCross);
        Screen->Cursor = crSizeAll;
        busy.Restore();
        EXPECT_EQ(Screen->Cursor, crSizeAll);
    }
    EXPECT_EQ(Screen->Cursor, crSizeAll);
}

}  // namespace
