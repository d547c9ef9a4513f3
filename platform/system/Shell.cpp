/*
 * Carries out the Win32 calls that start programs and wait for them with native child processes.
 * WinExec and the two ShellExecuteEx forms meet in Start, which turns the Windows program into a
 * native command and spawns it. From then on the pid has one owner: a ProcessObject behind a
 * handle if the caller asked for one, else a reaper through ReleaseProcess. WaitForSingleObject
 * and GetExitCodeProcess find that object by its handle and share the status it remembers.
 */
#include "platform/system/Shell.h"

#include "platform/system/CommandLine.h"
#include "platform/system/Paths.h"
#include "platform/system/Process.h"
#include "platform/system/ProgramStandIns.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

class ProcessObject final : public Platform::KernelObject {
public:
    explicit ProcessObject(int pid) : pid_(pid) {}
    // Closing the handle of a running child does not end it: a reaper waits for it instead. A
    // child already waited for is skipped, since its pid may by now belong to another process.
    ~ProcessObject() override {
        if (!ended_) Platform::ReleaseProcess(pid_);
    }

    // The status is kept once the child has ended, because the system reports it only once: a
    // second wait on the same pid would give -1.
    bool HasEnded() {
        if (!ended_) ended_ = Platform::ProcessHasEnded(pid_, status_);
        return ended_;
    }
    void Wait() {
        if (ended_) return;
        status_ = Platform::WaitForProcess(pid_);
        ended_ = true;
    }
    int Status() const { return status_; }

private:
    int pid_;
    bool ended_ = false;
    int status_ = -1;
};

DWORD ErrorOfSpawn(int err) {
    if (err == ENOENT || err == ENOTDIR) return ERROR_FILE_NOT_FOUND;
    if (err == EACCES || err == ENOEXEC) return ERROR_BAD_FORMAT;
    return ERROR_ACCESS_DENIED;
}

// Starts the Windows program; the process id, or -1 with the last error set.
int Start(const AnsiString& program, const std::vector<AnsiString>& args, const char* folder) {
    Platform::NativeCommand command;
    if (program.IsEmpty() || !Platform::NativeCommandFor(program, args, command)) {
        Platform::SetLastError(ERROR_FILE_NOT_FOUND, "The program " + program.str() + " is not available.");
        return -1;
    }
    std::string nativeFolder;
    if (folder && *folder) nativeFolder = Platform::NativePath(folder);
    int err = 0;
    const int pid = Platform::StartProcess(command.program, command.args, nativeFolder, &err);
    if (pid < 0)
        Platform::SetLastError(ErrorOfSpawn(err), "The program " + program.str() + " cannot be started (" +
                                                      command.program + ": " + std::strerror(err) + ").");
    return pid;
}

}  // namespace

UINT WinExec(LPCSTR lpCmdLine, UINT) {
    if (!lpCmdLine) return ERROR_FILE_NOT_FOUND;
    std::string_view rest;
    const AnsiString program = Platform::SplitProgramName(lpCmdLine, &rest);
    const int pid = Start(program, Platform::SplitCommandLineArguments(rest), nullptr);
    if (pid < 0) return GetLastError();
    Platform::ReleaseProcess(pid);
    // Callers of WinExec take a value above 31 for success, so the error codes returned above must
    // stay below that.
    return 33;
}

BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ShellExecuteExArgs(info, Platform::SplitCommandLineArguments(info->lpParameters ? info->lpParameters : ""));
}

BOOL ShellExecuteExArgs(SHELLEXECUTEINFOA* info, const std::vector<AnsiString>& args) {
    if (!info || !info->lpFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Cleared first, so that a caller who gets a failure, or did not ask for the handle, finds no
    // stale one.
    info->hProcess = nullptr;
    if (info->lpVerb && *info->lpVerb && AnsiString(info->lpVerb).UpperCase() != "OPEN") {
        SetLastError(ERROR_NO_ASSOCIATION);
        return FALSE;
    }
    const int pid = Start(info->lpFile, args, info->lpDirectory);
    if (pid < 0) {
        info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(SE_ERR_FNF));
        return FALSE;
    }
    // Above 32 means success in hInstApp.
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(42));
    if (info->fMask & SEE_MASK_NOCLOSEPROCESS) info->hProcess = Platform::AddHandle(std::make_unique<ProcessObject>(pid));
    else Platform::ReleaseProcess(pid);
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    auto* process = Platform::FindHandle<ProcessObject>(handle);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    if (milliseconds == INFINITE) {
        process->Wait();
        return WAIT_OBJECT_0;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!process->HasEnded()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return WAIT_TIMEOUT;
        // Sleeps 2 ms at most and never past the deadline: with a limit of 5 ms the naps are about
        // 2, 2 and 1. A limit of 0 checks once and returns WAIT_TIMEOUT if the child still runs.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(2)));
    }
    return WAIT_OBJECT_0;
}

// An ended child gives 0 to 255, with a signal as 128 + its number (SIGKILL gives 137), so its
// code cannot be confused with STILL_ACTIVE, 259. A lost child's -1 becomes 0xFFFFFFFF.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto* p = Platform::FindHandle<ProcessObject>(process);
    if (!p || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = p->HasEnded() ? static_cast<DWORD>(p->Status()) : STILL_ACTIVE;
    return TRUE;
}
