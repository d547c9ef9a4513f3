/*
 * Holds the process-wide code page, 1252 until changed, in an atomic that threads may share, and
 * classifies lead bytes.
 */
#include "platform/system/CodePage.h"

#include <atomic>

namespace Platform {
namespace {
std::atomic<int> currentCodePage{1252};
}

int CurrentCodePage() { return currentCodePage.load(); }
void SetCurrentCodePage(int codePage) { currentCodePage.store(codePage); }

bool IsDoubleByteCodePage(int codePage) { return codePage == 932 || codePage == 936 || codePage == 950; }

// Under 932, 0x83 leads a pair but 0xB1 stands alone.
bool IsLeadByte(int codePage, unsigned char b) {
    switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

}  // namespace Platform
