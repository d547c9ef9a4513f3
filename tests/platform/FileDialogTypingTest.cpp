// The open and save dialogs shown for real, with a name typed into them: a
// typed existing file is opened whatever the list beside the name shows, and
// also when the keys reach the name field before its window is the active one
// (a loaded machine).
#include "platform/dialogs/FileDialogs.h"
#include "platform/script/FileDialogInput.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/TestDrives.h"
#include "tests/platform/UserSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// C:\BOARD with a parts file among many others, C:\OTHER with a few.
void MakeFolders() {
    const fs::path drive = Drive();
    // P0.QRN to P199.QRN fill the folder; the tests below type P1, P7 and P12, so the count cannot
    // drop below 13.
    for (int i = 0; i < 200; ++i) Touch(drive / "BOARD" / ("P" + std::to_string(i) + ".QRN"));
    Touch(drive / "BOARD" / "PartsW.QRN");
    Touch(drive / "OTHER" / "NOTE.TXT");
}

// Runs the dialog with a user who, while it is shown, does each step in turn
// (one a look).
bool RunWithUser(TOpenDialog& dialog, const std::vector<std::function<void()>>& steps) {
    std::vector<UserStep> shownSteps;
    for (const auto& step : steps) shownSteps.push_back({"the open dialog shown", Script::fileDialogShown, step});
    bool accepted = false;
    // Execute holds the call until the dialog is closed, so the steps have to be handed over
    // beforehand. The result comes back through the captured accepted, which stays false unless
    // Execute returns true.
    RunWithUserSteps([&] { accepted = dialog.Execute(); }, shownSteps);
    return accepted;
}

// One start situation for the typed path. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits; windowActive is handed to typeInFileDialog as it is.
struct TypedCase {
    const char* name;
    const char* startFolder;   // InitialDir
    bool windowActive;
};

class TypedFullPath : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedFullPath, OpensTheFileOnEnter) {
    MakeFolders();
    TOpenDialog dialog(nullptr);
    dialog.Filter = "Parts (*.QRN)|*.QRN|All|*.*";
    dialog.Options = dialog.Options << ofFileMustExist;
    dialog.InitialDir = GetParam().startFolder;
    const std::string typed = Drive() + "/BOARD/PartsW.QRN";
    // Whether the dialog can accept is recorded in a step of its own between typing and Enter,
    // because Enter closes the dialog and the question could not be asked afterwards.
    bool couldAccept = false;
    const bool accepted = RunWithUser(dialog, {[&] { Script::typeInFileDialog(typed, GetParam().windowActive); },
                                               [&] { couldAccept = Script::fileDialogCanAccept(); },
                                               [] { Script::pressEnterInFileDialog(); }});
    EXPECT_TRUE(couldAccept);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(dialog.FileName, "C:\\BOARD\\PartsW.QRN");
    ASSERT_EQ(dialog.Files->Count, 1);
    EXPECT_EQ(dialog.Files->Strings[0], "C:\\BOARD\\PartsW.QRN");
    // FilterIndex counts from 1, so this is still the "*.QRN" filter: typing a full path must not
    // switch it.
    EXPECT_EQ(dialog.FilterIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedFullPath,
    ::testing::Values(TypedCase{"InTheShownFolder", "C:\\BOARD", true},
                      TypedCase{"InTheShownFolderBeforeItsWindowIsActive", "C:\\BOARD", false},
                      TypedCase{"InAnotherFolder", "C:\\OTHER", true},
                      TypedCase{"InAnotherFolderBeforeItsWindowIsActive", "C:\\OTHER", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed name has no folder, so it is looked up in InitialDir. The result has to carry the
// spelling on disk, PartsW.QRN, and not the typed partsw.qrn.
TEST(FileDialogTyping, ANameInOtherCaseOpensTheFileAsItIsOnDisk) {
    MakeFolders();
    TOpenDialog dialog(nullptr);
    dialog.Options = dialog.Options << ofFileMustExist;
    dialog.InitialDir = "C:\\BOARD";
    ASSERT_TRUE(RunWithUser(dialog, {[] { Script::typeInFileDialog("partsw.qrn", false); },
                                     [] { Script::pressEnterInFileDialog(); }}));
    EXPECT_EQ(dialog.FileName, "C:\\BOARD\\PartsW.QRN");
}

// Enter on a folder must move the dialog there and leave it open, which the third step checks. The
// bare P7.QRN typed next exists only in BOARD, so the result proves that the folder changed from
// OTHER.
TEST(FileDialogTyping, ATypedFolderIsEnteredAndANameThenOpensFromThere) {
    MakeFolders();
    TOpenDialog dialog(nullptr);
    dialog.InitialDir = "C:\\OTHER";
    const std::string folder = Drive() + "/BOARD";
    ASSERT_TRUE(RunWithUser(dialog, {[&] { Script::typeInFileDialog(folder, false); },
                                     [] { Script::pressEnterInFileDialog(); },
                                     [] { EXPECT_TRUE(Script::fileDialogShown()); },
                                     [] { Script::typeInFileDialog("P7.QRN"); },
                                     [] { Script::pressEnterInFileDialog(); }}));
    EXPECT_EQ(dialog.FileName, "C:\\BOARD\\P7.QRN");
}

// Each name stands in its own quotes with a space between them. Both are resolved against
// InitialDir, and Files gives full paths in the order typed.
TEST(FileDialogTyping, SeveralQuotedNamesAreAllChosenWithMultiSelect) {
    MakeFolders();
    TOpenDialog dialog(nullptr);
    dialog.Options = dialog.Options << ofAllowMultiSelect << ofFileMustExist;
    dialog.InitialDir = "C:\\BOARD";
    ASSERT_TRUE(RunWithUser(dialog, {[] { Script::typeInFileDialog("\"P1.QRN\" \"P12.QRN\"", false); },
                                     [] { Script::pressEnterInFileDialog(); }}));
    ASSERT_EQ(dialog.Files->Count, 2);
    EXPECT_EQ(dialog.Files->Strings[0], "C:\\BOARD\\P1.QRN");
    EXPECT_EQ(dialog.Files->Strings[1], "C:\\BOARD\\P12.QRN");
}

// COPY1 does not exist beforehand, so the save dialog has to accept a missing file. The typed
// folder wins over InitialDir, and the extension is added to the bare name.
TEST(FileDialogTyping, ASaveDialogTakesANewNameWithTheFilterExtension) {
    MakeFolders();
    TSaveDialog dialog(nullptr);
    dialog.Filter = "Pack Data (*.cab)|*.cab";
    // The extension is given with its dot, and the result must still have just one: COPY1.cab.
    // Filter and DefaultExt agree here, so the test does not tell which of them supplied it.
    dialog.DefaultExt = ".cab";
    dialog.InitialDir = "C:\\OTHER";
    const std::string typed = Drive() + "/BOARD/COPY1";
    ASSERT_TRUE(RunWithUser(dialog, {[&] { Script::typeInFileDialog(typed, false); },
                                     [] { Script::pressEnterInFileDialog(); }}));
    EXPECT_EQ(dialog.FileName, "C:\\BOARD\\COPY1.cab");
}

}  // namespace
