// Calls the converter library's export as the station's Input Gerber command
// will: the library loaded by name, five empty 128-byte buffers. Prints the
// result and the last two buffers, and ends with 0 when the call returned.
#include "platform/app/AppHost.h"
#include "platform/system/program/DynLoad.h"

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    Platform::CreateApplicationObject(argc, argv);
    using Export = std::int32_t (*)(char*, char*, char*, char*, char*);
    HMODULE library = LoadLibraryA("Ext2QrnD.dll");
    const auto call = library ? reinterpret_cast<Export>(GetProcAddress(library, "LmExt2Qrn")) : nullptr;
    if (!call) {
        std::fprintf(stderr, "the converter library or its export is missing\n");
        return 1;
    }
    char buffers[5][128] = {};
    const std::int32_t result = call(buffers[0], buffers[1], buffers[2], buffers[3], buffers[4]);
    std::printf("result=%d fourth=\"%s\" fifth=\"%s\"\n", static_cast<int>(result), buffers[3], buffers[4]);
    FreeLibrary(library);
    Platform::DestroyApplicationObject();
    return 0;
}
