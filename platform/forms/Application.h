#pragma once
// The application object and the screen, as the system's code reaches them
// through the globals `Application` and `Screen`.
#include "platform/base/Property.h"
#include "platform/forms/Component.h"
#include "platform/forms/Cursors.h"
#include "platform/forms/Form.h"
#include "platform/system/text/AnsiString.h"

#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

constexpr int HELP_CONTENTS = 3;
constexpr int HELP_FINDER = 11;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    Property<AnsiString> Title = BindProperty<&TApplication::GetTitle, &TApplication::SetTitle>(this);
    ReadOnlyProperty<TForm*> MainForm = BindReadOnly<&TApplication::GetMainForm>(this);
    ReadOnlyProperty<bool> Terminated = BindReadOnly<&TApplication::GetTerminated>(this);
    ReadOnlyProperty<AnsiString> ExeName = BindReadOnly<&TApplication::GetExeName>(this);
    ReadOnlyProperty<HWND> Handle = BindReadOnly<&TApplication::GetHandle>(this);

    // The help file that HelpCommand opens (a Windows path).
    AnsiString HelpFile;
    // The help system asked for the help file: HELP_CONTENTS its contents,
    // HELP_FINDER its finder. There is no help viewer of the system's kind
    // here: the desktop's opener shows the file, and the command is kept in
    // LastHelpCommand. False when the opener cannot be started.
    bool HelpCommand(int command, long data);
    int LastHelpCommand = 0;
    bool ShowHint = true;
    int HintPause = 500;          // ms before a hint shows
    int HintHidePause = 2500;     // ms a hint stays
    TExceptionEvent OnException;

    void Initialize() {}
    // Creates a form owned by the application. As in the class library the
    // reference is set before the constructor runs, so the form's own
    // handlers can already reach it; the first form becomes the main form.
    template <class F>
    void CreateForm(F*& reference) {
        void* memory = ::operator new(sizeof(F));
        reference = static_cast<F*>(memory);
        try {
            new (memory) F(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        FormCreated(reference);
    }
    // Shows the main form and runs the message loop until the main form
    // closes or Terminate is called.
    void Run();
    void Terminate();
    // Handles every pending event, including deferred deletes and released
    // forms, then returns.
    void ProcessMessages();
    // Waits for one event and handles it.
    void HandleMessage();
    // The standard exception box.
    void ShowException(const std::exception& e);
    // For a catch block: OnException when set, else the standard box.
    void HandleException(TObject* sender);
    int MessageBox(const char* text, const char* caption, unsigned flags = 0);
    void Minimize();
    void Restore();
    void BringToFront();

    AnsiString GetTitle() const { return title_; }
    void SetTitle(const AnsiString& value);
    TForm* GetMainForm() const { return mainForm_; }
    bool GetTerminated() const { return terminated_; }
    AnsiString GetExeName() const;
    HWND GetHandle() const { return const_cast<TApplication*>(this); }

    // For the layer: forms register here; released forms are freed here.
    void FormCreated(TForm* form);
    void ScheduleRelease(TForm* form);
    void FormGone(TForm* form);
    // Frees every form and forgets the main form and the terminate request
    // (between tests, and before the application object goes).
    void Reset();

private:
    void FreeReleasedForms();

    AnsiString title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    std::vector<TForm*> released_;
};

class TScreen : public TComponent {
public:
    TScreen();

    // One value, as in the class library: set, change, restore to crDefault.
    Property<TCursor> Cursor = BindProperty<&TScreen::GetCursor, &TScreen::SetCursor>(this);
    ReadOnlyProperty<int> Width = BindReadOnly<&TScreen::GetWidth>(this);
    ReadOnlyProperty<int> Height = BindReadOnly<&TScreen::GetHeight>(this);
    ReadOnlyProperty<int> FormCount = BindReadOnly<&TScreen::GetFormCount>(this);
    IndexedProperty<TForm*> Forms = BindIndexed<&TScreen::GetForm>(this);
    ReadOnlyProperty<TForm*> ActiveForm = BindReadOnly<&TScreen::GetActiveForm>(this);
    ReadOnlyProperty<TWinControl*> ActiveControl = BindReadOnly<&TScreen::GetActiveControl>(this);

    TCursor GetCursor() const { return cursor_; }
    void SetCursor(const TCursor& value);
    int GetWidth() const;
    int GetHeight() const;
    int GetFormCount() const { return static_cast<int>(forms_.size()); }
    TForm* GetForm(int index) const;
    TForm* GetActiveForm() const;
    TWinControl* GetActiveControl() const;

    // A cursor of the program's own under a positive id, drawn as text: one
    // string per row, 'X' black, 'o' white, anything else see-through.
    void DefineCursor(TCursor id, const std::vector<std::string>& rows, int hotX, int hotY);
    bool HasCursor(TCursor id) const;

    // Tests set the size the screen reports; 0 by 0 gives the real size again.
    void SetSizeForTests(int width, int height);

    // For the layer: every live form, in creation order.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    // Whether a window handle names a live form (message boxes check owners).
    TForm* FormOfHandle(HWND handle) const;

private:
    TCursor cursor_ = crDefault;
    int testWidth_ = 0;
    int testHeight_ = 0;
    std::vector<TForm*> forms_;
    std::vector<TCursor> defined_;
};

extern TApplication* Application;
extern TScreen* Screen;
