// The libFuzzer program of one target, named at build time.
#include "tests/fuzz/FuzzArchives.h"
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return WQ_FUZZ_ENTRY(data, size);
}
