// The Help menu's help file, introduction and links, and the Tool menu's
// file manager and sibling program: the items disabled at start when their
// files are missing, and what each starts (recording stand-ins, and a
// desktop opener of our own on the PATH).
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/Form1.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/NativeFile.h"
#include "tests/support/TestStandIns.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder the station runs from.
constexpr char kStationFolder[] = "C:\\PROG";

std::string Record(const char* what) { return Platform::Testing::TestFolder() + "/" + what + ".txt"; }

// A stand-in that notes its arguments, each ended by "|", in the record `what`.
void RegisterRecorder(const char* windowsName, const char* what) {
    RegisterScriptStandIn(windowsName, ArgsRecordingScript(Record(what)));
}

// Children are checked first, because a program still running may not have written its record yet.
// The two texts in brackets tell a lingering child and a program that was not started apart from
// real arguments.
std::string Recorded(const char* what) {
    if (!NoChildProcessLeft()) return "(a child left)";
    return fs::exists(Record(what)) ? ReadNative(Record(what)) : "(not run)";
}

// The content does not matter, only that the file exists. A fatal assertion in a helper like this
// ends the helper and not the test that called it, though the test is still marked as failed.
void MakeFile(const AnsiString& path) {
    ForceDirectories(ExtractFileDir(path));
    ASSERT_TRUE(Platform::WriteFileAtomically(path, "x"));
}

void StoreInstallDir(const char* key, const char* folder) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // The true creates the key when it is missing, so the value can be written on an empty
    // registry.
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteString("InstallDir", folder);
}

class HelpLaunchersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop's opener: a script of ours first on the PATH.
        const fs::path bin = fs::path(Platform::Testing::TestFolder()) / "bin";
        fs::create_directories(bin);
        // The shell's printf repeats its format for each argument, so two arguments a and b are
        // noted as a|b|. With no arguments it still prints a single bar, which tells a bare start
        // from no start.
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << Record("opener") << "'\n";
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        // getenv returns null for an unset variable, and a string must not be built from null.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (bin.string() + ":" + savedPath_).c_str(), 1);
        for (const char* name : {"START.EXE", "CMD.EXE", "XTG.COM", "WQZQRNX.EXE", "NotePad.EXE"})
            Platform::RemoveProgramStandIn(name);
        Application->CreateForm(Form1);
        // Set after the form is created, so the tests call the lookup methods themselves once the
        // folder is known.
        Form1->ProgramFolder = kStationFolder;
    }

    void TearDown() override {
        Script::verifyAndReset();
        EXPECT_TRUE(NoChildProcessLeft());
        ::setenv("PATH", savedPath_.c_str(), 1);
        for (const char* name : {"START.EXE", "CMD.EXE", "XTG.COM", "WQZQRNX.EXE", "NotePad.EXE"})
            Platform::RemoveProgramStandIn(name);
    }

    std::string savedPath_;
};

TEST_F(HelpLaunchersTest, HelpAndIntroductionFollowTheLanguageAndTheirFiles) {
    struct Case {
        int langMode;
        const char* help;
        const char* text;
    };
    // Mode 0 uses the names ending in E; modes 1 to 3 share the other pair.
    const std::vector<Case> cases = {
        {0, "WQZQrnE.HLP", "WQZQrnE.TXT"}, {1, "WQZQrn.HLP", "WQZQrn.TXT"},
        {2, "WQZQrn.HLP", "WQZQrn.TXT"},   {3, "WQZQrn.HLP", "WQZQrn.TXT"},
    };
    RegisterRecorder("NotePad.EXE", "viewer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langMode);
        // A new form for each language, so the items are not still enabled or disabled from the
        // pass before.
        Application->Reset();
        Application->CreateForm(Form1);
        Form1->ProgramFolder = kStationFolder;
        Form1->LangMode = c.langMode;
        const AnsiString help = AnsiString(kStationFolder) + "\\" + c.help;
        const AnsiString text = AnsiString(kStationFolder) + "\\" + c.text;
        // The other language's files do not count.
        DeleteFile(help);
        // Files stay on disk between passes, and modes 1 to 3 share their names: without the
        // deletion, mode 2 would find what mode 1 made.
        DeleteFile(text);
        MakeFile(AnsiString(kStationFolder) + (c.langMode == 0 ? "\\WQZQrn.HLP" : "\\WQZQrnE.HLP"));
        // With false these calls just set the menu items by whether the files exist; nothing is
        // opened.
        Form1->ShowHelpFile(false, 0);
        Form1->ShowIntroduction(false);
        EXPECT_FALSE(Form1->UserMenu1->Enabled);
        EXPECT_FALSE(Form1->HelpTopics1->Enabled);
        EXPECT_FALSE(Form1->Introduction1->Enabled);

        // A second new form, because the items of the first have just been disabled and the
        // enabled state is to come from the files alone.
        Application->Reset();
        Application->CreateForm(Form1);
        Form1->ProgramFolder = kStationFolder;
        Form1->LangMode = c.langMode;
        MakeFile(help);
        MakeFile(text);
        Form1->ShowHelpFile(false, 0);
        Form1->ShowIntroduction(false);
        EXPECT_TRUE(Form1->UserMenu1->Enabled);
        EXPECT_TRUE(Form1->HelpTopics1->Enabled);
        EXPECT_TRUE(Form1->Introduction1->Enabled);

        Form1->UserMenu1->Click();
        EXPECT_EQ(Application->HelpFile, help);
        EXPECT_EQ(Application->LastHelpCommand, HELP_CONTENTS);
        // The desktop's opener is a program of the host and gets the host's path, while the viewer
        // below is handed the Windows path unchanged.
        EXPECT_EQ(Recorded("opener"), Platform::NativePath(help) + "|");
        // Both items open the same help file, so here it is the help command that tells them
        // apart.
        Form1->HelpTopics1->Click();
        EXPECT_EQ(Application->LastHelpCommand, HELP_FINDER);
        Form1->Introduction1->Click();
        EXPECT_EQ(Recorded("viewer"), text.str() + "|");
    }
}

TEST_F(HelpLaunchersTest, AMissingTextViewerIsReported) {
    Form1->LangMode = 0;
    // The text is there, so the missing viewer is the one thing that can fail.
    MakeFile("C:\\PROG\\WQZQrnE.TXT");
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\nNotePad.EXE");
        EXPECT_EQ(box.caption, "Error Message");
    });
    // With true the text is really opened, unlike the check with false that sets the menu item.
    Form1->ShowIntroduction(true);
}

TEST_F(HelpLaunchersTest, FileManagerAndSiblingAreLookedForInTheirFolderThenTheRegistry) {
    struct Case {
        const char* what;
        const char* file;        // made, or none
        bool registry;           // the install folder C:\TOOLS stored
        bool found;
    };
    // The last case has both install folders stored but no file in them: a registry entry alone
    // must not enable an item.
    const std::vector<Case> cases = {
        {"nowhere", "", false, false},
        {"in its folder", "FOLDER", false, true},
        {"in the installed folder", "TOOLS", true, true},
        {"a registry path without the file", "", true, false},
    };
    RegisterRecorder("XTG.COM", "manager");
    RegisterRecorder("WQZQRNX.EXE", "sibling");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.file);
        Application->Reset();
        std::error_code ec;
        // The drive is wiped so that no program made for an earlier case is found. The error code
        // form does not throw when the drive's folder is missing.
        fs::remove_all(Platform::DriveRoot('C'), ec);
        {
            TRegistry registry;
            registry.RootKey = HKEY_LOCAL_MACHINE;
            // The wipe does not reach the registry, so the keys stored by an earlier case are
            // deleted separately.
            registry.DeleteKey("\\SOFTWARE\\Corvane\\XtreeGold");
            registry.DeleteKey("\\SOFTWARE\\Corvane\\WQZQRNX");
        }
        // Each program has its own first place to be looked for: the file manager in C:\XTG, the
        // sibling in the station's folder.
        if (std::string(c.file) == "FOLDER") {
            MakeFile("C:\\XTG\\XTG.COM");
            MakeFile("C:\\PROG\\WQZQRNX.EXE");
        } else if (std::string(c.file) == "TOOLS") {
            MakeFile("C:\\TOOLS\\XTG.COM");
            MakeFile("C:\\TOOLS\\WQZQRNX.EXE");
        }
        if (c.registry) {
            StoreInstallDir("\\SOFTWARE\\Corvane\\XtreeGold", "C:\\TOOLS");
            StoreInstallDir("\\SOFTWARE\\Corvane\\WQZQRNX", "C:\\TOOLS");
        }
        // Created after the files and keys are in place, so the lookups below see the finished
        // case.
        Application->CreateForm(Form1);
        Form1->ProgramFolder = kStationFolder;
        Form1->RunFileManager(false);
        Form1->RunSiblingProgram(false);
        EXPECT_EQ(Form1->XtreeGold1->Enabled, c.found);
        EXPECT_EQ(Form1->QZ551->Enabled, c.found);
        // Starting is tried just where the program was found; the disabled items are not clicked.
        if (!c.found) continue;
        // Started with no arguments: the recorder's "|" alone.
        Form1->XtreeGold1->Click();
        EXPECT_EQ(Recorded("manager"), "|");
        // The sibling is started by calling the method with true, the counterpart of the lookup
        // with false above.
        Form1->RunSiblingProgram(true);
        EXPECT_EQ(Recorded("sibling"), "|");
    }
}

TEST_F(HelpLaunchersTest, LinksOpenThroughStartOrCmdOfTheWindowsFolder) {
    // START.EXE first.
    RegisterRecorder("START.EXE", "start");
    // Both are registered, so the empty record of CMD.EXE shows that START.EXE is preferred and
    // the other is not run as well.
    RegisterRecorder("CMD.EXE", "cmd");
    Form1->MailQuestion1->Click();
    EXPECT_EQ(Recorded("start"), "mailto:support@corvane.example|");
    EXPECT_EQ(Recorded("cmd"), "(not run)");

    // CMD.EXE alone: "/C START" and the link.
    Platform::RemoveProgramStandIn("START.EXE");
    Form1->CorvaneHomePage1->Click();
    EXPECT_EQ(Recorded("cmd"), "/C|START|http://www.corvane.example/|");

    // Neither: nothing happens, and nothing is said.
    Platform::RemoveProgramStandIn("CMD.EXE");
    // The record of the step before would otherwise be read as a new start.
    fs::remove(Record("cmd"));
    // No message box is scripted either, so the click has to pass in silence.
    Form1->CorvaneHomePage1->Click();
    EXPECT_EQ(Recorded("cmd"), "(not run)");

    // A CMD.EXE file in SYSTEM32 that cannot run is named in the box.
    MakeFile("C:\\WINDOWS\\SYSTEM32\\CMD.EXE");
    // START.EXE is still missing, so the search reaches CMD.EXE. The file holds a single letter
    // and cannot run, and the box gives its full path.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\nC:\\WINDOWS\\SYSTEM32\\CMD.EXE");
        EXPECT_EQ(box.caption, "Error Message");
    });
    Form1->MailQuestion1->Click();
}

}  // namespace
