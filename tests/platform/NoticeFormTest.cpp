// A form shown as a notice appears without taking the activation: the active
// form and the frame's active child stay, and the notice takes no focus.
#include "SampleForms.h"
#include "platform/system/types/SysErrors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(NoticeForm, ShowsWithoutTakingTheActivationFromTheFrameOrItsChild) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    auto* child = new TChildForm(frame);
    Application->ProcessMessages();
    ASSERT_EQ(frame->ActiveMDIChild.get(), child);
    ASSERT_EQ(Screen->ActiveForm.get(), frame);

    std::vector<std::string> log;
    auto* notice = new TLoggedForm(Application, &log);
    notice->Name = "Notice";
    notice->ShowNoActivate();
    Application->ProcessMessages();

    EXPECT_TRUE(notice->Visible);
    EXPECT_FALSE(notice->Active);
    EXPECT_EQ(Screen->ActiveForm.get(), frame);
    EXPECT_EQ(frame->ActiveMDIChild.get(), child);
    EXPECT_TRUE(frame->Active);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Activate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Show"), 1);

    // Raising the frame later leaves it as it was; hiding the notice hides it.
    frame->BringToFront();
    notice->Hide();
    Application->ProcessMessages();
    EXPECT_FALSE(notice->Visible);
    EXPECT_EQ(frame->ActiveMDIChild.get(), child);
    notice->Free();   // before the log it writes to goes
}

TEST(NoticeForm, AnMdiChildCannotBeANotice) {
    TFrameForm* frame = nullptr;
    Application->CreateForm(frame);
    frame->Show();
    auto* child = new TChildForm(frame);
    EXPECT_THROW(child->ShowNoActivate(), Exception);
}

}  // namespace
