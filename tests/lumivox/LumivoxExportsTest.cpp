// The about library through LoadLibraryA, as the station calls it: the About
// box with the five texts and OK, and the header that shows without taking
// the activation, hides itself after its time (from when it is drawn) and
// goes with the library.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/program/DynLoad.h"
#include "platform/system/program/Version.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using AboutBoxFunction = void (*)(const char*, const char*, const char*, const char*, const char*);
using AboutHeaderFunction = void (*)(int);

void Advance(std::uint64_t ms) { Platform::CurrentManualClock()->Advance(ms); }

// The header looks this often whether it is on the screen yet; its time
// counts from the look that finds it there.
constexpr std::uint64_t kLookMs = 50;

TForm* FormNamed(const char* name) {
    for (int i = 0; i < Screen->FormCount; ++i)
        if (Screen->Forms[i]->Name == name) return Screen->Forms[i];
    return nullptr;
}

std::string LabelText(TForm* form, const char* name) {
    auto* label = dynamic_cast<TLabel*>(form->FindComponent(name));
    return label ? label->Caption.get().str() : "(no label)";
}

class LumivoxExportsOwnProcess : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = LoadLibraryA("Lumivox.DLL");
        ASSERT_NE(library_, nullptr);
        about_ = reinterpret_cast<AboutBoxFunction>(GetProcAddress(library_, "ShowDAboutQZForm"));
        header_ = reinterpret_cast<AboutHeaderFunction>(GetProcAddress(library_, "ShowAboutQrnXHeader"));
        ASSERT_NE(about_, nullptr);
        ASSERT_NE(header_, nullptr);
        // The main window the header centres on, and whose activation it leaves alone.
        Application->CreateForm(main_);
        main_->Name = "MainWindow";
        main_->Caption = "QZ-QrnX PCB Repairing Station";
        main_->SetBounds(0, 0, 640, 480);
        main_->Show();
        Application->ProcessMessages();
    }
    void TearDown() override {
        if (library_) FreeLibrary(library_);
    }

    // Unloads the library; true when the unload worked.
    bool Unload() {
        const bool freed = FreeLibrary(library_);
        library_ = nullptr;
        return freed;
    }

    static TForm* Header() { return FormNamed("AboutQrnXHeader"); }
    static bool HeaderUp() { return Header() && Header()->Visible; }
    // The header stays up for `ms` from now and goes at its last millisecond.
    static void ExpectUpFor(std::uint64_t ms) {
        Advance(ms - 1);
        EXPECT_TRUE(HeaderUp());
        Advance(1);
        EXPECT_FALSE(HeaderUp());
    }

    HMODULE library_ = nullptr;
    AboutBoxFunction about_ = nullptr;
    AboutHeaderFunction header_ = nullptr;
    TForm* main_ = nullptr;
};

TEST_F(LumivoxExportsOwnProcess, TheAboutBoxShowsTheFiveTextsAndOkClosesIt) {
    bool seen = false;
    Script::expectModal("DAboutQZForm", [&](TForm& box) {
        seen = true;
        EXPECT_EQ(box.Caption.get(), "About QZ-QrnX ...");
        EXPECT_EQ(LabelText(&box, "TitleLabel"), "QZ-QrnX PCB Repairing Station");
        EXPECT_EQ(LabelText(&box, "VersionLabel"), "V 2.4.0.5");
        EXPECT_EQ(LabelText(&box, "CompanyLabel"), "Corvane");
        EXPECT_EQ(LabelText(&box, "NoteLabel"), "C:\\WinQrnX.qzl");
        auto* ok = dynamic_cast<TButton*>(box.FindComponent("OKButton"));
        ASSERT_NE(ok, nullptr);
        ok->Click();
    });
    about_("About QZ-QrnX ...", "QZ-QrnX PCB Repairing Station", "V 2.4.0.5 ", "Corvane", "C:\\WinQrnX.qzl");
    EXPECT_TRUE(seen);
    EXPECT_EQ(FormNamed("DAboutQZForm"), nullptr);
}

TEST_F(LumivoxExportsOwnProcess, MissingTextsShowAsEmptyLines) {
    Script::expectModal("DAboutQZForm", [](TForm& box) {
        EXPECT_EQ(LabelText(&box, "TitleLabel"), "");
        EXPECT_EQ(LabelText(&box, "CompanyLabel"), "");
        box.ModalResult = mrOk;
    });
    about_(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(LumivoxExportsOwnProcess, TheHeaderShowsTitleAndVersionWithoutTakingTheActivationAndHidesAfterItsTime) {
    header_(2000);
    Application->ProcessMessages();
    ASSERT_TRUE(HeaderUp());
    EXPECT_EQ(LabelText(Header(), "TitleLabel"), "QZ-QrnX PCB Repairing Station");
    EXPECT_EQ(LabelText(Header(), "VersionLabel"), std::string("V ") + Platform::ProgramVersionText());
    EXPECT_EQ(Screen->ActiveForm.get(), main_);
    EXPECT_TRUE(main_->Active);
    EXPECT_FALSE(Header()->Active);
    // Centred over the main window.
    EXPECT_EQ(Header()->Left + Header()->Width / 2, main_->Left + main_->Width / 2);

    ASSERT_TRUE(Header()->OnScreen());
    Advance(kLookMs);
    ExpectUpFor(2000);
    EXPECT_EQ(Screen->ActiveForm.get(), main_);
    EXPECT_TRUE(Unload());
    EXPECT_EQ(Header(), nullptr);
}

TEST_F(LumivoxExportsOwnProcess, UnloadingTheLibraryTakesDownAHeaderStillUp) {
    header_(2000);
    Advance(500);
    ASSERT_TRUE(HeaderUp());
    EXPECT_TRUE(Unload());
    EXPECT_EQ(Header(), nullptr);
    // Time going on finds nothing of it.
    Advance(5000);
    Application->ProcessMessages();
}

TEST_F(LumivoxExportsOwnProcess, AHeaderFreedWithTheApplicationsFormsLeavesTheLibraryNothingToFree) {
    header_(2000);
    ASSERT_TRUE(HeaderUp());
    Header()->Free();
    EXPECT_TRUE(Unload());
    // Shown again after a new load, it comes back.
    library_ = LoadLibraryA("Lumivox.DLL");
    ASSERT_NE(library_, nullptr);
    header_ = reinterpret_cast<AboutHeaderFunction>(GetProcAddress(library_, "ShowAboutQrnXHeader"));
    ASSERT_NE(header_, nullptr);
    header_(2000);
    EXPECT_TRUE(HeaderUp());
}

TEST_F(LumivoxExportsOwnProcess, NoTimeShowsNoHeader) {
    for (int ms : {0, -5}) {
        header_(ms);
        EXPECT_FALSE(HeaderUp()) << ms;
    }
}

// A busy machine can take longer than the header's whole time to draw it
// (the main window's first layout comes first): the time waits for it.
TEST_F(LumivoxExportsOwnProcess, TheTimeCountsFromTheHeadersFirstDrawing) {
    header_(2000);
    // No event loop has run: nothing is drawn yet.
    Advance(5000);
    ASSERT_TRUE(HeaderUp());
    EXPECT_FALSE(Header()->OnScreen());
    Application->ProcessMessages();
    ASSERT_TRUE(Header()->OnScreen());
    Advance(kLookMs);
    ExpectUpFor(2000);
}

// ... but not for ever: one the window system never draws (no event loop
// here) stops looking after thirty seconds and has its time from then.
TEST_F(LumivoxExportsOwnProcess, AHeaderNeverDrawnGoesThirtySecondsAndItsTimeLater) {
    header_(2000);
    for (int look = 0; look < 600; ++look) Advance(kLookMs);
    Advance(1999);
    EXPECT_TRUE(HeaderUp());
    EXPECT_FALSE(Header()->OnScreen());
    Advance(1);
    EXPECT_FALSE(HeaderUp());
}

TEST_F(LumivoxExportsOwnProcess, ASecondHeaderStartsItsTimeAgain) {
    header_(2000);
    Application->ProcessMessages();
    Advance(1500);
    header_(2000);
    ExpectUpFor(2000);
}

}  // namespace
