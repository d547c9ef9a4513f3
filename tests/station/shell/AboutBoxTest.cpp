// Help > About and the start-up header through the about library: a
// recording stand-in notes what the station hands over; a missing library,
// export or a failing call gives "Lumivox.DLL Error..."; the header's
// library is unloaded at Timer3's first tick, or a later one while the
// header is still up; and the real library's header comes and goes without
// taking the board window's place.
#include "tests/station/support/NavigationFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/program/DynLoad.h"
#include "platform/testing/LibraryStandIn.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/shell/Form1.h"
#include "tests/support/LumivoxStub.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr char kLibraryError[] = "Lumivox.DLL Error...";

// A library that is not there, one without the exports, and a call that throws.
struct Failure {
    const char* library;
    bool throws;
};
const Failure kFailures[] = {{"NoSuchLumivox.dll", false}, {"DynLoadProbe.dll", false}, {"LumivoxStub.dll", true}};

void Advance(std::uint64_t ms) { Platform::CurrentManualClock()->Advance(ms); }

// The real header looks this often whether it is on the screen yet; its
// time counts from the look that finds it there.
constexpr std::uint64_t kLookMs = 50;

// The box of a failed About: an error box captioned "Error Message".
void ExpectAboutErrorBox() {
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, kLibraryError);
        EXPECT_EQ(call.caption, MessageText(10));
        EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
    });
}

// The box of a failed header: a plain box, captioned with the program's title.
void ExpectPlainErrorBox() {
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, kLibraryError);
        EXPECT_EQ(call.caption, Application->Title.get());
        EXPECT_EQ(call.icon, 0u);
    });
}

class AboutBoxOwnProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadStub());
        Application->CreateForm(Form1);
    }
    void TearDown() override {
        Application->Reset();
        if (stub_) FreeLibrary(stub_);
    }

    bool LoadStub() {
        stub_ = LoadLibraryA("LumivoxStub.dll");
        const auto state =
            stub_ ? reinterpret_cast<LumivoxStubStateFunction>(GetProcAddress(stub_, kLumivoxStubStateExport)) : nullptr;
        if (!state) return false;
        record_ = state();
        *record_ = LumivoxStubRecord{};
        return true;
    }
    // True when every load of the stub but the test's own was freed.
    // The record lives in the stub: it is copied over into the new load.
    bool OnlyTheTestsLoadIsLeft() {
        const LumivoxStubRecord kept = *record_;
        const bool ours = FreeLibrary(stub_);
        const bool more = FreeLibrary(stub_);
        stub_ = nullptr;
        const bool loaded = LoadStub();
        if (loaded) *record_ = kept;
        return ours && !more && loaded;
    }

    Platform::Testing::LibraryStandIn standIn_{"Lumivox.DLL", "LumivoxStub.dll"};
    HMODULE stub_ = nullptr;
    LumivoxStubRecord* record_ = nullptr;
};

TEST_F(AboutBoxOwnProcess, AboutHandsOverTheCaptionTitleVersionCompanyAndDataFolderAndUnloads) {
    Form1->DataFolder = "C:\\WinQrnX.qzl";
    Form1->AboutQZ7101Click(Form1->AboutQZ7101);
    ASSERT_EQ(record_->aboutCalls.size(), 1u);
    const std::vector<std::string> expected = {Form1->AboutQZ7101->Caption.get().str(), Form1->MainTitle.str(),
                                               Form1->VersionText.str(), "Corvane", "C:\\WinQrnX.qzl"};
    EXPECT_EQ(record_->aboutCalls[0], expected);
    EXPECT_EQ(record_->aboutCalls[0][0], "About QZ-QrnX ...");
    EXPECT_EQ(Screen->Cursor, crDefault);
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
    EXPECT_TRUE(record_->headerCalls.empty());
}

TEST_F(AboutBoxOwnProcess, TheMainWindowsAboutWorksWhileABoardWindowIsOpen) {
    auto* window = new TForm2(Form1);
    ASSERT_EQ(window->Owner.get(), Form1);
    Form1->AboutQZ7101Click(Form1->AboutQZ7101);
    EXPECT_EQ(record_->aboutCalls.size(), 1u);
}

TEST_F(AboutBoxOwnProcess, NoLibraryNoExportOrAFailingCallGiveTheErrorBox) {
    for (const Failure& c : kFailures) {
        SCOPED_TRACE(c.library);
        Platform::Testing::LibraryStandIn other("Lumivox.DLL", c.library);
        record_->throwOnCall = c.throws;
        ExpectAboutErrorBox();
        Form1->AboutQZ7101Click(nullptr);
        EXPECT_EQ(Screen->Cursor, crDefault);
        Script::verifyAndReset();
    }
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
}

TEST_F(AboutBoxOwnProcess, TheHeaderShowsForTwoSecondsAndItsLibraryGoesAtTheFirstTimer3Tick) {
    Form1->ShowSplash(true);
    EXPECT_EQ(record_->headerCalls, std::vector<int>{2000});
    ASSERT_NE(Form1->SplashLibrary, nullptr);
    EXPECT_TRUE(Form1->Timer3->Enabled);
    EXPECT_EQ(Form1->Timer3->Interval, 4000u);

    Advance(3999);
    EXPECT_NE(Form1->SplashLibrary, nullptr);
    Advance(1);
    EXPECT_EQ(Form1->SplashLibrary, nullptr);
    EXPECT_FALSE(Form1->Timer3->Enabled);
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
    // A later tick would find nothing to unload.
    Form1->Timer3Timer(Form1->Timer3);
    EXPECT_EQ(record_->headerCalls.size(), 1u);
}

TEST_F(AboutBoxOwnProcess, TheMainWindowsShowEndsWithTheHeaderAndItsDestructionUnloadsTheLibrary) {
    Form1->Show();
    EXPECT_EQ(record_->headerCalls, std::vector<int>{2000});
    EXPECT_NE(Form1->SplashLibrary, nullptr);
    Form1->Free();
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
}

TEST_F(AboutBoxOwnProcess, AHeaderThatCannotShowGivesAPlainBoxAndNoTimer) {
    for (const Failure& c : kFailures) {
        SCOPED_TRACE(c.library);
        Platform::Testing::LibraryStandIn other("Lumivox.DLL", c.library);
        record_->throwOnCall = c.throws;
        ExpectPlainErrorBox();
        Form1->ShowSplash(true);
        EXPECT_EQ(Form1->SplashLibrary, nullptr);
        EXPECT_FALSE(Form1->Timer3->Enabled);
        Script::verifyAndReset();
    }
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
}

TEST_F(AboutBoxOwnProcess, ASecondHeaderReplacesTheFirstAndItsLibrary) {
    Form1->ShowSplash(true);
    Advance(3000);
    Form1->ShowSplash(true);
    EXPECT_EQ(record_->headerCalls, (std::vector<int>{2000, 2000}));
    Advance(3999);
    EXPECT_NE(Form1->SplashLibrary, nullptr);
    Advance(1);
    EXPECT_EQ(Form1->SplashLibrary, nullptr);
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
}

// The real library, as every test that shows the main window loads it.
class RealHeaderTest : public BoardFixture::NavigationTest {
protected:
    static TForm* Header() {
        for (int i = 0; i < Screen->FormCount; ++i)
            if (Screen->Forms[i]->Name == "AboutQrnXHeader") return Screen->Forms[i];
        return nullptr;
    }
    static bool HeaderUp() { return Header() && Header()->Visible; }
};

TEST_F(RealHeaderTest, TheHeaderLeavesTheActiveBoardWindowAloneAndGoesInTime) {
    OpenAtHome();
    ShowActive();
    ASSERT_TRUE(HeaderUp());
    EXPECT_EQ(ActiveBoardWindow(), window);
    EXPECT_FALSE(Header()->Active);

    Application->ProcessMessages();
    ASSERT_TRUE(Header()->OnScreen());
    Advance(kLookMs);
    Advance(1999);
    EXPECT_TRUE(HeaderUp());
    Advance(1);
    Application->ProcessMessages();
    EXPECT_FALSE(HeaderUp());
    EXPECT_EQ(ActiveBoardWindow(), window);
    EXPECT_NE(Form1->SplashLibrary, nullptr);

    Advance(4000 - 2000 - kLookMs);
    Application->ProcessMessages();
    EXPECT_EQ(Form1->SplashLibrary, nullptr);
    EXPECT_EQ(Header(), nullptr);
    EXPECT_EQ(ActiveBoardWindow(), window);
}

TEST_F(RealHeaderTest, ClosingTheProgramWhileTheHeaderIsUpTakesItDown) {
    Form1->Show();
    ASSERT_TRUE(HeaderUp());
    Advance(1000);
    Form1->Free();
    EXPECT_EQ(Header(), nullptr);
}

// On a machine so busy that the event loop does not turn for four seconds,
// the header's first look and Timer3's first tick come together: the header
// has its time from then, and keeps its library past that tick.
TEST_F(RealHeaderTest, AHeaderSeenLateKeepsItsLibraryUntilItHasHadItsTime) {
    OpenAtHome();
    ShowActive();
    Advance(4000);
    EXPECT_TRUE(HeaderUp());
    EXPECT_NE(Form1->SplashLibrary, nullptr);
    EXPECT_TRUE(Form1->Timer3->Enabled);
    Advance(1999);
    EXPECT_TRUE(HeaderUp());
    Advance(1);
    Application->ProcessMessages();
    EXPECT_FALSE(HeaderUp());
    EXPECT_NE(Form1->SplashLibrary, nullptr);
    // Timer3's next tick, 8000 ms from the start, unloads it.
    Advance(2000);
    EXPECT_EQ(Form1->SplashLibrary, nullptr);
    EXPECT_EQ(Header(), nullptr);
}

TEST_F(RealHeaderTest, AHeaderShownOverAnActiveBoardWindowTakesNothingFromIt) {
    OpenAtHome();
    ShowActive();
    Advance(kLookMs);
    Advance(2000);
    Advance(4000 - 2000 - kLookMs);
    ASSERT_EQ(Form1->SplashLibrary, nullptr);
    Form1->ShowSplash(true);
    Application->ProcessMessages();
    EXPECT_TRUE(HeaderUp());
    EXPECT_EQ(ActiveBoardWindow(), window);
    EXPECT_EQ(Screen->ActiveForm.get(), Form1);
}

}  // namespace
