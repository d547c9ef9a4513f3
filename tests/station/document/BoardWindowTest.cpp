// The board window's life: its initial document, the save question on close,
// the layer list written on close, and the main window's board count.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Bars.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/Timer.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The layer list file lies inside this folder, so making the folder in SetUp is enough for a
// closing window to be able to write the list.
const char kBoard[] = "C:\\WinQrnX.qzl\\BOARD1";
const char kLayerListFile[] = "C:\\WinQrnX.qzl\\BOARD1\\LayerName.QRN";

// Each test gets a new main form and opens its board windows by hand, without running a real board
// load. What a load would have set, such as the layer list path, the child count and the layer
// names, is therefore put in place by SetUp and OpenBoard.
class BoardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("LC_ALL", "C", 1);
        Application->CreateForm(Form1);
        ASSERT_TRUE(ForceDirectories(kBoard));
        // A closing window writes its layer names to this path. It must be set before a test
        // closes a board; one test clears it again to see that nothing is written.
        Form1->LayerListFile = kLayerListFile;
    }
    void TearDown() override { ::unsetenv("LC_ALL"); }

    // As the board load does: a new window for the first board, counted.
    TForm2* OpenBoard(std::initializer_list<const char*> layers) {
        // No test deletes the window. Form1 is passed as its owner, and a test that wants it gone
        // closes it.
        auto* board = new TForm2(Form1);
        board->BoardFolder = kBoard;
        for (const char* name : layers) board->LayerList->Add(name);
        // Making and showing the window do not count it, so the helper does: after a close has
        // brought the count to 0, the next OpenBoard gives exactly 1.
        ++Form1->ChildCount;
        board->Show();
        return board;
    }

    // Only the pointer is compared with the main window's children and the board is never read, so
    // the question may also be asked about a window that has already gone.
    static bool IsOpen(TForm2* board) {
        for (int i = 0; i < Form1->MDIChildCount; ++i)
            if (Form1->MDIChildren[i] == board) return true;
        return false;
    }

    // Reads the raw bytes, so line ends count in a comparison. A file that cannot be read gives a
    // marker text, which keeps it apart from an empty file and shows plainly in a failed check.
    static std::string FileBytes(const char* path) {
        std::string bytes;
        if (!Platform::ReadWholeFile(path, bytes)) return "<missing>";
        return bytes;
    }

    // Closes the way a user's close does, then runs the pending messages, so that whatever the
    // close leaves to the message queue is done before the test looks at the result.
    static void CloseAndSettle(TForm2* board) {
        board->Close();
        Application->ProcessMessages();
    }
};

TEST_F(BoardWindow, StartsAsAnEmptyTopSideDocument) {
    TForm2* board = OpenBoard({});
    EXPECT_EQ(board->FormStyle.get(), fsMDIChild);
    EXPECT_EQ(board->Caption.get(), "QZ-QrnX Child Form");
    EXPECT_TRUE(board->MouseEnabled);
    EXPECT_EQ(board->NumberingRowTolerance, 10);
    EXPECT_EQ(board->NumberingPartsId, "===");
    EXPECT_EQ(board->NumberingContents, "===");
    EXPECT_EQ(board->ViewFlipX, 1);
    EXPECT_EQ(board->ViewFlipY, 1);
    EXPECT_EQ(board->Side, 1);
    EXPECT_TRUE(board->RedrawEnabled);
    EXPECT_EQ(board->MaxNetNumber, -999);
    EXPECT_EQ(board->LayerCount, 0);
    ASSERT_NE(board->LayerTable, nullptr);
    for (const auto& file : board->LayerFile) EXPECT_FALSE(file.IsOpen());
    // The layer colours repeat after sixteen: layer 15 takes colour 15, layer 16 takes colour 0
    // again, layer 17 colour 1. Entry 16 of the main window's table lies outside this cycle and is
    // the window's background, checked below.
    for (int i = 0; i < TForm2::MaxLayers; ++i) EXPECT_EQ(board->LayerColor[i], Form1->LayerColors[i % 16]) << i;
    EXPECT_EQ(board->FirstLayerColor, Form1->LayerColors[0]);
    EXPECT_EQ(board->Color.get(), Form1->LayerColors[16]);
    // The main window's side panel takes the board's background, so the two must change together.
    EXPECT_EQ(Form1->PanelBar1->Color.get(), board->Color.get());
    EXPECT_EQ(board->FrameNames, nullptr);
    EXPECT_EQ(board->ApsPoints, nullptr);
    EXPECT_FALSE(board->ApsChanged);
    EXPECT_FALSE(board->PartsChanged);
    EXPECT_EQ(board->TesterCode, 0u);
    EXPECT_EQ(board->MouseWheelTimer->Interval.get(), 100u);
    EXPECT_FALSE(board->MouseWheelTimer->Enabled.get());
}

TEST_F(BoardWindow, SetDataChangedMarksTheNamedSet) {
    TForm2* board = OpenBoard({});
    board->SetDataChanged(true, PointSets::Parts);
    EXPECT_TRUE(board->PartsChanged);
    EXPECT_FALSE(board->ApsChanged);
    board->SetDataChanged(true, PointSets::Aps);
    board->SetDataChanged(false, PointSets::Parts);
    EXPECT_TRUE(board->ApsChanged);
    EXPECT_FALSE(board->PartsChanged);
    // ApsChanged is the only flag still set here, so its clearing shows that the part frames set
    // is tracked by the APS flag and has no separate one among the two.
    board->SetDataChanged(false, PointSets::PartFrames);
    EXPECT_FALSE(board->ApsChanged);
}

// The save question and what each answer leaves. Yes writes the changed
// sets that are held; a save that fails keeps the window and the changes.
TEST_F(BoardWindow, CloseQuestionTable) {
    // The question names both kinds of data whichever of the two flags is set, so one text serves
    // every row that asks.
    const AnsiString question = AnsiString("APS / PARTS Data\n\n") + MessageText(38);
    const AnsiString apsFile = AnsiString(kBoard) + "\\ApsW.QRN";
    const struct {
        const char* what;
        bool apsChanged;
        bool partsChanged;
        bool holdsAps;               // an APS set is loaded
        bool apsFileBlocked;         // a folder stands where the file goes
        std::optional<int> answer;   // none: no question
        bool closes;
        bool apsWritten;
    } cases[] = {
        {"unchanged", false, false, true, false, std::nullopt, true, false},
        {"No", true, false, true, false, IDNO, true, false},
        {"Cancel", false, true, true, false, IDCANCEL, false, false},
        {"Yes", true, true, true, false, IDYES, true, true},
        {"Yes, nothing held to save", true, true, false, false, IDYES, true, false},
        {"Yes, save fails", true, false, true, true, IDYES, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm2* board = OpenBoard({"TOP", "BOT"});
        if (c.holdsAps) {
            // One zeroed record is enough to count as a held set. Pointer and handle must name the
            // same block, and count and capacity must agree with its single record; the test does
            // not free it.
            board->ApsPoints = static_cast<TForm2::POINT_DATA*>(std::calloc(1, sizeof(TForm2::POINT_DATA)));
            board->ApsPointsHandle = board->ApsPoints;
            board->ApsCount = board->ApsCapacity = 1;
        }
        if (c.apsFileBlocked) {
            // Making a subfolder turns the APS file's own path into a folder, so the file cannot
            // be created there. KEEP also keeps that folder from being empty, and is looked for
            // afterwards to show that the failed save removed nothing.
            ASSERT_TRUE(ForceDirectories(apsFile + "\\KEEP"));
        }
        board->ApsChanged = c.apsChanged;
        board->PartsChanged = c.partsChanged;
        if (c.answer) {
            // The boxes are scripted before the close, in the order they appear: first the
            // question, then, in the blocked row, the message of the failed save. The row without
            // an answer scripts nothing.
            Script::expectMessageBox(*c.answer, [&](const Script::MessageBoxCall& call) {
                EXPECT_EQ(call.text, question);
                EXPECT_EQ(call.caption, MessageText(13));
                EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
            });
        }
        if (c.apsFileBlocked) {
            Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& call) {
                // The save's message shows the path in capitals, so the expected path is converted
                // before it is compared.
                EXPECT_EQ(call.text, MessageText(9) + "\n" + AnsiString(apsFile).UpperCase());
                EXPECT_EQ(call.caption, MessageText(10));
            });
        }
        CloseAndSettle(board);
        EXPECT_EQ(!IsOpen(board), c.closes);
        // After Cancel or a failed save the window is still open and both flags must be as they
        // were. They are then cleared by hand, so the second close has nothing to ask and the next
        // row starts without this window.
        if (!c.closes) {
            EXPECT_EQ(board->ApsChanged, c.apsChanged);
            EXPECT_EQ(board->PartsChanged, c.partsChanged);
            board->ApsChanged = false;
            board->PartsChanged = false;
            CloseAndSettle(board);
            ASSERT_FALSE(IsOpen(board));
        }
        EXPECT_EQ(FileExists(apsFile), c.apsWritten);
        EXPECT_FALSE(FileExists(AnsiString(kBoard) + "\\PartsW.QRN")) << "no parts set is held";
        if (c.apsFileBlocked) {
            EXPECT_TRUE(DirectoryExists(apsFile + "\\KEEP"));
        }
        // Clears the disk for the next row, whether a file or a folder stands at the path. KEEP
        // has to go before its parent, since only an empty folder can be removed.
        DeleteFile(apsFile);
        RemoveDir(apsFile + "\\KEEP");
        RemoveDir(apsFile);
        Script::verifyAndReset();
    }
}

// The main window's close query is called directly, and it passes the question on to the open
// board. Cancel there refuses the whole close; No lets it go on.
TEST_F(BoardWindow, MainWindowCloseStopsWhenTheBoardKeepsItsChanges) {
    TForm2* board = OpenBoard({"TOP"});
    board->ApsChanged = true;
    Script::expectMessageBox(IDCANCEL);
    bool canClose = true;
    Form1->FormCloseQuery(Form1, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_TRUE(IsOpen(board));
    EXPECT_TRUE(board->ApsChanged);

    Script::expectMessageBox(IDNO);
    // canClose is still false from the first query, so the true checked next must have been set by
    // this call. No messages are run in between: the board has to be gone by the time the query
    // returns.
    Form1->FormCloseQuery(Form1, canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(Form1->MDIChildCount, 0);
    EXPECT_EQ(Form1->ChildCount, 0);
}

TEST_F(BoardWindow, ChildCountReturnsToZeroWhenTheWindowGoesAndANewOneIsMadeNextTime) {
    TForm2* first = OpenBoard({"TOP"});
    // Two boards are now counted for one window. Closing that window must set the count to 0;
    // taking off one would leave 1.
    ++Form1->ChildCount;  // a second board opened into the same window
    EXPECT_EQ(Form1->ChildCount, 2);
    CloseAndSettle(first);
    EXPECT_EQ(Form1->ChildCount, 0);
    EXPECT_EQ(Form1->MDIChildCount, 0);

    TForm2* second = OpenBoard({"TOP"});
    EXPECT_EQ(Form1->ChildCount, 1);
    EXPECT_EQ(Form1->MDIChildCount, 1);
    EXPECT_EQ(Form1->MDIChildren[0], second);
    CloseAndSettle(second);
    EXPECT_EQ(Form1->ChildCount, 0);
}

TEST_F(BoardWindow, ClosingWritesTheLayerListInLayerOrder) {
    TForm2* board = OpenBoard({"TOP", "INNER2", "BOTTOM"});
    CloseAndSettle(board);
    // Each name ends with CR LF, the last one too, and the order is that of LayerList.
    EXPECT_EQ(FileBytes(kLayerListFile), "TOP\r\nINNER2\r\nBOTTOM\r\n");
}

// The stored file is written first and the window opened with no layers. Closing must leave the
// file's bytes as they are, since writing the empty list would lose the layer order.
TEST_F(BoardWindow, AnEmptyListNeverOverwritesAStoredLayerOrder) {
    {
        TStringList stored;
        stored.Add("TOP");
        stored.Add("BOTTOM");
        stored.SaveToFile(kLayerListFile);
    }
    TForm2* board = OpenBoard({});
    CloseAndSettle(board);
    EXPECT_EQ(FileBytes(kLayerListFile), "TOP\r\nBOTTOM\r\n");
}

TEST_F(BoardWindow, ClosingWithoutABoardPathWritesNothing) {
    Form1->LayerListFile = "";
    TForm2* board = OpenBoard({"TOP"});
    CloseAndSettle(board);
    EXPECT_FALSE(IsOpen(board));
    EXPECT_EQ(FileBytes(kLayerListFile), "<missing>");
}

TEST_F(BoardWindow, ClosingPutsTheBoardToolsBackToTheirNoBoardState) {
    // As the first board load leaves them.
    for (TToolButton* b : {Form1->ZoomIn1, Form1->ZoomOut1, Form1->GoHome1, Form1->Input1, Form1->Output1,
                           Form1->KeyIn1, Form1->Layer1, Form1->Reverse1})
        b->Enabled = true;
    // UnPack1 goes the other way from the tools above: it is off while a board is open and on
    // again after the close. Every control here is first put in the state opposite to the one
    // expected, so each check proves a change made by the close.
    Form1->UnPack1->Enabled = false;
    Form1->ArrangeIcons1->Enabled = true;
    Form1->MinimizeAll1->Enabled = true;
    Form1->DosApsDataConvertforMania1->Visible = true;
    Form1->CheckState->Items->Add("Solder short");
    Form1->Notebook2->Enabled = true;
    Form1->DedicatedRange1->Enabled = true;
    Form1->DedicatedRange1->Visible = true;
    Form1->Label1->Caption = "net 12";
    TForm2* board = OpenBoard({"TOP"});
    CloseAndSettle(board);
    EXPECT_FALSE(Form1->DedicatedRange1->Enabled.get());
    EXPECT_FALSE(Form1->DedicatedRange1->Visible.get());
    EXPECT_FALSE(Form1->Notebook2->Enabled.get());
    for (TToolButton* b : {Form1->ZoomIn1, Form1->ZoomOut1, Form1->GoHome1, Form1->Input1, Form1->Output1,
                           Form1->KeyIn1, Form1->Layer1, Form1->Reverse1})
        EXPECT_FALSE(b->Enabled.get()) << b->Name;
    EXPECT_TRUE(Form1->UnPack1->Enabled.get());
    EXPECT_FALSE(Form1->ArrangeIcons1->Enabled.get());
    EXPECT_FALSE(Form1->MinimizeAll1->Enabled.get());
    EXPECT_FALSE(Form1->DosApsDataConvertforMania1->Visible.get());
    EXPECT_EQ(Form1->CheckState->Items->Count, 0);
    EXPECT_EQ(Form1->Label1->Caption.get(), "");
}

// Cells are addressed by column, then row. Column 0 holds the row numbers and row 0 the headers;
// closing empties the note cells, tried at row 1 and at row 64, and must leave both of those
// alone.
TEST_F(BoardWindow, ClosingEmptiesTheKeyInNoteCellsButNotTheirNumbersAndHeaders) {
    Form1->SetupKeyInNoteGrid();
    TStringGrid* grid = Form1->KeyinNoteStringGrid;
    grid->Cells[1][1] = "12 34";
    grid->Cells[4][64] = "Repaired";
    // Read after the grid's setup, so the test compares the header with itself and does not fix
    // its wording.
    const AnsiString header = grid->Cells[1][0];
    TForm2* board = OpenBoard({"TOP"});
    CloseAndSettle(board);
    EXPECT_EQ(grid->Cells[1][1], "");
    EXPECT_EQ(grid->Cells[4][64], "");
    EXPECT_EQ(grid->Cells[0][64], "64");
    EXPECT_EQ(grid->Cells[1][0], header);
}

TEST_F(BoardWindow, ThePaintBoxFillsTheWindowAndTakesInput) {
    TForm2* board = OpenBoard({});
    ASSERT_NE(board->PaintBox1, nullptr);
    EXPECT_EQ(board->PaintBox1->Align.get(), alClient);
    EXPECT_TRUE(board->PaintBox1->Enabled.get());
}

TEST_F(BoardWindow, WaitTimerStopsAtTheFirstTickWithABoardWindowActive) {
    Form1->WaitTimer->Enabled = true;
    // The tick handler is called by hand, so the test does not wait for real time.
    Form1->WaitTimerTimer(Form1->WaitTimer);
    EXPECT_TRUE(Form1->WaitTimer->Enabled.get()) << "no board window: it keeps running";

    TForm2* board = OpenBoard({"TOP"});
    board->SkipNextPaint = true;
    // The new window becomes the active child only once its messages have run. The tick looks for
    // an active board, so without this step it could find none and keep the timer going.
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), board);
    Form1->WaitTimerTimer(Form1->WaitTimer);
    EXPECT_FALSE(board->SkipNextPaint);
    EXPECT_FALSE(Form1->WaitTimer->Enabled.get());
}

}  // namespace
