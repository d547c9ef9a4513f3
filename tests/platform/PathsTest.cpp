/*
 * Checks the translation of Windows path text to native paths below a drives folder and back, the
 * lookup of names without regard to case, and the test for a plain file name. Lookup depends on
 * what is on disk, so those tests create their files with Touch before they ask for a path. The
 * drives folder comes from an environment variable that the whole process shares, and the test
 * that changes it puts it back for the others. Tests with double-byte names set the code page
 * first, because it decides which backslash bytes are separators.
 */
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/CodePageScope.h"
#include "tests/platform/TestDrives.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(Paths, MapsWindowsPathsToNativeOnes) {
    struct Case { const char* windows; std::string native; };
    const std::string d = Drives();
    // The drive letter turns into a lower-case folder. Dots are resolved in the text: in
    // C:\A\.\B\..\C the single dot is dropped and the double one removes B, giving A/C. At a root
    // there is nothing left to remove, but a relative path keeps its leading "..".
    const Case cases[] = {
        {"C:\\WINQRNX.QZL\\BOARD1", d + "/c/WINQRNX.QZL/BOARD1"},
        {"c:\\x\\y", d + "/c/x/y"},
        {"D:\\", d + "/d"},
        {"C:", d + "/c"},
        {"C:X\\Y", d + "/c/X/Y"},                     // drive-relative: from the root
        {"\\XTG\\XTG.COM", d + "/c/XTG/XTG.COM"},      // rooted without a drive: drive C
        {"C:\\A\\\\B\\", d + "/c/A/B"},               // doubled and trailing separators
        {"C:\\A/B\\C", d + "/c/A/B/C"},               // both separators
        {"C:\\A\\.\\B\\..\\C", d + "/c/A/C"},
        {"C:\\..\\..\\etc\\passwd", d + "/c/etc/passwd"},  // never above the drive root
        {"/usr/lib\\x.so", "/usr/lib/x.so"},          // native, with a joined name
        {"/../etc", "/etc"},
        {"DATA\\A.TXT", "DATA/A.TXT"},                // relative stays relative
        {"..\\A", "../A"},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::NativePath(c.windows), c.native) << c.windows;
}

TEST(Paths, APathEndsAtItsFirstNul) {
    // The explicit length carries the NUL and the text behind it into the string; built from the
    // pointer alone it would end at A anyway. If the tail were used, its ".." parts would lead out
    // of A.
    EXPECT_EQ(Platform::NativePath(AnsiString(std::string("C:\\A\0\\..\\..\\B", 12))), Drives() + "/c/A");
}

TEST(Paths, DriveRootFollowsTheEnvironment) {
    // Copied into a string because the variable is unset next. It must be set when the test
    // starts, as a string cannot be built from a null pointer.
    const std::string saved = std::getenv("WQZQRNX_DRIVES");
    ::unsetenv("WQZQRNX_DRIVES");
    ::setenv("XDG_DATA_HOME", "/data/home/", 1);
    // With the first variable gone, XDG_DATA_HOME decides. Its trailing slash is not doubled, and
    // the drive letter E becomes e.
    EXPECT_EQ(Platform::DriveRoot('E'), "/data/home/wqzqrnx/drives/e");
    ::unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The last fallback is below HOME; without that variable there is nothing to compare, so the
    // check is left out.
    if (!home.empty()) {
        EXPECT_EQ(Platform::DriveRoot('c'), home + "/.local/share/wqzqrnx/drives/c");
    }
    ::setenv("WQZQRNX_DRIVES", saved.c_str(), 1);
    // The answer changes with the environment within one process, so DriveRoot must not keep an
    // earlier result.
    EXPECT_EQ(Platform::DriveRoot('C'), Drives() + "/c");
}

TEST(Paths, ExistingComponentsAreFoundWithoutRegardToCase) {
    const std::string d = Drives();
    Touch(d + "/c/Data/Board/ApsW.QRN");
    Touch(d + "/c/Data/Board/layer1/QrnW.qzl");
    struct Case { const char* windows; std::string native; };
    // Each component is matched against the folder found so far. Once one is absent, the rest
    // stays as given: BOARD below MISSING keeps its capitals although Data/Board exists.
    const Case cases[] = {
        {"C:\\DATA\\BOARD\\APSW.QRN", d + "/c/Data/Board/ApsW.QRN"},
        {"c:\\data\\board\\apsw.qrn", d + "/c/Data/Board/ApsW.QRN"},
        {"C:\\DATA\\BOARD\\LAYER1\\QRNW.QZL", d + "/c/Data/Board/layer1/QrnW.qzl"},
        // A new name keeps its own case inside the existing folders.
        {"C:\\DATA\\BOARD\\NEW.QRN", d + "/c/Data/Board/NEW.QRN"},
        {"C:\\DATA\\MISSING\\BOARD", d + "/c/Data/MISSING/BOARD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::NativePath(c.windows), c.native) << c.windows;
}

TEST(Paths, TheExactNameWinsOverOtherCases) {
    const std::string d = Drives();
    // Both names must exist side by side, which takes a case-sensitive file system. "A.txt" equals
    // neither, and A.TXT wins because capitals sort before small letters.
    Touch(d + "/c/a.txt");
    Touch(d + "/c/A.TXT");
    EXPECT_EQ(Platform::NativePath("C:\\A.TXT"), d + "/c/A.TXT");
    EXPECT_EQ(Platform::NativePath("C:\\a.txt"), d + "/c/a.txt");
    EXPECT_EQ(Platform::NativePath("C:\\A.txt"), d + "/c/A.TXT") << "the first in byte order";
}

TEST(Paths, EveryNameOfAFolderInAnyCaseIsListed) {
    const std::string d = Drives();
    // Set.A01x differs by one added letter, so it shows that whole names are compared, not
    // beginnings.
    for (const char* name : {"set.a01", "SET.A01", "Set.A01x", "\xC3\xA9t\xC3\xA9.arj"}) Touch(d + "/c/In/" + name);
    const std::vector<std::string> both = {"SET.A01", "set.a01"};
    EXPECT_EQ(Platform::NamesInAnyCase(d + "/c/In", "Set.A01"), both) << "in byte order";
    // The capital and small é differ in their second UTF-8 byte, 89 against A9, so folding ASCII
    // letters alone would not match them.
    EXPECT_EQ(Platform::NamesInAnyCase(d + "/c/In", "\xC3\x89T\xC3\x89.ARJ"),
              std::vector<std::string>{"\xC3\xA9t\xC3\xA9.arj"})
        << "letters beyond ASCII too";
    EXPECT_TRUE(Platform::NamesInAnyCase(d + "/c/In", "set.a02").empty());
    // A folder that does not exist gives an empty list, the same as a folder without a match, and
    // not an exception.
    EXPECT_TRUE(Platform::NamesInAnyCase(d + "/c/Missing", "set.a01").empty());
}

TEST(Paths, RenameTargetKeepsTheGivenCase) {
    const std::string d = Drives();
    Touch(d + "/c/Board/old.qrn");
    // The folder BOARD is still matched to Board, but the last name keeps its capitals although
    // old.qrn exists. NativePath would return the existing name, and a rename that changes just
    // the case would then do nothing.
    EXPECT_EQ(Platform::NativePathAsGiven("C:\\BOARD\\OLD.QRN"), d + "/c/Board/OLD.QRN");
}

TEST(Paths, DoubleByteNamesAreConvertedPerComponent) {
    CodePageScope cp(932);
    // "ソ" is 83 5C and "表" is 95 5C in CP932: the trail byte is a backslash.
    const AnsiString windows("C:\\\x83\x5C\\\x95\x5C.TXT");
    // In 83 5C 5C 95 5C the first 5C belongs to the character before it and the second is the
    // separator. Splitting at every 5C byte would cut both names apart.
    EXPECT_EQ(Platform::NativePath(windows), Drives() + "/c/\xE3\x82\xBD/\xE8\xA1\xA8.TXT");
    EXPECT_EQ(Platform::WindowsPath(Platform::NativePath(windows)), windows);
}

TEST(Paths, WindowsPathGivesTheDriveFormUnderADriveRoot) {
    const std::string d = Drives();
    struct Case { std::string native; const char* windows; };
    const Case cases[] = {
        {d + "/c/Data/Board", "C:\\Data\\Board"},
        {d + "/c", "C:\\"},
        {d + "/c/", "C:\\"},
        {d + "/q/X", "Q:\\X"},
        {d + "/cc/X", ""},            // not a drive folder: stays native
        {"/opt/wq/", "/opt/wq/"},
    };
    for (const auto& c : cases) {
        // An empty windows column means that the path is expected back unchanged, trailing slash
        // included.
        const std::string expected = *c.windows ? c.windows : c.native;
        EXPECT_EQ(Platform::WindowsPath(c.native).str(), expected) << c.native;
    }
}

TEST(Paths, PlainComponentsOnly) {
    struct Case { AnsiString name; int maxLen; bool plain; };
    // A maxLen of 0 sets no limit: 32 letters pass with 0 and fail with 31. Of the names made of
    // dots, "." and ".." are refused while "..." passes.
    const Case cases[] = {
        {"LAYER1", 0, true},
        {"Top Copper.gbr", 0, true},
        {"", 0, false},
        {".", 0, false},
        {"..", 0, false},
        {"a..b", 0, true},
        {"...", 0, true},
        {"PCB..", 0, true},
        {"..\\x", 0, false},
        {"a\\b", 0, false},
        {"a/b", 0, false},
        {"C:x", 0, false},
        {"c:", 0, false},
        {AnsiString("a\tb"), 0, false},
        {AnsiString("a\x7F"), 0, false},
        {AnsiString(std::string(31, 'x')), 31, true},
        {AnsiString(std::string(32, 'x')), 31, false},
        {AnsiString(std::string(32, 'x')), 0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::IsPlainComponent(c.name, c.maxLen), c.plain) << c.name;

    // Set after the table has been checked, so the rows above run without this code page.
    CodePageScope cp(932);
    EXPECT_TRUE(Platform::IsPlainComponent("\x83\x5C")) << "a trail byte that looks like a backslash";
    EXPECT_FALSE(Platform::IsPlainComponent("\x83\x5C\\x"));
}

TEST(Paths, ProgramFolderHoldsTheRunningProgram) {
    const std::string folder = Platform::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    // Compares the files themselves, not the path text, so a folder reached through a link would
    // pass as well.
    EXPECT_TRUE(fs::equivalent(fs::path(folder) / fs::read_symlink("/proc/self/exe").filename(), "/proc/self/exe"));
}
