#pragma once
// The program stand-ins that tests register in place of the Windows
// programs the system starts. The test main forgets every stand-in at the
// end of each test, so none outlives the test that registered it.
#include "platform/system/text/AnsiString.h"
#include "platform/system/process/ProgramStandIns.h"

#include <string>
#include <utility>
#include <vector>

// The Windows program runs the shell script; the system's arguments follow
// as "$@", so the script sees exactly the vector the layer built.
inline void RegisterScriptStandIn(const AnsiString& windowsName, std::string script) {
    Platform::RegisterProgramStandIn(windowsName, "/bin/sh",
                                     [script = std::move(script)](const std::vector<AnsiString>& args) {
                                         std::vector<std::string> out{"-c", script, "sh"};
                                         for (const AnsiString& a : args) out.push_back(a.str());
                                         return out;
                                     });
}

// A script that writes the arguments it got, each ended by "|", into the
// native file given.
inline std::string ArgsRecordingScript(const std::string& file) { return "printf '%s|' \"$@\" > '" + file + "'"; }

// The Windows program runs /bin/true, which does nothing; the arguments of
// each call are noted first: added one by one to `args` (the files an
// editor was asked to show), or as one call to `calls`. The vector must
// outlive the test.
inline void RegisterNotingStandIn(const AnsiString& windowsName, std::vector<std::string>& args) {
    Platform::RegisterProgramStandIn(windowsName, "/bin/true", [&args](const std::vector<AnsiString>& given) {
        for (const AnsiString& a : given) args.push_back(a.str());
        return std::vector<std::string>{};
    });
}
inline void RegisterNotingStandIn(const AnsiString& windowsName, std::vector<std::vector<std::string>>& calls) {
    Platform::RegisterProgramStandIn(windowsName, "/bin/true", [&calls](const std::vector<AnsiString>& given) {
        std::vector<std::string> call;
        for (const AnsiString& a : given) call.push_back(a.str());
        calls.push_back(std::move(call));
        return std::vector<std::string>{};
    });
}

// The files an editor stand-in was asked to show, in order, for a test that
// registers it with RegisterNotingStandIn and clears the list first.
inline std::vector<std::string>& OpenedFiles() {
    static std::vector<std::string> files;
    return files;
}
