#pragma once
// The Windows calls that start outside programs and wait for them. Programs
// run through their native stand-ins (ProgramStandIns.h) with an argument
// vector: the parameter text is split by the Windows quoting rules and no
// shell ever sees it.
#include "platform/system/text/AnsiString.h"
#include "platform/system/process/Handles.h"
#include "platform/system/process/Process.h"
#include "platform/system/types/WinErrors.h"
#include "platform/system/types/WinTypes.h"

#include <optional>
#include <vector>

constexpr ULONG SEE_MASK_NOCLOSEPROCESS = 0x00000040;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;
constexpr int SE_ERR_FNF = 2;
constexpr LONG ERROR_NO_ASSOCIATION = 1155;

struct SHELLEXECUTEINFOA {
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    LPCSTR lpVerb;          // null or "open"
    LPCSTR lpFile;
    LPCSTR lpParameters;
    LPCSTR lpDirectory;     // a Windows or native folder, null for ours
    int nShow;
    HINSTANCE hInstApp;     // above 32 on success, SE_ERR_FNF for a missing program
    HANDLE hProcess;        // with SEE_MASK_NOCLOSEPROCESS; give it to CloseHandle
};

// Starts the program at the start of the command line with the rest as its
// parameters. Above 31 on success; ERROR_FILE_NOT_FOUND for a missing program.
UINT WinExec(LPCSTR lpCmdLine, UINT uCmdShow);

// FALSE with GetLastError ERROR_FILE_NOT_FOUND for a missing program.
BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info);

// As ShellExecuteExA, with the program's arguments given one by one: a
// filled-in path stays one argument whatever blanks or quotes it holds.
// lpParameters is not read; callers keep their parameter text for display.
// With `bounds`, for a program that works on outside input, the program
// runs in a process group of its own that ends with this process, held to
// those bounds (Platform::ChildOptions).
BOOL ShellExecuteExArgs(SHELLEXECUTEINFOA* info, const std::vector<AnsiString>& args,
                        const std::optional<Platform::ChildLimits>& bounds = std::nullopt);

// Waits in real time for a started process: another program does not follow
// the test clock.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// STILL_ACTIVE while the process runs, then its exit status.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
