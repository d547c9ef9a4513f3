#include "lumivox/AboutQrnXHeader.h"

#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Timer.h"
#include "platform/system/program/Version.h"

#include <utility>

namespace {

// How often the header looks whether it is on the screen yet.
constexpr unsigned kLookMs = 50;
// Thirty seconds of looks.
constexpr unsigned kMostLooks = 600;

}  // namespace

TAboutQrnXHeader::TAboutQrnXHeader(TComponent* owner, TAboutQrnXHeader** holder) : TForm(owner), holder_(holder) {
    BuildLayout();
}

TAboutQrnXHeader::~TAboutQrnXHeader() {
    if (holder_ && *holder_ == this) *holder_ = nullptr;
}

void TAboutQrnXHeader::ShowFor(unsigned ms) {
    if (ms == 0) return;
    // The main window's caption is the program's title in the running language.
    TForm* main = Application->MainForm;
    const AnsiString title = main && !main->Caption.get().IsEmpty() ? main->Caption.get() : Application->Title.get();
    TitleLabel->Caption = title;
    // As the station writes its file version.
    VersionLabel->Caption = AnsiString("V ") + Platform::ProgramVersionText();
    // The time counts from the header's first drawing, not from this call:
    // on a busy machine the main window's first layout can take longer than
    // the whole time, and a header that went before it was drawn was never
    // shown. Until then the timer only looks whether it is on the screen.
    CloseTimer->Enabled = false;
    waitingMs_ = ms;
    looks_ = 0;
    ShowNoActivate();
    if (!StartTimeOnScreen()) {
        CloseTimer->Interval = kLookMs;
        CloseTimer->Enabled = true;
    }
}

bool TAboutQrnXHeader::StartTimeOnScreen() {
    if (waitingMs_ == 0) return true;
    if (!OnScreen()) return false;
    StartTime();
    return true;
}

void TAboutQrnXHeader::StartTime() {
    CloseTimer->Enabled = false;
    CloseTimer->Interval = std::exchange(waitingMs_, 0);
    CloseTimer->Enabled = true;
}

void TAboutQrnXHeader::FormPaint(TObject*) { StartTimeOnScreen(); }

void TAboutQrnXHeader::CloseTimerTimer(TObject*) {
    if (waitingMs_ != 0 && Visible) {
        if (StartTimeOnScreen()) return;
        // One the window system never puts on the screen has its time
        // counted from the last look, so that an idle program does not go
        // on waking for it.
        if (++looks_ >= kMostLooks) StartTime();
        return;
    }
    waitingMs_ = 0;
    CloseTimer->Enabled = false;
    // Hidden, not freed: the library's code must stay until the form is gone,
    // and the library frees it when it is unloaded.
    Hide();
}
