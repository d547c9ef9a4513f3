/*
 * Owns kernel objects in one process-wide table keyed by each object's own address, which is also
 * its handle. AddHandle takes ownership, FindHandleObject compares keys without following the
 * handle, and CloseHandle removes and destroys. The lock covers the table only, so a pointer from
 * a lookup lasts just until its handle is closed.
 */
#include "platform/system/process/Handles.h"

#include "platform/system/types/WinErrors.h"

#include <map>
#include <mutex>

namespace Platform {
namespace {

std::mutex& HandleTableLock() {
    static std::mutex m;
    return m;
}

std::map<HANDLE, std::unique_ptr<KernelObject>>& HandleTable() {
    static std::map<HANDLE, std::unique_ptr<KernelObject>> table;
    return table;
}

}  // namespace

HANDLE AddHandle(std::unique_ptr<KernelObject> object) {
    // Read before the move below, which leaves object null.
    HANDLE h = object.get();
    std::lock_guard guard(HandleTableLock());
    HandleTable().emplace(h, std::move(object));
    return h;
}

KernelObject* FindHandleObject(HANDLE handle) {
    std::lock_guard guard(HandleTableLock());
    const auto it = HandleTable().find(handle);
    return it == HandleTable().end() ? nullptr : it->second.get();
}

}  // namespace Platform

BOOL CloseHandle(HANDLE handle) {
    std::unique_ptr<Platform::KernelObject> object;
    {
        std::lock_guard guard(Platform::HandleTableLock());
        const auto it = Platform::HandleTable().find(handle);
        if (it == Platform::HandleTable().end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        object = std::move(it->second);
        Platform::HandleTable().erase(it);
    }
    return TRUE;   // the object's own clean-up runs here, outside the lock
}
