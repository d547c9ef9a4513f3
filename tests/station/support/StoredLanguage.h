#pragma once
// The language stored for the station's next start, in the registry key that
// the station and the CAD reader share.
#include "platform/system/registry/Registry.h"

#include <gtest/gtest.h>
#include <optional>

namespace StationTest {

inline constexpr char kLanguageKey[] = "SOFTWARE\\Corvane\\WQZQRN";

inline void StoreLangMode(int langMode) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey(kLanguageKey, true));
    registry.WriteInteger("LangMode", langMode);
}

// Nothing when no language is stored.
inline std::optional<int> StoredLangMode() {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (!registry.OpenKeyReadOnly(kLanguageKey) || !registry.ValueExists("LangMode")) return std::nullopt;
    return registry.ReadInteger("LangMode");
}

}  // namespace StationTest
