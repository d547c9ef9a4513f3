/*
 * Answers the program's modal calls from one shared Answers object. Install registers it with
 * Script, which then passes modal calls to Play; true means the call was answered here, false
 * leaves it to be cancelled. ChooseFiles and AnswerForm store plans in that same object: a file
 * choice serves one dialog, while a form's answer stays until another replaces it.
 */
#include "tests/fuzz/FuzzAnswers.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/ModalDriver.h"
#include "tests/fuzz/FuzzBoard.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

namespace FuzzAnswers {
namespace {

struct ChosenFiles {
    std::vector<AnsiString> files;
    int filterIndex = 1;
};

class Answers final : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString& name, std::type_index type, void* call) override;
    // The text reaches stderr only when FuzzBoard's tracing is on.
    void Record(const AnsiString& text) override {
        if (!text.IsEmpty()) FuzzBoard::Trace("shown: " + text.str());
    }
    // A call the layer could not complete as answered is a fault of the
    // target or of the program: it ends the run, so that it is seen.
    void Fail(const std::string& message) override {
        std::fprintf(stderr, "fuzz answers: %s\n", message.c_str());
        std::abort();
    }

    std::optional<ChosenFiles> chosen;
    // Keyed by exact form name and kept across runs; ForgetChoice leaves it alone, so whatever an
    // answer captures by reference must live as long.
    std::map<std::string, std::function<void(TForm&)>> forms;
};

// A function static keeps the address given to SetDriver valid after Install returns.
Answers& TheAnswers() {
    static Answers answers;
    return answers;
}

// `call` points to an object of the type that `type` names, so each branch compares kind and type
// before it casts.
bool Answers::Play(const char* kind, const AnsiString& name, std::type_index type, void* call) {
    const std::string what = kind;
    if (what == Script::kOpenDialog && type == typeid(Script::DialogCall<TOpenDialog>) && chosen) {
        auto& dialog = *static_cast<Script::DialogCall<TOpenDialog>*>(call);
        for (const AnsiString& file : chosen->files) dialog.dialog->Files->Add(file);
        dialog.dialog->FilterIndex = chosen->filterIndex;
        dialog.accepted = true;
        // Used up: the next open dialog finds no choice and falls through to the cancel answer.
        chosen.reset();
        return true;
    }
    if (what == Script::kModalForm && type == typeid(TForm)) {
        const auto answer = forms.find(name.str());
        if (answer == forms.end()) return false;
        answer->second(*static_cast<TForm*>(call));
        return true;
    }
    if (what == Script::kMessageBox && type == typeid(Script::MessageBoxCall)) {
        auto& box = *static_cast<Script::MessageBoxCall*>(call);
        box.answer = box.preselected;
        return true;
    }
    // Escape: the caller takes its cancel answer.
    return false;
}

}  // namespace

void Install() { Script::SetDriver(&TheAnswers()); }

// Replaces an earlier choice that no dialog has taken yet.
void ChooseFiles(std::vector<AnsiString> files, int filterIndex) {
    TheAnswers().chosen = ChosenFiles{std::move(files), filterIndex};
}

void AnswerForm(const AnsiString& formName, std::function<void(TForm&)> answer) {
    TheAnswers().forms[formName.str()] = std::move(answer);
}

void ForgetChoice() { TheAnswers().chosen.reset(); }

}  // namespace FuzzAnswers
