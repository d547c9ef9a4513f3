#pragma once
// Renames of one entry (a file, a folder or a link, never what a link leads
// to) within one file system, for moves that must not lose what stands at
// either end.
#include <string>

namespace Platform {

// `from` becomes `to` only when nothing stands at `to`; a file system that
// cannot refuse in the rename itself has `to` looked at just before. False,
// with errno set, otherwise.
bool RenameNoReplace(const std::string& from, const std::string& to);

// `a` and `b` trade places in one step, whatever each is: 0, or the errno.
// EINVAL or ENOSYS: the file system or the kernel cannot swap (SwapUnsupported).
int SwapEntries(const std::string& a, const std::string& b);
bool SwapUnsupported(int error);

}  // namespace Platform
