/*
 * Starts Windows programs as native child processes and answers the wait and exit-code calls on
 * them. WinExec and ShellExecuteExA split their text into arguments, ShellExecuteExArgs takes them
 * ready, and all go through Start, which gets the native command and sets the last error on
 * failure. With SEE_MASK_NOCLOSEPROCESS the child moves into a ProcessObject in the handle table,
 * where the wait and exit-code calls find it until CloseHandle; otherwise it is dropped on return.
 */
#include "platform/system/process/Shell.h"

#include "platform/system/process/CommandLine.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/Process.h"
#include "platform/system/process/ProgramStandIns.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

class ProcessObject final : public Platform::KernelObject {
public:
    explicit ProcessObject(Platform::Child child) : child_(std::move(child)) {}

    // True once the child has ended, within the limit.
    bool Wait(std::chrono::milliseconds limit) { return child_.Wait({.limit = limit}).has_value(); }
    // STILL_ACTIVE while the child runs.
    DWORD Status() {
        const std::optional<int> status = child_.Wait({.limit = std::chrono::milliseconds::zero()});
        // An exit status is at most 255 and signal 9 gives 137, so neither reads as STILL_ACTIVE
        // (259); a status of -1 becomes 0xFFFFFFFF.
        return status ? static_cast<DWORD>(*status) : STILL_ACTIVE;
    }

private:
    // Dropped unwaited, it goes to a reaper.
    Platform::Child child_;
};

// A file found without execute permission gives EACCES, and so ERROR_BAD_FORMAT, not access
// denied.
DWORD ErrorOfSpawn(int err) {
    if (err == ENOENT || err == ENOTDIR) return ERROR_FILE_NOT_FOUND;
    if (err == EACCES || err == ENOEXEC) return ERROR_BAD_FORMAT;
    return ERROR_ACCESS_DENIED;
}

// Starts the Windows program; a child not started has the last error set.
Platform::Child Start(const AnsiString& program, const std::vector<AnsiString>& args, const char* folder,
                      const std::optional<Platform::ChildLimits>& bounds = std::nullopt) {
    Platform::NativeCommand command;
    if (program.IsEmpty() || !Platform::NativeCommandFor(program, args, command)) {
        Platform::SetLastError(ERROR_FILE_NOT_FOUND, "The program " + program.str() + " is not available.");
        return {};
    }
    Platform::ChildOptions options;
    if (folder && *folder) options.folder = Platform::NativePath(folder);
    // Bounds, even all zero, put the child in its own group, which changes what dropping it does:
    // the program is ended, where an unbounded one runs on. A bounded start therefore needs
    // SEE_MASK_NOCLOSEPROCESS and an open handle for as long as the program is to run.
    if (bounds) {
        options.ownGroup = true;
        options.limits = *bounds;
    }
    Platform::Child child = Platform::StartChild(command.program, command.args, options);
    if (!child.Started())
        Platform::SetLastError(ErrorOfSpawn(child.Error()), "The program " + program.str() + " cannot be started (" +
                                                                command.program + ": " +
                                                                std::strerror(child.Error()) + ").");
    return child;
}

}  // namespace

UINT WinExec(LPCSTR lpCmdLine, UINT) {
    if (!lpCmdLine) return ERROR_FILE_NOT_FOUND;
    std::string_view rest;
    const AnsiString program = Platform::SplitProgramName(lpCmdLine, &rest);
    // Nobody waits for it: a reaper collects it.
    if (!Start(program, Platform::SplitCommandLineArguments(rest), nullptr).Started()) return GetLastError();
    // WinExec reports success by a value above 31; the errors Start sets (2, 5 and 11) stay below
    // that.
    return 33;
}

BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ShellExecuteExArgs(info, Platform::SplitCommandLineArguments(info->lpParameters ? info->lpParameters : ""));
}

BOOL ShellExecuteExArgs(SHELLEXECUTEINFOA* info, const std::vector<AnsiString>& args,
                        const std::optional<Platform::ChildLimits>& bounds) {
    if (!info || !info->lpFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Cleared before anything can fail, so the caller finds null unless a handle is really given.
    info->hProcess = nullptr;
    if (info->lpVerb && *info->lpVerb && AnsiString(info->lpVerb).UpperCase() != "OPEN") {
        SetLastError(ERROR_NO_ASSOCIATION);
        return FALSE;
    }
    Platform::Child child = Start(info->lpFile, args, info->lpDirectory, bounds);
    if (!child.Started()) {
        // The same code for every failed start; the last error set by Start tells the reason.
        info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(SE_ERR_FNF));
        return FALSE;
    }
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(42));
    if (info->fMask & SEE_MASK_NOCLOSEPROCESS)
        info->hProcess = Platform::AddHandle(std::make_unique<ProcessObject>(std::move(child)));
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    auto* process = Platform::FindHandle<ProcessObject>(handle);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    // INFINITE is 0xFFFFFFFF, which taken as a number would end the wait after about 49.7 days.
    const std::chrono::milliseconds limit =
        milliseconds == INFINITE ? Platform::kWaitForever : std::chrono::milliseconds(milliseconds);
    return process->Wait(limit) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto* p = Platform::FindHandle<ProcessObject>(process);
    if (!p || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = p->Status();
    return TRUE;
}
