/*
 * Hands out the version numbers and text that wq_version.h defines at build time.
 */
#include "platform/system/program/Version.h"

#include "wq_version.h"

namespace Platform {

FileVersion ProgramFileVersion() {
    return {WQ_VERSION_MAJOR, WQ_VERSION_MINOR, WQ_VERSION_RELEASE, WQ_VERSION_BUILD};
}

const char* ProgramVersionText() { return WQ_VERSION_TEXT; }

}  // namespace Platform
