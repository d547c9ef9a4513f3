#pragma once
// How many files the process may hold open at once. A converter that writes
// one layer image file per layer keeps them all open until it finishes.

namespace Platform {

// Raises the soft limit of open files to the hard limit; false when the
// limit cannot be read or changed (the old limit then stays).
bool RaiseOpenFileLimit();

}  // namespace Platform
