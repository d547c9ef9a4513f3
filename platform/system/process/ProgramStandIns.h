#pragma once
// The native programs that stand in for the Windows programs the system
// starts ("NotePad.exe", "ARJ.EXE"...). A Windows program without a stand-in
// is reported as missing, as a program that is not installed would be.
#include "platform/system/text/AnsiString.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct NativeCommand {
    std::string program;
    std::vector<std::string> args;
};

// Turns the Windows program's arguments into the stand-in's (paths mapped,
// options translated). Without one, the arguments pass as they are, in UTF-8.
using ArgumentMapper = std::function<std::vector<std::string>(const std::vector<AnsiString>& windowsArgs)>;

// windowsName is a file name ("NotePad.exe"), matched without regard to case
// against the last part of the program path the system gives. nativeProgram
// is a path or a name looked up in PATH. Registering a name again replaces it.
void RegisterProgramStandIn(const AnsiString& windowsName, const std::string& nativeProgram,
                            ArgumentMapper mapper = {});

// True when the Windows program (its file name, without regard to case) has
// a stand-in.
bool HasProgramStandIn(const AnsiString& windowsName);
// The stand-in is forgotten: the program is missing again.
void RemoveProgramStandIn(const AnsiString& windowsName);

// A stand-in whose native program depends on the arguments too (one
// Windows archiver standing for two native ones, by its command letter).
// An empty program in the command means that the arguments are not
// understood: the Windows program is then reported as missing.
using CommandMapper = std::function<NativeCommand(const std::vector<AnsiString>& windowsArgs)>;
void RegisterProgramStandIn(const AnsiString& windowsName, CommandMapper mapper);

// The command for a Windows program and its arguments: its stand-in, or the
// program itself when it is a native path ("/..." without a backslash) to an
// executable file. False when there is neither.
bool NativeCommandFor(const AnsiString& windowsProgram, const std::vector<AnsiString>& args, NativeCommand& out);

}  // namespace Platform

namespace Platform::Detail {
// For the test main only: every stand-in forgotten, so that each test of a
// binary starts without those an earlier test registered.
void ForgetProgramStandIns();
}  // namespace Platform::Detail
