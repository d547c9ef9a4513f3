/*
 * Keeps kernel objects in one process-wide map, keyed by the object's own address, which also
 * serves as the HANDLE value. AddHandle gives the map ownership, FindHandleObject only lends a
 * pointer, and CloseHandle takes the object out and destroys it. One mutex guards each access to
 * the map.
 */
#include "platform/system/Handles.h"

#include "platform/system/WinErrors.h"

#include <map>
#include <mutex>

namespace Platform {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

std::map<HANDLE, std::unique_ptr<KernelObject>>& Table() {
    static std::map<HANDLE, std::unique_ptr<KernelObject>> table;
    return table;
}

}  // namespace

HANDLE AddHandle(std::unique_ptr<KernelObject> object) {
    // Read before the move below, which leaves object null.
    HANDLE h = object.get();
    std::lock_guard guard(Lock());
    Table().emplace(h, std::move(object));
    return h;
}

// The result is valid only until CloseHandle is called for the same handle.
KernelObject* FindHandleObject(HANDLE handle) {
    std::lock_guard guard(Lock());
    const auto it = Table().find(handle);
    return it == Table().end() ? nullptr : it->second.get();
}

}  // namespace Platform

BOOL CloseHandle(HANDLE handle) {
    std::unique_ptr<Platform::KernelObject> object;
    {
        std::lock_guard guard(Platform::Lock());
        const auto it = Platform::Table().find(handle);
        if (it == Platform::Table().end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        object = std::move(it->second);
        Platform::Table().erase(it);
    }
    return TRUE;   // the object's own clean-up runs here, outside the lock
}
