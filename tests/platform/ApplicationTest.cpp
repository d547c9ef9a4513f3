// The application object: creation order, the main form, exceptions, the
// real modal loop, and the paint hook of forms.
#include "SampleForms.h"
#include "platform/forms/Timer.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/types/SysErrors.h"

#include <gtest/gtest.h>

namespace {

class TProbeForm;
// CreateForm receives this variable by name and fills it, and the constructor below reads it back.
TProbeForm* ProbeForm = nullptr;

// Records whether the global already pointed at the object while its constructor was running. Code
// in a form's constructor may reach the form through its global, which works only if the pointer
// is stored first.
class TProbeForm : public TForm {
public:
    explicit TProbeForm(TComponent* owner) : TForm(owner) {
        Name = "ProbeForm";
        FoundItselfInGlobal = ProbeForm == this;
    }
    bool FoundItselfInGlobal = false;
};

TEST(Application, CreateFormSetsTheGlobalBeforeTheConstructorRuns) {
    Application->CreateForm(ProbeForm);
    ASSERT_NE(ProbeForm, nullptr);
    EXPECT_TRUE(ProbeForm->FoundItselfInGlobal);
    EXPECT_EQ(Application->MainForm.get(), ProbeForm);
    EXPECT_EQ(ProbeForm->Owner.get(), Application);
    TRenameForm* second = nullptr;
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm.get(), ProbeForm);   // only the first is the main form
    EXPECT_EQ(Application->FindComponent("RenameForm"), second);
}

TEST(Application, OnExceptionReplacesTheStandardBox) {
    std::string seen;
    Application->OnException = [&](TObject*, const std::exception& e) { seen = e.what(); };
    try {
        throw EConvertError("'x' is not a valid integer value");
    } catch (...) {
        // The call passes only the sender, so it has to be made inside the catch block, while the
        // exception is still being handled.
        Application->HandleException(nullptr);
    }
    // The handler refers to the local variable above, and Application outlives this test, so it
    // has to be removed.
    Application->OnException = nullptr;
    EXPECT_EQ(seen, "'x' is not a valid integer value");
}

TEST(Application, RealModalLoopEndsWhenAButtonSetsTheResult) {
    // Outside a script the form runs its own loop; a system-clock timer
    // plays the user here.
    Script::RealDialogs real;
    // With no clock of the test's own the timer runs on system time, which a loop that really
    // waits needs.
    Platform::SetClock(nullptr);
    TRenameForm form(nullptr);
    form.NewName = "OLD";
    TTimer user(nullptr);
    user.Interval = 20;
    int ticks = 0;
    // The first tick clicks OK on an empty name, which must leave the form open. The second enters
    // a name with blanks around it, which is accepted and comes back as "NEW". Reaching exactly
    // two ticks shows that the loop went on after the refusal and ended at the accepted click.
    user.OnTimer = [&](TObject*) {
        ++ticks;
        if (ticks == 1) {
            form.Edit1->Text = "";
            form.OKBtn->Click();   // refused: empty
        } else if (ticks == 2) {
            EXPECT_TRUE(form.Visible);
            form.Edit1->Text = " NEW ";
            form.OKBtn->Click();
        }
    };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(form.NewName, AnsiString("NEW"));
    EXPECT_FALSE(form.Visible);
}

TEST(Application, AFormShownBesideItsModalOwnerStaysReachable) {
    // The modal form's own modeless forms take input; others wait.
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    TRenameForm form(nullptr);
    // Having the modal form as owner is the only thing that sets this form apart from the
    // stranger, so the ownership decides which of them takes input.
    auto* owned = new TForm(&form);
    TForm stranger(nullptr);
    TTimer user(nullptr);
    user.Interval = 20;
    bool looked = false;
    user.OnTimer = [&](TObject*) {
        // Switched off first, because ProcessMessages below handles events from inside this
        // handler and another tick could enter it again.
        user.Enabled = false;
        owned->FormStyle = fsStayOnTop;
        owned->Show();
        stranger.Show();
        Application->ProcessMessages();
        EXPECT_TRUE(Script::screenReachable(form));
        EXPECT_TRUE(Script::screenReachable(*owned));
        EXPECT_FALSE(Script::screenReachable(stranger));
        looked = true;
        form.CancelBtn->Click();
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(Script::screenReachable(stranger)) << "the modal loop is over";
}

TEST(Application, PaintRunsFromTheEventLoopAfterAnExpose) {
    TRenameForm form(nullptr);
    int paints = 0;
    form.OnPaint = [&](TObject*) { ++paints; };
    form.Show();
    Application->ProcessMessages();
    // Showing a form may bring more than one paint, so only a minimum is checked here. The count
    // taken next is the base for the exact check after Invalidate.
    EXPECT_GE(paints, 1);
    const int before = paints;
    form.Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(paints, before + 1);
}

TEST(Application, ScreenListsLiveForms) {
    const int before = Screen->FormCount;
    {
        TRenameForm form(nullptr);
        EXPECT_EQ(Screen->FormCount, before + 1);
        // The list starts at 0 and a new form goes to its end, so the old count is the index of
        // the new form.
        EXPECT_EQ(Screen->Forms[before], &form);
        EXPECT_EQ(Screen->FormOfHandle(form.Handle), &form);
    }
    EXPECT_EQ(Screen->FormCount, before);
    Screen->Cursor = crHourGlass;
    // Setting a cursor replaces the one before and does not stack: after two settings a single
    // crDefault is enough to return.
    Screen->Cursor = crCross;
    EXPECT_EQ(Screen->Cursor, crCross);
    Screen->Cursor = crDefault;
    EXPECT_EQ(Screen->Cursor, crDefault);
}

}  // namespace

namespace {

TEST(Application, ExceptionFromAnEventHandlerShowsTheStandardBox) {
    TRenameForm form(nullptr);
    form.Show();
    form.Edit1->OnKeyDown = [](TObject*, WORD&, TShiftState) { throw EConvertError("'x' is not a valid number"); };
    // The answer has to be queued before the key that causes the box. The box adds a full stop
    // that the exception text does not have.
    Script::expectMessageBox(IDOK, "'x' is not a valid number.");
    Script::pressKey(form.Edit1, 'X');
    // The loop goes on: the next key reaches the handler again.
    form.Edit1->OnKeyDown = nullptr;
    Script::pressKey(form.Edit1, 'Y');
    // Both letters arrive, in lower case as no Shift was given. The "x" shows that a throwing
    // OnKeyDown does not swallow its key.
    EXPECT_EQ(form.Edit1->Text.get(), AnsiString("xy"));
}

}  // namespace

namespace {

// Asks for termination while it is still being constructed. The OnShow handler is set before that,
// so a later show would be noticed.
class TTerminatingForm : public TForm {
public:
    explicit TTerminatingForm(TComponent* owner) : TForm(owner) {
        OnShow = [this](TObject*) { Shown = true; };
        Application->Terminate();   // as a failed start-up does in FormCreate
    }
    bool Shown = false;
};

TEST(Application, RunEndsAtOnceWhenTerminatedDuringCreation) {
    TTerminatingForm* form = nullptr;
    Application->CreateForm(form);
    // Run has to return by itself here, as nothing in the test would close the form.
    Application->Run();
    EXPECT_FALSE(form->Shown);
}

TEST(Application, RunShowsTheMainFormAndEndsWhenItCloses) {
    Platform::SetClock(nullptr);
    std::vector<std::string> log;
    TLoggedForm* main = nullptr;
    Application->CreateForm(main);
    // The log is attached after creation, so it starts with what Run causes, and "Show" is
    // expected as its first entry.
    main->Log = &log;
    TTimer closer(nullptr);
    closer.Interval = 20;
    // The close comes from a timer because Run does not return before the form closes. Later
    // entries may stand between the ones checked, so CloseQuery and Close are counted, not placed.
    closer.OnTimer = [&](TObject*) {
        closer.Enabled = false;
        main->Close();
    };
    Application->Run();
    EXPECT_TRUE(Application->Terminated);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Show");
    EXPECT_EQ(std::count(log.begin(), log.end(), "CloseQuery"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Close"), 1);
    // The form was made through Application and is not deleted here, while the log is a local
    // variable, so the link has to be cut before the test returns.
    main->Log = nullptr;
}

}  // namespace

namespace {

TEST(Application, ProgramCursorsAreDefinedUnderPositiveIds) {
    // Id 7 must be unknown before it is defined, or the later checks would prove nothing. Built-in
    // cursors such as crCross answer HasCursor as well, and id 0 is refused with an exception.
    EXPECT_FALSE(Screen->HasCursor(7));
    Screen->DefineCursor(7, {"X..", ".X.", "..X"}, 1, 1);
    EXPECT_TRUE(Screen->HasCursor(7));
    EXPECT_TRUE(Screen->HasCursor(crCross));
    EXPECT_THROW(Screen->DefineCursor(0, {"X"}, 0, 0), Exception);
    TRenameForm form(nullptr);
    form.Cursor = 7;
    Screen->Cursor = 7;
    EXPECT_EQ(form.Cursor, 7);
    EXPECT_EQ(Screen->Cursor, 7);
}

}  // namespace

namespace {

// A modal form that closes itself in its first paint, as a window that runs
// its work when it first appears does.
struct SelfClosing {
    TRenameForm form{nullptr};
    std::vector<std::string> log;
    // The log has two entries exactly when "show" was followed by the first paint, and that is
    // when the form closes. Any later paint is still recorded, so the tests can see it. The
    // handlers hold this object's address, so it must stay where it was built.
    SelfClosing() {
        form.OnShow = [this](TObject*) { log.push_back("show"); };
        form.OnPaint = [this](TObject*) {
            log.push_back("paint");
            if (log.size() == 2) form.Close();
        };
    }
};

TEST(Application, CloseInTheFirstPaintEndsTheRealModalLoop) {
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    SelfClosing s;
    // If the paint fails to close the form, this ends the loop after five seconds and reports a
    // failure, where the test would otherwise hang.
    TTimer guard(nullptr);
    guard.Interval = 5000;
    guard.OnTimer = [&](TObject*) {
        ADD_FAILURE() << "the paint did not end the modal loop";
        s.form.ModalResult = mrAbort;
    };
    // Closing a modal form without choosing a result gives mrCancel.
    EXPECT_EQ(s.form.ShowModal(), mrCancel);
    EXPECT_EQ(s.log, (std::vector<std::string>{"show", "paint"}));
    EXPECT_FALSE(s.form.Visible);
}

TEST(Application, AScriptedModalFormGetsItsShowAndOnePaintBeforeItsScript) {
    SelfClosing closing;
    // RealDialogs is not in use here, so ShowModal takes the scripted way. It still has to show
    // and paint the form before it looks for a script.
    EXPECT_EQ(closing.form.ShowModal(), mrCancel);   // closed in its paint: no script needed
    EXPECT_EQ(closing.log, (std::vector<std::string>{"show", "paint"}));
    Application->ProcessMessages();
    EXPECT_EQ(closing.log.size(), 2u) << "a hidden form is painted no more";

    TRenameForm form(nullptr);
    std::vector<std::string> log;
    form.OnPaint = [&](TObject*) { log.push_back("paint"); };
    // The script is queued under the form's name before ShowModal, which then runs it in place of
    // a user. The shared log shows the paint coming first.
    Script::expectModal("RenameForm", [&](TForm& f) {
        log.push_back("script");
        static_cast<TRenameForm&>(f).CancelBtn->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"paint", "script"}));
}

TEST(Application, AModalFormIsActivatedBeforeItsScriptAndTheBoxesItOpensAnswerFirst) {
    TRenameForm form(nullptr);
    std::vector<std::string> log;
    form.OnShow = [&](TObject*) { log.push_back("show"); };
    // Opens a message box from within activation, while the form's own script is still waiting.
    // The box must take its queued answer and leave that script alone; its result is logged as
    // "box 2", the value of IDCANCEL.
    form.OnActivate = [&](TObject*) {
        log.push_back("activate");
        log.push_back("box " + std::to_string(MessageBox(nullptr, "Working", "Form", MB_OKCANCEL)));
    };
    // The second round shows that a form shown again is activated again. Both expectations are
    // queued anew for each round.
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        log.clear();
        Script::expectMessageBox(IDCANCEL, "Working");
        Script::expectModal("RenameForm", [&](TForm& f) {
            Application->ProcessMessages();   // the window system's own activation fires nothing more
            log.push_back("script");
            static_cast<TRenameForm&>(f).CancelBtn->Click();
        });
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_EQ(log, (std::vector<std::string>{"show", "activate", "box 2", "script"}));
    }
}

TEST(Application, TheRealModalLoopActivatesItsFormOnceBeforeItWaits) {
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    TRenameForm form(nullptr);
    int activations = 0;
    form.OnActivate = [&](TObject*) { ++activations; };
    TTimer user(nullptr);
    user.Interval = 50;
    int ticks = 0;
    // Three ticks, 50 milliseconds apart, check the count while the loop is waiting. One
    // activation must have come before the first tick and no other may follow.
    user.OnTimer = [&](TObject*) {
        EXPECT_EQ(activations, 1);
        if (++ticks == 3) form.CancelBtn->Click();
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(activations, 1);
}

TEST(Application, TestsSetTheScreenSize) {
    Screen->SetSizeForTests(1024, 768);
    EXPECT_EQ(Screen->Width.get(), 1024);
    EXPECT_EQ(Screen->Height.get(), 768);
    // Setting 0 by 0 takes the forced size away. Screen is shared, so a size left in place would
    // reach later tests in the same process.
    Screen->SetSizeForTests(0, 0);
    EXPECT_NE(Screen->Width.get(), 1024);
}

}  // namespace
