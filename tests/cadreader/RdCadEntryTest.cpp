// RdCad as the station calls it, through the library loaded by name: the
// folder check, the file dialog at start, the mode text, the language of the
// library's own table, and a fresh start on every call.
#include "cadreader/work/FontSet.h"
#include "cadreader/work/WorkForm.h"
#include "messages/MessageTableExports.h"
#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "tests/cadreader/CadReaderTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using CadReaderTest::ExpectStartDialogChooses;
using CadReaderTest::LoadedLibrary;
using CadReaderTest::MakeBoard;
using CadReaderTest::ReadValue;
using CadReaderTest::WriteValue;
using CadReaderTest::kLanguageKey;
using CadReaderTest::kSettingsKey;
using CadReaderTest::kStationMode;

namespace {

// The window as the modal script sees it; only its controls are touched, so
// that the library's own code runs.
TfrmWork& Work(TForm& form) { return static_cast<TfrmWork&>(form); }

// Fits only windows in which nothing has been converted: no answer is scripted here for the
// question about unsaved data.
void LeaveByExit(TfrmWork& work) { work.btnExit->Click(); }

// The box shows the folder part of the path with its closing backslash. A path without a folder,
// such as PartsW.QRN, is shown as it stands.
TEST(RdCadEntry, AMissingFolderIsReportedAndNoWindowShows) {
    LoadedLibrary library;
    // Screen is shared by the whole process, so the count is compared with its value before the
    // calls instead of with zero.
    const int formsBefore = Screen->FormCount;
    const struct {
        const char* path;
        const char* folderShown;
    } cases[] = {{"C:\\NOBOARD\\PartsW.QRN", "C:\\NOBOARD\\"}, {"PartsW.QRN", "PartsW.QRN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, c.folderShown);
            EXPECT_EQ(box.caption, "QrnFile Not Found");
            EXPECT_EQ(box.offered, std::vector<int>{IDOK});
        });
        // The missing folder gives -1, while a window that opens and is closed again gives 0, as
        // the other tests here expect.
        EXPECT_EQ(library.RdCad(c.path, 0, 0, 0, 0, kStationMode), -1);
        // Fails if the box never came, and clears the script so that the second path needs a box
        // of its own.
        Script::verifyAndReset();
        EXPECT_EQ(Screen->FormCount, formsBefore);
    }
}

// No modal window is scripted, since a cancelled start dialog must end the call with 0 before the
// user can work in the window.
TEST(RdCadEntry, TheFileDialogStartsFromTheStoredChoiceAndCancellingClosesAtFirstPaint) {
    const AnsiString parts = MakeBoard();
    LoadedLibrary library;
    bool asked = false;
    // The script runs later, inside RdCad, when this lambda's parameters are gone. That is why
    // index, folder and name are captured by value, while asked, which outlives the call, is taken
    // by reference.
    auto expectDialog = [&](int index, const AnsiString& folder, const AnsiString& name) {
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [&, index, folder, name](TOpenDialog& d) {
                // The expectations in this script prove nothing if it never runs, so the flag
                // records that it did.
                asked = true;
                EXPECT_EQ(d.Filter,
                          "PARTSW.QRN|PARTSW.QRN|IPC-D-356 (*.IPC)|*.IPC|P-CAD (*.PDF)|*.PDF|PADS (*.ASC)|*.ASC|"
                          "PROTEL (*.PCB)|*.PCB|MEMTOR GRA (*.FIL)|*.FIL|ZUKEN (*.TKY,*.PRT)|*.TKY;*.PRT|"
                          "FABMASTER (*.ASC)|*.ASC|CADENCE (*.ICT)|*.ICT|ALLEGRO Data (*.RPT)|*.RPT|"
                          "BOM Data (*.BOM,*.TXT)|*.BOM;*.TXT|EXCEL BOM Data (*.XLS)|*.XLS");
                EXPECT_EQ(d.FilterIndex, index);
                EXPECT_EQ(d.InitialDir, folder);
                EXPECT_EQ(d.FileName, name);
                EXPECT_EQ(d.Title, "Load Parts data");
                return false;
            },
            "OpenFile1");
    };
    // With no stored choice the dialog starts on the first filter entry with an empty folder and
    // name.
    expectDialog(1, "", "");
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
    EXPECT_TRUE(asked);

    {
        // The inner block destroys the registry object, and so closes the key, before the library
        // reads the values.
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(registry.OpenKey(kSettingsKey, false)) << "the dialog creates the key";
        registry.WriteInteger("FilterIndex", 7);
        registry.WriteString("OpenFilePath", "C:\\CAD\\");
        registry.WriteString("OpenFileName", "B7.TKY");
    }
    // Filter entries count from 1, so 7 is ZUKEN, which fits the .TKY name stored with it.
    expectDialog(7, "C:\\CAD\\", "B7.TKY");
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

struct ModeCase {
    const char* mode;
    bool chineseFonts;
    bool keepsTemporaryFiles;
};

// Prints the text with its control characters escaped, so the case with a leading tab and a line
// end stays readable in the test output.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.mode); }

class RdCadMode : public ::testing::TestWithParam<ModeCase> {};

// The two ends of the text act independently. Blanks around it and the case of its letters do not
// matter. The temporary files stay only if the last word, after the last underscore, is exactly
// "debug", so "non-Debug" does not count although it ends that way.
TEST_P(RdCadMode, PrefixSetsTheFontsAndTheLastWordKeepsTheTemporaryFiles) {
    const ModeCase& c = GetParam();
    const AnsiString parts = MakeBoard();
    // A text file in the tester's tool folder puts the temporary files there.
    ASSERT_TRUE(ForceDirectories("C:\\VEXRUN\\EXE"));
    // The two temporary files must exist beforehand; otherwise their absence after the call would
    // not show that the library deleted them.
    for (const char* name : {"C:\\VEXRUN\\EXE\\READ.TXT", "C:\\VEXRUN\\EXE\\$TmpDat$.tmp", "C:\\VEXRUN\\EXE\\$TmpEdt$.tmp"})
        ASSERT_TRUE(Platform::WriteFileAtomically(name, "x"));
    LoadedLibrary library;
    ExpectStartDialogChooses(parts);
    Script::expectModal("frmWork", [&](TForm& form) {
        TfrmWork& work = Work(form);
        EXPECT_EQ(work.StrGrid->Font->Name == kChineseFace, c.chineseFonts);
        EXPECT_EQ(work.RichEdit1->Font->Name == kChineseFace, c.chineseFonts);
        // The grid has size 10 in either mode, so only its face tells the modes apart; on the
        // buttons the size differs as well, 10 against 8.
        EXPECT_EQ(work.StrGrid->Font->Size.get(), 10);
        EXPECT_EQ(work.btnReadPart->Font->Size.get(), c.chineseFonts ? 10 : 8);
        LeaveByExit(work);
    });
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, c.mode), 0);
    // Looked at only after RdCad has returned, when its clean-up is over.
    EXPECT_EQ(FileExists("C:\\VEXRUN\\EXE\\$TmpDat$.tmp"), c.keepsTemporaryFiles);
    EXPECT_EQ(FileExists("C:\\VEXRUN\\EXE\\$TmpEdt$.tmp"), c.keepsTemporaryFiles);
    // The text file that selects the folder must survive the clean-up in every mode.
    EXPECT_TRUE(FileExists("C:\\VEXRUN\\EXE\\READ.TXT"));
}

// For example, "Chinese_run_DEBUG" has both the prefix and the last word, so it sets the Chinese
// fonts and keeps the files; "DEBUG" has no prefix and is itself the last word.
INSTANTIATE_TEST_SUITE_P(Texts, RdCadMode,
                         ::testing::Values(ModeCase{" \tchinese_non-Debug \r\n", true, false},
                                           ModeCase{"English_debug", false, true},
                                           ModeCase{"DEBUG", false, true},
                                           ModeCase{"Chinese_run_DEBUG", true, true},
                                           ModeCase{"non-Debug", false, false},
                                           ModeCase{"Chinese_non-Debug", true, false}));

// The library has a current message table of its own and changes the code page only for the length
// of a call. The test gives the caller known values first and checks that they are unchanged
// afterwards.
TEST(RdCadEntry, TheLanguageIsTheLibrarysOwnAndTheCallerKeepsItsTable) {
    const AnsiString parts = MakeBoard();
    // The station's table, not the library's of the same names.
    ::BindMessageTables();
    ::CurMessageTable = ::MessageTableEng;
    // Must differ from 932, the code page of the Japanese run, or the check after that call could
    // not show that it was put back.
    Platform::SetCurrentCodePage(1252);
    LoadedLibrary library;

    // No LangMode: English, and 0 is written.
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [](TOpenDialog& d) {
            // The dialog's owner is the library's window, so its caption shows the language
            // although the window itself is never scripted.
            EXPECT_EQ(static_cast<TForm*>(d.Owner.get())->Caption.get(), "Load Parts data");
            return false;
        },
        "OpenFile1");
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
    EXPECT_EQ(ReadValue(kLanguageKey, "LangMode"), 0);

    // Japanese: the library's texts and code page while its window is up.
    WriteValue(kLanguageKey, "LangMode", 3);
    // Read from the Japanese table directly, so the expected text does not depend on which table
    // is current. The same entry serves as dialog title and window caption.
    const AnsiString japanese = GetLanguageAddressJpn()[674];
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [&](TOpenDialog& d) {
            EXPECT_EQ(d.Title, japanese);
            EXPECT_EQ(static_cast<TForm*>(d.Owner.get())->Caption.get(), japanese);
            // Checked inside the dialog script because the code page is back at 1252 once RdCad
            // returns.
            EXPECT_EQ(Platform::CurrentCodePage(), 932);
            return false;
        },
        "OpenFile1");
    EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
    EXPECT_EQ(Platform::CurrentCodePage(), 1252);
    EXPECT_EQ(::CurMessageTable, ::MessageTableEng);
    // The stored 3 stays; the 0 is written only when no value was there.
    EXPECT_EQ(ReadValue(kLanguageKey, "LangMode"), 3);
}

// State left in the library by one call must not reach the next, even when the module is not
// unloaded in between.
TEST(RdCadEntry, EveryCallStartsFromTheLoadTimeState) {
    const AnsiString parts = MakeBoard();
    // The buttons' font size shows the font mode, and the buttons' fonts are
    // not stored between calls.
    auto callExpectingButtonFontSize = [&](const char* mode, int size) {
        // Loads and releases the library for each call as a caller would; the copy held outside
        // keeps that release from unmapping it.
        LoadedLibrary library;
        ExpectStartDialogChooses(parts);
        Script::expectModal("frmWork", [&](TForm& form) {
            EXPECT_EQ(Work(form).btnExit->Font->Size.get(), size) << mode;
            LeaveByExit(Work(form));
        });
        EXPECT_EQ(library.RdCad(parts.c_str(), 0, 0, 0, 0, mode), 0);
    };
    // The library stays mapped between the calls: the second mode text has
    // no prefix and must find the default fonts again.
    LoadedLibrary held;
    // The order matters: the Chinese call has to come first, so that a font mode left behind would
    // show as size 10 where the second call expects 8.
    callExpectingButtonFontSize("Chinese_non-Debug", 10);
    callExpectingButtonFontSize("non-Debug", 8);
}

}  // namespace
