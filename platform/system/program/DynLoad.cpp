#include "platform/system/program/DynLoad.h"

#include "platform/system/files/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

// dlopen hands out one handle per library however often it is loaded, so
// loads are counted to know which handles FreeLibrary may take.
std::map<HMODULE, int>& Loaded() {
    static std::map<HMODULE, int> loaded;
    return loaded;
}

// Folds ASCII letters only, whatever the locale; other bytes stay as they are.
std::string Folded(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string BaseName(const std::string& name) {
    const std::size_t cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// "QzRdCad.dll" -> {"libQzRdCad.so", "QzRdCad.so"}.
std::vector<std::string> NativeNames(std::string name) {
    name = BaseName(name);
    // The test for more than four characters keeps a bare ".dll" from shrinking to nothing.
    // "QzRdCad" and "QzRdCad.DLL" give the same candidates.
    if (name.size() > 4 && Folded(name.substr(name.size() - 4)) == ".DLL") name.resize(name.size() - 4);
    if (name.empty()) return {};
    return {"lib" + name + ".so", name + ".so"};
}

// The file of the program folder that matches one of the names, the first
// name first; a file whose case matches exactly wins over others.
std::string FindInProgramFolder(const std::vector<std::string>& names) {
    const std::string folder = Platform::ProgramFolder();
    std::vector<std::string> entries;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir)) entries.emplace_back(e->d_name);
        ::closedir(dir);
    }
    // readdir promises no order; sorting makes the choice between files that differ only in case
    // the same on every run.
    std::sort(entries.begin(), entries.end());
    // The order of names outranks exact case: with "libqzrdcad.so" and "QzRdCad.so" in the folder,
    // the first is taken for "QzRdCad.dll".
    for (const auto& name : names) {
        if (std::find(entries.begin(), entries.end(), name) != entries.end()) return folder + "/" + name;
        const std::string folded = Folded(name);
        for (const auto& entry : entries)
            if (Folded(entry) == folded) return folder + "/" + entry;
    }
    return {};
}

// Stand-ins by the folded file name of the library they replace.
std::map<std::string, std::string>& LibraryStandIns() {
    static std::map<std::string, std::string> standIns;
    return standIns;
}

std::string StandInOr(const std::string& name) {
    std::lock_guard guard(Lock());
    const auto it = LibraryStandIns().find(Folded(BaseName(name)));
    return it == LibraryStandIns().end() ? name : it->second;
}

}  // namespace

std::string Platform::Detail::SetLibraryStandIn(const std::string& windowsName, const std::string& standInName) {
    std::lock_guard guard(Lock());
    const std::string key = Folded(BaseName(windowsName));
    std::string previous;
    // Passing the returned name back in restores the earlier state, as an empty one erases the
    // entry.
    if (const auto it = LibraryStandIns().find(key); it != LibraryStandIns().end()) previous = it->second;
    if (standInName.empty()) LibraryStandIns().erase(key);
    else LibraryStandIns()[key] = standInName;
    return previous;
}

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
    if (!lpLibFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A folder in the requested name is dropped by the lookup. The path found contains a slash, so
    // dlopen opens that file and does not search its library path.
    const std::string path = FindInProgramFolder(NativeNames(StandInOr(lpLibFileName)));
    if (path.empty()) {
        Platform::SetLastError(ERROR_MOD_NOT_FOUND,
                               std::string("The library ") + lpLibFileName + " is not in " + Platform::ProgramFolder() + ".");
        return nullptr;
    }
    // RTLD_NOW makes missing symbols fail here and not at a first call later; RTLD_LOCAL keeps the
    // library's symbols from serving libraries loaded after it.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        Platform::SetLastError(ERROR_BAD_FORMAT, std::string("The library ") + path + " cannot be loaded: " + (why ? why : ""));
        return nullptr;
    }
    std::lock_guard guard(Lock());
    ++Loaded()[handle];
    return handle;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    {
        std::lock_guard guard(Lock());
        if (!Loaded().count(hModule) || !lpProcName) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
    }
    ::dlerror();
    // The dlerror call before this clears any older message, so the text read below belongs to
    // this lookup.
    void* symbol = ::dlsym(hModule, lpProcName);
    if (!symbol) {
        const char* why = ::dlerror();
        Platform::SetLastError(ERROR_PROC_NOT_FOUND, std::string("No entry ") + lpProcName + " in the library" +
                                                         (why ? std::string(": ") + why : std::string()));
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE hLibModule) {
    {
        std::lock_guard guard(Lock());
        const auto it = Loaded().find(hLibModule);
        if (it == Loaded().end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Two loads of one library give one handle with count 2: the first free leaves 1, the
        // second removes the entry, and a third is refused. Each accepted free is matched by one
        // dlclose.
        if (--it->second == 0) Loaded().erase(it);
    }
    return ::dlclose(hLibModule) == 0 ? TRUE : FALSE;
}
