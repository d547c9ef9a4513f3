#include "tests/support/Ext2QrnStub.h"

#include "station/import/Ext2QrnBinding.h"

#include <algorithm>
#include <cstring>

namespace {

int calls = 0;
Ext2QrnStubScript scripted;

// A text of the full size fills every byte, as a library's unchecked copy would.
void Fill(char* buffer, const std::string& text) {
    std::memcpy(buffer, text.data(), std::min(text.size(), kExt2QrnTextSize));
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void Ext2QrnStubScript(const ::Ext2QrnStubScript& script) {
    scripted = script;
    calls = 0;
}

[[gnu::visibility("default")]] int Ext2QrnStubCalls() { return calls; }

[[gnu::visibility("default")]] std::int32_t LmExt2Qrn(char*, char*, char*, char* fourth, char* fifth) {
    ++calls;
    Fill(fourth, scripted.fourth);
    Fill(fifth, scripted.fifth);
    return scripted.result;
}

}  // extern "C"
