#pragma once
// The program's file version, built in from the project version.
#include <cstdint>

namespace Platform {

struct FileVersion {
    std::uint16_t major, minor, release, build;
};

FileVersion ProgramFileVersion();
const char* ProgramVersionText();   // "major.minor.release.build"

}  // namespace Platform
