#include "lumivox/AboutQrnXHeader.h"

#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Timer.h"
#include "platform/system/Version.h"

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
    CloseTimer->Enabled = false;
    CloseTimer->Interval = ms;
    CloseTimer->Enabled = true;
    ShowNoActivate();
}

void TAboutQrnXHeader::CloseTimerTimer(TObject*) {
    CloseTimer->Enabled = false;
    // Hidden, not freed: the library's code must stay until the form is gone,
    // and the library frees it when it is unloaded.
    Hide();
}
