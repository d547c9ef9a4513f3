#pragma once
// The fuzz targets: each takes one input as the bytes of a file a user hands
// the program (or of a set of files, FuzzFiles.h) and runs it through the
// entry the program uses for that file. The libFuzzer program (make fuzz)
// and the regression replay (make test) call the same entries; the table of
// targets (FuzzTargetTable.cpp) names each with its entry and its seeds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    const char* name;
    FuzzEntry entry;
    // Where make fuzz starts from, relative to the project's folder: a file,
    // a folder (its files), a name pattern with "*" in its last part, or
    // several of those joined by " + " into one input of a file set. Seeds
    // under ../shared/corpus are used when that folder is there.
    std::vector<std::string> seeds;
};

std::span<const FuzzTarget> FuzzTargets();
// The target of this name; null for another name.
const FuzzTarget* FuzzTargetNamed(std::string_view name);
