/*
 * Holds the hooks and the test folder in function-local statics, so hooks can be registered even
 * during static initialization.
 */
#include "platform/testing/TestEnvironment.h"

#include <map>

namespace Platform::Testing {
namespace {
std::map<int, TestHooks>& Hooks() {
    static std::map<int, TestHooks> hooks;
    return hooks;
}
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

int AddTestHooks(TestHooks hooks) {
    static int next = 1;
    Hooks().emplace(next, std::move(hooks));
    return next++;
}

const std::string& TestFolder() { return Folder(); }
void SetTestFolder(std::string folder) { Folder() = std::move(folder); }

void RunStartHooks() {
    // The map is ordered by rising id, so hooks run in registration order; calling an empty one
    // would throw.
    for (auto& [id, h] : Hooks()) if (h.onStart) h.onStart();
}

void RunEndHooks() {
    for (auto& [id, h] : Hooks()) if (h.onEnd) h.onEnd();
}

}  // namespace Platform::Testing
