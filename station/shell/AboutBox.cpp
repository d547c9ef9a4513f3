// Help > About and the start-up header, both drawn by the about library.
// The header's library stays loaded until Timer3's first tick, so that the
// header can close itself before its code goes; a header still up then (its
// time counts from its first drawing, which a busy machine can put off)
// keeps it for another tick.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/system/types/Clock.h"
#include "platform/system/program/DynLoad.h"
#include "station/shell/Form1.h"
#include "station/shell/LumivoxBinding.h"
#include "station/common/MessageRows.h"

namespace {

constexpr char kLibraryError[] = "Lumivox.DLL Error...";
constexpr int kHeaderMs = 2000;
constexpr unsigned kHeaderUnloadMs = 4000;
// The header's form, as the library names it.
constexpr char kHeaderFormName[] = "AboutQrnXHeader";
// The short pause the station makes after it unloads the about library.
constexpr std::uint32_t kAfterUnloadMs = 5;

bool HeaderStillUp() {
    for (int i = 0; i < Screen->FormCount; ++i) {
        TForm* form = Screen->Forms[i];
        if (form->Name == kHeaderFormName && form->Visible) return true;
    }
    return false;
}

}  // namespace

void TForm1::AboutQZ7101Click(TObject*) {
    HourGlass busy;
    HMODULE library = LoadLibraryA(kLumivoxLibrary);
    const auto show = library ? reinterpret_cast<AboutBoxFunction>(GetProcAddress(library, kAboutBoxExport))
                              : nullptr;
    busy.Restore();
    bool shown = false;
    if (show) {
        try {
            show(AboutQZ7101->Caption.get().c_str(), MainTitle.c_str(), VersionText.c_str(), CompanyText.c_str(),
                 DataFolder.c_str());
            shown = true;
        } catch (...) {
        }
    }
    if (library) FreeLibrary(library);
    if (!shown)
        MessageBox(Handle, kLibraryError, MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

void TForm1::ShowSplash(bool show) {
    if (!show) {
        if (!SplashLibrary) return;
        FreeLibrary(SplashLibrary);
        SplashLibrary = nullptr;
        Sleep(kAfterUnloadMs);
        return;
    }
    // A header of an earlier show goes first, with its library.
    ShowSplash(false);
    SplashLibrary = LoadLibraryA(kLumivoxLibrary);
    const auto header = SplashLibrary ? reinterpret_cast<AboutHeaderFunction>(
                                            GetProcAddress(SplashLibrary, kAboutHeaderExport))
                                      : nullptr;
    bool shown = false;
    if (header) {
        try {
            header(kHeaderMs);
            shown = true;
        } catch (...) {
        }
    }
    if (!shown) {
        if (SplashLibrary) FreeLibrary(SplashLibrary);
        SplashLibrary = nullptr;
        ShowMessage(kLibraryError);
        return;
    }
    // Counted from now, also when an earlier header had started it.
    Timer3->Enabled = false;
    Timer3->Interval = kHeaderUnloadMs;
    Timer3->Enabled = true;
}

void TForm1::Timer3Timer(TObject*) {
    if (SplashLibrary && HeaderStillUp()) return;
    Timer3->Enabled = false;
    ShowSplash(false);
}
