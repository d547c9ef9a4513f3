#include "platform/system/files/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/TestDrives.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Platform::File;

namespace {

std::string Pattern(std::size_t size) {
    std::string s(size, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes: index 0 gives 0, while
    // index 256 gives 1792 + 1, whose low byte is 1. Data read from the wrong block therefore
    // differs from what is expected.
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
    return s;
}

// Read system calls of this process so far.
long ReadCalls() {
    // The kernel's counter covers the whole process, including the reads made here to fetch it, so
    // callers can compare two values only against a loose bound. The result is -1 when the file or
    // the key is not there.
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

}  // namespace

TEST(Files, RecordReadsReportAShortCountAtTheEnd) {
    struct Case { std::size_t fileSize; std::size_t record; };
    const Case cases[] = {
        {152 * 10 + 50, 152},     // a partial last record
        {352 + 152 * 3, 352},
        {200 * 1024 + 3, 70000},  // records larger than the buffer
        {50000 + 17, 6000},       // larger than the first read ahead, smaller than the buffer
        {0, 152},
    };
    for (const auto& c : cases) {
        const std::string bytes = Pattern(c.fileSize);
        WriteNative(Drives() + "/c/DATA.BIN", bytes);
        File f;
        ASSERT_TRUE(f.Open("C:\\DATA.BIN", File::Access::Read)) << f.Error();
        EXPECT_EQ(f.Size(), static_cast<std::int64_t>(c.fileSize));
        std::string got, record(c.record, '\0');
        std::size_t n = 0;
        while ((n = f.Read(record.data(), record.size())) == c.record) got += record;
        // The loop ends at the first short read, and n keeps its count. For the first case the
        // file has 1570 bytes, so ten records of 152 are followed by a read of 50; the empty file
        // gives 0 at once.
        EXPECT_EQ(n, c.fileSize % c.record) << "file " << c.fileSize;
        got.append(record.data(), n);
        EXPECT_EQ(got, bytes);
        // Reading on at the end gives 0 again, moves nothing and is no error.
        EXPECT_EQ(f.Read(record.data(), record.size()), 0u);
        EXPECT_EQ(f.Position(), static_cast<std::int64_t>(c.fileSize));
        EXPECT_TRUE(f.Error().empty());
    }
}

TEST(Files, RecordReadsAreServedFromTheBuffer) {
    const std::size_t records = 2000;
    WriteNative(Drives() + "/c/APSW.QRN", Pattern(152 * records));
    File f;
    ASSERT_TRUE(f.Open("C:\\APSW.QRN", File::Access::Read));
    char record[152];
    const long before = ReadCalls();
    ASSERT_GE(before, 0);
    for (std::size_t i = 0; i < records; ++i) ASSERT_EQ(f.Read(record, sizeof record), sizeof record);
    // Without a buffer this would take 2000 calls. Staying below 40 for 304000 bytes means more
    // than 7600 bytes a call on average.
    EXPECT_LT(ReadCalls() - before, 40) << "2000 records, 300 KB";
}

TEST(Files, SeekPatchesAHeaderAndReadsSeeWhatWasWritten) {
    fs::create_directories(Drives() + "/c");
    File f;
    ASSERT_TRUE(f.Open("C:\\OUT.BIN", File::Access::Create));
    const std::string placeholder(352, '\0'), body = Pattern(152 * 5);
    ASSERT_EQ(f.Write(placeholder.data(), placeholder.size()), placeholder.size());
    ASSERT_EQ(f.Write(body.data(), body.size()), body.size());
    EXPECT_EQ(f.Position(), 352 + 152 * 5);
    EXPECT_EQ(f.Size(), 352 + 152 * 5);
    const std::int32_t count = 5;
    // Goes back into the 352-byte header, which was written as zeros, to fill in the record count
    // once the records are out. Only bytes 144 to 147 may change.
    ASSERT_TRUE(f.Seek(144));
    ASSERT_EQ(f.Write(&count, sizeof count), sizeof count);
    // Read back through the same handle before anything was flushed.
    ASSERT_TRUE(f.Seek(352));
    std::string first(152, '\0');
    ASSERT_EQ(f.Read(first.data(), first.size()), first.size());
    EXPECT_EQ(first, body.substr(0, 152));
    ASSERT_TRUE(f.Close());

    std::string expected = placeholder + body;
    // The count was written as it lies in memory, so the expected bytes are taken from the same
    // variable and hold for either byte order.
    expected.replace(144, 4, reinterpret_cast<const char*>(&count), 4);
    EXPECT_EQ(ReadNative(Drives() + "/c/OUT.BIN"), expected);

    // Read-write keeps the rest of the file.
    ASSERT_TRUE(f.Open("C:\\OUT.BIN", File::Access::ReadWrite));
    // The same File object is used again after Close; only the first four bytes may differ
    // afterwards.
    ASSERT_TRUE(f.Seek(0));
    ASSERT_EQ(f.Write("HEAD", 4), 4u);
    ASSERT_TRUE(f.Close());
    expected.replace(0, 4, "HEAD");
    EXPECT_EQ(ReadNative(Drives() + "/c/OUT.BIN"), expected);
}

TEST(Files, OpenFailsWithoutAFile) {
    fs::create_directories(Drives() + "/c/Folder");
    struct Case { const char* path; File::Access access; };
    const Case cases[] = {
        {"C:\\MISSING.BIN", File::Access::Read},
        {"C:\\MISSING.BIN", File::Access::ReadWrite},
        {"C:\\FOLDER", File::Access::Read},
        {"C:\\NO\\SUCH\\FOLDER\\NEW.BIN", File::Access::Create},
    };
    for (const auto& c : cases) {
        File f;
        EXPECT_FALSE(f.Open(c.path, c.access)) << c.path;
        EXPECT_FALSE(f.IsOpen());
        EXPECT_FALSE(f.Error().empty());
    }
    // Opening for ReadWrite must not create the missing file, unlike Create.
    EXPECT_FALSE(fs::exists(Drives() + "/c/MISSING.BIN"));
}

// A FIFO or a device in place of a file would hold a blocking open for ever
// (a FIFO without a writer) or feed endless bytes (a device).
TEST(Files, OnlyRegularFilesAreOpenedAndOthersAreRefusedAtOnce) {
    fs::create_directories(Drives() + "/c");
    const std::string fifo = Drives() + "/c/PIPE.QRN";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link is followed to the device, so the refusal has to go by what the name leads to and
    // not by the link itself.
    fs::create_symlink("/dev/zero", Drives() + "/c/ZERO.QRN");
    for (const char* path : {"C:\\PIPE.QRN", "C:\\ZERO.QRN"}) {
        for (File::Access access : {File::Access::Read, File::Access::ReadWrite, File::Access::Create}) {
            File f;
            EXPECT_FALSE(f.Open(path, access)) << path;
            EXPECT_TRUE(f.RefusedSpecialFile()) << path;
            EXPECT_FALSE(f.Error().empty());
        }
    }
    // Create was tried on this name as well and must not have replaced the pipe with a regular
    // file.
    EXPECT_TRUE(fs::is_fifo(fifo));
    // A missing file and a folder fail as before; a regular file opens.
    File f;
    EXPECT_FALSE(f.Open("C:\\MISSING.QRN", File::Access::Read));
    // The flag tells a refused pipe or device from an ordinary failure, so a missing file or a
    // folder leaves it false.
    EXPECT_FALSE(f.RefusedSpecialFile());
    fs::create_directories(Drives() + "/c/Folder");
    EXPECT_FALSE(f.Open("C:\\FOLDER", File::Access::Read));
    EXPECT_FALSE(f.RefusedSpecialFile());
    WriteNative(Drives() + "/c/Plain.qrn", "plain");
    ASSERT_TRUE(f.Open("C:\\PLAIN.QRN", File::Access::Read));
    char bytes[5];
    EXPECT_EQ(f.Read(bytes, sizeof bytes), sizeof bytes);
}

TEST(Files, CreatingOverANameInAnotherCaseReplacesThatFile) {
    WriteNative(Drives() + "/c/Board/ApsW.QRN", "old contents");
    File f;
    ASSERT_TRUE(f.Open("C:\\BOARD\\APSW.QRN", File::Access::Create));
    ASSERT_EQ(f.Write("new", 3), 3u);
    ASSERT_TRUE(f.Close());
    // The new contents are shorter than the old, so this also shows that Create cuts the file to
    // nothing first.
    EXPECT_EQ(ReadNative(Drives() + "/c/Board/ApsW.QRN"), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Drives() + "/c/Board")) ++entries;
    // A single entry proves that no second file, APSW.QRN, was made beside ApsW.QRN on a file
    // system that tells case apart.
    EXPECT_EQ(entries, 1);
}

TEST(Files, AFailedWriteShowsAsAShortCount) {
    struct Case { std::size_t limit; std::size_t first; std::size_t second; };
    const Case cases[] = {
        {4096, 100 * 1024, 10},   // a write larger than the buffer goes straight out
        {4096, 3000, 3000},       // both buffered: the failure shows when closing
    };
    fs::create_directories(Drives() + "/c");
    for (const auto& c : cases) {
        File f;
        ASSERT_TRUE(f.Open("C:\\FULL.BIN", File::Access::Create));
        const std::string a = Pattern(c.first), b = Pattern(c.second);
        std::size_t written = 0;
        bool closed = true;
        {
            // The limit holds to the end of this block. Close has to be inside it, since buffered
            // bytes may reach the disk only then.
            FileSizeLimit limit(c.limit);
            written += f.Write(a.data(), a.size());
            written += f.Write(b.data(), b.size());
            closed = f.Close();
        }
        EXPECT_FALSE(closed) << "the failure is reported at the latest when closing";
        // Only the case of 102400 bytes gets here. With 3000 and 3000 bytes both writes may report
        // their full count, as the data is still in the buffer, so Close alone has to tell of the
        // failure.
        if (c.first >= 64 * 1024) {
            EXPECT_LT(written, c.first + c.second);
            EXPECT_EQ(fs::file_size(Drives() + "/c/FULL.BIN"), c.limit);
        }
    }
}
