// pane_load PANE INPUT
// pane_load --write FOLDER [LINES [BYTES]]
//
// Loads a text file into one of the rich-text panes through the command that
// fills it, and stops the clock when the window with the pane is painted:
//   keyin   the Key In window's Load of a key-in list (file type 1)
//   bom     the BOM window opened from the work window, its first read
//   work    the CAD work window's file dialog with an IPC-D-356 export chosen
//   probot  the PROBOT unit dialog showing the HLS file
// Prints the pane, the lines it holds, the wall time, the resident memory
// before the load and the peak of the process (getrusage ru_maxrss); for the
// Key In window also the time of a step down from the last line (the caret's
// line found as Down, Up, Enter and a click find it). The
// file dialogs are answered with INPUT, message boxes with their first
// button (their text is printed), the windows shown modally are closed once
// painted. Settings and drives are private to a scratch folder (BenchScratch).
//
// --write writes FOLDER/lines.txt, LINES lines of 20 bytes with CR LF
// (1,000,000 unless given), and FOLDER/line.txt, one line of BYTES bytes
// (20,000,000 unless given), both of key-in pairs joined by blanks.
#include "bench/BenchScratch.h"
#include "cadreader/bom/BomForm.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/work/WorkForm.h"
#include "platform/app/AppHost.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ModalDriver.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/files/Paths.h"
#include "station/import/SelectApsDataUnitForm.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kDefaultLines = 1000000;
constexpr long kDefaultLineBytes = 20000000;
// The work window's file dialog entry of IPC-D-356 exports.
constexpr int kIpcFilter = 2;

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A key-in pair of 18 characters: two numbers joined by "+".
std::string Pair(long i) { return fmt::format("{:09}+{:08}", i, (i * 7919) % 100000000); }

int WriteInputs(const fs::path& folder, long lines, long lineBytes) {
    fs::create_directories(folder);
    std::ofstream many(folder / "lines.txt", std::ios::binary);
    for (long i = 0; i < lines; ++i) many << Pair(i) << "\r\n";
    std::ofstream one(folder / "line.txt", std::ios::binary);
    std::string line;
    line.reserve(static_cast<std::size_t>(lineBytes) + 32);
    for (long i = 0; static_cast<long>(line.size()) < lineBytes; ++i) line += Pair(i) + " ";
    line.resize(static_cast<std::size_t>(lineBytes));
    one << line;
    if (!many || !one) {
        std::fprintf(stderr, "cannot write the inputs into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}

// Answers what the commands ask: the input file in every file dialog, the
// first button of every box, and a modal window closed once it is painted
// (`shown` runs then).
class AnswerWithInput : public Script::Driver {
public:
    explicit AnswerWithInput(AnsiString input) : input_(std::move(input)) {}
    std::function<void(TForm&)> shown;

    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString& name, std::type_index type, void* call) override {
        const std::string what = kind;
        if (what == Script::kMessageBox && type == typeid(Script::MessageBoxCall)) {
            auto& box = *static_cast<Script::MessageBoxCall*>(call);
            std::printf("message box: %s\n", box.text.c_str());
            box.answer = box.offered.front();
            return true;
        }
        if (what == Script::kOpenDialog && type == typeid(Script::DialogCall<TOpenDialog>)) {
            auto& dialog = *static_cast<Script::DialogCall<TOpenDialog>*>(call);
            dialog.dialog->FileName = input_;
            dialog.dialog->FilterIndex = kIpcFilter;
            dialog.accepted = true;
            return true;
        }
        if (what == Script::kModalForm && type == typeid(TForm)) {
            auto& form = *static_cast<TForm*>(call);
            Application->ProcessMessages();
            if (shown) shown(form);
            form.ModalResult = mrCancel;
            return true;
        }
        Fail("pane_load: nobody answers the " + what + " " + name.str());
        return false;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }

private:
    AnsiString input_;
};

struct Outcome {
    Clock::time_point painted;
    int lines = -1;
    std::optional<double> stepSeconds;
};

// The time and the lines of the pane, once its window is painted.
void Painted(Outcome& outcome, TRichEdit* pane) {
    Application->ProcessMessages();
    outcome.painted = Clock::now();
    outcome.lines = pane->Lines->Count;
}

std::optional<Outcome> Load(const std::string& pane, const AnsiString& input, AnswerWithInput& driver) {
    Outcome outcome;
    // The station's main window binds its message tables.
    if (pane == "keyin" || pane == "probot") Application->CreateForm(Form1);
    if (pane == "keyin") {
        Application->CreateForm(KeyInForm);
        KeyInForm->Show();
        Application->ProcessMessages();
        KeyInForm->LoadErrorFile(KeyInFileTypes::KeyInList, input);
        Painted(outcome, KeyInForm->RichEdit1);
        TRichEdit* list = KeyInForm->RichEdit1;
        list->SelStart = list->LineStart(std::max(0, list->Lines->Count - 1));
        const Clock::time_point stepStart = Clock::now();
        KeyInForm->StepLine(1);
        outcome.stepSeconds = std::chrono::duration<double>(Clock::now() - stepStart).count();
    } else if (pane == "probot") {
        driver.shown = [&](TForm& form) { Painted(outcome, static_cast<TSelectApsDataUnitForm&>(form).ApsData1); };
        double unit = 0;
        AskApsDataUnit(Application, input, unit);
    } else if (pane == "work" || pane == "bom") {
        QzRdCad::ResetCallState();
        QzRdCad::PartsFilePath = "C:\\BENCH\\PartsW.QRN";
        auto* work = new TfrmWork(Application);
        work->SetBounds(64, 40, 1152, 692);
        if (pane == "work") {
            work->Show();   // its file dialog opens at once
            Painted(outcome, work->RichEdit1);
        } else {
            driver.shown = [&](TForm& form) { Painted(outcome, static_cast<TfrmBom&>(form).RichEditBom); };
            work->pop1RdBomClick(work->pop1RdBom);
        }
    } else {
        return std::nullopt;
    }
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--write")
        return WriteInputs(argv[2], argc > 3 ? std::atol(argv[3]) : kDefaultLines,
                           argc > 4 ? std::atol(argv[4]) : kDefaultLineBytes);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s keyin|bom|work|probot INPUT\n       %s --write FOLDER [LINES [BYTES]]\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string pane = argv[1];
    const AnsiString input = Platform::WindowsPath(fs::absolute(argv[2]).lexically_normal().string());

    std::optional<BenchScratch> scratch;
    try {
        scratch.emplace();
        scratch->Enter("BENCH");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    AnswerWithInput driver(input);
    Script::SetDriver(&driver);

    const double before = PeakMegabytes();
    const Clock::time_point start = Clock::now();
    const std::optional<Outcome> outcome = Load(pane, input, driver);
    int status = 0;
    if (!outcome) {
        std::fprintf(stderr, "no pane %s\n", pane.c_str());
        status = 2;
    } else if (outcome->lines < 0) {
        std::fprintf(stderr, "the %s pane was never shown\n", pane.c_str());
        status = 1;
    } else {
        const double seconds = std::chrono::duration<double>(outcome->painted - start).count();
        std::printf("%s: %d lines, %.2f s, %.0f MB before, %.0f MB peak", pane.c_str(), outcome->lines, seconds,
                    before, PeakMegabytes());
        if (outcome->stepSeconds) std::printf(", step from the last line %.3f s", *outcome->stepSeconds);
        std::printf("\n");
    }

    Script::SetDriver(nullptr);
    Platform::DestroyApplicationObject();
    return status;
}
