/*
 * Renames an entry without replacing another, or swaps two, through the flags of renameat2. Where
 * the no-replace flag is not supported, a look at the target and a plain rename take its place.
 */
#include "platform/system/folders/EntryRenames.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace Platform {

bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat st {};
    // lstat, so that a link leading nowhere also counts as standing there.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

int SwapEntries(const std::string& a, const std::string& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

bool SwapUnsupported(int error) { return error == EINVAL || error == ENOSYS; }

}  // namespace Platform
