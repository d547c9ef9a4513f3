/*
 * Asks the Windows version calls about the running executable under several spellings of its name
 * and compares the answer with ProgramFileVersion, then checks that other names, a short buffer
 * and a foreign block are refused. The calls build on each other: the size call tells how much to
 * allocate, GetFileVersionInfoA fills that block, and VerQueryValueA points into it, so the block
 * has to outlive the pointer.
 */
#include "platform/system/program/FileVersionInfo.h"
#include "platform/system/program/Version.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

std::string OwnPath() {
    char buf[4096];
    // readlink writes no terminating zero, so the string is built from the returned length; a
    // failure gives -1 and so an empty string.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

TEST(FileVersionInfo, TheProgramsOwnFileCarriesTheBuiltInVersion) {
    const Platform::FileVersion v = Platform::ProgramFileVersion();
    const std::string own = OwnPath();
    const std::string base = own.substr(own.rfind('/') + 1);
    const std::string names[] = {base, base + ".exe", "C:\\Program Files\\" + base + ".EXE", own};
    for (const auto& name : names) {
        // Starts at a value other than zero so that the check below shows the call really cleared
        // it.
        DWORD handle = 99;
        const DWORD size = GetFileVersionInfoSizeA(name.c_str(), &handle);
        ASSERT_GT(size, 0u) << name;
        EXPECT_EQ(handle, 0u);
        std::vector<char> block(size);
        ASSERT_TRUE(GetFileVersionInfoA(name.c_str(), 0, size, block.data())) << name;
        void* fixed = nullptr;
        UINT len = 0;
        ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &fixed, &len));
        ASSERT_EQ(len, sizeof(VS_FIXEDFILEINFO));
        const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
        EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
        // Each 32-bit half packs two numbers, the first in the upper 16 bits: 2.5 would be
        // 0x00020005.
        EXPECT_EQ(info->dwFileVersionMS >> 16, v.major);
        EXPECT_EQ(info->dwFileVersionMS & 0xFFFF, v.minor);
        EXPECT_EQ(info->dwFileVersionLS >> 16, v.release);
        EXPECT_EQ(info->dwFileVersionLS & 0xFFFF, v.build);
        EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\FileVersion", &fixed, &len));
    }
}

TEST(FileVersionInfo, OtherFilesHaveNone) {
    const char* const names[] = {"WQzQrnX.exe", "QzRdCad.dll", "", "platform_tests.exe.bak"};
    for (const char* name : names) {
        EXPECT_EQ(GetFileVersionInfoSizeA(name, nullptr), 0u) << name;
        char block[128];
        EXPECT_FALSE(GetFileVersionInfoA(name, 0, sizeof block, block)) << name;
    }
    // Eight bytes cannot hold even the 52 bytes of VS_FIXEDFILEINFO, so the call has to fail
    // although the name is right.
    std::vector<char> small(8);
    const std::string own = OwnPath();
    EXPECT_FALSE(GetFileVersionInfoA(own.c_str(), 0, static_cast<DWORD>(small.size()), small.data()));
    char notABlock[64] = {};
    void* fixed = nullptr;
    UINT len = 0;
    EXPECT_FALSE(VerQueryValueA(notABlock, "\\", &fixed, &len));
}
