#include "platform/system/files/Paths.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/process/Shell.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/NativeFile.h"
#include "tests/support/TestStandIns.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string OutFile() { return Platform::Testing::TestFolder() + "/args.txt"; }

void RegisterEchoArgs() { RegisterScriptStandIn("EchoArgs.exe", ArgsRecordingScript(OutFile())); }

// Runs the program through ShellExecuteExA and waits for it; the exit status.
DWORD RunAndWait(const char* file, const char* parameters, const char* folder = nullptr) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // Without this flag hProcess stays null and there is nothing to wait on. The handle belongs to
    // this function, which closes it after reading the status.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpFile = file;
    info.lpParameters = parameters;
    info.lpDirectory = folder;
    info.nShow = SW_SHOWDEFAULT;
    if (!ShellExecuteExA(&info)) {
        ADD_FAILURE() << file << " did not start: " << Platform::LastErrorText();
        return 0xDEAD;
    }
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0xDEAD;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_TRUE(CloseHandle(info.hProcess));
    return code;
}

}  // namespace

TEST(Shell, EachParameterReachesTheProgramAsOneArgumentWithoutAShell) {
    RegisterEchoArgs();
    struct Case { const char* parameters; const char* seen; };
    // The script records each argument with a | after it, so "" x gives |x|: an empty argument,
    // then x. In the last row the shell characters arrive unexpanded, and |cat is one argument
    // that happens to begin with the separator.
    const Case cases[] = {
        {"\"C:\\WinQrnX.qzl\\My Board\\REPORT.TXT\"", "C:\\WinQrnX.qzl\\My Board\\REPORT.TXT|"},
        {"C:\\Temp\\NAME.ASC A 1", "C:\\Temp\\NAME.ASC|A|1|"},
        {"\"\" x", "|x|"},
        {"$HOME;touch${IFS}pwned `id` |cat", "$HOME;touch${IFS}pwned|`id`||cat|"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(OutFile());
        EXPECT_EQ(RunAndWait("C:\\WINDOWS\\ECHOARGS.EXE", c.parameters), 0u) << c.parameters;
        EXPECT_EQ(ReadNative(OutFile()), c.seen) << c.parameters;
    }
    EXPECT_FALSE(std::filesystem::exists(Platform::Testing::TestFolder() + "/pwned"));
}

TEST(Shell, WinExecTakesTheProgramFromTheCommandLine) {
    RegisterEchoArgs();
    // The quotes keep the blank in Program Files inside the program's name; what follows is the
    // argument list. WinExec reports success as a value above 31.
    ASSERT_GT(WinExec("\"C:\\Program Files\\echoargs.EXE\" \"two words\" three", SW_SHOWNORMAL), 31u);
    // WinExec gives no handle: the program has written the file once it has ended.
    ASSERT_TRUE(NoChildProcessLeft());
    EXPECT_EQ(ReadNative(OutFile()), "two words|three|");
}

TEST(Shell, AMissingProgramIsReported) {
    Platform::RegisterProgramStandIn("GONE.EXE", "/nonexistent/wqzqrnx-gone");
    const char* const missing[] = {"TRANS.EXE", "C:\\XTG\\XTG.COM", "Vorta2Test.EXE", "GONE.EXE", "/nonexistent/tool",
                                   "C:\\WinQrnX.qzl\\Board\\REPORT.TXT", ""};
    for (const char* program : missing) {
        SetLastError(0);
        EXPECT_EQ(WinExec((std::string(program) + " x").c_str(), SW_SHOWNORMAL), static_cast<UINT>(ERROR_FILE_NOT_FOUND))
            << program;
        SHELLEXECUTEINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_NOCLOSEPROCESS;
        info.lpFile = program;
        info.lpParameters = "x";
        EXPECT_FALSE(ShellExecuteExA(&info)) << program;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << program;
        EXPECT_EQ(info.hProcess, nullptr);
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(info.hInstApp), SE_ERR_FNF);
        EXPECT_NE(Platform::LastErrorText().find(program), std::string::npos) << Platform::LastErrorText();
    }
}

TEST(Shell, WaitingGivesTheExitStatus) {
    RegisterScriptStandIn("ExitWith.exe", "exit \"$1\"");
    RegisterScriptStandIn("Killed.exe", "kill -TERM $$");
    struct Case { const char* file; const char* parameters; DWORD status; };
    // 255 is the largest status a program can exit with. One ended by a signal reports 128 plus
    // its number, so SIGTERM, 15, gives 143. The quotes make exit 3 a single argument of -c.
    const Case cases[] = {
        {"EXITWITH.EXE", "0", 0}, {"exitwith.exe", "1", 1}, {"ExitWith.exe", "7", 7}, {"ExitWith.exe", "255", 255},
        {"Killed.exe", "", 128 + 15}, {"/bin/sh", "-c \"exit 3\"", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(RunAndWait(c.file, c.parameters), c.status) << c.file << " " << c.parameters;
}

TEST(Shell, AWaitCanTimeOutWhileTheProgramRuns) {
    RegisterScriptStandIn("Slow.exe", "sleep 1");
    SHELLEXECUTEINFOA info{};
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpFile = "Slow.exe";
    ASSERT_TRUE(ShellExecuteExA(&info));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    // STILL_ACTIVE is 259, above the 255 an exit status can reach, so it cannot be mistaken for
    // one.
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    // The ended process stays signalled: its status has to be kept with the handle, since the
    // system gives it out only once.
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(info.hProcess));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_FAILED) << "a closed handle is refused";
    EXPECT_FALSE(CloseHandle(info.hProcess));
}

TEST(Shell, TheWorkingFolderIsAWindowsOrNativePath) {
    RegisterScriptStandIn("Pwd.exe", "pwd -P > '" + OutFile() + "'");
    const std::string work = Platform::DriveRoot('C') + "/Work Folder";
    std::filesystem::create_directories(work);
    const std::string native = std::filesystem::canonical(Platform::Testing::TestFolder()).string();
    struct Case { const char* folder; std::string want; };
    // pwd -P prints the path with links resolved, so the wanted folders are made canonical too.
    // The first case finds Work Folder below drive C in spite of its capitals.
    const Case cases[] = {
        {"c:\\WORK FOLDER", std::filesystem::canonical(work).string() + "\n"},
        {native.c_str(), native + "\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunAndWait("PWD.EXE", "", c.folder), 0u) << c.folder;
        EXPECT_EQ(ReadNative(OutFile()), c.want);
    }
}

TEST(Shell, NoStartedProgramIsLeftAsAZombie) {
    RegisterScriptStandIn("Quick.exe", "exit 0");
    // Three starts the test never waits for: WinExec, ShellExecuteExA without a handle, and a
    // handle closed before any wait. Whatever starts them must collect their statuses, or they
    // would remain as children.
    ASSERT_GT(WinExec("Quick.exe", SW_HIDE), 31u);
    SHELLEXECUTEINFOA noHandle{};
    noHandle.lpFile = "Quick.exe";
    ASSERT_TRUE(ShellExecuteExA(&noHandle));
    EXPECT_EQ(noHandle.hProcess, nullptr);
    SHELLEXECUTEINFOA closedUnwaited{};
    closedUnwaited.fMask = SEE_MASK_NOCLOSEPROCESS;
    closedUnwaited.lpFile = "Quick.exe";
    ASSERT_TRUE(ShellExecuteExA(&closedUnwaited));
    EXPECT_TRUE(CloseHandle(closedUnwaited.hProcess));
    EXPECT_TRUE(NoChildProcessLeft());
}

TEST(Shell, OnlyTheOpenVerbIsKnown) {
    RegisterScriptStandIn("Quick.exe", "exit 0");
    SHELLEXECUTEINFOA info{};
    info.lpFile = "Quick.exe";
    info.lpVerb = "print";
    EXPECT_FALSE(ShellExecuteExA(&info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_ASSOCIATION));
    info.lpVerb = "open";
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    ASSERT_TRUE(ShellExecuteExA(&info));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    CloseHandle(info.hProcess);
}

namespace {

TEST(Shell, ACommandStandInPicksItsProgramByTheArguments) {
    Platform::RegisterProgramStandIn("Archiver.exe", [](const std::vector<AnsiString>& args) {
        Platform::NativeCommand command;
        // Arguments the function does not know leave the command empty, which NativeCommandFor
        // reports as false. For x A.CAB the result is /bin/unpack -d . and A.CAB is dropped, as
        // the function builds the list itself. Nothing is started here, so these programs need not
        // exist.
        if (!args.empty() && args[0] == "x") command = {"/bin/unpack", {"-d", "."}};
        if (!args.empty() && args[0] == "n") command = {"/bin/pack", {"-c"}};
        return command;
    });
    Platform::NativeCommand out;
    ASSERT_TRUE(Platform::NativeCommandFor("C:\\TOOLS\\ARCHIVER.EXE", {"x", "A.CAB"}, out));
    EXPECT_EQ(out.program, "/bin/unpack");
    EXPECT_EQ(out.args, (std::vector<std::string>{"-d", "."}));
    ASSERT_TRUE(Platform::NativeCommandFor("archiver.exe", {"n"}, out));
    EXPECT_EQ(out.program, "/bin/pack");
    EXPECT_FALSE(Platform::NativeCommandFor("Archiver.exe", {"?"}, out)) << "arguments it does not understand";
}

}  // namespace
