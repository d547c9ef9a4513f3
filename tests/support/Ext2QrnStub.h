#pragma once
// A stand-in for the external-format converter library (Ext2QrnStub.dll):
// its LmExt2Qrn counts its calls, fills the fourth and fifth texts with the
// scripted bytes (all 128 of them when told, with no terminating zero) and
// returns the scripted result. Tests load it themselves to script it and
// read the count; a load of theirs also keeps it in memory after the caller
// has freed it.
#include <cstdint>
#include <string>

struct Ext2QrnStubScript {
    std::int32_t result = 0;
    std::string fourth;   // the chosen input file
    std::string fifth;    // the job folder
};

using Ext2QrnStubScriptFunction = void (*)(const Ext2QrnStubScript& script);
using Ext2QrnStubCallsFunction = int (*)();
inline constexpr char kExt2QrnStubScriptExport[] = "Ext2QrnStubScript";
inline constexpr char kExt2QrnStubCallsExport[] = "Ext2QrnStubCalls";
