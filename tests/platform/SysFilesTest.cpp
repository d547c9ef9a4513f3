/*
 * Checks file functions that take drive-letter paths by running them on real files below the host
 * folder Drive(), which stands behind C:. Tests prepare files natively, call the functions with C:
 * paths that often differ in case, and in many places look at the host side again to confirm the
 * effect. Tests that switch the code page or the current folder store the old value first and put
 * it back at the end, so later tests are not affected.
 */
#include "platform/system/text/CodePage.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/TestDrives.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Collects names until a search call returns a nonzero code. A missing folder and a pattern
// without a match therefore both give an empty vector; tests that need the code call FindFirst
// themselves.
std::vector<std::string> List(const AnsiString& pattern, int attr) {
    std::vector<std::string> names;
    TSearchRec sr;
    for (int rc = FindFirst(pattern, attr, sr); rc == 0; rc = FindNext(sr)) names.push_back(sr.Name.str());
    FindClose(sr);
    return names;
}

}  // namespace

TEST(SysFiles, ListingsAreSortedAndWildcardsIgnoreCase) {
    for (const char* name : {"b.txt", "A.TXT", "c.Dat", "readme", "Rx.txt", ".hidden"}) Touch(Drive() + "/Data/" + name);
    fs::create_directories(Drive() + "/Data/Sub");
    fs::create_directories(Drive() + "/Data/apple.d");
    using Names = std::vector<std::string>;
    struct Case { const char* pattern; int attr; Names names; };
    // Plain files are listed whatever the mask, and the mask only adds kinds: 0 leaves out "Sub",
    // "apple.d" and ".hidden", and faDirectory brings back the two folders but not the dot file.
    // The pattern *.* also matches names without a dot, such as "readme", while a pattern ending
    // in a dot matches only those. A question mark takes one character, so ?.txt skips "Rx.txt".
    const Case cases[] = {
        {"C:\\DATA\\*.*", faAnyFile, {".hidden", "A.TXT", "apple.d", "b.txt", "c.Dat", "readme", "Rx.txt", "Sub"}},
        {"C:\\DATA\\*.*", 0, {"A.TXT", "b.txt", "c.Dat", "readme", "Rx.txt"}},
        {"C:\\DATA\\*.*", faDirectory, {"A.TXT", "apple.d", "b.txt", "c.Dat", "readme", "Rx.txt", "Sub"}},
        {"C:\\data\\*", faAnyFile, {".hidden", "A.TXT", "apple.d", "b.txt", "c.Dat", "readme", "Rx.txt", "Sub"}},
        {"C:\\DATA\\*.TXT", faAnyFile, {"A.TXT", "b.txt", "Rx.txt"}},
        {"C:\\DATA\\?.txt", faAnyFile, {"A.TXT", "b.txt"}},
        {"C:\\DATA\\R*.*", faAnyFile, {"readme", "Rx.txt"}},
        {"C:\\DATA\\*E*", faAnyFile, {".hidden", "apple.d", "readme"}},
        {"C:\\DATA\\A*", faDirectory, {"A.TXT", "apple.d"}},
        {"C:\\DATA\\README", faAnyFile, {"readme"}},
        {"C:\\DATA\\*.dat", faAnyFile, {"c.Dat"}},
        {"C:\\DATA\\*.t?t", faAnyFile, {"A.TXT", "b.txt", "Rx.txt"}},
        {"C:\\DATA\\*.", faDirectory, {"readme", "Sub"}},
        {"C:\\DATA\\r*.", faAnyFile, {"readme"}},
    };
    for (const auto& c : cases) EXPECT_EQ(List(c.pattern, c.attr), c.names) << c.pattern << " attr " << c.attr;
}

TEST(SysFiles, SearchResultsAndTheirAttributes) {
    WriteNative(Drive() + "/Board/ApsW.QRN", std::string(352 + 152, 'x'));
    fs::create_directories(Drive() + "/Board/Layer1");
    Touch(Drive() + "/Board/ro.txt");
    // Takes the write bit from owner, group and others, which the search must report as
    // faReadOnly.
    fs::permissions(Drive() + "/Board/ro.txt", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    TSearchRec sr;
    // The first hit is a real entry: "." and ".." are not reported even with faAnyFile.
    ASSERT_EQ(FindFirst("C:\\BOARD\\*.*", faAnyFile, sr), 0);
    EXPECT_EQ(sr.Name, "ApsW.QRN");
    EXPECT_EQ(sr.Size, 352 + 152);
    EXPECT_EQ(sr.Attr, faArchive);
    ASSERT_EQ(FindNext(sr), 0);
    EXPECT_EQ(sr.Name, "Layer1");
    // A folder carries faDirectory alone, without the faArchive that files have.
    EXPECT_EQ(sr.Attr, faDirectory);
    ASSERT_EQ(FindNext(sr), 0);
    EXPECT_EQ(sr.Name, "ro.txt");
    EXPECT_EQ(sr.Attr, faArchive | faReadOnly);
    EXPECT_EQ(FindNext(sr), 18);
    // Asking again after the end must give the same code and not start over or fail otherwise.
    EXPECT_EQ(FindNext(sr), 18);
    FindClose(sr);

    // An existing folder without a match gives 2, a missing folder gives 3, so callers can tell
    // them apart.
    EXPECT_EQ(FindFirst("C:\\BOARD\\*.XYZ", faAnyFile, sr), 2);
    EXPECT_EQ(FindFirst("C:\\NOWHERE\\*.*", faAnyFile, sr), 3);
}

TEST(SysFiles, ALinkIsListedAsAFileAndDeletedWithoutFollowingIt) {
    Touch(Drive() + "/Keep/precious.txt");
    fs::create_directories(Drive() + "/Board");
    fs::create_directory_symlink(Drive() + "/Keep", Drive() + "/Board/link");
    TSearchRec sr;
    ASSERT_EQ(FindFirst("C:\\BOARD\\*.*", faAnyFile, sr), 0);
    EXPECT_EQ(sr.Name, "link");
    // The link points to a folder but is not marked as one, so code that descends into folders by
    // this flag does not wander into Keep.
    EXPECT_EQ(sr.Attr & faDirectory, 0);
    FindClose(sr);
    EXPECT_TRUE(DeleteFile("C:\\BOARD\\LINK"));
    // symlink_status looks at the link itself. A plain exists would follow it and also report
    // false for a link whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Drive() + "/Board/link")));
    EXPECT_TRUE(fs::exists(Drive() + "/Keep/precious.txt"));
}

TEST(SysFiles, LinksAreToldApartAndTheirTargetsKeepTheirAttributes) {
    Touch(Drive() + "/Keep/precious.txt");
    fs::create_directories(Drive() + "/Board");
    fs::create_directory_symlink(Drive() + "/Keep", Drive() + "/Board/dirlink");
    fs::create_symlink(Drive() + "/Keep/precious.txt", Drive() + "/Board/filelink");
    // The target does not exist, so this link is recognised only if the check does not follow it.
    fs::create_symlink(Drive() + "/nowhere", Drive() + "/Board/dangling");
    EXPECT_TRUE(IsSymbolicLink("C:\\BOARD\\DIRLINK"));
    // On POSIX systems a trailing slash makes the lookup follow the link, so the separator has to
    // be dropped before the check.
    EXPECT_TRUE(IsSymbolicLink("C:\\BOARD\\DIRLINK\\"));
    EXPECT_TRUE(IsSymbolicLink("C:\\BOARD\\FILELINK"));
    EXPECT_TRUE(IsSymbolicLink("C:\\BOARD\\DANGLING"));
    EXPECT_FALSE(IsSymbolicLink("C:\\BOARD"));
    EXPECT_FALSE(IsSymbolicLink("C:\\KEEP\\PRECIOUS.TXT"));
    EXPECT_FALSE(IsSymbolicLink("C:\\MISSING"));

    const auto mode = [](const std::string& p) { return fs::status(p).permissions(); };
    const auto before = mode(Drive() + "/Keep/precious.txt");
    // Zero means success here. Changing permissions through a link would normally reach its
    // target, so the call must fail and leave the mode of precious.txt as it was.
    EXPECT_NE(FileSetAttr("C:\\BOARD\\FILELINK", faReadOnly), 0);
    EXPECT_EQ(mode(Drive() + "/Keep/precious.txt"), before);

    EXPECT_EQ(FileSetAttr("C:\\KEEP\\PRECIOUS.TXT", faReadOnly), 0);
    EXPECT_EQ(mode(Drive() + "/Keep/precious.txt") & fs::perms::owner_write, fs::perms::none);
    // Attributes of 0 give the owner's write permission back, undoing the read-only step before
    // it.
    EXPECT_EQ(FileSetAttr("C:\\KEEP\\PRECIOUS.TXT", 0), 0);
    EXPECT_NE(mode(Drive() + "/Keep/precious.txt") & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(FileSetAttr("C:\\MISSING", 0), 0);
}

TEST(SysFiles, DoubleByteNamesAreListedInTheCodePage) {
    const int saved = Platform::CurrentCodePage();
    Platform::SetCurrentCodePage(932);
    // The host name is UTF-8 and takes three bytes for this character, while listings and C: paths
    // use the two bytes of the code page.
    Touch(Drive() + "/Data/\xE8\xA1\xA8.txt");   // "表", 95 5C in CP932
    Touch(Drive() + "/Data/a.txt");
    EXPECT_EQ(List("C:\\DATA\\*.TXT", faAnyFile), (std::vector<std::string>{"a.txt", "\x95\x5C.txt"}));
    EXPECT_EQ(List("C:\\DATA\\?.TXT", faAnyFile), (std::vector<std::string>{"a.txt", "\x95\x5C.txt"}))
        << "a double-byte character is one character";
    // The second byte, 5C, has the value of a backslash. Splitting the path byte by byte would cut
    // the name in two and miss the file.
    EXPECT_TRUE(FileExists("C:\\DATA\\\x95\x5C.TXT"));
    Platform::SetCurrentCodePage(saved);
}

TEST(SysFiles, ExistsCreateAndRemove) {
    fs::create_directories(Drive() + "/Data");
    Touch(Drive() + "/Data/File.txt");
    EXPECT_TRUE(FileExists("C:\\DATA\\FILE.TXT"));
    EXPECT_FALSE(FileExists("C:\\DATA"));
    EXPECT_TRUE(DirectoryExists("C:\\DATA"));
    EXPECT_TRUE(DirectoryExists("c:\\data\\"));
    EXPECT_FALSE(DirectoryExists("C:\\DATA\\FILE.TXT"));

    EXPECT_FALSE(CreateDir("C:\\DATA\\A\\B")) << "the parent is missing";
    // CreateDir makes one level only, so the call before failed without A. ForceDirectories makes
    // each missing level.
    EXPECT_TRUE(ForceDirectories("C:\\DATA\\A\\B\\C"));
    EXPECT_TRUE(fs::is_directory(Drive() + "/Data/A/B/C")) << "the existing Data is reused";
    // An existing folder counts as success here, while CreateDir reports false for one.
    EXPECT_TRUE(ForceDirectories("C:\\DATA\\A"));
    // A file stands where a folder is needed, so the chain cannot be made.
    EXPECT_FALSE(ForceDirectories("C:\\DATA\\FILE.TXT\\X"));
    EXPECT_TRUE(CreateDir("C:\\DATA\\A\\B\\D"));
    EXPECT_FALSE(CreateDir("C:\\DATA\\A\\B\\D"));

    // B still holds C and D.
    EXPECT_FALSE(RemoveDir("C:\\DATA\\A\\B")) << "not empty";
    EXPECT_TRUE(RemoveDir("C:\\DATA\\A\\B\\C"));
    EXPECT_FALSE(DeleteFile("C:\\DATA\\A\\B\\D")) << "a folder is no file";
    EXPECT_TRUE(DeleteFile("C:\\DATA\\FILE.TXT"));
    EXPECT_FALSE(DeleteFile("C:\\DATA\\FILE.TXT"));
    EXPECT_FALSE(fs::exists(Drive() + "/Data/File.txt"));
}

TEST(SysFiles, RenameNeverReplacesAnotherFile) {
    WriteNative(Drive() + "/Data/Old.txt", "old");
    WriteNative(Drive() + "/Data/Other.txt", "other");
    fs::create_directories(Drive() + "/Data/Board1");

    // The target exists and is another file, so the rename is refused and the content of Other.txt
    // stays.
    EXPECT_FALSE(RenameFile("C:\\DATA\\OLD.TXT", "C:\\DATA\\OTHER.TXT"));
    EXPECT_EQ(ReadNative(Drive() + "/Data/Other.txt"), "other");
    EXPECT_FALSE(RenameFile("C:\\DATA\\MISSING.TXT", "C:\\DATA\\NEW.TXT"));

    // The target also exists here, but it is the source itself, found without regard to case as
    // Old.txt. The check for an existing target must let this through, or a change of case would
    // be impossible.
    EXPECT_TRUE(RenameFile("C:\\DATA\\OLD.TXT", "C:\\DATA\\OLD.TXT")) << "the same name";
    EXPECT_TRUE(RenameFile("C:\\DATA\\old.txt", "C:\\DATA\\OLD.TXT")) << "only the case changes";
    EXPECT_EQ(ReadNative(Drive() + "/Data/OLD.TXT"), "old");
    // Holds only on a host file system that tells case apart; otherwise the old spelling would
    // still find the renamed file.
    EXPECT_FALSE(fs::exists(Drive() + "/Data/Old.txt"));

    EXPECT_TRUE(RenameFile("C:\\DATA\\BOARD1", "C:\\DATA\\BOARD2")) << "folders too";
    EXPECT_TRUE(fs::is_directory(Drive() + "/Data/BOARD2"));
}

TEST(SysFiles, CopyFile) {
    // 307200 bytes against a 3-byte target: comparing the full content afterwards shows up a copy
    // that stops early.
    WriteNative(Drive() + "/Data/Src.bin", std::string(300 * 1024, 's'));
    WriteNative(Drive() + "/Data/Dst.bin", "old");
    // With true as the third argument an existing target makes the copy fail untouched; with false
    // it is replaced.
    EXPECT_FALSE(CopyFile("C:\\DATA\\SRC.BIN", "C:\\DATA\\DST.BIN", true));
    EXPECT_EQ(ReadNative(Drive() + "/Data/Dst.bin"), "old");
    EXPECT_TRUE(CopyFile("C:\\DATA\\SRC.BIN", "C:\\DATA\\DST.BIN", false));
    EXPECT_EQ(ReadNative(Drive() + "/Data/Dst.bin"), std::string(300 * 1024, 's'));
    EXPECT_FALSE(CopyFile("C:\\DATA\\MISSING.BIN", "C:\\DATA\\NEW.BIN", false));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(Drive() + "/Data/NEW.BIN"));
}

TEST(SysFiles, DiskFreeOfAMappedDrive) {
    // The folder behind C: has to exist before its free space can be asked for.
    fs::create_directories(Drive());
    // Drives are counted from 1 for A, so 3 is C and 4 is D, while 0 is the current drive. 27 lies
    // past Z and gives -1, like a drive that is not mapped.
    EXPECT_GT(DiskFree(3), 0);
    // Other processes write to the same disk meanwhile: both calls see the same
    // file system, so they agree up to what changed in between.
    const auto current = DiskFree(0), driveC = DiskFree(3);
    EXPECT_NEAR(static_cast<double>(current), static_cast<double>(driveC), 256.0 * 1024 * 1024);
    EXPECT_EQ(DiskFree(4), -1) << "no drive D";
    EXPECT_EQ(DiskFree(27), -1);
}

TEST(SysFiles, FileNameParts) {
    struct Case {
        const char* name; const char* path; const char* dir; const char* file; const char* ext;
        TFileNameParts split;
    };
    // The path keeps its final backslash and the dir drops it, except at a root, where "C:\" stays
    // whole. The extension starts at the last dot of the file part, so "B.TAR.GZ" gives ".GZ" and
    // the dot in "DATA.D" does not count. In each row Drive, Folder, Name and Ext joined together
    // give the input again.
    const Case cases[] = {
        {"C:\\DATA\\BOARD\\APSW.QRN", "C:\\DATA\\BOARD\\", "C:\\DATA\\BOARD", "APSW.QRN", ".QRN",
         {"C:", "\\DATA\\BOARD\\", "APSW", ".QRN"}},
        {"C:\\APSW.QRN", "C:\\", "C:\\", "APSW.QRN", ".QRN", {"C:", "\\", "APSW", ".QRN"}},
        {"C:APSW", "C:", "C:", "APSW", "", {"C:", "", "APSW", ""}},
        {"d:", "d:", "d:", "", "", {"d:", "", "", ""}},
        {"APSW.QRN", "", "", "APSW.QRN", ".QRN", {"", "", "APSW", ".QRN"}},
        {"C:\\DATA.D\\FILE", "C:\\DATA.D\\", "C:\\DATA.D", "FILE", "", {"C:", "\\DATA.D\\", "FILE", ""}},
        {"C:\\DATA\\", "C:\\DATA\\", "C:\\DATA", "", "", {"C:", "\\DATA\\", "", ""}},
        {"C:\\A\\B.TAR.GZ", "C:\\A\\", "C:\\A", "B.TAR.GZ", ".GZ", {"C:", "\\A\\", "B.TAR", ".GZ"}},
        {"/opt/wq/QzRdCad.so", "/opt/wq/", "/opt/wq", "QzRdCad.so", ".so", {"", "/opt/wq/", "QzRdCad", ".so"}},
        {"\\MERVEL\\PCB", "\\MERVEL\\", "\\MERVEL", "PCB", "", {"", "\\MERVEL\\", "PCB", ""}},
        {"C:\\\x83\x5C\\x", "C:\\\x83\x5C\\", "C:\\\x83\x5C", "x", "", {"C:", "\\\x83\x5C\\", "x", ""}},
    };
    const int saved = Platform::CurrentCodePage();
    // Must come before the calls: the row with 83 5C is split correctly only when the pair is read
    // as one double-byte character.
    Platform::SetCurrentCodePage(932);
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
        EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
        EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
        EXPECT_EQ(ExtractFileDrive(c.name), c.split.Drive) << c.name;
        const TFileNameParts split = SplitFileName(c.name);
        EXPECT_EQ(split.Drive, c.split.Drive) << c.name;
        EXPECT_EQ(split.Folder, c.split.Folder) << c.name;
        EXPECT_EQ(split.Name, c.split.Name) << c.name;
        EXPECT_EQ(split.Ext, c.split.Ext) << c.name;
    }
    struct Change { const char* name; const char* ext; const char* result; };
    // The new extension brings its own dot. It replaces only the last one, so "B.TAR.GZ" with an
    // empty extension leaves "B.TAR", and it is appended where the file part has none, even if a
    // folder name has a dot.
    const Change changes[] = {
        {"C:\\A\\B.QRN", ".BAK", "C:\\A\\B.BAK"},
        {"C:\\A.D\\B", ".BAK", "C:\\A.D\\B.BAK"},
        {"C:\\A\\B.TAR.GZ", "", "C:\\A\\B.TAR"},
    };
    for (const auto& c : changes) EXPECT_EQ(ChangeFileExt(c.name, c.ext), c.result) << c.name;
    struct Trail { const char* in; const char* included; const char* excluded; };
    // Both functions leave a name alone that is already in the wanted form. The empty name is not
    // symmetric: including gives a lone backslash, excluding gives "" again.
    const Trail trails[] = {
        {"C:\\DATA", "C:\\DATA\\", "C:\\DATA"},
        {"C:\\DATA\\", "C:\\DATA\\", "C:\\DATA"},
        {"", "\\", ""},
        {"C:\\\x83\x5C", "C:\\\x83\x5C\\", "C:\\\x83\x5C"},   // the trail byte is no backslash
    };
    for (const auto& t : trails) {
        EXPECT_EQ(IncludeTrailingBackslash(t.in), t.included) << t.in;
        EXPECT_EQ(ExcludeTrailingBackslash(t.in), t.excluded) << t.in;
    }
    Platform::SetCurrentCodePage(saved);
}

TEST(SysFiles, CurrentFolderInDriveLetterFormUnderADriveRoot) {
    fs::create_directories(Drive() + "/Work");
    const fs::path before = fs::current_path();
    fs::current_path(Drive() + "/Work");
    EXPECT_EQ(GetCurrentDir(), "C:\\Work");
    // This folder is not below a drive root, so there is no letter for it and the host path comes
    // back unchanged.
    fs::current_path(Platform::Testing::TestFolder());
    EXPECT_EQ(GetCurrentDir(), AnsiString(fs::current_path().string()));
    // The current folder belongs to the whole process, so leaving it changed would alter relative
    // paths in later tests.
    fs::current_path(before);
}

TEST(SysFiles, SetCurrentDirTakesAWindowsPathAndRefusesAMissingFolder) {
    fs::create_directories(Drive() + "/Work/Sub");
    const fs::path before = fs::current_path();
    EXPECT_TRUE(SetCurrentDir("c:\\WORK\\sub"));
    // The reply has the spelling found on disk, not the "c:\WORK\sub" that was passed in.
    EXPECT_EQ(GetCurrentDir(), "C:\\Work\\Sub");
    EXPECT_FALSE(SetCurrentDir("C:\\Work\\Missing"));
    // The refused change must leave the process in the folder it was in.
    EXPECT_EQ(GetCurrentDir(), "C:\\Work\\Sub");
    fs::current_path(before);
}
