#include "platform/system/AtomicFile.h"
#include "platform/testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(AtomicFile, ReplacesWholeFileAndLeavesNoTemporary) {
    const std::string path = Platform::Testing::TestFolder() + "/data.bin";
    std::ofstream(path) << "old contents";
    ASSERT_TRUE(Platform::ReplaceFileContents(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadAll(path), std::string("new\0bytes", 9));
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(Platform::Testing::TestFolder())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    const std::string path = Platform::Testing::TestFolder() + "/data.bin";
    std::ofstream(path) << "old";
    // A file-size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto* previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool ok = Platform::ReplaceFileContents(path, std::string(100, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadAll(path), "old");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(Platform::Testing::TestFolder())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "the temporary file is removed";
}
