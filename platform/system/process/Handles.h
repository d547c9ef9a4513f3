#pragma once
// Kernel object handles: what the system gets back from calls that open a
// process or a similar object, and gives back to CloseHandle. A handle is
// checked before use, so a stale or foreign one is refused, never followed.
#include "platform/system/types/WinTypes.h"

#include <memory>

namespace Platform {

class KernelObject {
public:
    virtual ~KernelObject() = default;
};

HANDLE AddHandle(std::unique_ptr<KernelObject> object);

// The object behind a handle when it is of type T, else null.
KernelObject* FindHandleObject(HANDLE handle);
template <typename T> T* FindHandle(HANDLE handle) { return dynamic_cast<T*>(FindHandleObject(handle)); }

}  // namespace Platform

// Destroys the object; false (ERROR_INVALID_HANDLE) for a handle not given out.
BOOL CloseHandle(HANDLE handle);
