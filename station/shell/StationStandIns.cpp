// The Windows programs the station starts and the native programs that stand
// in for them here.
#include "station/shell/Program.h"

#include "platform/system/Paths.h"
#include "platform/system/ProgramStandIns.h"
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
    RegisterArchiverStandIns();
}
