#include "platform/system/process/ProgramStandIns.h"

#include "platform/system/text/CodePage.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

struct StandIn {
    std::string program;
    ArgumentMapper mapper;
    CommandMapper command;
};

std::mutex& StandInsLock() {
    static std::mutex m;
    return m;
}

// Keyed by the upper-cased Windows file name.
std::map<std::string, StandIn>& StandIns() {
    static std::map<std::string, StandIn> table;
    return table;
}

AnsiString LastPart(const AnsiString& path) {
    const std::string& s = path.str();
    const std::size_t cut = s.find_last_of("\\/");
    return cut == std::string::npos ? path : AnsiString(s.substr(cut + 1));
}

bool IsNativeExecutable(const std::string& path) {
    if (path.empty() || path[0] != '/' || path.find('\\') != std::string::npos) return false;
    // The regular-file test is needed because a folder can pass X_OK as well.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> AsUtf8(const std::vector<AnsiString>& args) {
    std::vector<std::string> out;
    for (const auto& a : args) out.push_back(ToUtf8(a.str()));
    return out;
}

}  // namespace

// The name is stored without cutting a folder off, while lookups use only the last part, so it
// must be a bare file name.
void RegisterProgramStandIn(const AnsiString& windowsName, const std::string& nativeProgram, ArgumentMapper mapper) {
    std::lock_guard guard(StandInsLock());
    StandIns()[windowsName.UpperCase().str()] = StandIn{nativeProgram, std::move(mapper), {}};
}

void RegisterProgramStandIn(const AnsiString& windowsName, CommandMapper mapper) {
    std::lock_guard guard(StandInsLock());
    StandIns()[windowsName.UpperCase().str()] = StandIn{{}, {}, std::move(mapper)};
}

bool HasProgramStandIn(const AnsiString& windowsName) {
    std::lock_guard guard(StandInsLock());
    return StandIns().count(LastPart(windowsName).UpperCase().str()) > 0;
}

void RemoveProgramStandIn(const AnsiString& windowsName) {
    std::lock_guard guard(StandInsLock());
    StandIns().erase(LastPart(windowsName).UpperCase().str());
}

namespace Detail {
void ForgetProgramStandIns() {
    std::lock_guard guard(StandInsLock());
    StandIns().clear();
}
}  // namespace Detail

bool NativeCommandFor(const AnsiString& windowsProgram, const std::vector<AnsiString>& args, NativeCommand& out) {
    StandIn standIn;
    {
        std::lock_guard guard(StandInsLock());
        const auto it = StandIns().find(LastPart(windowsProgram).UpperCase().str());
        // Copied, so that the mapper runs after the lock is released: one that called back into
        // this table would otherwise block on it.
        if (it != StandIns().end()) standIn = it->second;
    }
    // A command mapper decides alone: when it gives no program, the native path below is not
    // tried, though out is already overwritten.
    if (standIn.command) {
        out = standIn.command(args);
        return !out.program.empty();
    }
    if (standIn.program.empty()) {
        if (!IsNativeExecutable(windowsProgram.str())) return false;
        standIn.program = windowsProgram.str();
    }
    out.program = standIn.program;
    out.args = standIn.mapper ? standIn.mapper(args) : AsUtf8(args);
    return true;
}

}  // namespace Platform
