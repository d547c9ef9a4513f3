/*
 * Serves the registry calls from the key tree of the store, with handles that stand for paths
 * rather than for nodes of that tree. A call turns its handle into a path and a write right, then
 * looks the key up again inside a Read or Change callback, so a handle stays usable when the tree
 * is swapped or reloaded. Opening or creating a key adds a handle to one shared table, and
 * RegCloseKey takes it out. The table's lock is released before the store is entered, so the two
 * locks are not held together.
 */
#include "platform/system/registry/RegistryApi.h"

#include "platform/system/registry/RegistryStore.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

using Platform::Registry::Key;

// One entry per open handle. Because it holds a path and no pointer, a key deleted meanwhile shows
// up in the value calls as a failed lookup, ERROR_KEY_DELETED.
struct OpenedKey {
    std::vector<std::string> path;   // hive first, stored case
    bool canWrite = false;
};

std::mutex& HandleLock() {
    static std::mutex m;
    return m;
}

std::map<HKEY, std::unique_ptr<OpenedKey>>& Handles() {
    static std::map<HKEY, std::unique_ptr<OpenedKey>> handles;
    return handles;
}

// Hive handles are fixed numbers, not table entries, so they are recognised by value. The numbers
// jump from 0x80000003 to 0x80000005 while the name table has no gap, hence index 4 for the last
// one.
const char* HiveName(HKEY h) {
    switch (reinterpret_cast<std::uintptr_t>(h)) {
    case 0x80000000u: return Platform::Registry::kHiveNames[0];
    case 0x80000001u: return Platform::Registry::kHiveNames[1];
    case 0x80000002u: return Platform::Registry::kHiveNames[2];
    case 0x80000003u: return Platform::Registry::kHiveNames[3];
    case 0x80000005u: return Platform::Registry::kHiveNames[4];
    default: return nullptr;
    }
}

// The full path and rights behind a handle; false for a handle we never gave out.
bool Resolve(HKEY h, std::vector<std::string>& path, bool& canWrite) {
    if (const char* hive = HiveName(h)) {
        path = {hive};
        canWrite = true;
        return true;
    }
    std::lock_guard guard(HandleLock());
    const auto it = Handles().find(h);
    if (it == Handles().end()) return false;
    // Copied while the lock is held, since another thread may close the handle and free the entry
    // afterwards.
    path = it->second->path;
    canWrite = it->second->canWrite;
    return true;
}

HKEY NewHandle(std::vector<std::string> path, REGSAM sam) {
    auto key = std::make_unique<OpenedKey>();
    key->path = std::move(path);
    // Either write bit allows both kinds of write: KEY_READ (0x20019) & 6 gives 0, so false, and
    // KEY_WRITE (0x20006) & 6 gives 6, so true.
    key->canWrite = (sam & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0;
    // The entry's address serves as the handle: it is unique while the entry lives, and must be
    // taken before the move below empties key.
    HKEY h = key.get();
    std::lock_guard guard(HandleLock());
    Handles().emplace(h, std::move(key));
    return h;
}

std::vector<std::string> Joined(std::vector<std::string> base, LPCSTR sub) {
    // A null sub-key leaves the base as it is, so the call then means the key behind the handle
    // itself.
    if (sub)
        for (auto& part : Platform::Registry::SplitKeyPath(sub)) base.push_back(std::move(part));
    return base;
}

}  // namespace

LONG RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    path = Joined(std::move(path), lpSubKey);
    std::vector<std::string> stored;
    const LONG rc = Platform::Registry::Read([&](const Key& root) {
        if (!Platform::Registry::FindPath(root, path)) return ERROR_FILE_NOT_FOUND;
        stored = Platform::Registry::StoredPath(root, path);
        return ERROR_SUCCESS;
    });
    if (rc != ERROR_SUCCESS) return rc;
    *phkResult = NewHandle(std::move(stored), samDesired);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM samDesired, LPSECURITY_ATTRIBUTES,
                     PHKEY phkResult, LPDWORD lpdwDisposition) {
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    path = Joined(std::move(path), lpSubKey);
    std::vector<std::string> stored;
    bool exists = false;
    // Looks first without changing anything, because outside a batch a successful Change rewrites
    // the file even when nothing differs. An existing key is thus opened without a write, and also
    // through a handle that has no write right.
    LONG rc = Platform::Registry::Read([&](const Key& root) {
        exists = Platform::Registry::FindPath(root, path) != nullptr;
        if (exists) stored = Platform::Registry::StoredPath(root, path);
        return ERROR_SUCCESS;
    });
    if (!exists) {
        if (!canWrite) return ERROR_ACCESS_DENIED;
        rc = Platform::Registry::Change([&](Key& root) {
            Platform::Registry::CreatePath(root, path);
            stored = Platform::Registry::StoredPath(root, path);
            return ERROR_SUCCESS;
        });
    }
    if (rc != ERROR_SUCCESS) return rc;
    if (lpdwDisposition) *lpdwDisposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *phkResult = NewHandle(std::move(stored), samDesired);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
    if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    return Platform::Registry::Read([&](const Key& root) {
        const Key* key = Platform::Registry::FindPath(root, path);
        if (!key) return ERROR_KEY_DELETED;
        const auto* value = Platform::Registry::FindValue(*key, lpValueName ? lpValueName : "");
        if (!value) return ERROR_FILE_NOT_FOUND;
        std::string data = value->data;
        // Text is stored bare, so the terminator is added before sizes are compared: "abc" is kept
        // as 3 bytes and reported as 4.
        if (value->type == REG_SZ || value->type == REG_EXPAND_SZ) data += '\0';
        if (lpType) *lpType = value->type;
        if (!lpcbData) return ERROR_SUCCESS;
        // The caller's capacity must be saved before the needed size overwrites it. With room for
        // 2 and 4 bytes of data the call returns ERROR_MORE_DATA, leaves the buffer untouched and
        // hands back 4.
        const DWORD room = *lpcbData;
        *lpcbData = static_cast<DWORD>(data.size());
        if (!lpData) return ERROR_SUCCESS;
        if (room < data.size()) return ERROR_MORE_DATA;
        std::memcpy(lpData, data.data(), data.size());
        return ERROR_SUCCESS;
    });
}

LONG RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
    if (!lpData && cbData != 0) return ERROR_INVALID_PARAMETER;
    if (dwType == REG_DWORD && cbData != 4) return ERROR_INVALID_PARAMETER;
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    if (!canWrite) return ERROR_ACCESS_DENIED;
    std::string data = lpData ? std::string(reinterpret_cast<const char*>(lpData), cbData) : std::string();
    // Text is kept without its terminator; reading adds it back.
    if ((dwType == REG_SZ || dwType == REG_EXPAND_SZ) && !data.empty() && data.back() == '\0') data.pop_back();
    return Platform::Registry::Change([&](Key& root) {
        Key* key = Platform::Registry::FindPath(root, path);
        if (!key) return ERROR_KEY_DELETED;
        Platform::Registry::SetValue(*key, lpValueName ? lpValueName : "", dwType, std::move(data));
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    if (!canWrite) return ERROR_ACCESS_DENIED;
    return Platform::Registry::Change([&](Key& root) {
        Key* key = Platform::Registry::FindPath(root, path);
        if (!key) return ERROR_KEY_DELETED;
        // A missing value makes the callback return an error, so Change drops its copy and the
        // file is not written.
        return Platform::Registry::DeleteValue(*key, lpValueName ? lpValueName : "") ? ERROR_SUCCESS
                                                                                     : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegCloseKey(HKEY hKey) {
    if (HiveName(hKey)) return ERROR_SUCCESS;
    std::lock_guard guard(HandleLock());
    return Handles().erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace Platform {

LONG RegistryDeleteKeyTree(HKEY hKey, LPCSTR lpSubKey) {
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    if (!canWrite) return ERROR_ACCESS_DENIED;
    path = Joined(std::move(path), lpSubKey);
    // A single part is a hive, which must stay. With a null sub-key the key behind the handle is
    // itself the one removed.
    if (path.size() < 2) return ERROR_ACCESS_DENIED;
    const std::string last = path.back();
    path.pop_back();
    return Registry::Change([&](Key& root) {
        Key* parent = Registry::FindPath(root, path);
        return parent && Registry::DeleteSubKey(*parent, last) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

namespace {
// The names of one of a key's lists (sub-keys or values), in stored order.
template <typename List>
LONG NamesOf(HKEY hKey, std::vector<std::string>& names, List Key::*list) {
    // Cleared before the handle is checked, so a failed call leaves an empty list rather than old
    // names.
    names.clear();
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return ERROR_INVALID_HANDLE;
    return Registry::Read([&](const Key& root) {
        const Key* key = Registry::FindPath(root, path);
        if (!key) return ERROR_KEY_DELETED;
        for (const auto& entry : key->*list) names.push_back(entry.name);
        return ERROR_SUCCESS;
    });
}
}  // namespace

LONG RegistrySubKeyNames(HKEY hKey, std::vector<std::string>& names) { return NamesOf(hKey, names, &Key::subKeys); }

LONG RegistryValueNames(HKEY hKey, std::vector<std::string>& names) { return NamesOf(hKey, names, &Key::values); }

std::string RegistryKeyPath(HKEY hKey) {
    std::vector<std::string> path;
    bool canWrite = false;
    if (!Resolve(hKey, path, canWrite)) return {};
    std::string text;
    // Starts at 1 to leave out the hive: {"HKEY_CURRENT_USER", "Software", "App"} becomes
    // Software\App. A hive handle gives empty text, as an unknown handle does.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (i > 1) text += '\\';
        text += path[i];
    }
    return text;
}

}  // namespace Platform
