/*
 * Both ReadSetting overloads hand a typed read to ReadValue, which turns a null key, a missing
 * name or an ERegistryException into false.
 */
#include "cadreader/work/WorkSettings.h"

#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"

namespace {

template <class T, class Read>
bool ReadValue(TRegistry* settings, const char* name, T& value, Read read) {
    if (!settings) return false;
    try {
        if (!settings->ValueExists(name)) return false;
        // A read that throws does so before the assignment, so value keeps what the caller put in
        // it.
        value = read(*settings);
        return true;
    } catch (const ERegistryException&) {
        return false;
    }
}

}  // namespace

bool ReadSetting(TRegistry* settings, const char* name, int& value) {
    return ReadValue(settings, name, value, [name](TRegistry& r) { return r.ReadInteger(name); });
}

bool ReadSetting(TRegistry* settings, const char* name, AnsiString& value) {
    return ReadValue(settings, name, value, [name](TRegistry& r) { return r.ReadString(name); });
}
