// The language libraries as programs bind them: loaded by name, export looked up by name.
#include "messages/MessageTableExports.h"
#include "platform/system/program/DynLoad.h"

#include <gtest/gtest.h>

namespace {

using AddressFunction = const char* const* (*)();

// The linked member is the same export reached through the build's own linking, which gives the
// test a value to hold against the one found by name.
struct LoadCase {
    const char* library;
    const char* exportName;
    AddressFunction linked;
};

const LoadCase kCases[] = {
    {"LangQzCHT.dll", "GetLanguageAddressChT", GetLanguageAddressChT},
    {"LangQzCHS.dll", "GetLanguageAddressChS", GetLanguageAddressChS},
    {"LangQzENG.dll", "GetLanguageAddressEng", GetLanguageAddressEng},
    {"LangQzJPN.dll", "GetLanguageAddressJpn", GetLanguageAddressJpn},
};

TEST(LanguageLibraryLoadOwnProcess, EachLibraryExportsItsOwnTableByName) {
    for (const LoadCase& c : kCases) {
        HMODULE module = LoadLibraryA(c.library);
        ASSERT_NE(module, nullptr) << c.library;
        const auto address = reinterpret_cast<AddressFunction>(GetProcAddress(module, c.exportName));
        ASSERT_NE(address, nullptr) << c.library << " " << c.exportName;
        // Comparing table addresses, not texts, shows that the module loaded by name is the one
        // already linked in and not a second copy with equal strings.
        EXPECT_EQ(address(), c.linked()) << c.library;
        // The three foreign names must be absent as well, so a library that carried every export
        // would fail here.
        for (const LoadCase& other : kCases) {
            if (&other == &c) continue;
            EXPECT_EQ(GetProcAddress(module, other.exportName), nullptr) << c.library << " " << other.exportName;
        }
        EXPECT_TRUE(FreeLibrary(module)) << c.library;
    }
}

}  // namespace
