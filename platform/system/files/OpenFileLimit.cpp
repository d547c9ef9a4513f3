/*
 * Lets the process hold as many files open as the system allows it, by lifting its soft limit to
 * the hard one.
 */
#include "platform/system/files/OpenFileLimit.h"

#include <sys/resource.h>

namespace Platform {

bool RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur == limit.rlim_max) return true;
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

}  // namespace Platform
