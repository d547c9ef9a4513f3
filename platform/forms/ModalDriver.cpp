/*
 * Holds one process-wide pointer to a driver it does not own and forwards the layer's calls to it;
 * with none set, Active and PlayRaw return false, and record and fail do nothing.
 */
#include "platform/forms/ModalDriver.h"

namespace Script {
namespace {

Driver*& Installed() {
    static Driver* driver = nullptr;
    return driver;
}

}  // namespace

void SetDriver(Driver* driver) { Installed() = driver; }

bool Active() { return Installed() && Installed()->Active(); }

void record(const AnsiString& text) {
    if (Installed()) Installed()->Record(text);
}

void fail(const std::string& message) {
    if (Installed()) Installed()->Fail(message);
}

bool PlayRaw(const char* kind, const AnsiString& name, std::type_index type, void* call) {
    return Installed() && Installed()->Play(kind, name, type, call);
}

}  // namespace Script
