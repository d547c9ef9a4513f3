#pragma once
// The scripted driver: in tests, modal forms, message boxes, input boxes and
// (later) common dialogs are answered from a first-in-first-out queue of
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

// The test main connects failures to the test framework.
using FailureReporter = void (*)(const std::string& message);
void InstallTestDriver(FailureReporter reporter);
// Whether a failure reporter is installed (the driver runs in tests only).
bool TestDriverInstalled();

}  // namespace Script
