#pragma once
// The class library's registry object over the registry calls.
//
// Every key path is taken from RootKey, with or without a leading backslash:
// the system always names a key by its full path, and opening the same path
// twice must find the same key.
#include "platform/system/text/AnsiString.h"
#include "platform/system/registry/RegistryApi.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"


class TRegistry {
public:
    TRegistry();
    explicit TRegistry(REGSAM access);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey = HKEY_CURRENT_USER;
    REGSAM Access = KEY_ALL_ACCESS;
    const HKEY& CurrentKey = currentKey_;          // null while no key is open
    const AnsiString& CurrentPath = currentPath_;  // below the root, stored case

    bool OpenKey(const AnsiString& key, bool canCreate);
    bool OpenKeyReadOnly(const AnsiString& key);
    void CloseKey();
    bool KeyExists(const AnsiString& key);
    bool DeleteKey(const AnsiString& key);

    // Values of the open key. Reading a value that is missing or of another
    // type throws ERegistryException, except ReadString (empty text) and
    // ReadBinaryData (0), as in the class library. Writes that fail throw.
    bool ValueExists(const AnsiString& name);
    int GetDataSize(const AnsiString& name);   // -1 when missing; text counts its terminator
    int ReadInteger(const AnsiString& name);
    void WriteInteger(const AnsiString& name, int value);
    bool ReadBool(const AnsiString& name);
    void WriteBool(const AnsiString& name, bool value);
    AnsiString ReadString(const AnsiString& name);
    void WriteString(const AnsiString& name, const AnsiString& value);
    int ReadBinaryData(const AnsiString& name, void* buffer, int bufSize);
    void WriteBinaryData(const AnsiString& name, const void* buffer, int bufSize);
    bool DeleteValue(const AnsiString& name);

    // Clear the list and fill it with the open key's sub-keys or values.
    void GetKeyNames(TStringList* names);
    void GetValueNames(TStringList* names);

private:
    void Write(const AnsiString& name, DWORD type, const void* data, DWORD size);
    void ChangeKey(HKEY key);

    HKEY currentKey_ = nullptr;
    AnsiString currentPath_;
};
