#pragma once
// The scripted driver: in tests, modal forms, message boxes, input boxes and
// common dialogs are answered from a first-in-first-out queue of
// expectations instead of waiting for a user.
//
//   Script::expectModal("RenameForm", [](TForm& f) {
//       auto& r = static_cast<TRenameForm&>(f);
//       r.Edit1->Text = "NEW";          // real controls, real handlers
//       r.OKBtn->Click();
//   });
//   Script::expectMessageBox(IDYES, "File has been changed. Save File ?");
//
// A call with nothing queued, a call that does not match the next
// expectation, and expectations left at the end of a test fail the test and
// print the texts recorded so far. Outside tests no script is active and
// every call runs for real.
//
// Adding a kind (a common dialog): define a call struct, queue with
// Script::Expect<Call>(kind, name, answer, what) and let the dialog, when
// Script::Active(), call Script::Play(kind, name, call).
#include "platform/system/AnsiString.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

class TForm;

namespace Script {

inline constexpr const char* kModalForm = "modal form";
inline constexpr const char* kMessageBox = "message box";
inline constexpr const char* kInputBox = "input box";
// Common dialogs (platform/dialogs/).
inline constexpr const char* kOpenDialog = "open dialog";
inline constexpr const char* kSaveDialog = "save dialog";
inline constexpr const char* kColorDialog = "color dialog";
inline constexpr const char* kFontDialog = "font dialog";
inline constexpr const char* kFolderDialog = "folder dialog";
inline constexpr const char* kPrintDialog = "print dialog";
inline constexpr const char* kPrinterSetupDialog = "printer setup dialog";

// A message box or message dialog: what it shows and which answers it offers
// (IDOK... / mrOk..., the same numbers). The answer is what the box returns.
struct MessageBoxCall {
    AnsiString text;
    AnsiString caption;
    std::vector<int> offered;
    int answer = 0;
};

// An input box: the answer sets `value` and `accepted`.
struct InputCall {
    AnsiString caption;
    AnsiString prompt;
    AnsiString value;
    bool accepted = false;
};

// A common dialog being answered: the answer sets the dialog's result fields
// (FileName, FilterIndex, Color...) and accepts it or not.
template <class Dialog>
struct DialogCall {
    Dialog* dialog = nullptr;
    bool accepted = false;
};

// The folder browser: the answer sets `directory` and `accepted`.
struct FolderCall {
    AnsiString caption;
    AnsiString root;
    AnsiString directory;
    bool accepted = false;
};

// True while a test runs with the driver installed.
bool Active();

void expectModal(const AnsiString& formName, std::function<void(TForm&)> answer);
void expectMessageBox(int answer);
// The box must show exactly this text.
void expectMessageBox(int answer, const AnsiString& text);
// The check sees the call (use EXPECT_* inside) before the answer is given.
void expectMessageBox(int answer, std::function<void(const MessageBoxCall&)> check);
// The input box is answered with OK and this text.
void expectInput(const AnsiString& typed);
void expectInputCancelled();

// The next common dialog of this kind (kOpenDialog...; a TOpenDialog,
// TColorDialog...) is answered by `answer`, which sets its result fields and
// returns true for OK, false for Cancel. `name`, when given, must be the
// dialog's component Name.
//   Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
//       d.FileName = "C:\\BOARDS\\A.NCL";
//       return true;
//   });
template <class Dialog>
void expectDialog(const char* kind, std::function<bool(Dialog&)> answer, const AnsiString& name = {});
// The folder browser returns this folder (OK), or is cancelled.
void expectFolder(const AnsiString& directory);
void expectFolderCancelled();

// Every message box text and caption, and every input prompt, in order.
const std::vector<AnsiString>& recordedTexts();
void record(const AnsiString& text);

// Reports left-over expectations as a failure and empties the queue; the
// test driver calls it after every test.
void verifyAndReset();

// Reports a failure of the scripted run (with the recorded texts).
void fail(const std::string& message);

// Generic queue, for the kinds above and those that other dialogs add.
// `name` empty matches any name of that kind.
void ExpectRaw(const char* kind, const AnsiString& name, std::type_index type,
               std::function<void(void*)> answer, std::string what);
bool PlayRaw(const char* kind, const AnsiString& name, std::type_index type, void* call);

template <class Call>
void Expect(const char* kind, const AnsiString& name, std::function<void(Call&)> answer, std::string what) {
    ExpectRaw(kind, name, typeid(Call),
              [answer = std::move(answer)](void* call) { answer(*static_cast<Call*>(call)); }, std::move(what));
}

// Answers a call from the next expectation; false (after reporting the
// failure) when there is none or it does not match: the caller then returns
// its cancel answer.
template <class Call>
bool Play(const char* kind, const AnsiString& name, Call& call) {
    return PlayRaw(kind, name, typeid(Call), &call);
}

// Lets a test run real dialogs and modal loops (something else must close
// them, a timer for instance) while it lives.
class RealDialogs {
public:
    RealDialogs();
    ~RealDialogs();
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

private:
    bool wasActive_;
};

template <class Dialog>
void expectDialog(const char* kind, std::function<bool(Dialog&)> answer, const AnsiString& name) {
    Expect<DialogCall<Dialog>>(
        kind, name, [answer = std::move(answer)](DialogCall<Dialog>& call) { call.accepted = answer(*call.dialog); },
        {});
}

// The test main connects failures to the test framework.
using FailureReporter = void (*)(const std::string& message);
void InstallTestDriver(FailureReporter reporter);
// Whether a failure reporter is installed (the driver runs in tests only).
bool TestDriverInstalled();

}  // namespace Script
