#pragma once
// The starting inputs of a target (FuzzTargets.h) as files of a folder, for make fuzz
// to start from. They are read where they lie, in the project and in
// ../shared/corpus beside it (or the folder FUZZ_SHARED_CORPUS names), and
// written only into the folder given.
#include "tests/fuzz/FuzzTargets.h"

#include <filesystem>

// Writes each seed of the target into `folder` (which must exist); seeds
// whose files are missing are passed over. Returns how many were written.
int WriteSeeds(const FuzzTarget& target, const std::filesystem::path& folder);
