// The program's start: the forms and their order, the language of the run,
// the main window's defaults and version text, and the first copy coming
// forward when a second one starts.
#include "messages/MessageTables.h"
#include "platform/app/AppHost.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Images.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/Timer.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/program/SingleInstance.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/program/Version.h"
#include "platform/testing/TestEnvironment.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/FileVersionText.h"
#include "station/shell/Form1.h"
#include "station/shell/LanguageChoice.h"
#include "station/shell/Program.h"
#include "station/shell/SelectNetForm.h"
#include "tests/station/support/StoredLanguage.h"
#include "tests/support/PumpEvents.h"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using StationTest::kLanguageKey;
using StationTest::StoredLangMode;
using StationTest::StoreLangMode;

// Sets the locale variables the system language comes from, and puts back
// what was there.
class LocaleScope {
public:
    // All three variables are cleared first, so what LANG or LC_MESSAGES held on the test machine
    // can't take part in the choice of language; only the given LC_ALL is left.
    explicit LocaleScope(const char* lcAll) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The text is copied into a string because the pointer from getenv may no longer hold
            // once the environment is changed below. An unset variable is kept as nullopt, which
            // differs from one set to an empty text.
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            ::unsetenv(name);
        }
        ::setenv("LC_ALL", lcAll, 1);
    }
    // A variable that was unset before is unset again, not set to an empty text. LC_ALL is among
    // the saved names, so the value set by the constructor goes away too.
    ~LocaleScope() {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
    }

private:
    // The names point to string literals, which outlive the scope; the values are copies owned
    // here.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The order matters to code that finds a form by its index in Application->Components, and the
// form created first becomes the main form.
TEST(StationStartup, FormsAreCreatedInTheirOrderAndTheFirstIsTheMainWindow) {
    LocaleScope locale("C");
    CreateStationForms();
    const char* const order[] = {"Form1",          "ParaForm",        "KeyInForm",      "PointForm",
                                 "PointForm2",     "WireHand",        "SelLoadSideForm", "AddApsPartForm",
                                 "CheckCompileForm", "TPForm",        "SelectNetForm"};
    // Asserted rather than expected: the loop below reads eleven components, and with fewer it
    // would index past the end.
    ASSERT_EQ(Application->ComponentCount, 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Application->Components[i]->Name, order[i]) << i;
    EXPECT_EQ(Application->MainForm.get(), Form1);
    ASSERT_NE(KeyInForm, nullptr);
    EXPECT_EQ(Application->Components[2], KeyInForm);
    // Creating the forms must not by itself ask the program to end.
    EXPECT_FALSE(Application->Terminated.get());
}

TEST(StationStartup, LangModeComesFromTheRegistryElseFromTheLocaleAndIsStored) {
    // Each row gives the locale, the value stored beforehand (nullopt for none), the mode
    // ChooseLangMode returns and the value found in the registry afterwards. The locale counts
    // only when nothing, or a negative value, is stored: zh_CN with -1 gives 2, and the 2 replaces
    // the -1.
    const struct {
        const char* locale;
        std::optional<int> stored;
        int chosen;
        int storedAfter;
    } cases[] = {
        {"ja_JP.UTF-8", std::nullopt, 3, 3},
        {"zh_TW.UTF-8", std::nullopt, 1, 1},
        {"zh_CN.UTF-8", std::nullopt, 2, 2},
        {"de_DE.UTF-8", std::nullopt, 0, 0},
        {"ja_JP.UTF-8", 0, 0, 0},       // a stored choice wins over the locale
        {"C", 3, 3, 3},
        {"C", 7, 7, 7},                 // kept as it is
        {"zh_CN.UTF-8", -1, 2, 2},      // a negative value leaves it to the locale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " stored " + (c.stored ? std::to_string(*c.stored) : "none"));
        {
            // The key is removed because the call for the row before has stored its choice.
            // Without this the zh_TW row would find the 3 left by the ja_JP row and return it. The
            // block ends the registry object before the helpers below use the same key.
            TRegistry registry;
            registry.RootKey = HKEY_LOCAL_MACHINE;
            registry.DeleteKey(kLanguageKey);
        }
        if (c.stored) StoreLangMode(*c.stored);
        // Made anew for each row, so the environment is put back at the end of every pass and the
        // next row saves the true original values.
        LocaleScope locale(c.locale);
        EXPECT_EQ(ChooseLangMode(), c.chosen);
        // The choice is written back even when it came from the locale, so a later start under
        // another locale keeps the language.
        EXPECT_EQ(StoredLangMode(), std::optional<int>(c.storedAfter));
    }
}

TEST(StationStartup, TheLocaleDecidesForTheRunEvenWhenTheChoiceCannotBeStored) {
    // A file where the registry's folder should be: every write fails.
    const std::string blocker = Platform::Testing::TestFolder() + "/blocker";
    // Opening for writing creates an empty file. A path that goes on below a plain file can't be
    // created, so the registry has no place to write to.
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ::setenv("WQZQRNX_REGISTRY", (blocker + "/registry").c_str(), 1);
    LocaleScope locale("ja_JP.UTF-8");
    // The failed write must not change the result: ja_JP still gives 3 for this run, though
    // reading the key afterwards finds nothing.
    EXPECT_EQ(ChooseLangMode(), 3);
    EXPECT_EQ(StoredLangMode(), std::nullopt);
}

// A settings path that names a folder: the start says so with the path and
// goes on, the settings of the run being the design ones.
TEST(StationStartup, SettingsThatCannotBeKeptAreToldAtStartWithTheirPath) {
    // The registry is pointed at a folder where a file is needed. Unlike the test above, this one
    // goes through StartStationForms, which reports the trouble, and not just ChooseLangMode.
    const std::string folder = Platform::Testing::TestFolder() + "/settings";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ::setenv("WQZQRNX_REGISTRY", folder.c_str(), 1);
    LocaleScope locale("C");
    // The answer has to be set up before the start, because the box comes up inside
    // StartStationForms. Pos gives a position counted from 1 and 0 when the text is absent, so a
    // result other than 0 means the path or the phrase was found.
    Script::expectMessageBox(IDOK, [&folder](const Script::MessageBoxCall& call) {
        EXPECT_NE(call.text.Pos(folder.c_str()), 0) << call.text.str();
        EXPECT_NE(call.text.Pos("without saved settings"), 0) << call.text.str();
        EXPECT_EQ(call.caption, "Error Message");
    });
    StartStationForms();
    // After the box is answered the start goes on: the main window exists and the program isn't
    // ending.
    ASSERT_NE(Form1, nullptr);
    EXPECT_FALSE(Application->Terminated.get());
}

TEST(StationStartup, AStartWithItsSettingsInPlaceShowsNoBox) {
    LocaleScope locale("C");
    StartStationForms();   // a box here would fail the test: none is expected
    ASSERT_NE(Form1, nullptr);
    // No recorded text means that nothing was shown to the user on the way, which is the
    // counterpart of the test above.
    EXPECT_TRUE(Script::recordedTexts().empty());
}

TEST(StationStartup, TheMainWindowTakesTheTableOfItsLanguage) {
    // The mode and the table are separate things. A stored 7 stays 7 in LangMode, yet the window
    // uses the English table, since of these modes only 3 selects the Japanese one.
    const struct { const char* locale; std::optional<int> stored; int langMode; } cases[] = {
        {"ja_JP.UTF-8", std::nullopt, 3},
        {"C", 7, 7},
        {"C", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        {
            TRegistry registry;
            registry.RootKey = HKEY_LOCAL_MACHINE;
            // Removes the mode stored by the previous row, which would otherwise win over this
            // row's locale.
            registry.DeleteKey(kLanguageKey);
        }
        if (c.stored) StoreLangMode(*c.stored);
        LocaleScope locale(c.locale);
        // The form settles its language while it is created, so the registry value and the locale
        // must both be in place before this line.
        Application->CreateForm(Form1);
        EXPECT_EQ(Form1->LangMode, c.langMode);
        EXPECT_EQ(CurMessageTable, c.langMode == 3 ? MessageTableJpn : MessageTableEng);
        // Checks that MessageText reads from the current table: entry 256 is the Japanese text in
        // mode 3 and the English program title in the other rows.
        EXPECT_EQ(MessageText(256), c.langMode == 3 ? AnsiString(MessageTableJpn[256]) : "QZ-QrnX PCB Repairing Station");
        // Drops this row's form, so the next row creates a new Form1 that has to choose its
        // language again.
        Application->Reset();
    }
}

// These are the values a newly created main window has before it is shown or any file is opened.
// Other code starts from them, so a changed default should be a deliberate change here too.
TEST(StationStartup, MainWindowDefaults) {
    LocaleScope locale("C");
    Application->CreateForm(Form1);
    EXPECT_EQ(Form1->Tag, 9);
    EXPECT_EQ(Form1->BaseEdition, 0);
    EXPECT_EQ(Form1->ChildCount, 0);
    EXPECT_EQ(Form1->MaxNetNumber, -999);
    EXPECT_EQ(Form1->LayerDragIndex, -1);
    EXPECT_EQ(Form1->NoConvertedLayers, 1);
    EXPECT_EQ(Form1->SearchWindowScale, 4);
    EXPECT_EQ(Form1->ViewWindowScale, 4);
    EXPECT_EQ(Form1->CompanyText, "Corvane");
    EXPECT_EQ(Form1->DataFolder, "C:\\WinQrnX.qzl");
    EXPECT_EQ(Form1->RegistryRoot, "\\SOFTWARE\\Corvane\\WQZQRNX");
    EXPECT_EQ(Form1->FormStyle.get(), fsMDIForm);
    ASSERT_NE(Form1->LayerList, nullptr);
    EXPECT_EQ(Form1->LayerList->Count, 0);
    // TColor holds blue in the high byte and red in the low one: 0x0000FF is red and 0xFF0000 is
    // blue. The last two entries are both black.
    const TColor colors[17] = {0xFFFF00, 0xFF0000, 0x008000, 0x808080, 0x800080, 0x0000FF, 0x00FFFF, 0xFF00FF, 0x008080,
                               0xC0C0C0, 0x800000, 0x000080, 0x00FF00, 0xFFFFFF, 0x808000, 0x000000, 0x000000};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(Form1->LayerColors[i], colors[i]) << i;
    EXPECT_EQ(Form1->PanelBar1->Color.get(), clPurple);
    EXPECT_FALSE(Form1->Notebook2->Visible.get()) << "the function bar is not part of this edition";
    EXPECT_FALSE(Form1->Notebook2->Enabled.get());
    EXPECT_EQ(Form1->WaitTimer->Interval.get(), 1000u);
    EXPECT_FALSE(Form1->WaitTimer->Enabled.get());
    // The window keeps its folder in the Windows form of the path, not the native one.
    EXPECT_EQ(Form1->ProgramFolder, Platform::WindowsPath(Platform::ProgramFolder()));
    EXPECT_GT(Form1->FixedToolItemCount, 0);
    // The count is taken while the Tool menu holds just its design items. Tools added by the user
    // come after them, so this number is also the index of the first user tool.
    EXPECT_EQ(Form1->FixedToolItemCount, Form1->Tool1->Count.get());
}

TEST(StationStartup, ResizePlacesTheChannelRangePanelAndRefreshesTheStatusOnce) {
    LocaleScope locale("C");
    Application->CreateForm(Form1);
    TPanel* range = Form1->DedicatedRange1;
    // A position unlike the one next to Image1, so that a move, or the lack of one, can be seen.
    range->SetBounds(40, 50, 160, 40);
    Form1->FormResize(Form1);
    EXPECT_EQ(range->Left.get(), 40) << "a disabled panel stays";
    range->Enabled = true;
    // A pending refresh is marked by 1; one resize handles it and sets it back to 0, so a further
    // resize has nothing left to refresh.
    Form1->StatusRefreshPending = 1;
    Form1->FormResize(Form1);
    // An enabled panel is put one pixel in from the top left corner of the picture.
    EXPECT_EQ(range->Left.get(), Form1->Image1->Left.get() + 1);
    EXPECT_EQ(range->Top.get(), Form1->Image1->Top.get() + 1);
    EXPECT_EQ(Form1->StatusRefreshPending, 0);
}

TEST(StationStartup, VersionTextComesFromTheProgramFileElseStaysAtTheDefault) {
    LocaleScope locale("C");
    // The test program is not "WQzQrnX.exe", which therefore has no version here.
    Application->CreateForm(Form1);
    EXPECT_EQ(Form1->VersionText, "2.4.0.5");

    // Filled beforehand to show that a failed call clears the text and doesn't leave the old one
    // standing.
    AnsiString text = "old";
    EXPECT_FALSE(GetFileVersionText("NoSuchProgram.exe", text));
    EXPECT_EQ(text, "");

    const Platform::FileVersion v = Platform::ProgramFileVersion();
    const std::string expected = "V " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                                 std::to_string(v.release) + "." + std::to_string(v.build) + " ";
    // The bare file name is passed, without its folder, as in the failing call above.
    ASSERT_TRUE(GetFileVersionText(ExtractFileName(Platform::ProgramFile().c_str()), text));
    EXPECT_EQ(text, expected.c_str());
}

// Both copies live in this one process and share the mutex name. The first must be made and be
// listening before the second tries to reach it, or ActivateFirst has nobody to call.
TEST(StationStartup, TheFirstCopyComesForwardWhenAnotherStarts) {
    LocaleScope locale("C");
    Platform::SingleInstance first(StationMutexName);
    ASSERT_TRUE(first.IsFirst());
    ASSERT_TRUE(first.Listen(ActivateRunningCopy));
    CreateStationForms();
    Form1->Show();
    // Minimized on purpose: only a window that is down can show that the activation restores it.
    Form1->WindowState = wsMinimized;
    ASSERT_EQ(Form1->WindowState.get(), wsMinimized);

    Platform::SingleInstance second(StationMutexName);
    ASSERT_FALSE(second.IsFirst());
    ASSERT_TRUE(second.ActivateFirst());
    // The request reaches the first copy through the event loop, so events are pumped until the
    // window state changes instead of checking at once.
    EXPECT_TRUE(PumpUntil([] { return Form1->WindowState.get() != wsMinimized; }));
    EXPECT_TRUE(Form1->Visible.get());
}

TEST(StationStartup, TheSecondCopySaysOnTheConsoleWhereTheFirstRuns) {
    struct Case {
        const char* display;
        bool broughtForward;
        const char* line;
    };
    // The line has three forms: a named display with success, a named display with failure, and an
    // empty display name, which gets its own wording so that the sentence has no gap in it.
    const Case cases[] = {
        {":99", true, "WQzQrnX is already running on display :99; its window was brought forward there."},
        {"wayland-0", false,
         "WQzQrnX is already running on display wayland-0, but its window could not be brought forward."},
        {"", true, "WQzQrnX is already running on a display it did not name; its window was brought forward there."},
    };
    for (const Case& c : cases) EXPECT_EQ(AlreadyRunningLine(c.display, c.broughtForward), c.line) << c.display;

    // The path a later copy takes: the display comes from the running copy.
    Platform::SingleInstance first(StationMutexName);
    ASSERT_TRUE(first.IsFirst());
    Platform::SingleInstance second(StationMutexName);
    ASSERT_FALSE(second.IsFirst());
    const std::string display = Platform::ThisDisplay();
    ASSERT_FALSE(display.empty());
    // At this point the first copy owns the mutex but has no listener. The second can still name
    // the display, but it has to report that the window was not brought forward.
    EXPECT_EQ(HandOverToRunningCopy(second), AlreadyRunningLine(display, false)) << "the first copy is not listening";
    int activations = 0;
    ASSERT_TRUE(first.Listen([&] { ++activations; }));
    EXPECT_EQ(HandOverToRunningCopy(second), AlreadyRunningLine(display, true));
    // HandOverToRunningCopy may return before the callback has run, so the count is awaited
    // through the event loop.
    EXPECT_TRUE(PumpUntil([&] { return activations == 1; }));
}

// Each click adds one to the mode in Label1's Tag and wraps after 7.
TEST(KeyInForm, ModeLabelStepsThroughTheEightModes) {
    LocaleScope locale("C");
    CreateStationForms();
    const char* const names[] = {"Dedicated", "Universal", "Real Distance", "Parts ID",
                                 "DownU/UpD", "Read",      "Panel Distance", "Aps Net"};
    // One below the first mode, so that the first click lands on mode 0.
    KeyInForm->Label1->Tag = -1;
    // Ten clicks go past the end of the list: steps 8 and 9 must give modes 0 and 1 again.
    for (int step = 0; step < 10; ++step) {
        KeyInForm->Label1Click(nullptr);
        const int mode = step % 8;
        EXPECT_EQ(KeyInForm->Label1->Tag, mode);
        EXPECT_EQ(KeyInForm->Label1->Hint.get(), names[mode]);
        // The hint is the bare mode name, while the caption puts message 1069 in front of it, so
        // the caption's first part follows the current message table.
        EXPECT_EQ(KeyInForm->Label1->Caption.get(), MessageText(1069) + " : " + names[mode]);
    }
}

TEST(StationStartup, FileMenuIsCopiedToThePictureMenuAndItsCaptionsRefreshed) {
    LocaleScope locale("C");
    Application->CreateForm(Form1);
    TMenuItem* file = Form1->File1;
    TMenuItem* reopen = Form1->ReopenFile1;
    ASSERT_EQ(file->Items[2], reopen) << "Reopen File is the third File item";
    // At least two entries are needed, since entry 1 is hidden and shown again below.
    ASSERT_GT(reopen->Count.get(), 1);
    int clicks = 0;
    // Set before the copy is made, because the copied item has to carry this handler. The counter
    // is local, so the handler is good only within this test.
    file->Items[1]->OnClick = [&clicks](TObject*) { ++clicks; };
    reopen->Items[1]->Visible = false;

    // With true the popup menu is built from the File menu, including the entries below Reopen
    // File. The result is the number of those entries, not of the File items.
    EXPECT_EQ(Form1->CopyFileMenuToPopup(true), reopen->Count.get());
    TMenuItem* popup = Form1->PopupMenu3->Items;
    ASSERT_EQ(popup->Count.get(), file->Count.get());
    for (int i = 0; i < file->Count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(popup->Items[i]->Caption.get(), file->Items[i]->Caption.get());
        EXPECT_EQ(popup->Items[i]->Enabled.get(), file->Items[i]->Enabled.get());
        EXPECT_EQ(popup->Items[i]->Visible.get(), file->Items[i]->Visible.get());
        EXPECT_EQ(popup->Items[i]->ShortCut.get(), file->Items[i]->ShortCut.get());
        // The main window owns the copies, not the popup menu they sit in.
        EXPECT_EQ(popup->Items[i]->Owner.get(), Form1);
    }
    ASSERT_EQ(popup->Items[2]->Count.get(), reopen->Count.get());
    EXPECT_FALSE(popup->Items[2]->Items[1]->Visible.get());
    popup->Items[1]->Click();
    EXPECT_EQ(clicks, 1) << "a copy runs the File item's handler";

    file->Items[1]->Caption = "Open It";
    reopen->Items[0]->Caption = "BOARD9";
    reopen->Items[0]->Enabled = false;
    reopen->Items[1]->Visible = true;
    // With false the items already in the popup are brought up to date in place: captions, enabled
    // states and visibility are taken over again and the number of items stays the same.
    EXPECT_EQ(Form1->CopyFileMenuToPopup(false), reopen->Count.get());
    EXPECT_EQ(popup->Count.get(), file->Count.get()) << "a refresh adds nothing";
    EXPECT_EQ(popup->Items[1]->Caption.get(), "Open It");
    EXPECT_EQ(popup->Items[2]->Items[0]->Caption.get(), "BOARD9");
    EXPECT_FALSE(popup->Items[2]->Items[0]->Enabled.get());
    EXPECT_TRUE(popup->Items[2]->Items[1]->Visible.get());
}

TEST(StationStartup, ShowingMakesTheNoteCheckPairsExclusive) {
    LocaleScope locale("C");
    CreateStationForms();
    // Showing the window creates its data folder below C:\, so the root must exist in the test's
    // file tree first.
    ASSERT_TRUE(ForceDirectories("C:\\"));
    // Open and Short start both off, a state the pair may not keep: showing turns Open on. Repair
    // and Scrap already differ, so they are left alone.
    Form1->OpenCheckBox->Checked = false;
    Form1->ShortCheckBox->Checked = false;
    Form1->RepairCheckBox->Checked = true;
    Form1->ScrapCheckBox->Checked = false;
    Form1->Show();
    EXPECT_TRUE(Form1->OpenCheckBox->Checked.get());
    EXPECT_FALSE(Form1->ShortCheckBox->Checked.get());
    EXPECT_TRUE(Form1->RepairCheckBox->Checked.get()) << "a pair that differs stays";
    EXPECT_FALSE(Form1->ScrapCheckBox->Checked.get());
    EXPECT_EQ(Form1->CheckState->DropDownCount.get(), 10);
    // Showing the window also fills the picture's popup menu from the File menu; the test makes no
    // copy of its own.
    EXPECT_EQ(Form1->PopupMenu3->Items->Count.get(), Form1->File1->Count.get());
}

TEST(KeyInForm, TheChannelRangePanelShowsOnlyInModesZeroAndFiveWhenEnabled) {
    LocaleScope locale("C");
    CreateStationForms();
    TPanel* range = Form1->DedicatedRange1;
    for (const bool enabled : {true, false}) {
        range->Enabled = enabled;
        // From 7 the next click wraps to 0, so the eight clicks below visit modes 0 to 7 in step
        // with the loop variable.
        KeyInForm->Label1->Tag = 7;
        for (int mode = 0; mode < 8; ++mode) {
            // Made visible before every click, so a panel found hidden afterwards was hidden by
            // that click and not by an earlier one.
            range->Visible = true;
            KeyInForm->Label1Click(nullptr);
            EXPECT_EQ(range->Visible.get(), enabled && (mode == 0 || mode == 5)) << mode << " " << enabled;
        }
    }
}

TEST(StationStartup, ShowingTheMainWindowShowsTheStoredKeyInModeAndCreatesTheDataFolder) {
    LocaleScope locale("C");
    CreateStationForms();
    // A mode other than 0, to show that the window takes over the mode it finds. Showing must
    // refresh the label for mode 3 without stepping on to 4.
    KeyInForm->Label1->Tag = 3;
    ASSERT_TRUE(ForceDirectories("C:\\"));
    // Makes sure the folder is absent beforehand, so that its presence below is the work of Show.
    ASSERT_FALSE(DirectoryExists("C:\\WinQrnX.qzl"));
    Form1->Show();
    EXPECT_EQ(KeyInForm->Label1->Tag, 3);
    EXPECT_EQ(KeyInForm->Label1->Hint.get(), "Parts ID");
    EXPECT_TRUE(DirectoryExists("C:\\WinQrnX.qzl"));
    EXPECT_EQ(Form1->KeyinNoteSelectEnabled, 1);
    // The shift tools' cursors.
    EXPECT_TRUE(Screen->HasCursor(1));
    EXPECT_TRUE(Screen->HasCursor(2));

    TStringGrid* grid = Form1->KeyinNoteStringGrid;
    EXPECT_EQ(grid->ColCount.get(), 5);
    // One title row and 64 numbered rows: row n carries the number n in its first column, up to 64
    // in the last row.
    EXPECT_EQ(grid->RowCount.get(), 65);
    // The kind and disposition columns grow past their design widths to show
    // their titles (the caption check judges that they do).
    const int widths[5] = {24, 64, 30, 36, 128};
    for (int col : {0, 1, 4}) EXPECT_EQ(grid->ColWidths[col], widths[col]) << col;
    // Only a lower bound, as the final width depends on the font the titles are measured with.
    for (int col : {2, 3}) EXPECT_GE(grid->ColWidths[col], widths[col]) << col;
    EXPECT_EQ(grid->Cells[0][0], "No");
    EXPECT_EQ(grid->Cells[1][0], "Keyin Data");
    EXPECT_EQ(grid->Cells[2][0], "Open/Short");
    EXPECT_EQ(grid->Cells[3][0], "Repair/Scrap");
    EXPECT_EQ(grid->Cells[4][0], "Check State");
    EXPECT_EQ(grid->Cells[0][1], "1");
    EXPECT_EQ(grid->Cells[0][64], "64");
    EXPECT_EQ(grid->Cells[3][20], "");
}

}  // namespace

namespace {

// The texts are those the form has right after its creation, before any search has supplied a real
// point or nets.
TEST(SelectNetForm, ShowsThePointTheTwoCandidatesAndADefaultButton) {
    LocaleScope locale("C");
    CreateStationForms();
    ASSERT_NE(SelectNetForm, nullptr);
    EXPECT_EQ(SelectNetForm->Caption.get(), "Select Net");
    EXPECT_EQ(SelectNetForm->BorderStyle.get(), bsDialog);
    EXPECT_EQ(SelectNetForm->Position.get(), poScreenCenter);
    EXPECT_EQ(SelectNetForm->Label1->Caption.get(), "Point : X=1234.5  Y=1234.5");
    EXPECT_EQ(SelectNetForm->Label2->Caption.get(), "Search 2 Point has different Net");
    EXPECT_EQ(SelectNetForm->Label3->Caption.get(), "Please Select a correct Net ...");
    // Asserted because the next two lines read entries 0 and 1.
    ASSERT_EQ(SelectNetForm->CheckListBox1->Items->Count, 2);
    EXPECT_EQ((*SelectNetForm->CheckListBox1->Items)[0], "Side0 : Net= 1");
    EXPECT_EQ((*SelectNetForm->CheckListBox1->Items)[1], "Side1 : Net= 2");
    EXPECT_TRUE(SelectNetForm->OKBtn->Default);
    // Checks the layout from top to bottom: the request, then the candidates, then the button.
    EXPECT_LT(SelectNetForm->Label3->Top.get(), SelectNetForm->CheckListBox1->Top.get());
    EXPECT_LT(SelectNetForm->CheckListBox1->Top.get(), SelectNetForm->OKBtn->Top.get());
}

}  // namespace
