// Qt's own dialogs speak the desktop's language: on a Japanese desktop the
// open dialog's buttons are Japanese, on an English one English.
#include "platform/app/AppHost.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Timer.h"
#include "platform/script/FileDialogInput.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kLookEveryMs = 20;
// Long enough for the slowest machine; the dialog is cancelled then.
constexpr int kGiveUpMs = 8000;

struct Buttons {
    std::string accept, cancel;
};

// What the open dialog's buttons say once it is up; it is cancelled then.
Buttons OpenDialogButtons() {
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    TOpenDialog dialog(nullptr);
    TTimer look(nullptr);
    look.Interval = kLookEveryMs;
    int waited = 0;
    Buttons seen;
    look.OnTimer = [&](TObject*) {
        const bool shown = Script::fileDialogShown();
        if (shown) seen = {Script::fileDialogAcceptText(), Script::fileDialogCancelText()};
        if (shown || (waited += kLookEveryMs) > kGiveUpMs) {
            look.Enabled = false;
            Script::cancelFileDialog();
        }
    };
    dialog.Execute();
    return seen;
}

// The locale is read as the program starts: each case has a process of its own.
TEST(QtTranslationsOwnProcess, AJapaneseDesktopGetsJapaneseDialogs) {
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_TRUE(Platform::LoadQtTranslations());
    const Buttons seen = OpenDialogButtons();
    EXPECT_NE(seen.accept.find("開く"), std::string::npos) << seen.accept;
    EXPECT_NE(seen.cancel.find("キャンセル"), std::string::npos) << seen.cancel;

    // Back on an English desktop, the texts are Qt's own again.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_FALSE(Platform::LoadQtTranslations());
    const Buttons english = OpenDialogButtons();
    EXPECT_NE(english.accept.find("Open"), std::string::npos) << english.accept;
    EXPECT_NE(english.cancel.find("Cancel"), std::string::npos) << english.cancel;
    ::unsetenv("LC_ALL");
}

}  // namespace
