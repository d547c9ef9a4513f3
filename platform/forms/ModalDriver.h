#pragma once
// The hook through which tests answer the layer's modal calls (modal forms,
// message boxes, input boxes, common dialogs) in place of a user. The
// program installs no driver, so every call shows its window for real; the
// scripted driver of the tests (platform/script/Script.h) installs itself.
//
// Adding a kind (a common dialog): define a call struct; the dialog, while
// Script::Active(), calls Script::Play(kind, name, call) and takes the
// answer from the call.
#include "platform/system/text/AnsiString.h"

#include <string>
#include <typeindex>
#include <vector>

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
// The find and replace dialogs stay open beside their form; their answer
// clicks their buttons (FindDialogs.h).
inline constexpr const char* kFindDialog = "find dialog";
inline constexpr const char* kReplaceDialog = "replace dialog";

// A message box or message dialog: what it shows and which answers it offers
// (IDOK... / mrOk..., the same numbers), its icon (MB_ICON..., 0 for none)
// and the answer of its preselected button. The answer is what the box
// returns.
struct MessageBoxCall {
    AnsiString text;
    AnsiString caption;
    std::vector<int> offered;
    int answer = 0;
    unsigned icon = 0;
    int preselected = 0;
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

// What a driver does with the calls that reach it.
class Driver {
public:
    virtual ~Driver() = default;
    // True while calls are answered instead of shown.
    virtual bool Active() const = 0;
    // Answers a call; false (after reporting the failure) when it cannot.
    virtual bool Play(const char* kind, const AnsiString& name, std::type_index type, void* call) = 0;
    // Keeps a text that a box or prompt showed.
    virtual void Record(const AnsiString& text) = 0;
    // Reports a failure of the scripted run.
    virtual void Fail(const std::string& message) = 0;
};

// Installs the driver (null removes it); it must outlive its use.
void SetDriver(Driver* driver);

// The layer's side of the hook: without an active driver, Active() is false,
// record() keeps nothing and fail() reports nowhere.
bool Active();
void record(const AnsiString& text);
void fail(const std::string& message);
bool PlayRaw(const char* kind, const AnsiString& name, std::type_index type, void* call);

// Answers a call from the driver; false when it has no answer: the caller
// then returns its cancel answer.
template <class Call>
bool Play(const char* kind, const AnsiString& name, Call& call) {
    return PlayRaw(kind, name, typeid(Call), &call);
}

}  // namespace Script
