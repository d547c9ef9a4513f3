/*
 * Keeps keys as nested vectors and reaches them by walking down one name at a time. A path string
 * goes through SplitKeyPath, and its parts then go to FindPath, CreatePath or StoredPath.
 * Splitting and name matching both read the current code page at the time of the call. Returned
 * pointers and references lead into those vectors, so inserting or erasing entries there can
 * invalidate them.
 */
#include "platform/system/registry/RegistryTree.h"

#include "platform/system/text/AnsiString.h"
#include "platform/system/text/CodePage.h"

#include <algorithm>

namespace Platform::Registry {
namespace {

// Upper-casing skips the trail bytes of double-byte names, so two different
// Japanese names never fold together.
std::string Folded(std::string_view name) { return AnsiString(name).UpperCase().str(); }

// The return type follows the constness of K, so one body serves both overloads; front() inside
// decltype is not evaluated, so an empty list is fine. The scan does not rely on the sort order.
template <typename K>
auto FindSubKeyIn(K& key, std::string_view name) -> decltype(&key.subKeys.front()) {
    const std::string folded = Folded(name);
    for (auto& sub : key.subKeys)
        if (Folded(sub.name) == folded) return &sub;
    return nullptr;
}

// An empty path yields the root itself.
template <typename K>
auto FindPathIn(K& root, const std::vector<std::string>& path) -> decltype(&root) {
    auto* key = &root;
    for (const auto& part : path) {
        key = FindSubKeyIn(*key, part);
        if (!key) return nullptr;
    }
    return key;
}

template <typename K>
auto FindValueIn(K& key, std::string_view name) -> decltype(&key.values.front()) {
    const std::string folded = Folded(name);
    for (auto& value : key.values)
        if (Folded(value.name) == folded) return &value;
    return nullptr;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

std::vector<std::string> SplitKeyPath(std::string_view path) {
    // A backslash can be the trail byte of a double-byte character.
    const int codePage = CurrentCodePage();
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        // A lead byte takes its trail byte along: in code page 932 the pair 0x83 0x5C stays in the
        // part, although 0x5C is the backslash. A lead byte that ends the path is added alone.
        if (IsLeadByte(codePage, c) && i + 1 < path.size()) {
            part.append(path.substr(i, 2));
            ++i;
        } else if (c == '\\') {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has an unspecified value, so it is cleared before it collects
            // the next part.
            part.clear();
        } else {
            part += path[i];
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

Key* FindSubKey(Key& key, std::string_view name) { return FindSubKeyIn(key, name); }
const Key* FindSubKey(const Key& key, std::string_view name) { return FindSubKeyIn(key, name); }
Key* FindPath(Key& root, const std::vector<std::string>& path) { return FindPathIn(root, path); }
const Key* FindPath(const Key& root, const std::vector<std::string>& path) { return FindPathIn(root, path); }

Key& CreatePath(Key& root, const std::vector<std::string>& path) {
    Key* key = &root;
    for (const auto& part : path) {
        if (Key* sub = FindSubKey(*key, part)) { key = sub; continue; }
        const std::string folded = Folded(part);
        // Inserting before the first greater folded name keeps the list sorted: with A and C
        // present, b lands between them.
        const auto at = std::find_if(key->subKeys.begin(), key->subKeys.end(),
                                     [&](const Key& k) { return Folded(k.name) > folded; });
        // The insertion may move the siblings, so the walk goes on from the iterator that insert
        // returns.
        key = &*key->subKeys.insert(at, Key{part, {}, {}});
    }
    return *key;
}

std::vector<std::string> StoredPath(const Key& root, const std::vector<std::string>& path) {
    std::vector<std::string> stored;
    const Key* key = &root;
    for (const auto& part : path) {
        key = FindSubKey(*key, part);
        // A missing part ends the walk, and the result then holds just the parts found so far.
        if (!key) break;
        stored.push_back(key->name);
    }
    return stored;
}

Value* FindValue(Key& key, std::string_view name) { return FindValueIn(key, name); }
const Value* FindValue(const Key& key, std::string_view name) { return FindValueIn(key, name); }

void SetValue(Key& key, std::string_view name, DWORD type, std::string data) {
    // An existing value keeps its place and the case of its name.
    if (Value* existing = FindValue(key, name)) {
        existing->type = type;
        existing->data = std::move(data);
        return;
    }
    key.values.push_back(Value{std::string(name), type, std::move(data)});
}

bool DeleteValue(Key& key, std::string_view name) {
    const auto it = std::find_if(key.values.begin(), key.values.end(),
                                 [&](const Value& v) { return SameName(v.name, name); });
    if (it == key.values.end()) return false;
    key.values.erase(it);
    return true;
}

// Sub-keys are held by value, so the whole subtree goes with the key.
bool DeleteSubKey(Key& key, std::string_view name) {
    const auto it = std::find_if(key.subKeys.begin(), key.subKeys.end(),
                                 [&](const Key& k) { return SameName(k.name, name); });
    if (it == key.subKeys.end()) return false;
    key.subKeys.erase(it);
    return true;
}

}  // namespace Platform::Registry
