/*
 * Keeps one record for the whole library and hands out its address, so a test reads calls and sets
 * throwOnCall in the same object the exports use.
 */
#include "tests/support/LumivoxStub.h"

#include <stdexcept>

namespace {

LumivoxStubRecord record;

// A null pointer is noted as text, since a std::string cannot be built from one.
std::string Text(const char* text) { return text ? text : "(null)"; }

void ThrowWhenTold() {
    if (record.throwOnCall) throw std::runtime_error("the about library failed");
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] LumivoxStubRecord* LumivoxStubState() { return &record; }

[[gnu::visibility("default")]] void ShowDAboutQZForm(const char* caption, const char* title, const char* version,
                                                      const char* company, const char* note) {
    // Noted before the throw, so a failing call is still on record.
    record.aboutCalls.push_back({Text(caption), Text(title), Text(version), Text(company), Text(note)});
    ThrowWhenTold();
}

[[gnu::visibility("default")]] void ShowAboutQrnXHeader(int ms) {
    record.headerCalls.push_back(ms);
    ThrowWhenTold();
}

}  // extern "C"
