// The Windows programs the station starts and the native programs that stand
// in for them here.
#include "station/shell/Program.h"

#include "platform/system/files/Paths.h"
#include "platform/system/process/ProgramStandIns.h"
#include "station/shell/ArchiverStandIns.h"

#include <string>
#include <vector>

void RegisterStationStandIns() {
    // The text editor shows reports and written programs: the desktop opens
    // the file in the user's own editor.
    Platform::RegisterProgramStandIn("NotePad.exe", "xdg-open", [](const std::vector<AnsiString>& files) {
        std::vector<std::string> native;
        for (const AnsiString& file : files) native.push_back(Platform::NativePath(file));
        return native;
    });
    // The shell's START (and CMD /C START) opens a link: the desktop opens it
    // in the user's mail program or browser.
    Platform::RegisterProgramStandIn("START.EXE", "xdg-open", [](const std::vector<AnsiString>& args) {
        return args.empty() ? std::vector<std::string>{} : std::vector<std::string>{args.back().str()};
    });
    Platform::RegisterProgramStandIn("CMD.EXE", "xdg-open", [](const std::vector<AnsiString>& args) {
        const bool startsLink = args.size() == 3 && args[0].UpperCase() == "/C" && args[1].UpperCase() == "START";
        return startsLink ? std::vector<std::string>{args[2].str()} : std::vector<std::string>{};
    });
    RegisterArchiverStandIns();
}
