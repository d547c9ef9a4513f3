/*
 * Keeps one process-wide state: the queue of expectations, the recorded texts, the active flag and
 * the failure reporter. The expect functions wrap a typed answer and append it through ExpectRaw;
 * a modal call arrives in TestDriver::Play, which matches it against the front of the queue and
 * lets the answer fill in the call's struct. InstallTestDriver sets the reporter and registers the
 * hooks that switch the driver on for a test and afterwards verify, reset and switch it off.
 */
#include "platform/script/Script.h"

#include "platform/forms/Application.h"
#include "platform/testing/TestEnvironment.h"

#include <deque>

namespace Script {
namespace {

// One scripted answer. The type is that of the call struct the answer casts its void pointer to,
// so Play must compare it before calling; what serves only the failure messages.
struct Expectation {
    std::string kind;
    AnsiString name;
    std::type_index type;
    std::function<void(void*)> answer;
    std::string what;
};

struct State {
    bool active = false;
    // Null until InstallTestDriver runs; until then TestDriver::Fail reports nothing.
    FailureReporter reporter = nullptr;
    std::deque<Expectation> queue;
    std::vector<AnsiString> recorded;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
State& S() {
    static State state;
    return state;
}

std::string Describe(const std::string& kind, const AnsiString& name) {
    return name.IsEmpty() ? kind : kind + " \"" + name.str() + "\"";
}

std::string RecordedList() {
    std::string out = "\nRecorded texts:";
    if (S().recorded.empty()) out += " (none)";
    for (const AnsiString& t : S().recorded) out += "\n  \"" + t.str() + "\"";
    return out;
}

std::string QueueList() {
    std::string out;
    for (const Expectation& e : S().queue) out += "\n  " + Describe(e.kind, e.name) + (e.what.empty() ? "" : ": " + e.what);
    return out;
}

// Answers the layer's modal calls from the queue while a test runs.
class TestDriver final : public Driver {
public:
    bool Active() const override { return S().active; }
    bool Play(const char* kind, const AnsiString& name, std::type_index type, void* call) override;
    void Record(const AnsiString& text) override {
        // Nothing is recorded while RealDialogs has the driver switched off.
        if (S().active) S().recorded.push_back(text);
    }
    void Fail(const std::string& message) override {
        const std::string full = message + RecordedList();
        if (S().reporter) S().reporter(full);
    }
};

TestDriver& TheDriver() {
    static TestDriver driver;
    return driver;
}

}  // namespace

const std::vector<AnsiString>& recordedTexts() { return S().recorded; }

void ExpectRaw(const char* kind, const AnsiString& name, std::type_index type, std::function<void(void*)> answer,
               std::string what) {
    S().queue.push_back(Expectation{kind, name, type, std::move(answer), std::move(what)});
}

// Returns true once an answer has run; on false the call struct is left untouched.
bool TestDriver::Play(const char* kind, const AnsiString& name, std::type_index type, void* call) {
    State& s = S();
    if (s.queue.empty()) {
        fail("Unexpected " + Describe(kind, name) + ": nothing is scripted");
        return false;
    }
    const Expectation& next = s.queue.front();
    // Names compare without regard to case, so "renameform" matches "RenameForm".
    const bool nameMatches = next.name.IsEmpty() || next.name.AnsiCompareIC(name) == 0;
    if (next.kind != kind || !nameMatches || next.type != type) {
        // The message is built before the queue is cleared, since next refers into the queue and
        // QueueList reads it. With the rest dropped, verifyAndReset does not report the same
        // expectations again at the end of the test.
        const std::string message = "Unexpected " + Describe(kind, name) + ": the script expects " +
                                    Describe(next.kind, next.name) + " next. Dropped expectations:" + QueueList();
        s.queue.clear();
        fail(message);
        return false;
    }
    // Taken off the queue before it runs, because an answer may click a button that opens another
    // modal call, and that nested Play must find the following expectation in front.
    Expectation taken = std::move(s.queue.front());
    s.queue.pop_front();
    taken.answer(call);
    return true;
}

void expectModal(const AnsiString& formName, std::function<void(TForm&)> answer) {
    Expect<TForm>(kModalForm, formName, std::move(answer), {});
}

void expectMessageBox(int answer) {
    Expect<MessageBoxCall>(kMessageBox, {}, [answer](MessageBoxCall& call) { call.answer = answer; },
                           "answer " + std::to_string(answer));
}

void expectMessageBox(int answer, const AnsiString& text) {
    Expect<MessageBoxCall>(
        kMessageBox, {},
        [answer, text](MessageBoxCall& call) {
            // A wrong text is reported, but the box still gets its answer, so the code that showed
            // it can go on.
            if (!(call.text == text))
                fail("The message box shows \"" + call.text.str() + "\" where the script expects \"" + text.str() +
                     "\"");
            call.answer = answer;
        },
        "\"" + text.str() + "\", answer " + std::to_string(answer));
}

void expectMessageBox(int answer, std::function<void(const MessageBoxCall&)> check) {
    Expect<MessageBoxCall>(
        kMessageBox, {},
        [answer, check = std::move(check)](MessageBoxCall& call) {
            // An empty function counts as no check.
            if (check) check(call);
            call.answer = answer;
        },
        "answer " + std::to_string(answer));
}

void expectInput(const AnsiString& typed) {
    Expect<InputCall>(kInputBox, {}, [typed](InputCall& call) {
        call.value = typed;
        call.accepted = true;
    }, "\"" + typed.str() + "\"");
}

void expectInputCancelled() {
    Expect<InputCall>(kInputBox, {}, [](InputCall& call) { call.accepted = false; }, "cancel");
}

void expectFolder(const AnsiString& directory) {
    Expect<FolderCall>(kFolderDialog, {}, [directory](FolderCall& call) {
        call.directory = directory;
        call.accepted = true;
    }, "\"" + directory.str() + "\"");
}

void expectFolderCancelled() {
    Expect<FolderCall>(kFolderDialog, {}, [](FolderCall& call) { call.accepted = false; }, "cancel");
}

void verifyAndReset() {
    State& s = S();
    if (!s.queue.empty()) {
        // Listed before the queue is emptied, and reported before the recorded texts are cleared,
        // since a failure prints them.
        const std::string message = "Scripted expectations were never used:" + QueueList();
        s.queue.clear();
        fail(message);
    }
    s.recorded.clear();
}

// Remembers the earlier flag instead of assuming true, so nested objects work: the inner one saves
// and restores false, the outer one brings back true.
RealDialogs::RealDialogs() : wasActive_(S().active) { S().active = false; }
RealDialogs::~RealDialogs() { S().active = wasActive_; }

bool TestDriverInstalled() { return S().reporter != nullptr; }

void InstallTestDriver(FailureReporter reporter) {
    S().reporter = reporter;
    SetDriver(&TheDriver());
    Platform::Testing::AddTestHooks({
        [] {
            // Whatever was queued or recorded before this hook is dropped, so expectations belong
            // in the test itself.
            S().queue.clear();
            S().recorded.clear();
            S().active = true;
        },
        [] {
            verifyAndReset();
            // Forms a test left behind go before the next test starts.
            Application->Reset();
            // Switched off last, so the driver is still active while the leftover forms go.
            S().active = false;
        },
    });
}

}  // namespace Script
