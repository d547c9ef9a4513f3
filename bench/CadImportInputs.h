#pragma once
// What the CAD import benchmarks share: the size of their boards, the
// intermediate text every import writes, and writing an input file.
#include "platform/system/files/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace CadImportInputs {

inline constexpr int kParts = 5000;
inline constexpr int kPinsPerPart = 10;
inline constexpr char kTextFile[] = "C:\\IMPORT\\$TmpDat$.tmp";

// Skips the benchmark with an error when the input cannot be written.
inline bool WriteInput(benchmark::State& state, const char* path, const std::string& bytes) {
    if (Platform::WriteFileAtomically(path, bytes)) return true;
    state.SkipWithError("the input file could not be written");
    return false;
}

}  // namespace CadImportInputs
