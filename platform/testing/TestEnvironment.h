#pragma once
// Per-test set-up shared by every test binary: a fresh drive root and registry
// file, a manual clock, and hooks for other parts of the layer (the scripted
// driver checks its queue at the end of each test).
#include <functional>
#include <string>

namespace Platform::Testing {

struct TestHooks {
    std::function<void()> onStart;   // after the fresh folders exist
    std::function<void()> onEnd;     // may report failures with ADD_FAILURE
};

// Registers hooks that run around every test; returns an id.
int AddTestHooks(TestHooks hooks);

// The folder of the running test (drives/ and registry live below it).
const std::string& TestFolder();

}  // namespace Platform::Testing

namespace Platform::Testing {
// Used by the test main only.
void SetTestFolder(std::string folder);
void RunStartHooks();
void RunEndHooks();
}  // namespace Platform::Testing
