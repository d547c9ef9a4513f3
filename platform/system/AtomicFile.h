#pragma once
// Whole-file replacement: the bytes go to a temporary file in the same
// folder, are flushed, and the temporary file is renamed over the target.
// Either the new contents are in place or the old file is untouched.
#include <string>
#include <string_view>

namespace Platform {

// nativePath is a native (already mapped) path. On failure returns false,
// fills error and leaves any existing file as it was.
bool ReplaceFileContents(const std::string& nativePath, std::string_view bytes, std::string* error = nullptr);

}  // namespace Platform
