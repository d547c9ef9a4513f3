// The scripted driver answers modal forms, message boxes and input boxes
// from its queue; calls it cannot answer and expectations left over fail the
// test and print the recorded texts.
#include "SampleForms.h"
#include "platform/system/types/SysErrors.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

// The script runs inside ShowModal, so its checks see the dialog while it is modal and those below
// see its result. OkClicks ends at 2: the first click finds only blanks and is refused, the second
// closes the dialog.
TEST(ScriptDriver, ModalFormAnsweredRunsItsOwnHandlers) {
    TRenameForm form(nullptr);
    form.NewName = "OLD";
    Script::expectModal("RenameForm", [](TForm& f) {
        auto& r = static_cast<TRenameForm&>(f);
        EXPECT_TRUE(r.Visible);
        EXPECT_EQ(r.Edit1->Text.get(), AnsiString("OLD"));   // OnShow ran
        r.Edit1->Text = "   ";
        r.OKBtn->Click();                                   // empty: stays open
        EXPECT_EQ(r.ModalResult, mrNone);
        r.Edit1->Text = "  NEW  ";
        r.OKBtn->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.NewName, AnsiString("NEW"));
    EXPECT_EQ(form.OkClicks, 2);
    EXPECT_FALSE(form.Visible);
}

TEST(ScriptDriver, CancelButtonReturnsItsModalResult) {
    TRenameForm form(nullptr);
    form.NewName = "OLD";
    Script::expectModal("RenameForm", [](TForm& f) { static_cast<TRenameForm&>(f).CancelBtn->Click(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.NewName, AnsiString("OLD"));
}

// The script sees the form as a user does: shown and then activated, and the
// window system's own activation, when its events run later, is not a second one.
TEST(ScriptDriver, ModalFormIsShownThenActivatedOnceBeforeItsScript) {
    std::vector<std::string> log;
    TLoggedForm form(nullptr, &log);
    // The same form is shown twice and the log cleared in between, so the second show must produce
    // its own Show and Activate instead of passing on the first one's entries.
    for (int show = 0; show < 2; ++show) {
        log.clear();
        Script::expectModal("LoggedForm", [&](TForm& f) {
            // This copy is taken before the pending window events run. The log counted after
            // ProcessMessages still holds the same entries, so a count of one in both proves that
            // those events added no second Activate.
            const std::vector<std::string> before = log;
            Application->ProcessMessages();
            EXPECT_EQ(std::count(log.begin(), log.end(), "Activate"), 1);
            ASSERT_FALSE(before.empty());
            EXPECT_EQ(before.front(), "Show");
            EXPECT_EQ(std::count(before.begin(), before.end(), "Activate"), 1);
            f.ModalResult = mrOk;
        });
        EXPECT_EQ(form.ShowModal(), mrOk);
    }
}

TEST(ScriptDriver, ModalCloseQueryCanKeepTheFormOpen) {
    std::vector<std::string> log;
    TLoggedForm form(nullptr, &log);
    form.AllowClose = false;
    Script::expectModal("LoggedForm", [](TForm& f) { f.ModalResult = mrOk; });
    // The macro wants exactly one failure, so the driver must report the open form once and
    // ShowModal must still return mrCancel; any other value would make the inner EXPECT_EQ a
    // second failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(form.ShowModal(), mrCancel), "still open after its script ran");
}

// A form that closes itself while it is being shown ends its modal show at
// once, with no script to answer it.
TEST(ScriptDriver, AModalFormClosedWhileShownNeedsNoScript) {
    TForm form(nullptr);
    form.Name = "ClosingForm";
    int shows = 0;
    form.OnShow = [&](TObject*) {
        ++shows;
        form.Close();
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(form.Visible);
    // Here the handler sets the result without calling Close, and that value must come back
    // instead of the mrCancel that Close gave.
    form.OnShow = [&](TObject*) { form.ModalResult = mrOk; };
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST(ScriptDriver, MessageBoxIsAnsweredAndRecorded) {
    // Expectations are used in the order queued. MB_DEFBUTTON2 picks the second of Yes, No,
    // Cancel, so the preselected button is IDNO; the icon is compared apart from the other flag
    // bits.
    Script::expectMessageBox(IDNO, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, AnsiString("File has been changed. Save File ?"));
        EXPECT_EQ(call.icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(call.preselected, IDNO);
    });
    Script::expectMessageBox(mrYes, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, AnsiString("Confirm"));
        EXPECT_EQ(call.offered, (std::vector<int>{mrYes, mrNo}));
        EXPECT_EQ(call.icon, MB_ICONQUESTION);
        EXPECT_EQ(call.preselected, mrYes);
    });
    EXPECT_EQ(MessageBox(nullptr, "File has been changed. Save File ?", "Message...",
                         MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2),
              IDNO);
    EXPECT_EQ(MessageDlg("Delete?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0), mrYes);
    EXPECT_EQ(Script::recordedTexts(),
              (std::vector<AnsiString>{"Message...", "File has been changed. Save File ?", "Confirm", "Delete?"}));
}

TEST(ScriptDriver, InputBoxesAreAnswered) {
    Script::expectInput("BOARD2");
    // A cancelled InputBox returns the default it was given, here KEEP, while an answered
    // InputQuery writes the new text through its last argument.
    Script::expectInputCancelled();
    AnsiString name = "BOARD1";
    EXPECT_TRUE(InputQuery("Rename", "New name", name));
    EXPECT_EQ(name, AnsiString("BOARD2"));
    EXPECT_EQ(InputBox("Rename", "New name", "KEEP"), AnsiString("KEEP"));
}

struct FailureCase {
    const char* name;
    void (*run)();
    const char* message;
};

class ScriptFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScriptFailures, AreReportedWithTheRecordedTexts) {
    // Exactly one nonfatal failure containing the message must come out of run(), so a case that
    // failed twice, or whose own check failed too, would not pass.
    EXPECT_NONFATAL_FAILURE(GetParam().run(), GetParam().message);
}

void NothingQueued() {
    MessageBox(nullptr, "Unasked", "Caption", MB_OK);
}

void WrongKind() {
    Script::expectModal("RenameForm", [](TForm&) {});
    MessageBox(nullptr, "Unasked", "Caption", MB_OK);
}

// MB_OK offers just IDOK. IDYES is 6, which is the number the expected failure text names.
void AnswerNotOffered() {
    Script::expectMessageBox(IDYES);
    MessageBox(nullptr, "Only OK here", "Caption", MB_OK);
}

void WrongText() {
    Script::expectMessageBox(IDOK, "Expected text");
    MessageBox(nullptr, "Other text", "Caption", MB_OK);
}

void LeftOver() {
    Script::expectMessageBox(IDOK, "Never shown");
    // Called here so that the leftover is reported while the failure is being caught, not
    // afterwards, when it would fail the test itself.
    Script::verifyAndReset();
}

void ModalNobodyAnswers() {
    TRenameForm form(nullptr);
    // The unanswered form must still return mrCancel, or this check would add a failure to the
    // driver's.
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

INSTANTIATE_TEST_SUITE_P(
    Queue, ScriptFailures,
    ::testing::Values(FailureCase{"NothingQueued", &NothingQueued, "\"Unasked\""},
                      FailureCase{"WrongKind", &WrongKind, "expects modal form \"RenameForm\" next"},
                      FailureCase{"AnswerNotOffered", &AnswerNotOffered, "does not offer the scripted answer 6"},
                      FailureCase{"WrongText", &WrongText, "shows \"Other text\""},
                      FailureCase{"LeftOver", &LeftOver, "never used"},
                      FailureCase{"ModalNobodyAnswers", &ModalNobodyAnswers,
                                  "Unexpected modal form \"RenameForm\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptDriver, ExceptionBoxShowsTheMessageWithAStop) {
    Application->Title = "WQzQrnX";
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, AnsiString("Disk full."));
        EXPECT_EQ(call.caption, AnsiString("WQzQrnX"));
    });
    // HandleException receives no exception object, so it must be called inside the catch block,
    // where the exception is still current. "Disk full" comes out as "Disk full." with the stop
    // added, under the application's title.
    try {
        throw Exception("Disk full");
    } catch (...) {
        Application->HandleException(nullptr);
    }
}

}  // namespace
