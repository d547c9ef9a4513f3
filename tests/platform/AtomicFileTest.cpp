/*
 * Checks that a file is replaced as a whole or not at all, through the one-call
 * ReplaceFileContents and through the streaming AtomicFileWriter. New contents are written aside
 * and take the target's place only at the end, so each test reads the target back and counts the
 * files in the folder to find a leftover. A writer goes from Begin or BeginNative through Write to
 * Commit, with Seal as an optional step between. Failing writes are provoked with a process-wide
 * file-size limit, which has to be lifted again before anything else writes.
 */
#include "platform/system/files/AtomicFile.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/TestDrives.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

TEST(AtomicFile, ReplacesWholeFileAndLeavesNoTemporary) {
    const std::string path = Platform::Testing::TestFolder() + "/data.bin";
    std::ofstream(path) << "old contents";
    // The length is given because the text holds a zero byte; without it the string would end
    // after "new".
    ASSERT_TRUE(Platform::ReplaceFileContents(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadNative(path), std::string("new\0bytes", 9));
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
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the code under test can handle.
    auto* previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
    // limit, but could not raise a lowered hard limit.
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    // The result is kept and judged later, so that the limit is lifted before the expectations run
    // and write any output of their own.
    const bool ok = Platform::ReplaceFileContents(path, std::string(100, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadNative(path), "old");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(Platform::Testing::TestFolder())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "the temporary file is removed";
}

namespace {

// Builds repeatable data in which shifted or swapped blocks show up. The product alone would
// repeat every 256 bytes; the second term moves it on every 509, so byte 0 is 0 but byte 512 is 1.
std::string Pattern(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(i * 13 + i / 509);
    return s;
}

// Counts every entry, folders included, unlike the loops above, which count regular files only.
int FilesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

TEST(AtomicFileWriter, StreamsABigFileAndPatchesItsHeader) {
    const std::string folder = Drive() + "/Board";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/PartsW.QRN") << "old";
    Platform::AtomicFileWriter out;
    // The name differs in case from the file on disk and must still find it. The final count of
    // one shows that the existing file was replaced and no second spelling was created.
    ASSERT_TRUE(out.Begin("C:\\BOARD\\PARTSW.QRN")) << out.Error();
    const std::string header(352, '\0'), body = Pattern(3 * 1024 * 1024 + 17);
    ASSERT_EQ(out.Write(header), header.size());
    // The body is 3145745 bytes, which is 20695 records of 152 and a last one of 105; substr
    // shortens that one by itself.
    for (std::size_t at = 0; at < body.size(); at += 152) {
        const std::string_view record = std::string_view(body).substr(at, 152);
        ASSERT_EQ(out.Write(record), record.size());
    }
    // Goes back to the start to overwrite the first three bytes of the header. The other 349 zero
    // bytes and the body must stay, which the final comparison checks.
    ASSERT_TRUE(out.Out().Seek(0));
    ASSERT_EQ(out.Write("HDR"), 3u);
    EXPECT_EQ(ReadNative(folder + "/PartsW.QRN"), "old") << "nothing changes before the commit";
    ASSERT_TRUE(out.Commit()) << out.Error();
    EXPECT_EQ(ReadNative(folder + "/PartsW.QRN"), "HDR" + header.substr(3) + body);
    EXPECT_EQ(FilesIn(folder), 1);
}

TEST(AtomicFileWriter, DiscardAndFailuresKeepTheOldFile) {
    const std::string folder = Drive();
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/ApsW.QRN";
    std::ofstream(path) << "old";

    {
        Platform::AtomicFileWriter out;
        ASSERT_TRUE(out.Begin("C:\\APSW.QRN"));
        out.Write(Pattern(1000));
        out.Discard();
        // After a discard there is nothing to put in place, so Commit reports failure.
        EXPECT_FALSE(out.Commit());
    }
    {
        Platform::AtomicFileWriter out;   // dropped without a commit
        ASSERT_TRUE(out.Begin("C:\\APSW.QRN"));
        out.Write(Pattern(200 * 1024));
    }
    EXPECT_EQ(ReadNative(path), "old");
    EXPECT_EQ(FilesIn(folder), 1);

    // Writes that fail while streaming (large, unbuffered) or only when the
    // buffer is flushed at the commit (small): both keep the old file.
    for (const std::size_t size : {std::size_t{100}, std::size_t{300 * 1024}}) {
        Platform::AtomicFileWriter out;
        ASSERT_TRUE(out.Begin("C:\\APSW.QRN"));
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        auto* previous = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 50;
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The return value is not checked, because a small write may be accepted into the buffer
        // and fail later. Commit has to report the failure in both cases.
        out.Write(Pattern(size));
        const bool committed = out.Commit();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previous);
        EXPECT_FALSE(committed) << size;
        EXPECT_FALSE(out.Error().empty());
        EXPECT_EQ(ReadNative(path), "old");
        // The writer still exists at this point, so the failed commit itself must have removed the
        // temporary file, not the destructor.
        EXPECT_EQ(FilesIn(folder), 1);
    }
}

TEST(AtomicFileWriter, AFolderThatDoesNotExistFailsAtTheStart) {
    Platform::AtomicFileWriter out;
    EXPECT_FALSE(out.Begin("C:\\NO\\SUCH\\FILE.TXT"));
    EXPECT_FALSE(out.Error().empty());
    // Commit without a successful Begin fails too and does not create the folder's file.
    EXPECT_FALSE(out.Commit());
}

// Files that belong together are sealed first and renamed last: until the
// rename the old file stays, and a sealed file that is dropped leaves nothing.
TEST(AtomicFileWriter, ASealedFileWaitsForCommitAndCanStillBeDropped) {
    const std::string first = Platform::Testing::TestFolder() + "/first.bin";
    const std::string second = Platform::Testing::TestFolder() + "/second.bin";
    std::ofstream(first) << "old first";
    std::ofstream(second) << "old second";
    {
        Platform::AtomicFileWriter a, b;
        ASSERT_TRUE(a.BeginNative(first) && b.BeginNative(second));
        a.Write(std::string_view("new first"));
        b.Write(std::string_view("new second"));
        ASSERT_TRUE(a.Seal());
        ASSERT_TRUE(a.Seal());   // once sealed, sealing again changes nothing
        // Sealing finishes the new file but leaves the target as it was; only Commit changes it.
        EXPECT_EQ(ReadNative(first), "old first");
        // The second one is dropped: the first is never put in place.
    }
    EXPECT_EQ(ReadNative(first), "old first");
    EXPECT_EQ(ReadNative(second), "old second");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(Platform::Testing::TestFolder())) files += e.is_regular_file();
    EXPECT_EQ(files, 2) << "no temporary file is left";

    Platform::AtomicFileWriter a, b;
    ASSERT_TRUE(a.BeginNative(first) && b.BeginNative(second));
    a.Write(std::string_view("new first"));
    b.Write(std::string_view("new second"));
    // Both files are sealed before either is committed, so a write error in the second shows up
    // while the first target is still untouched.
    ASSERT_TRUE(a.Seal() && b.Seal());
    ASSERT_TRUE(a.Commit() && b.Commit());
    EXPECT_EQ(ReadNative(first), "new first");
    EXPECT_EQ(ReadNative(second), "new second");
}
