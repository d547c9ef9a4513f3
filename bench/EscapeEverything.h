#pragma once
// For the command-line tools: no box waits for an answer. Each box's caption
// and text go to standard error and the box takes its Escape answer, so that
// a tool can be pointed at any folder from a script.
#include "platform/forms/ModalDriver.h"

#include <cstdio>
#include <string>
#include <typeindex>

// Answers every modal call with its cancel or Escape answer and says what
// it was.
class EscapeEverything : public Script::Driver {
public:
    bool Active() const override { return true; }
    bool Play(const char* kind, const AnsiString&, std::type_index type, void* call) override {
        if (type == typeid(Script::MessageBoxCall)) {
            const auto& box = *static_cast<const Script::MessageBoxCall*>(call);
            std::fprintf(stderr, "%s: %s: %s\n", kind, box.caption.c_str(), box.text.c_str());
        } else {
            std::fprintf(stderr, "%s: cancelled\n", kind);
        }
        return false;
    }
    void Record(const AnsiString&) override {}
    void Fail(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
};

// Installed for as long as it lives.
class EscapeEverythingScope {
public:
    EscapeEverythingScope() { Script::SetDriver(&answers_); }
    ~EscapeEverythingScope() { Script::SetDriver(nullptr); }
    EscapeEverythingScope(const EscapeEverythingScope&) = delete;
    EscapeEverythingScope& operator=(const EscapeEverythingScope&) = delete;

private:
    EscapeEverything answers_;
};
