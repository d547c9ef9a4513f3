// The main window's small shared routines: the display-unit conversion, the
// string-list copy, the level-by-level folder creation and the start of
// outside programs.
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "platform/testing/TestEnvironment.h"
#include "station/common/CopyStringList.h"
#include "station/common/ShellRunAndWait.h"
#include "station/shell/Form1.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/NativeFile.h"
#include "tests/support/TestStandIns.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class ShellRoutines : public ::testing::Test {
protected:
    void SetUp() override { Application->CreateForm(Form1); }
};

std::string ArgsFile() { return Platform::Testing::TestFolder() + "/args.txt"; }

// A stand-in that writes the arguments it got, each ended by "|", after a
// pause: a caller that does not wait returns before the file exists.
void RegisterArgsWriter(const char* windowsName, const char* pause) {
    // The script writes to a .part file and renames it at the end, so the file appears under its
    // final name only when complete. printf repeats its format for each argument: A and -n give
    // "A|-n|".
    const std::string script = std::string("sleep ") + pause + "; printf '%s|' \"$@\" > '" + ArgsFile() + ".part' && mv '" +
                               ArgsFile() + ".part' '" + ArgsFile() + "'";
    RegisterScriptStandIn(windowsName, script);
}

TEST_F(ShellRoutines, ConvertUnitChangesOnlyWhenMillimetresAreShown) {
    // The factor is given by its bits, so the exact comparisons below do not depend on how a
    // decimal literal is rounded.
    const float mmPerMil = std::bit_cast<float>(std::uint32_t{0x3CD013A9});
    Form1->DisplayUnit = 0;
    EXPECT_EQ(Form1->ConvertUnit(true, 100.0f), 100.0L);
    EXPECT_EQ(Form1->ConvertUnit(false, 2.54f), static_cast<long double>(2.54f));
    // A second value besides 0 that leaves the number unchanged; only 1 converts.
    Form1->DisplayUnit = 2;
    EXPECT_EQ(Form1->ConvertUnit(true, 100.0f), 100.0L);

    Form1->DisplayUnit = 1;
    EXPECT_EQ(Form1->ConvertUnit(true, 1.0f), static_cast<long double>(mmPerMil));
    // True multiplies by the factor and false divides by it. The expected values are worked out in
    // long double, like the result, because the comparison is exact.
    EXPECT_EQ(Form1->ConvertUnit(true, 100.0f), 100.0L * mmPerMil);
    EXPECT_EQ(Form1->ConvertUnit(false, 2.54f), static_cast<long double>(2.54f) / mmPerMil);
    EXPECT_NEAR(static_cast<double>(Form1->ConvertUnit(true, 1000.0f)), 25.4, 1e-5);
    EXPECT_NEAR(static_cast<double>(Form1->ConvertUnit(false, 25.4f)), 1000.0, 1e-3);
}

TEST_F(ShellRoutines, CopyStringListReplacesTheDestinationInOrder) {
    TStringList source, destination;
    // The blank line must survive, and so must "top" beside "TOP": neither is dropped as empty or
    // as a duplicate.
    for (const char* line : {"TOP", "", "BOTTOM", "top"}) source.Add(line);
    destination.Add("OLD");
    CopyStringList(&destination, &source);
    ASSERT_EQ(destination.Count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(destination[i], source[i]);
    // An empty source clears the destination; it does not leave the old lines standing.
    TStringList empty;
    CopyStringList(&destination, &empty);
    EXPECT_EQ(destination.Count, 0);
}

TEST_F(ShellRoutines, ForceFoldersCreatesEachMissingLevel) {
    ASSERT_TRUE(ForceDirectories("C:\\A"));
    // The path holds a doubled backslash between B and C. The empty level is skipped, and B and C
    // are both created below the existing A.
    EXPECT_TRUE(Form1->ForceFolders("C:\\A\\B\\\\C"));
    EXPECT_TRUE(DirectoryExists("C:\\A\\B"));
    EXPECT_TRUE(DirectoryExists("C:\\A\\B\\C"));

    // Everything there: nothing new, still true.
    const auto before = std::distance(std::filesystem::recursive_directory_iterator(Platform::DriveRoot('C')), {});
    EXPECT_TRUE(Form1->ForceFolders("C:\\A\\B\\C\\"));
    // The same number of entries shows that the backslash at the end did not create a further
    // level.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(Platform::DriveRoot('C')), {}), before);
}

TEST_F(ShellRoutines, ForceFoldersWalksANativePathByItsSlashes) {
    const std::string root = Platform::Testing::TestFolder() + "/NATIVE";
    // Mixes both separators: a doubled slash inside the native part and a backslash before the
    // last level.
    EXPECT_TRUE(Form1->ForceFolders(AnsiString(root + "/A//B") + "\\C"));
    EXPECT_TRUE(std::filesystem::is_directory(root + "/A/B/C"));
}

TEST_F(ShellRoutines, ForceFoldersStopsAtTheFirstLevelItCannotCreate) {
    ASSERT_TRUE(ForceDirectories("C:\\A"));
    // A plain file stands where a folder is needed, so nothing can be created below it.
    std::ofstream(Platform::NativePath("C:\\A\\FILE")) << "x";
    EXPECT_FALSE(Form1->ForceFolders("C:\\A\\FILE\\X"));
    EXPECT_FALSE(DirectoryExists("C:\\A\\FILE\\X"));
    // A name the file system refuses: the level made before it stays.
    const AnsiString tooLong = AnsiString(std::string(300, 'N').c_str());
    // 300 characters are more than the 255 bytes that common file systems allow for one name. NEW
    // comes before that level and is created.
    EXPECT_FALSE(Form1->ForceFolders("C:\\A\\NEW\\" + tooLong + "\\X"));
    EXPECT_TRUE(DirectoryExists("C:\\A\\NEW"));
}

TEST_F(ShellRoutines, ForceFoldersTakesLongPathsWhole) {
    // Creates the root of the drive first, as this test makes no other folder there.
    std::filesystem::create_directories(Platform::DriveRoot('C'));
    AnsiString path = "C:\\LONG";
    // Ten levels add 15 characters each and two add 16, which with the 7 of C:\LONG makes 189,
    // well above the 126 asked for below.
    for (int i = 0; i < 12; ++i) path = path + "\\LEVEL_NUMBER_" + IntToStr(i);
    ASSERT_GT(path.Length(), 126);
    EXPECT_TRUE(Form1->ForceFolders(path));
    EXPECT_TRUE(DirectoryExists(path));
}

TEST_F(ShellRoutines, RunProgramAndWaitReturnsAfterTheProgramEnded) {
    RegisterArgsWriter("Writer.exe", "0.2");
    Form1->RunProgramAndWait("C:\\TOOLS\\WRITER.EXE",
                             std::vector<AnsiString>{"C:\\WinQrnX.qzl\\My Board\\A.TXT", "-n"});
    // The file can be read at once only because the call waited through the pause. The path with a
    // space arrives as one argument, without added quotes.
    EXPECT_EQ(ReadNative(ArgsFile()), "C:\\WinQrnX.qzl\\My Board\\A.TXT|-n|");
}

TEST_F(ShellRoutines, AFilledInPathStaysOneArgumentWhateverItHolds) {
    RegisterArgsWriter("Writer.exe", "0");
    // Covers quotes, a backslash at the end, characters with a meaning to the shell, and an empty
    // argument. The empty one still counts, hence the two bars at the end of the expected text.
    const std::vector<AnsiString> args{"C:\\My Boards\\a \"b\" c\\", "x;touch pwned", "$(id)", ""};
    Form1->RunProgramAndWait("Writer.exe", args);
    EXPECT_EQ(ReadNative(ArgsFile()), "C:\\My Boards\\a \"b\" c\\|x;touch pwned|$(id)||");
    EXPECT_FALSE(std::filesystem::exists(Platform::Testing::TestFolder() + "/pwned"));
}

TEST_F(ShellRoutines, ShellRunAndWaitSaysWhetherTheProgramRanToItsEnd) {
    RegisterArgsWriter("Writer.exe", "0.2");
    EXPECT_TRUE(ShellRunAndWait("C:\\OS2000\\WRITER.EXE", {"A", "C:\\My Board\\B.UGO"}));
    EXPECT_EQ(ReadNative(ArgsFile()), "A|C:\\My Board\\B.UGO|");
    EXPECT_FALSE(ShellRunAndWait("C:\\NOWHERE\\MISSING.EXE", {"A"}));
}

TEST_F(ShellRoutines, RunProgramReturnsBeforeTheProgramEnds) {
    RegisterArgsWriter("Writer.exe", "0.3");
    Form1->RunProgram("Writer.exe", std::vector<AnsiString>{"one arg"});
    // Must come before the wait for the child: during the pause of 0.3 seconds the file does not
    // exist yet.
    EXPECT_FALSE(std::filesystem::exists(ArgsFile()));
    // Once no child is left the script has ended, so the file can be read.
    ASSERT_TRUE(NoChildProcessLeft());
    EXPECT_EQ(ReadNative(ArgsFile()), "one arg|");
}

TEST_F(ShellRoutines, RunProgramAndWaitRunsInTheFolderGivenAndReturnsTheExitStatus) {
    std::filesystem::create_directories(Platform::NativePath("C:\\WORK\\HERE"));
    // The folder as "pwd -P" prints it.
    const auto Physical = [](const char* folder) {
        // canonical resolves links as -P does, so a test folder reached through a link still
        // compares equal. The line break is the one pwd prints.
        return std::filesystem::canonical(Platform::NativePath(folder)).string() + "\n";
    };
    // The script ends with its first argument as its exit status, so the "3" passed below must
    // come back as the number 3.
    const std::string script = "pwd -P > '" + ArgsFile() + "'; exit \"$1\"";
    RegisterScriptStandIn("Status.exe", script);
    EXPECT_EQ(Form1->RunProgramAndWait("C:\\TOOLS\\STATUS.EXE", std::vector<AnsiString>{"3"}, "C:\\WORK\\HERE"),
              3);
    EXPECT_EQ(ReadNative(ArgsFile()), Physical("C:\\WORK\\HERE"));
    EXPECT_EQ(Form1->RunProgramAndWait("Status.exe", std::vector<AnsiString>{"0"}, "C:\\WORK"), 0);
    EXPECT_EQ(ReadNative(ArgsFile()), Physical("C:\\WORK"));
    // -1 cannot be mistaken for a program's own result, as a normal exit status lies between 0 and
    // 255.
    EXPECT_EQ(Form1->RunProgramAndWait("C:\\NOWHERE\\MISSING.EXE", std::vector<AnsiString>{"x"}, "C:\\WORK"), -1)
        << "nothing started";
}

// The routines tell a program that cannot start by their result and show
// nothing themselves: each caller says it in its own words.
TEST_F(ShellRoutines, AProgramThatCannotStartIsToldByTheResultAndNotReported) {
    EXPECT_FALSE(Form1->RunProgram("C:\\NOWHERE\\MISSING.EXE", std::vector<AnsiString>{"x"}));
    EXPECT_EQ(Form1->RunProgramAndWait("C:\\NOWHERE\\MISSING.EXE", std::vector<AnsiString>{}),
              TForm1::kProgramNotStarted);
    // A path to a text file gives the same result as a program that does not exist.
    EXPECT_EQ(Form1->RunProgramAndWait("C:\\WinQrnX.qzl\\BOARD\\REPORT.TXT", std::vector<AnsiString>{}),
              TForm1::kProgramNotStarted);
    EXPECT_TRUE(Script::recordedTexts().empty()) << "no box was shown";
    EXPECT_TRUE(NoChildProcessLeft());
}

}  // namespace
