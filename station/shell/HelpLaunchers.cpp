// The Help menu's files and links and the Tool menu's file manager and
// sibling program: each item is disabled at start when its file is missing,
// and started from its item otherwise.
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/folders/WindowsFolder.h"
#include "station/common/FileErrorBox.h"
#include "station/shell/Form1.h"

#include <vector>

namespace {

// The maker's addresses, until the maker gives real ones.
constexpr char kSupportMail[] = "mailto:support@corvane.example";
constexpr char kHomePage[] = "http://www.corvane.example/";

constexpr int kEnglish = 0;
constexpr int kContents = 0;
constexpr char kTextViewer[] = "NotePad.EXE";
constexpr char kFileManagerFolder[] = "C:\\XTG";
constexpr char kFileManager[] = "\\XTG.COM";
constexpr char kFileManagerKey[] = "\\SOFTWARE\\Corvane\\XtreeGold";
constexpr char kSiblingProgram[] = "\\WQZQRNX.EXE";
constexpr char kSiblingKey[] = "\\SOFTWARE\\Corvane\\WQZQRNX";
constexpr char kInstallDir[] = "InstallDir";
constexpr UINT kLongestPath = 260;

// The install folder stored under the key, or empty.
AnsiString InstallFolder(const char* key) {
    // A registry error is treated like a missing key or value: the caller gets empty text and
    // looks no further.
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        if (registry.OpenKeyReadOnly(key) && registry.ValueExists(kInstallDir)) return registry.ReadString(kInstallDir);
    } catch (const ERegistryException&) {
    }
    return "";
}

// The program in the first place that has it, or empty.
AnsiString FoundProgram(const AnsiString& first, const char* key, const char* name) {
    // The name brings its own leading backslash, so the folder must come without a trailing one.
    // The registry is read only when the first folder lacks the file.
    if (FileExists(first + name)) return first + name;
    const AnsiString installed = InstallFolder(key);
    if (!installed.IsEmpty() && FileExists(installed + name)) return installed + name;
    return "";
}

// A program of the shell is there when its file is, or when this system
// stands in for it.
bool ShellProgramThere(const AnsiString& path) { return FileExists(path) || Platform::HasProgramStandIn(path); }

}  // namespace

// With run false this only checks that the file exists and disables the items if it does not; with
// run true it checks again, so a file removed since then disables them instead of opening.
void TForm1::ShowHelpFile(bool run, int index) {
    const AnsiString file = ProgramFolder + (LangMode == kEnglish ? "\\WQZQrnE.HLP" : "\\WQZQrn.HLP");
    if (!FileExists(file)) {
        // Both items open the same file, so they are disabled together.
        UserMenu1->Enabled = false;
        HelpTopics1->Enabled = false;
        return;
    }
    if (!run) return;
    // Set before the command, which acts on the application's current help file. Index 0 opens the
    // contents, another index the finder.
    Application->HelpFile = file;
    if (!Application->HelpCommand(index == kContents ? HELP_CONTENTS : HELP_FINDER, 0))
        ShowFileErrorBox(Handle, file);
}

void TForm1::ShowIntroduction(bool run) {
    const AnsiString file = ProgramFolder + (LangMode == kEnglish ? "\\WQZQrnE.TXT" : "\\WQZQrn.TXT");
    if (!FileExists(file)) {
        Introduction1->Enabled = false;
        return;
    }
    // Only the text file is checked beforehand; a viewer that cannot be started is reported by its
    // own name.
    if (run && !RunProgram(kTextViewer, std::vector<AnsiString>{file})) ShowFileErrorBox(Handle, kTextViewer);
}

void TForm1::RunFileManager(bool run) {
    // Looks in the fixed folder first, then in the install folder from the registry; the path
    // found is the one started.
    const AnsiString program = FoundProgram(kFileManagerFolder, kFileManagerKey, kFileManager);
    if (program.IsEmpty()) {
        XtreeGold1->Enabled = false;
        return;
    }
    if (run && !RunProgram(program, std::vector<AnsiString>{})) ShowFileErrorBox(Handle, program);
}

void TForm1::RunSiblingProgram(bool run) {
    // Unlike the file manager, this one is looked for first in the program's own folder.
    const AnsiString program = FoundProgram(ProgramFolder, kSiblingKey, kSiblingProgram);
    if (program.IsEmpty()) {
        QZ551->Enabled = false;
        return;
    }
    if (run && !RunProgram(program, std::vector<AnsiString>{})) ShowFileErrorBox(Handle, program);
}

void TForm1::UserMenu1Click(TObject*) { ShowHelpFile(true, 0); }
void TForm1::HelpTopics1Click(TObject*) { ShowHelpFile(true, 1); }
void TForm1::Introduction1Click(TObject*) { ShowIntroduction(true); }
void TForm1::XtreeGold1Click(TObject*) { RunFileManager(true); }
void TForm1::QZ551Click(TObject*) { RunSiblingProgram(true); }
void TForm1::MailQuestion1Click(TObject*) { OpenLink(kSupportMail); }
void TForm1::CorvaneHomePage1Click(TObject*) { OpenLink(kHomePage); }

// Opens a link through the system's START command. It tries the Windows folder and three
// subfolders in order, and in each one START.EXE before CMD.EXE. When no folder has either, it
// ends without a message.
void TForm1::OpenLink(const AnsiString& link) {
    char windows[kLongestPath] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    for (const char* sub : {"", "\\COMMAND", "\\SYSTEM", "\\SYSTEM32"}) {
        const AnsiString folder = AnsiString(windows) + sub;
        AnsiString program = folder + "\\START.EXE";
        std::vector<AnsiString> args{link};
        if (!ShellProgramThere(program)) {
            program = folder + "\\CMD.EXE";
            // Here START is a command of the interpreter and no file, so it goes in as an
            // argument: CMD.EXE /C START link.
            args = {"/C", "START", link};
            if (!ShellProgramThere(program)) continue;
        }
        // The first program found settles it: if it fails to start, the error box names it and the
        // later folders are not tried.
        if (!RunProgram(program, args)) ShowFileErrorBox(Handle, program);
        return;
    }
}
