/*
 * Loads a probe library through LoadLibraryA, calls a function found with GetProcAddress and gives
 * the handle back with FreeLibrary, then checks how each of the three calls fails. Loads and frees
 * have to balance within the process, because a handle stays usable until its last load is freed.
 * Error codes are read directly after the failing call, as a later call may replace them.
 */
#include "platform/system/program/DynLoad.h"

#include <gtest/gtest.h>

namespace {
using Answer = int (*)(int);
}

TEST(DynLoadOwnProcess, WindowsNamesFindTheLibraryInTheProgramFolder) {
    const char* const names[] = {"DynLoadProbe.dll", "DYNLOADPROBE.DLL", "dynloadprobe", "C:\\WINDOWS\\DynLoadProbe.dll",
                                 "DynLoadProbeBare.dll", "dynloadprobebare.Dll"};
    for (const char* name : names) {
        HMODULE lib = LoadLibraryA(name);
        ASSERT_NE(lib, nullptr) << name << ": " << Platform::LastErrorText();
        auto answer = reinterpret_cast<Answer>(GetProcAddress(lib, "DynLoadProbeAnswer"));
        ASSERT_NE(answer, nullptr) << name;
        EXPECT_EQ(answer(20), 41) << name;
        EXPECT_EQ(GetProcAddress(lib, "NoSuchEntry"), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
        EXPECT_TRUE(FreeLibrary(lib)) << name;
    }
}

TEST(DynLoadOwnProcess, FailuresGiveNullAndAReason) {
    const char* const missing[] = {"QzRdMissing.dll", "", ".dll", "../DynLoadProbe.dll/x"};
    for (const char* name : missing) {
        EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << name;
    }
    // The text describes the last name tried in the loop, so this check has to come before the
    // calls on notALibrary.
    EXPECT_NE(Platform::LastErrorText().find("is not in"), std::string::npos);
    int notALibrary = 0;
    EXPECT_EQ(GetProcAddress(&notALibrary, "DynLoadProbeAnswer"), nullptr);
    EXPECT_FALSE(FreeLibrary(&notALibrary));
}

TEST(DynLoadOwnProcess, EachLoadIsFreedOnce) {
    HMODULE first = LoadLibraryA("DynLoadProbe.dll");
    HMODULE second = LoadLibraryA("DynLoadProbe.dll");
    ASSERT_NE(first, nullptr);
    // Both loads give one handle, so the pointer alone cannot tell how many frees are still owed.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_NE(GetProcAddress(second, "DynLoadProbeAnswer"), nullptr) << "still loaded once";
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_FALSE(FreeLibrary(second)) << "every load is already freed";
}
