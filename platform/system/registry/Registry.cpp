/*
 * Wraps the registry calls in an object that holds at most one open key. The open methods resolve
 * a path from RootKey and make the result current; values are read, written and listed there,
 * while KeyExists and DeleteKey start from RootKey and leave the current key alone. Reads ask for
 * type and size, check them, then fetch the data. Writes all end in Write, which throws on
 * failure.
 */
#include "platform/system/registry/Registry.h"

#include "platform/system/registry/RegistryStore.h"

#include <cstring>

namespace {

[[noreturn]] void GetDataFailed(const AnsiString& name) {
    throw ERegistryException("Failed to get data for '" + name.str() + "'");
}

[[noreturn]] void InvalidDataType(const AnsiString& name) {
    throw ERegistryException("Invalid data type for '" + name.str() + "'");
}

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::TRegistry(REGSAM access) : Access(access) {}

TRegistry::~TRegistry() { CloseKey(); }

// Takes over the handle, which CloseKey later closes. Callers come here only after a successful
// open, so a failed one leaves the earlier key current.
void TRegistry::ChangeKey(HKEY key) {
    CloseKey();
    currentKey_ = key;
    currentPath_ = Platform::RegistryKeyPath(key);
}

// The path starts at RootKey even when another key is open.
bool TRegistry::OpenKey(const AnsiString& key, bool canCreate) {
    HKEY opened = nullptr;
    const LONG rc = canCreate
        ? RegCreateKeyExA(RootKey, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, Access, nullptr, &opened, nullptr)
        : RegOpenKeyExA(RootKey, key.c_str(), 0, Access, &opened);
    if (rc != ERROR_SUCCESS) return false;
    ChangeKey(opened);
    return true;
}

// Asks for KEY_READ whatever Access holds, and never creates the key.
bool TRegistry::OpenKeyReadOnly(const AnsiString& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(RootKey, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    ChangeKey(opened);
    return true;
}

// May be called with no key open, as ChangeKey and the destructor do; the null handle prevents a
// second close.
void TRegistry::CloseKey() {
    if (currentKey_) RegCloseKey(currentKey_);
    currentKey_ = nullptr;
    currentPath_ = AnsiString();
}

bool TRegistry::KeyExists(const AnsiString& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(RootKey, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

bool TRegistry::DeleteKey(const AnsiString& key) {
    return Platform::RegistryDeleteKeyTree(RootKey, key.c_str()) == ERROR_SUCCESS;
}

// An empty value has size 0 and exists; -1 stands for a missing value or no open key.
bool TRegistry::ValueExists(const AnsiString& name) { return GetDataSize(name) >= 0; }

int TRegistry::GetDataSize(const AnsiString& name) {
    DWORD size = 0;
    if (!currentKey_ || RegQueryValueExA(currentKey_, name.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return -1;
    return static_cast<int>(size);
}

int TRegistry::ReadInteger(const AnsiString& name) {
    DWORD type = 0;
    DWORD size = 0;
    if (!currentKey_ || RegQueryValueExA(currentKey_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        GetDataFailed(name);
    // Checked before the fetch, because the second call writes into the four bytes of `value`,
    // with `size` as the room it has.
    if (type != REG_DWORD || size != 4) InvalidDataType(name);
    std::int32_t value = 0;
    if (RegQueryValueExA(currentKey_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        GetDataFailed(name);
    return value;
}

void TRegistry::WriteInteger(const AnsiString& name, int value) {
    // The fixed-width copy makes the stored size the four bytes that ReadInteger insists on.
    const std::int32_t v = value;
    Write(name, REG_DWORD, &v, sizeof v);
}

// Any number but 0 is true; a missing value throws, as in ReadInteger.
bool TRegistry::ReadBool(const AnsiString& name) { return ReadInteger(name) != 0; }

void TRegistry::WriteBool(const AnsiString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

AnsiString TRegistry::ReadString(const AnsiString& name) {
    DWORD type = 0;
    DWORD size = 0;
    // A missing value gives an empty string here, where ReadInteger throws. A value of another
    // type still throws.
    if (!currentKey_ || RegQueryValueExA(currentKey_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return AnsiString();
    if (type != REG_SZ && type != REG_EXPAND_SZ) InvalidDataType(name);
    // std::string keeps a zero after its last byte, so the strlen below stops even when the stored
    // text has no terminator.
    std::string text(size, '\0');
    if (RegQueryValueExA(currentKey_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        GetDataFailed(name);
    // The text ends at its first NUL, as the class library reads it.
    text.resize(std::strlen(text.c_str()));
    return AnsiString(std::move(text));
}

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value) {
    // The terminator is stored too: "abc" takes 4 bytes.
    Write(name, REG_SZ, value.c_str(), static_cast<DWORD>(value.Length() + 1));
}

int TRegistry::ReadBinaryData(const AnsiString& name, void* buffer, int bufSize) {
    DWORD type = 0;
    DWORD size = 0;
    if (!currentKey_ || RegQueryValueExA(currentKey_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return 0;
    // The sign is tested before the cast, which would turn -1 into 0xFFFFFFFF and let any size
    // pass. A buffer that is too small throws; data is never cut.
    if (type != REG_BINARY || bufSize < 0 || size > static_cast<DWORD>(bufSize)) InvalidDataType(name);
    // Returns before the buffer is touched, so it may be null for an empty value.
    if (size == 0) return 0;
    if (RegQueryValueExA(currentKey_, name.c_str(), nullptr, &type, static_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        GetDataFailed(name);
    return static_cast<int>(size);
}

void TRegistry::WriteBinaryData(const AnsiString& name, const void* buffer, int bufSize) {
    if (bufSize < 0) throw ERegistryException("Failed to set data for '" + name.str() + "'");
    Write(name, REG_BINARY, buffer, static_cast<DWORD>(bufSize));
}

bool TRegistry::DeleteValue(const AnsiString& name) {
    return currentKey_ && RegDeleteValueA(currentKey_, name.c_str()) == ERROR_SUCCESS;
}

void TRegistry::GetKeyNames(TStringList* names) {
    std::vector<std::string> found;
    // With no key open, `found` stays empty and the caller's list is still cleared, so old names
    // never remain.
    if (currentKey_) Platform::RegistrySubKeyNames(currentKey_, found);
    names->Clear();
    for (const auto& n : found) names->Add(n);
}

void TRegistry::GetValueNames(TStringList* names) {
    std::vector<std::string> found;
    if (currentKey_) Platform::RegistryValueNames(currentKey_, found);
    names->Clear();
    for (const auto& n : found) names->Add(n);
}

void TRegistry::Write(const AnsiString& name, DWORD type, const void* data, DWORD size) {
    // A missing key is treated as an error code, so that it ends in the same exception as a failed
    // write.
    const LONG rc = currentKey_
        ? RegSetValueExA(currentKey_, name.c_str(), 0, type, static_cast<const BYTE*>(data), size)
        : ERROR_INVALID_HANDLE;
    if (rc == ERROR_SUCCESS) return;
    std::string why = "Failed to set data for '" + name.str() + "'";
    // The store's own account of the trouble is added when it has one.
    if (const std::string problem = Platform::RegistryProblem(); !problem.empty()) why += ": " + problem;
    throw ERegistryException(why);
}
