/*
 * Checks that a private temporary file holds just the last text written, with no tail of a longer
 * one, and that Write fails before Create and after Remove.
 */
#include "platform/system/folders/PrivateTempFile.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(PrivateTempFile, WriteReplacesWhatTheFileHeld) {
    Platform::PrivateTempFile file;
    ASSERT_TRUE(file.Create("wqzqrnx-write-"));
    ASSERT_TRUE(file.Write("first text, the longer one\n"));
    ASSERT_TRUE(file.Write("second\n"));
    EXPECT_EQ(ReadNative(file.NativePath()), "second\n");
    ASSERT_TRUE(file.Write(""));
    EXPECT_EQ(ReadNative(file.NativePath()), "");
}

TEST(PrivateTempFile, WriteFailsOnceTheFileIsRemoved) {
    Platform::PrivateTempFile file;
    EXPECT_FALSE(file.Write("never made"));
    ASSERT_TRUE(file.Create("wqzqrnx-write-"));
    // Taken while the file exists, so the last check looks where it really was.
    const std::string path = file.NativePath();
    file.Remove();
    EXPECT_FALSE(file.Write("gone"));
    EXPECT_FALSE(std::filesystem::exists(path));
}
