// The message box shown for real: a text with a word longer than the screen
// is wide (a query of 300 digits in a "not found" box) is broken within the
// screen, whole, as the system's box breaks it.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Timer.h"
#include "platform/script/MessageBoxInput.h"
#include "platform/script/Script.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kLookEveryMs = 20;
// Long enough for the slowest machine; the box is closed then.
constexpr int kGiveUpMs = 8000;

// The box as the user sees it once it is up; it is closed then.
Script::ShownMessageBox ShowAndLook(const std::string& text) {
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    TTimer look(nullptr);
    look.Interval = kLookEveryMs;
    int waited = 0;
    Script::ShownMessageBox seen;
    look.OnTimer = [&](TObject*) {
        seen = Script::shownMessageBox();
        if (seen.shown || (waited += kLookEveryMs) > kGiveUpMs) {
            look.Enabled = false;
            Script::closeMessageBox();
        }
    };
    MessageBox(nullptr, text.c_str(), "Error Message", MB_OK | MB_ICONERROR);
    return seen;
}

TEST(MessageBoxLayout, ALongWordIsBrokenWithinTheScreen) {
    const std::string digits(300, '7');
    const std::string texts[] = {"Data(" + digits + ") not found...", "short words stay as they are"};
    for (const std::string& text : texts) {
        const Script::ShownMessageBox seen = ShowAndLook(text);
        ASSERT_TRUE(seen.shown) << text;
        EXPECT_GT(seen.screenWidth, 0);
        EXPECT_LE(seen.width, seen.screenWidth) << text;
        EXPECT_TRUE(seen.textWithin) << text;
    }
}

}  // namespace
