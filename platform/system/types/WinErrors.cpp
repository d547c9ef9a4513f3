/*
 * Keeps a last error code and text for each thread; setting a code alone clears the text, so no
 * older text stays beside it.
 */
#include "platform/system/types/WinErrors.h"

namespace {
thread_local DWORD lastError = 0;
thread_local std::string lastErrorText;
}  // namespace

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD code) {
    lastError = code;
    lastErrorText.clear();
}

namespace Platform {

const std::string& LastErrorText() { return lastErrorText; }

void SetLastError(DWORD code, std::string text) {
    lastError = code;
    lastErrorText = std::move(text);
}

}  // namespace Platform
