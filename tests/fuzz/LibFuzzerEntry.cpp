// The libFuzzer program of every target. It is started by the name of one
// (fuzz_<target>, a link to it), or as fuzz_readers with WQ_FUZZ_TARGET set.
#include "tests/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view kPrefix = "fuzz_";

FuzzEntry chosen = nullptr;

std::string TargetName(const char* program) {
    if (const char* named = std::getenv("WQ_FUZZ_TARGET")) return named;
    std::string name = program;
    name = name.substr(name.find_last_of('/') + 1);
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string name = TargetName(*argc > 0 ? (*argv)[0] : "");
    const FuzzTarget* target = FuzzTargetNamed(name);
    if (!target) {
        std::fprintf(stderr, "no fuzz target named \"%s\": start fuzz_<target>, or set WQ_FUZZ_TARGET\n", name.c_str());
        std::exit(2);
    }
    chosen = target->entry;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return chosen(data, size); }
