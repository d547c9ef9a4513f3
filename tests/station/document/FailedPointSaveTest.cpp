// Point data that cannot be written stays in the board window: a resize of
// the window, Side Home and another board opened into the window each save
// the point files and would read them back. When the save fails, the edit
// and its changed flag stay, the save's own message says why, the board
// stays open, and Exit still asks about the data.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "support/BoardFixture.h"
#include "tests/station/support/OpenedBoard.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::POINT_DATA;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;

constexpr char kOne[] = "C:\\WINQRNX.QZL\\ONE";
constexpr char kTwo[] = "C:\\WINQRNX.QZL\\TWO";
constexpr std::int32_t kEditedNet = 55;
// Below the size of the board's APS file (352 + 3 x 152 bytes): no point
// file can be written whole, as on a full disk. Root meets it too.
constexpr std::size_t kFullDisk = 400;

void WriteTestBoard(const char* path) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 0, .y = 0, .halfX = 20, .net = 1}),
                                          Flash({.x = 2000, .y = 1500, .halfX = 20, .net = 2})}};
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, {Flash({.x = 1000, .y = 700, .halfX = 20, .net = 3})}};
    Board board{{top, bottom}};
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 0, .y = 0, .chnb = 1, .net = 1}),
                                        ApsPoint({.x = 2000, .y = 1500, .chnb = 2, .net = 2}),
                                        ApsPoint({.x = 1000, .y = 700, .chnb = 3, .net = 3})};
    WriteBoard(Platform::NativePath(path), board);
}

class FailedPointSave : public ::testing::Test {
protected:
    void SetUp() override {
        CreateStationForms();
        ASSERT_TRUE(ForceDirectories("C:\\"));
        Form1->Show();
        WriteTestBoard(kOne);
        WriteTestBoard(kTwo);
        StationTest::OpenWithLayersOk(kOne);
        ASSERT_NE(Form2, nullptr);
        ASSERT_EQ(Form2->ApsCount, 3);
        ASSERT_NE(Form2->BackBuffer, nullptr);
        apsFile = Platform::NativePath(AnsiString(kOne) + "\\ApsW.QRN");
        savedBytes = ReadNative(apsFile);
    }

    // A point edited, and the disk full from now on.
    void EditWithTheDiskFull() {
        Form2->ApsPoints[0].Net = kEditedNet;
        Form2->SetDataChanged(true, PointSets::Aps);
        fullDisk.emplace(kFullDisk);
        ASSERT_TRUE(fullDisk->Set());
    }

    // The window made smaller after an edit with the disk full: its reload
    // saves first, and the save says why it failed.
    void ResizeWithTheDiskFull() {
        Form2->WindowState = wsNormal;
        Application->ProcessMessages();
        EditWithTheDiskFull();
        ExpectTheSavesMessage();
        Form2->SetBounds(Form2->Left, Form2->Top, Form2->Width - 40, Form2->Height - 30);
        Application->ProcessMessages();
    }

    // The save's own message: the file it could not write.
    static void ExpectTheSavesMessage() {
        Script::expectMessageBox(IDOK, MessageText(9) + "\n" + AnsiString(kOne) + "\\APSW.QRN");
    }

    // The edit is still in memory and still to be saved; the file on disk is
    // the one saved before.
    void ExpectTheEditKept() {
        ASSERT_NE(Form2, nullptr);
        EXPECT_EQ(Form2->BoardFolder, kOne);
        ASSERT_EQ(Form2->ApsCount, 3);
        EXPECT_EQ(Form2->ApsPoints[0].Net, kEditedNet);
        EXPECT_TRUE(Form2->ApsChanged);
        EXPECT_EQ(ReadNative(apsFile), savedBytes);
    }

    // Exit asks about the changed data; Cancel keeps the program.
    void ExpectExitToAsk() {
        fullDisk.reset();
        Script::expectMessageBox(IDCANCEL, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text.Pos("APS / PARTS Data"), 1);
        });
        Form1->Exit1Click(Form1);
        Application->ProcessMessages();
        EXPECT_FALSE(Application->Terminated.get());
        ExpectTheEditKept();
    }

    std::string apsFile;
    std::string savedBytes;
    std::optional<FileSizeLimit> fullDisk;
};

TEST_F(FailedPointSave, AResizeKeepsTheEdit) {
    ResizeWithTheDiskFull();
    ExpectTheEditKept();
    ExpectExitToAsk();
}

TEST_F(FailedPointSave, SideHomeKeepsTheEdit) {
    EditWithTheDiskFull();
    ExpectTheSavesMessage();
    Script::pressKey(Form2, VK_TAB, TShiftState{ssShift});
    Application->ProcessMessages();
    ExpectTheEditKept();
    EXPECT_GT(Form2->Side, 0) << "the view is home all the same";
    ExpectExitToAsk();
}

TEST_F(FailedPointSave, AnotherBoardLeavesTheBoardWithTheEditOpen) {
    EditWithTheDiskFull();
    ExpectTheSavesMessage();
    Form1->BoardPath = kTwo;
    Form1->OpenBoard();   // no layer dialog: the other board is not opened
    Application->ProcessMessages();
    ExpectTheEditKept();
    EXPECT_EQ(Form2->Caption.get(), kOne);
    ExpectExitToAsk();
}

// Once the file can be written again, the next resize saves the edit.
TEST_F(FailedPointSave, TheEditIsSavedWhenTheFileCanBeWrittenAgain) {
    ResizeWithTheDiskFull();
    fullDisk.reset();
    Form2->SetBounds(Form2->Left, Form2->Top, Form2->Width + 40, Form2->Height + 30);
    Application->ProcessMessages();
    EXPECT_FALSE(Form2->ApsChanged);
    EXPECT_EQ(Form2->ApsPoints[0].Net, kEditedNet) << "read back from the file now written";
    EXPECT_NE(ReadNative(apsFile), savedBytes);
}

}  // namespace
