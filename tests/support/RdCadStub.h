#pragma once
// A stand-in for the CAD and BOM reader library (RdCadStub.dll): its RdCad
// records what it was given and the parts point file as it found it, writes
// the file's new bytes when told to, and returns the result it was told.
// Tests load it themselves to script it and read the record; a load of
// theirs also keeps it in memory after the caller has freed it.
#include <cstdint>
#include <string>

struct RdCadStubCall {
    int calls = 0;
    std::string path;
    float maxX = 0, maxY = 0, minX = 0, minY = 0;
    std::string mode;
    bool partsFileFound = false;
    std::string partsFileBytes;   // the parts point file when RdCad was called
};

struct RdCadStubScript {
    std::int32_t result = 0;
    bool writeParts = false;      // replace the parts point file with newParts first
    std::string newParts;
};

// Exports of the stub, looked up by name.
using RdCadStubScriptFunction = void (*)(const RdCadStubScript& script);
using RdCadStubRecordFunction = const RdCadStubCall* (*)();
inline constexpr char kRdCadStubScriptExport[] = "RdCadStubScript";
inline constexpr char kRdCadStubRecordExport[] = "RdCadStubRecord";
