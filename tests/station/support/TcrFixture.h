#pragma once
// Channel-map files ("*.TCR") made by hand for the tests.
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <string>

namespace TcrFixture {

struct Fields {
    std::string magic = std::string("QZL_TCR\0", 8);   // the 8 bytes at the start
    std::string company;
    std::int16_t count = 0;     // announced pin codes
    std::int16_t first = 0;     // first channel
    std::int16_t last = 0;      // last channel
    int written = -1;           // pin codes in the file; -1: as announced
};

// The file bytes: the 72-byte header and the pin codes 1, 2, 3, ...
std::string Bytes(const Fields& fields);

// Writes the file, creating missing folders.
void Write(const AnsiString& windowsPath, const Fields& fields);

}  // namespace TcrFixture
