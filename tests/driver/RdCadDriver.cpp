// rdcad_driver BOARD_FOLDER [MODE_TEXT]
//
// Calls the CAD and BOM reader library for a board as the station's parts
// input will: the library loaded by its Windows name, RdCad bound by name and
// called once with the board's parts point file and the mode text
// ("English_non-Debug" unless given; "Chinese_non-Debug" gives the Chinese
// faces). The work window then runs until the user leaves it; the result
// is printed as "RdCad returned N". BOARD_FOLDER is a native folder or a
// Windows path ("C:\...").
#include "platform/app/AppHost.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/program/DynLoad.h"
#include "platform/system/files/Paths.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using RdCadFunction = std::int32_t (*)(const char*, float, float, float, float, const char*);

AnsiString BoardPathOf(const std::string& folder) {
    const bool windowsPath = folder.size() > 1 && folder[1] == ':';
    if (windowsPath) return AnsiString(folder.c_str());
    return Platform::WindowsPath(std::filesystem::absolute(folder).lexically_normal().string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s BOARD_FOLDER [MODE_TEXT]\n", argv[0]);
        return 2;
    }
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    int exitCode = 1;
    if (HMODULE library = LoadLibraryA("QzRdCad.dll")) {
        if (auto rdCad = reinterpret_cast<RdCadFunction>(GetProcAddress(library, "RdCad"))) {
            const AnsiString parts = BoardPathOf(argv[1]) + "\\PartsW.QRN";
            const char* mode = argc == 3 ? argv[2] : "English_non-Debug";
            const std::int32_t result = rdCad(parts.c_str(), 0, 0, 0, 0, mode);
            std::printf("RdCad returned %d\n", static_cast<int>(result));
            std::fflush(stdout);
            exitCode = 0;
        } else {
            std::fprintf(stderr, "rdcad_driver: RdCad not found: %s\n", Platform::LastErrorText().c_str());
        }
        FreeLibrary(library);
    } else {
        std::fprintf(stderr, "rdcad_driver: QzRdCad.dll not loaded: %s\n", Platform::LastErrorText().c_str());
    }
    Platform::DestroyApplicationObject();
    return exitCode;
}
