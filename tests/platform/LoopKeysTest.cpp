// Keys during a long loop: taken off the queue for the loop, never reaching
// a window; other input is dropped while the loop runs.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/LoopKeys.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/QueuedKeys.h"
#include "platform/system/types/Clock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The edit counts key presses and releases and the paint box counts mouse presses, so a counter
// above zero means that input reached a window.
class LoopKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(50, 60, 300, 240);
        edit = new TEdit(&form);
        edit->SetBounds(150, 10, 100, 24);
        box = new TPaintBox(&form);
        box->SetBounds(20, 30, 100, 80);
        edit->OnKeyDown = [this](TObject*, WORD&, TShiftState) { ++keys; };
        edit->OnKeyUp = [this](TObject*, WORD&, TShiftState) { ++keys; };
        box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
        form.Show();
        Application->ProcessMessages();
    }

    // Keeps the answer of each take in order, so a test sees which one reported Escape.
    std::vector<bool> TakeAll(Platform::Forms::LoopKeys& loop, int takes) {
        std::vector<bool> escapes;
        for (int i = 0; i < takes; ++i) escapes.push_back(loop.TakeEscape());
        return escapes;
    }

    TForm form {nullptr};
    TEdit* edit {};
    TPaintBox* box {};
    int keys = 0;
    int clicks = 0;
};

// The Escape is queued before the loop object exists, so neither take may report it, and the edit
// must not get it either.
TEST_F(LoopKeysTest, KeysTypedBeforeTheLoopCannotEndIt) {
    Script::postKeyPress(edit, VK_ESCAPE);
    Script::postKeyRelease(edit, VK_ESCAPE);
    Platform::Forms::LoopKeys loop;
    EXPECT_EQ(TakeAll(loop, 2), (std::vector<bool>{false, false}));
    EXPECT_EQ(keys, 0);
}

TEST_F(LoopKeysTest, EachTakeIsOneKeyPressOrReleaseAndNothingReachesAWindow) {
    Platform::Forms::LoopKeys loop;
    Script::postKeyPress(edit, VK_F2);
    Script::postKeyPress(edit, VK_ESCAPE);
    Script::postKeyRelease(edit, VK_ESCAPE);
    Script::postKeyRelease(edit, VK_RETURN);
    // Looked for once the clock moves.
    EXPECT_FALSE(loop.TakeEscape());
    // The manual clock stands still until it is advanced, so the take before this finds nothing
    // although four key events are waiting.
    Platform::CurrentManualClock()->Advance(1);
    // The takes meet the F2 press, the Escape press, the Escape release, the Return release and
    // then an empty queue. Press and release of Escape both count as true.
    EXPECT_EQ(TakeAll(loop, 5), (std::vector<bool>{false, true, true, false, false}));
    // The loop object is still alive here, so the press must be dropped even though the event loop
    // runs next.
    Script::mouseDown(box, mbLeft, 5, 5);
    Application->ProcessMessages();
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LoopKeysTest, AfterTheLoopInputArrivesAgain) {
    {
        // Two loops may overlap. Both end at the closing brace, the inner one first, and only then
        // is input expected to arrive again.
        Platform::Forms::LoopKeys outer;
        Platform::Forms::LoopKeys inner;
    }
    Script::pressKey(edit, VK_F2);
    Script::mouseDown(box, mbLeft, 5, 5);
    // One press and one release of F2.
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
