/*
 * Turns the machine's load into a factor for stretching waits. LoadStretch divides the load by
 * UsableProcessors, which starts from the affinity mask and lowers that count to the tightest
 * quota that GroupQuota finds on its way up the control group tree. Nothing is cached, so a call
 * sees the limits and load of that moment. A quota file that is missing or unreadable counts as no
 * limit.
 */
#include "LoadStretch.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// A quota in processors from QUOTA microseconds in each PERIOD; nothing for no limit.
std::optional<double> QuotaProcessors(double quota, double period) {
    // The -1 of version 1 ends here as no limit, and a zero period never reaches the division.
    if (quota <= 0 || period <= 0) return std::nullopt;
    return quota / period;
}

// cgroup v2: "max 100000" or "200000 100000" in cpu.max.
std::optional<double> QuotaV2(const std::string& folder) {
    std::ifstream file(folder + "/cpu.max");
    std::string quota;
    double period = 0;
    // Read as text first, since "max" would fail as a number.
    if (!(file >> quota >> period) || quota == "max") return std::nullopt;
    return QuotaProcessors(std::atof(quota.c_str()), period);
}

// cgroup v1: cpu.cfs_quota_us (-1 for none) and cpu.cfs_period_us.
std::optional<double> QuotaV1(const std::string& folder) {
    std::ifstream quotaFile(folder + "/cpu.cfs_quota_us");
    std::ifstream periodFile(folder + "/cpu.cfs_period_us");
    double quota = 0;
    double period = 0;
    if (!(quotaFile >> quota) || !(periodFile >> period)) return std::nullopt;
    return QuotaProcessors(quota, period);
}

// The smallest quota of the process's control group and the groups above it.
std::optional<double> GroupQuota() {
    std::ifstream groups("/proc/self/cgroup");
    std::optional<double> least;
    auto take = [&least](std::optional<double> quota) {
        if (quota && (!least || *quota < *least)) least = quota;
    };
    std::string line;
    while (std::getline(groups, line)) {
        // "0::/path" for version 2, "N:cpu,cpuacct:/path" (or "N:cpu:/path") for version 1.
        const auto first = line.find(':');
        // Without a first colon, first + 1 wraps round to 0, which is harmless: the check below
        // drops the line.
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        const bool v2 = controllers.empty();
        bool cpu = false;
        std::istringstream names(controllers);
        for (std::string name; std::getline(names, name, ',');) cpu = cpu || name == "cpu";
        if (!v2 && !cpu) continue;
        // "/a/b" is tried as "/a/b", "/a" and then "", the mount folder itself, because a parent's
        // quota also binds its children.
        for (;;) {
            if (v2) {
                take(QuotaV2("/sys/fs/cgroup" + path));
                take(QuotaV2("/sys/fs/cgroup/unified" + path));
            } else {
                take(QuotaV1("/sys/fs/cgroup/" + controllers + path));
                take(QuotaV1("/sys/fs/cgroup/cpu" + path));
            }
            if (path.empty() || path == "/") break;
            path = path.substr(0, path.rfind('/'));
        }
    }
    return least;
}

}  // namespace

long UsableProcessors() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    long processors = ::sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
    // A quota of 1.5 on 8 processors gives 2.
    if (const std::optional<double> quota = GroupQuota())
        processors = std::min(processors, static_cast<long>(std::ceil(*quota)));
    return std::max(1L, processors);
}

double LoadStretch() {
    std::ifstream loadAverage("/proc/loadavg");
    double load = 0;
    // An unknown load leaves waits unstretched.
    if (!(loadAverage >> load)) return 1;
    // Load 6 on 2 processors gives 3; load 1 on 4 gives 0.25, raised to 1.
    return std::max(1.0, load / static_cast<double>(UsableProcessors()));
}
