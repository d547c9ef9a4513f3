// The message box shown for real: a text with a word longer than the screen
// is wide (a query of 300 digits in a "not found" box) is broken within the
// screen, whole; a text taller than the screen allows (a path thousands of
// characters long, thousands of lines, lines broken by carriage returns or
// spread by tabs) is shown with its middle left out, and the whole of it in
// the box's detail area, so that the box and its buttons stay on the
// screen.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Timer.h"
#include "platform/script/MessageBoxInput.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kLookAtTheBoxEveryMs = 20;
// Long enough for the slowest machine; the box is closed then.
constexpr int kGiveUpOnTheBoxMs = 8000;
const std::string kEllipsis = "\u2026";

struct Looks {
    Script::ShownMessageBox first;
    // Once its detail area is shown, for a box that has one.
    Script::ShownMessageBox expanded;
};

// The box as the user sees it once it is up, then with its detail area
// shown when it has one; it is closed then.
Looks ShowAndLook(const std::string& text) {
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    TTimer look(nullptr);
    look.Interval = kLookAtTheBoxEveryMs;
    int waited = 0;
    Looks seen;
    look.OnTimer = [&](TObject*) {
        if (!seen.first.shown) {
            seen.first = Script::shownMessageBox();
            if (seen.first.shown && Script::showMessageBoxDetails()) return;
        } else {
            seen.expanded = Script::shownMessageBox();
        }
        if (seen.first.shown || (waited += kLookAtTheBoxEveryMs) > kGiveUpOnTheBoxMs) {
            look.Enabled = false;
            Script::closeMessageBox();
        }
    };
    MessageBox(nullptr, text.c_str(), "Error Message", MB_OK | MB_ICONERROR);
    return seen;
}

// A board path of that many folders below the data folder, each named
// `level` with its number.
std::string DeepPath(int levels, const std::string& level) {
    std::string path = "C:\\WINQRNX.QZL";
    for (int i = 0; i < levels; ++i) path += "\\" + level + std::to_string(i);
    return path + "\\BOARD.QRN";
}

// The text as the box lays it out: a carriage return, alone or before a
// line feed, breaks the line as a line feed does.
std::string LaidOut(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') out += text[at];
        else if (at + 1 == text.size() || text[at + 1] != '\n') out += '\n';
    }
    return out;
}

std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + (i < count ? "\n" : "");
    return text;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(MessageBoxLayout, ATextIsShownWithinTheScreenAndWholeInTheDetailsWhenCut) {
    const struct {
        const char* what;
        std::string text;
        bool cut;
        std::string start, end;
    } cases[] = {
        {"a word of 300 digits", "Data(" + std::string(300, '7') + ") not found...", false, "", ""},
        {"short words", "short words stay as they are", false, "", ""},
        {"a path of 4,000 bytes", "File Open Error.\n" + DeepPath(300, "FOLDER"), true,
         "File Open Error.\nC:\\WINQRNX.QZL\\FOLDER0\\", "\\FOLDER299\\BOARD.QRN"},
        {"a path 10,000 levels deep", "Refused:\n" + DeepPath(10'000, "LEVEL_0123456789_"), true,
         "Refused:\nC:\\WINQRNX.QZL\\LEVEL_0123456789_0\\", "\\LEVEL_0123456789_9999\\BOARD.QRN"},
        {"3,000 lines", Lines(3000), true, "Line 1\nLine 2\n", "\nLine 2999\nLine 3000"},
        // Line breaks and tab stops as the box lays them out, however short
        // the text: a carriage return breaks the line, a tab takes the room
        // to the next tab stop.
        {"a path broken by carriage returns", "File Open Error.\n" + DeepPath(100, "\r\n"), true,
         "File Open Error.\nC:\\WINQRNX.QZL\\\n0\\\n", "\n98\\\n99\\BOARD.QRN"},
        {"2 KB of carriage returns", "File Open Error.\nC:\\" + std::string(2000, '\r') + "BOARD.QRN", true,
         "File Open Error.\nC:\\\n\n", "\n\nBOARD.QRN"},
        {"400 tabs", "Tabs:\n" + [] { std::string t; for (int i = 0; i < 400; ++i) t += "x\t"; return t; }(), true,
         "Tabs:\nx\tx\t", "x\tx\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Looks seen = ShowAndLook(c.text);
        ASSERT_TRUE(seen.first.shown);
        EXPECT_GT(seen.first.screenHeight, 0);
        EXPECT_TRUE(seen.first.onScreen) << seen.first.width << " x " << seen.first.height << " on "
                                         << seen.first.screenWidth << " x " << seen.first.screenHeight;
        EXPECT_TRUE(seen.first.textWithin);
        if (!c.cut) {
            EXPECT_EQ(seen.first.text, c.text);
            EXPECT_EQ(seen.first.details, "");
            continue;
        }
        EXPECT_LT(seen.first.text.size(), c.text.size());
        EXPECT_NE(seen.first.text.find(kEllipsis), std::string::npos) << seen.first.text;
        EXPECT_TRUE(StartsWith(seen.first.text, c.start)) << seen.first.text;
        EXPECT_TRUE(EndsWith(seen.first.text, c.end)) << seen.first.text;
        EXPECT_EQ(seen.first.details, LaidOut(c.text));
        EXPECT_FALSE(seen.first.detailsShown);
        ASSERT_TRUE(seen.expanded.shown);
        EXPECT_TRUE(seen.expanded.detailsShown);
        EXPECT_GT(seen.expanded.height, seen.first.height);
        EXPECT_TRUE(seen.expanded.onScreen) << seen.expanded.width << " x " << seen.expanded.height << " on "
                                            << seen.expanded.screenWidth << " x " << seen.expanded.screenHeight;
    }
}

// Tests read the whole text of a box, whatever the screen would show of it.
TEST(MessageBoxLayout, TheScriptedDriverSeesTheWholeTextOfABoxTooTallForTheScreen) {
    const std::string text = "Refused:\n" + DeepPath(10'000, "LEVEL_0123456789_");
    Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& call) { EXPECT_EQ(call.text.str(), text); });
    EXPECT_EQ(MessageBox(nullptr, text.c_str(), "Error Message", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_FALSE(Script::recordedTexts().empty());
    EXPECT_EQ(Script::recordedTexts().back().str(), text);
}

}  // namespace
