// The common dialogs as the scripted driver answers them: the answer's file
// name, filter index, colour or folder comes back from Execute, a cancel
// changes nothing, and a dialog nobody expects fails the test.
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FileFilter.h"
#include "platform/dialogs/FolderDialog.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/PrintDialogs.h"
#include "platform/graphics/Printer.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"

#include <fstream>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The path is in Windows form, so it is translated before the standard stream can open it. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void MakeFile(const AnsiString& windowsPath) {
    ASSERT_TRUE(ForceDirectories(ExtractFileDir(windowsPath)));
    std::ofstream(Platform::NativePath(windowsPath)) << "Corvane QRN Color File\r\n";
}

TEST(OpenDialog, ReturnsTheScriptedFileNameAndFilterIndex) {
    TOpenDialog open(nullptr);
    open.Name = "OpenDialog1";
    open.Filter = "Color File (*.ncl)|*.ncl|All|*.*";
    open.InitialDir = "C:\\BOARDS";
    open.Title = "Open Color File";
    // The answer has to be queued before Execute, which runs it on the very dialog being shown.
    // The name at the end ties it to the dialog whose Name is the same.
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [](TOpenDialog& d) {
            // The program's settings are there for the answer to look at.
            EXPECT_EQ(d.Title, AnsiString("Open Color File"));
            // Nothing has set the index yet: filter entries count from 1 and the first is the
            // default.
            EXPECT_EQ(d.FilterIndex, 1);
            d.FileName = "C:\\BOARDS\\RED.NCL";
            d.FilterIndex = 2;
            return true;
        },
        "OpenDialog1");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, AnsiString("C:\\BOARDS\\RED.NCL"));
    EXPECT_EQ(open.FilterIndex, 2);
    // The answer set FileName alone, yet the list holds that one name too, so code that reads only
    // Files works for a single choice.
    ASSERT_EQ(open.Files->Count, 1);
    EXPECT_EQ(open.Files->Strings[0], AnsiString("C:\\BOARDS\\RED.NCL"));
}

TEST(OpenDialog, CancelKeepsTheFileName) {
    TOpenDialog open(nullptr);
    open.FileName = "C:\\OLD.NCL";
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        d.FileName = "C:\\TYPED.NCL";   // typed, then cancelled
        d.FilterIndex = 2;
        return false;
    });
    // Returning false takes back everything the answer changed: the old name stands, the index is
    // 1 again and the list is empty.
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, AnsiString("C:\\OLD.NCL"));
    EXPECT_EQ(open.FilterIndex, 1);
    EXPECT_EQ(open.Files->Count, 0);
}

TEST(OpenDialog, FileMustExistAndMultiSelect) {
    // Both files must be on disk, because with ofFileMustExist an answer that names a missing file
    // fails the test.
    MakeFile("C:\\BOARDS\\A.NCL");
    MakeFile("C:\\BOARDS\\B.NCL");
    TOpenDialog open(nullptr);
    open.Options << ofFileMustExist << ofAllowMultiSelect;
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        d.Files->Add("C:\\BOARDS\\A.NCL");
        d.Files->Add("c:\\boards\\b.ncl");   // found without regard to case
        return true;
    });
    ASSERT_TRUE(open.Execute());
    // The answer filled only the list; FileName takes its first entry.
    EXPECT_EQ(open.FileName, AnsiString("C:\\BOARDS\\A.NCL"));
    EXPECT_EQ(open.Files->Count, 2);
}

// This and the next functions each provoke one failure for the table below. They take no arguments
// so that a plain function pointer can hold them. Execute must still return false, as a true would
// make EXPECT_FALSE add a second failure, and the check allows exactly one.
void AnswerWithMissingFile() {
    TOpenDialog open(nullptr);
    open.Options << ofFileMustExist;
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        d.FileName = "C:\\NOWHERE\\X.NCL";
        return true;
    });
    EXPECT_FALSE(open.Execute());
}

// The names needn't exist, since ofFileMustExist is not set; what fails is having two of them
// without ofAllowMultiSelect.
void SeveralFilesWithoutMultiSelect() {
    TOpenDialog open(nullptr);
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        d.Files->Add("C:\\A");
        d.Files->Add("C:\\B");
        return true;
    });
    EXPECT_FALSE(open.Execute());
}

void NothingQueued() {
    TOpenDialog open(nullptr);
    open.Name = "OpenDialog3";
    EXPECT_FALSE(open.Execute());
}

// The kind is compared as well: a queued save answer isn't used for an open dialog, even though it
// would have returned true.
void SaveExpectedOpenShown() {
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [](TSaveDialog&) { return true; });
    TOpenDialog open(nullptr);
    EXPECT_FALSE(open.Execute());
}

// Here the kind fits and only the name differs.
void OtherDialogName() {
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog&) { return true; }, "OpenDialog2");
    TOpenDialog open(nullptr);
    open.Name = "OpenDialog1";
    EXPECT_FALSE(open.Execute());
}

void ColorNobodyAnswers() {
    TColorDialog color(nullptr);
    EXPECT_FALSE(color.Execute());
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is just a part of the expected failure text.
struct FailureCase {
    const char* name;
    void (*run)();
    const char* message;
};

class DialogFailures : public ::testing::TestWithParam<FailureCase> {};

// Passes only when the call gives exactly one non-fatal failure that contains the message. That
// failure is caught here and doesn't count against the test.
TEST_P(DialogFailures, FailTheTest) { EXPECT_NONFATAL_FAILURE(GetParam().run(), GetParam().message); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogFailures,
    ::testing::Values(FailureCase{"NothingQueued", &NothingQueued, "Unexpected open dialog \"OpenDialog3\""},
                      FailureCase{"WrongKind", &SaveExpectedOpenShown, "the script expects save dialog next"},
                      FailureCase{"WrongName", &OtherDialogName, "expects open dialog \"OpenDialog2\" next"},
                      FailureCase{"MissingFile", &AnswerWithMissingFile, "ofFileMustExist"},
                      FailureCase{"SeveralFiles", &SeveralFilesWithoutMultiSelect, "ofAllowMultiSelect"},
                      FailureCase{"ColorNobodyAnswers", &ColorNobodyAnswers, "Unexpected color dialog"}),
    [](const auto& info) { return std::string(info.param.name); });

// The last two fields have defaults, so rows that aren't about the filter can leave them out.
struct ExtCase {
    const char* typed;
    const char* defaultExt;
    const char* expected;
    const char* filter = "";
    int filterIndex = 1;   // chosen in the dialog
};

class SaveDialogDefaultExt : public ::testing::TestWithParam<ExtCase> {};

TEST_P(SaveDialogDefaultExt, IsAddedToANameWithoutExtension) {
    TSaveDialog save(nullptr);
    save.DefaultExt = GetParam().defaultExt;
    save.Options << ofOverwritePrompt;
    save.Filter = GetParam().filter;
    const AnsiString typed = GetParam().typed;
    const int filterIndex = GetParam().filterIndex;
    // Typed name and index are captured by value, and the index is set inside the answer, as a
    // user would choose it while the dialog is open.
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [typed, filterIndex](TSaveDialog& d) {
        d.FileName = typed;
        d.FilterIndex = filterIndex;
        return true;
    });
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, AnsiString(GetParam().expected));
    // The list has to carry the completed name too, not the one typed.
    EXPECT_EQ(save.Files->Strings[0], AnsiString(GetParam().expected));
}

// The default extension may come with or without its dot, and one dot is written either way. Only
// the last part of the path is looked at, so the dot in DIR.X doesn't count as an extension. One
// that was typed stays as it is, case included, and an empty default adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDialogDefaultExt,
                         ::testing::Values(ExtCase{"C:\\PACK\\BOARD1", ".cab", "C:\\PACK\\BOARD1.cab"},
                                           ExtCase{"C:\\COLORS\\MINE", "ncl", "C:\\COLORS\\MINE.ncl"},
                                           ExtCase{"C:\\SHOT.Jpg", "JPG", "C:\\SHOT.Jpg"},
                                           ExtCase{"C:\\DIR.X\\NAME", "ncl", "C:\\DIR.X\\NAME.ncl"},
                                           ExtCase{"C:\\NAME", "", "C:\\NAME"}));

// With a default extension set, the chosen filter entry's first pattern
// gives the extension; a wildcard pattern leaves the default extension.
constexpr char kForeverFilter[] = "Forever Test Data (*.UGO)|*.UGO|Forever Test Data (*.FAT,*.BLK)|*.FAT;*.BLK";
INSTANTIATE_TEST_SUITE_P(
    FollowTheFilter, SaveDialogDefaultExt,
    ::testing::Values(ExtCase{"C:\\T\\B", "UGO", "C:\\T\\B.UGO", kForeverFilter, 1},
                      ExtCase{"C:\\T\\B", "UGO", "C:\\T\\B.FAT", kForeverFilter, 2},
                      ExtCase{"C:\\T\\B", "UGO", "C:\\T\\B.UGO", kForeverFilter, 7},
                      ExtCase{"C:\\T\\B.X", "UGO", "C:\\T\\B.X", kForeverFilter, 2},
                      ExtCase{"C:\\T\\B", ".BNS", "C:\\T\\B.RDT", "Sink Test Data (*.RDT)|*.RDT", 1},
                      ExtCase{"C:\\T\\B", ".BNS", "C:\\T\\B.BNS", "All Files (*.*)|*.*", 1},
                      ExtCase{"C:\\T\\B", "", "C:\\T\\B", "All Files (*.*)|*.*", 1},
                      ExtCase{"C:\\T\\B", "", "C:\\T\\B", "Text File (*.TXT)|*.TXT", 1},
                      ExtCase{"C:\\T\\B", "dat", "C:\\T\\B.dat", "PINS|PINS", 1}));

// Each expected entry pairs a description with its patterns, in the order of the filter text.
struct FilterCase {
    const char* filter;
    std::vector<std::pair<std::string, std::vector<std::string>>> expected;
};

class FileFilterParse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterParse, SplitsDescriptionsAndPatterns) {
    // Rebuilt from standard types, so one comparison covers order, count and text, and a mismatch
    // prints readably.
    std::vector<std::pair<std::string, std::vector<std::string>>> got;
    for (const auto& e : Platform::Dialogs::ParseFileFilter(GetParam().filter)) {
        std::vector<std::string> patterns;
        for (const AnsiString& p : e.patterns) patterns.push_back(p.str());
        got.emplace_back(e.description.str(), patterns);
    }
    EXPECT_EQ(got, GetParam().expected);
}

// Bars separate descriptions from patterns and semicolons separate the patterns; commas inside a
// description split nothing. Text without a bar is a description whose pattern is *, and an empty
// filter has no entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFilterParse,
    ::testing::Values(
        FilterCase{"Text|*.txt|All|*.*", {{"Text", {"*.txt"}}, {"All", {"*.*"}}}},
        FilterCase{"Pack Data (*.cab,*.arj,*.a01)|*.cab;*.arj;*.a01",
                   {{"Pack Data (*.cab,*.arj,*.a01)", {"*.cab", "*.arj", "*.a01"}}}},
        FilterCase{"PINS.ASC", {{"PINS.ASC", {"*"}}}},
        FilterCase{"", {}}));

TEST(ColorDialog, ReturnsTheScriptedColourAndKeepsCustomColours) {
    TColorDialog color(nullptr);
    color.Color = clRed;
    // Custom colours are kept as text lines, the index giving the letter: 0 is ColorA, 2 is
    // ColorC. A slot that is missing or can't be read as hex counts as white.
    color.CustomColors->Add("ColorA=00FF00");
    color.CustomColors->Add("ColorB=junk");
    EXPECT_EQ(color.CustomColor(0), TColor(0x00FF00));
    EXPECT_EQ(color.CustomColor(1), clWhite);   // unreadable
    EXPECT_EQ(color.CustomColor(15), clWhite);  // missing
    color.SetCustomColor(2, RGB(1, 2, 3));
    // The hex digits run blue, green, red, as in the colour's number: RGB(1, 2, 3) is 0x030201.
    EXPECT_EQ(color.CustomColors->Values["ColorC"].get(), AnsiString("030201"));
    EXPECT_EQ(color.CustomColor(2), RGB(1, 2, 3));

    Script::expectDialog<TColorDialog>(Script::kColorDialog, [](TColorDialog& d) {
        EXPECT_EQ(d.Color, clRed);   // starts at the swatch's colour
        d.Color = RGB(10, 20, 30);
        return true;
    });
    ASSERT_TRUE(color.Execute());
    EXPECT_EQ(color.Color, RGB(10, 20, 30));

    Script::expectDialog<TColorDialog>(Script::kColorDialog, [](TColorDialog& d) {
        d.Color = clBlue;
        return false;
    });
    EXPECT_FALSE(color.Execute());
    // A cancel goes back to the colour accepted last, not to the clRed the dialog began with.
    EXPECT_EQ(color.Color, RGB(10, 20, 30));
}

TEST(FontDialog, CancelRestoresTheFont) {
    TFontDialog dialog(nullptr);
    dialog.Font->Name = "Arial";
    dialog.Font->Size = 9;
    // The answer edits the dialog's own font object in place, and accepting leaves those edits
    // there.
    Script::expectDialog<TFontDialog>(Script::kFontDialog, [](TFontDialog& d) {
        d.Font->Name = "Courier New";
        d.Font->Style = TFontStyles{fsBold};
        return true;
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font->Name, AnsiString("Courier New"));
    EXPECT_TRUE(dialog.Font->Style.Contains(fsBold));
    Script::expectDialog<TFontDialog>(Script::kFontDialog, [](TFontDialog& d) {
        d.Font->Name = "Times";
        return false;
    });
    EXPECT_FALSE(dialog.Execute());
    // The cancelled answer had already changed the name to Times, so Execute must put back the
    // font as it was before this call: Courier New from the first round, not Arial.
    EXPECT_EQ(dialog.Font->Name, AnsiString("Courier New"));
}

TEST(FolderDialog, ReturnsTheScriptedFolder) {
    // The variable goes in with one folder and comes out with the chosen one. Starting from a
    // different value shows that the answer wrote it.
    AnsiString folder = "C:\\DATA";
    Script::expectFolder("D:\\BOARDS");
    ASSERT_TRUE(SelectDirectory("Select Folder", "", folder));
    EXPECT_EQ(folder, AnsiString("D:\\BOARDS"));
    Script::expectFolderCancelled();
    EXPECT_FALSE(SelectDirectory("Select Folder", "", folder));
    // After a cancel the variable still holds the folder from the call before.
    EXPECT_EQ(folder, AnsiString("D:\\BOARDS"));
}

TEST(PrintDialogs, AreAnsweredByTheScript) {
    TPrintDialog print(nullptr);
    print.Name = "PrintDialog1";
    Script::expectDialog<TPrintDialog>(
        Script::kPrintDialog,
        [](TPrintDialog& d) {
            // Copies lives in the dialog, so the caller reads it back from there after Execute.
            d.Copies = 2;
            return true;
        },
        "PrintDialog1");
    ASSERT_TRUE(print.Execute());
    EXPECT_EQ(print.Copies, 2);
    // Without a name at the end the answer fits any print dialog, this named one included.
    Script::expectDialog<TPrintDialog>(Script::kPrintDialog, [](TPrintDialog&) { return false; });
    EXPECT_FALSE(print.Execute());

    TPrinterSetupDialog setup(nullptr);
    Script::expectDialog<TPrinterSetupDialog>(Script::kPrinterSetupDialog, [](TPrinterSetupDialog&) {
        // The setup dialog's outcome shows in the shared printer object rather than in the dialog,
        // so that is where the test looks for it.
        Printer()->Orientation = poLandscape;   // as the user's choice would
        return true;
    });
    EXPECT_TRUE(setup.Execute());
    EXPECT_EQ(Printer()->Orientation, poLandscape);
    // The printer outlives this test; left in landscape, it would change what later tests in the
    // same process find.
    Printer()->Orientation = poPortrait;
}

}  // namespace
