#pragma once
// The registry file of this user, loaded on first use and again whenever its
// path (WQZQRNX_REGISTRY) or the file itself changed. Every change is written
// whole and atomically; a damaged file is reported and never overwritten.
#include "platform/system/registry/RegistryTree.h"
#include "platform/system/types/WinTypes.h"

#include <functional>
#include <string>

namespace Platform::Registry {

// $WQZQRNX_REGISTRY, else $XDG_CONFIG_HOME/wqzqrnx/registry (~/.config when
// unset). Empty when the user has no home folder.
std::string RegistryFilePath();

// The hives, as top-level keys, always exist.
extern const char* const kHiveNames[5];

// Runs look on the current tree. Returns what look returns.
LONG Read(const std::function<LONG(const Key& root)>& look);

// Runs change on a copy of the tree; when it returns ERROR_SUCCESS the copy is
// written to the file and, once written, becomes the tree. Returns
// ERROR_REGISTRY_CORRUPT while the file is damaged and ERROR_REGISTRY_IO_FAILED
// when the write failed (the tree and the file are then unchanged).
LONG Change(const std::function<LONG(Key& root)>& change);

// Many changes written as one: while a batch is open, changes are made on a
// pending tree that reads see, and the file is written once, at Commit. A
// batch that ends without Commit leaves the tree and the file as they were.
// Batches nest; only the outermost one writes or drops the changes.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // ERROR_SUCCESS, or ERROR_REGISTRY_IO_FAILED when the file could not be
    // written (RegistryProblem says why; nothing of the batch is kept).
    LONG Commit();

private:
    bool open_ = true;
};

}  // namespace Platform::Registry

namespace Platform {

// Why the registry cannot be saved: the damaged file or the last failed
// write. Empty when all is well.
std::string RegistryProblem();

}  // namespace Platform
