#pragma once
// A stand-in for the about library (LumivoxStub.dll): its two exports note
// their arguments and throw when told to. Tests load it themselves to read
// and script it; their load also keeps it in memory after the caller freed it.
#include <string>
#include <vector>

struct LumivoxStubRecord {
    std::vector<std::vector<std::string>> aboutCalls;   // the five texts of each call
    std::vector<int> headerCalls;                       // the milliseconds of each call
    bool throwOnCall = false;
};

using LumivoxStubStateFunction = LumivoxStubRecord* (*)();
inline constexpr char kLumivoxStubStateExport[] = "LumivoxStubState";
