#pragma once
// The registry held in memory: keys with sub-keys and typed values. Key and
// value names compare without regard to case; a name keeps the case it was
// first created with.
#include "platform/system/types/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Registry {

struct Value {
    std::string name;
    DWORD type = 0;
    // REG_SZ: the text without its terminating NUL; REG_DWORD: 4 bytes,
    // little-endian; any other type: the bytes as given.
    std::string data;
};

struct Key {
    std::string name;
    std::vector<Value> values;    // in order of creation
    std::vector<Key> subKeys;     // sorted by name, case ignored
};

bool SameName(std::string_view a, std::string_view b);

// "\A\B\\C\" -> {"A", "B", "C"}: empty parts (a leading backslash, doubled
// or trailing ones) are dropped. The trail byte of a double-byte character of
// the current code page never separates.
std::vector<std::string> SplitKeyPath(std::string_view path);

Key* FindSubKey(Key& key, std::string_view name);
const Key* FindSubKey(const Key& key, std::string_view name);
Key* FindPath(Key& root, const std::vector<std::string>& path);
const Key* FindPath(const Key& root, const std::vector<std::string>& path);
// Creates what is missing; returns the key at the end of the path.
Key& CreatePath(Key& root, const std::vector<std::string>& path);
// The path as stored (case of first creation); path must exist.
std::vector<std::string> StoredPath(const Key& root, const std::vector<std::string>& path);

Value* FindValue(Key& key, std::string_view name);
const Value* FindValue(const Key& key, std::string_view name);
void SetValue(Key& key, std::string_view name, DWORD type, std::string data);
bool DeleteValue(Key& key, std::string_view name);
bool DeleteSubKey(Key& key, std::string_view name);

}  // namespace Platform::Registry
