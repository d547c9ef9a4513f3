#include "station/output/UniversalWriters.h"

#include "station/output/UniversalTestFile.h"

#include <array>

UniversalWriter UniversalWriterOf(std::uint32_t code) {
    static constexpr std::array<UniversalWriter, 14> kWriters = {
        nullptr,
        WriteAtgProgram,               // 1 ATG A2000
        WriteAtgA1000Program,          // 2 ATG A1000
        WriteManiaProgram,             // 3
        WriteCircuitLineProgram,       // 4
        WriteLmProgram,                // 5
        WriteTecnostWpv680SdProgram,   // 6
        WriteTecnostWpv680DdProgram,   // 7
        WriteTecnostWpv6800SdProgram,  // 8
        WriteTecnostWpv6800DdProgram,  // 9
        WriteTerenixProgram,           // 10
        WriteUniversalTestProgram,     // 11 Corvane: the universal test file alone
        WriteEctProgram,               // 12
        WriteForeverProgram,           // 13
    };
    return code < kWriters.size() ? kWriters[code] : nullptr;
}
