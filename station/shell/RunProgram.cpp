// Outside programs and documents, started with an argument vector; no shell
// ever sees a file name or a parameter.
#include "station/common/ShellRunAndWait.h"
#include "station/shell/Form1.h"

#include "platform/forms/Application.h"
#include "platform/system/process/Process.h"
#include "platform/system/process/Shell.h"

#include <optional>
#include <vector>

namespace {

// The started process's handle, or null when it did not start.
HANDLE Start(const AnsiString& file, const std::vector<AnsiString>& args, bool noParameters, HWND owner,
             bool processMessages = true, const AnsiString& folder = "",
             const std::optional<Platform::ChildLimits>& bounds = std::nullopt) {
    if (processMessages) Application->ProcessMessages();
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = owner;
    info.lpVerb = noParameters ? nullptr : "open";
    info.lpFile = file.c_str();
    info.lpDirectory = folder.IsEmpty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWDEFAULT;
    if (!ShellExecuteExArgs(&info, args, bounds)) return nullptr;
    return info.hProcess;
}

HWND ActiveWindow() {
    TForm* active = Screen->ActiveForm;
    return active ? active->Handle.get() : nullptr;
}

// The process's exit status; kProgramNotStarted when there is no process.
int Wait(HANDLE process) {
    if (!process) return TForm1::kProgramNotStarted;
    WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    return static_cast<int>(status);
}

}  // namespace

bool TForm1::RunProgram(const AnsiString& file, const std::vector<AnsiString>& args) {
    HANDLE process = Start(file, args, args.empty(), nullptr);
    if (!process) return false;
    CloseHandle(process);
    return true;
}

int TForm1::RunProgramAndWait(const AnsiString& file, const std::vector<AnsiString>& args, const AnsiString& folder,
                              const std::optional<Platform::ChildLimits>& bounds) {
    return Wait(Start(file, args, args.empty(), ActiveWindow(), true, folder, bounds));
}

bool ShellRunAndWait(const AnsiString& file, const std::vector<AnsiString>& args) {
    return Wait(Start(file, args, args.empty(), nullptr, false)) != TForm1::kProgramNotStarted;
}
