#pragma once
// The hand-made files of other testers and CAD tools that the import tests
// read, under tests/station/import/ (the direct point readers' under direct/).
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <string>

namespace StationTest {

inline std::string ImportFixture(const std::string& name) {
    return ReadNative(WQ_TESTS_DIR "/station/import/" + name);
}

inline std::string DirectImportFixture(const std::string& name) { return ImportFixture("direct/" + name); }

}  // namespace StationTest
