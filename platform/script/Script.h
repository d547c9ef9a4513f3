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
// print the texts recorded so far. The driver lives in the test support
// library and reaches the layer through its hook (ModalDriver.h); the
// program has no driver and every call runs for real.
//
// Adding a kind (a common dialog): define its call struct beside the hook,
// queue with Script::Expect<Call>(kind, name, answer, what) and let the
// dialog, when Script::Active(), call Script::Play(kind, name, call).
#include "platform/forms/ModalDriver.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

class TForm;

namespace Script {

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

// Reports left-over expectations as a failure and empties the queue; the
// test driver calls it after every test.
void verifyAndReset();

// Generic queue, for the kinds above and those that other dialogs add.
// `name` empty matches any name of that kind.
void ExpectRaw(const char* kind, const AnsiString& name, std::type_index type,
               std::function<void(void*)> answer, std::string what);

template <class Call>
void Expect(const char* kind, const AnsiString& name, std::function<void(Call&)> answer, std::string what) {
    ExpectRaw(kind, name, typeid(Call),
              [answer = std::move(answer)](void* call) { answer(*static_cast<Call*>(call)); }, std::move(what));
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

// The test main installs the driver (SetDriver) and connects its failures,
// which carry the recorded texts, to the test framework.
using FailureReporter = void (*)(const std::string& message);
void InstallTestDriver(FailureReporter reporter);
// Whether a failure reporter is installed (the driver runs in tests only).
bool TestDriverInstalled();

}  // namespace Script
