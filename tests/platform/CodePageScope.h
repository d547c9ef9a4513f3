#pragma once
// Sets the current code page for one test and restores the previous one.
#include "platform/system/text/CodePage.h"

class CodePageScope {
public:
    explicit CodePageScope(int codePage) : previous_(Platform::CurrentCodePage()) {
        Platform::SetCurrentCodePage(codePage);
    }
    ~CodePageScope() { Platform::SetCurrentCodePage(previous_); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;

private:
    int previous_;
};
