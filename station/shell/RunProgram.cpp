// Outside programs and documents, started with an argument vector; no shell
// ever sees a file name or a parameter.
#include "station/shell/Form1.h"
#include "station/shell/ShellRunAndWait.h"

#include "platform/forms/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Shell.h"

namespace {

// The started process's handle, or null when it did not start.
HANDLE Start(const AnsiString& file, const std::vector<AnsiString>& args, bool noParameters, HWND owner,
             bool processMessages = true) {
    if (processMessages) Application->ProcessMessages();
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = owner;
    info.lpVerb = noParameters ? nullptr : "open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWDEFAULT;
    if (!ShellExecuteExArgs(&info, args)) return nullptr;
    return info.hProcess;
}

std::vector<AnsiString> Arguments(const AnsiString& parameters) {
    return Platform::SplitCommandLineArguments(parameters.str());
}

HWND ActiveWindow() {
    TForm* active = Screen->ActiveForm;
    return active ? active->Handle.get() : nullptr;
}

// False when there is no process to wait for.
bool Wait(HANDLE process) {
    if (!process) return false;
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    return true;
}

}  // namespace

bool TForm1::RunProgram(const AnsiString& file, const AnsiString& parameters) {
    return RunProgram(file, Arguments(parameters));
}

bool TForm1::RunProgram(const AnsiString& file, const std::vector<AnsiString>& args) {
    HANDLE process = Start(file, args, args.empty(), nullptr);
    if (!process) return false;
    CloseHandle(process);
    return true;
}

void TForm1::RunProgramAndWait(const AnsiString& file, const AnsiString& parameters) {
    Wait(Start(file, Arguments(parameters), parameters.IsEmpty(), ActiveWindow()));
}

void TForm1::RunProgramAndWait(const AnsiString& file, const std::vector<AnsiString>& args) {
    Wait(Start(file, args, args.empty(), ActiveWindow()));
}

bool ShellRunAndWait(const AnsiString& file, const std::vector<AnsiString>& args) {
    return Wait(Start(file, args, args.empty(), nullptr, false));
}
