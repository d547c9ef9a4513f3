// The road from File > Open to a loaded board window: the board path and its
// case, the error for a missing board, the hand-over of the old board's layer
// list, the recent-board groups and the board window's load count.
#include "support/BoardFixture.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "platform/dialogs/ColorDialog.h"
#include "station/shell/SelBoardName.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalTop;
namespace fs = std::filesystem;

Layer TypedLayer(const std::string& name, std::int32_t type) {
    return Layer{name, type, {Flash({.x = 100, .y = 100, .net = 1})}};
}

class BoardOpening : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        // The File menu's recent-board items, where the menus are not laid out.
        TMenuItem** items[] = {&Form1->ReopenFile1, &Form1->Reopen1, &Form1->Reopen2, &Form1->Reopen3,
                               &Form1->N4, &Form1->Reopen4, &Form1->Reopen5, &Form1->Reopen6};
        for (TMenuItem** item : items)
            if (!*item) {
                *item = new TMenuItem(Form1);
                (*item)->Visible = false;
            }
        Form1->ReopenFile1->Enabled = false;
    }

    static void WriteTwoLayerBoard(const std::string& name) {
        WriteBoard(Platform::NativePath(("C:\\WinQrnX.qzl\\" + name).c_str()),
                   Board{{TypedLayer("TOP", LayerTypeSignalTop), TypedLayer("BOTTOM", LayerTypeSignalBottom)}});
    }

    // The layer dialog is answered with OK as shown.
    static void ExpectLayerDialogOk() {
        Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
    }
    // The board at the path opened, its layers taken as the dialog shows them.
    static void OpenWithLayersOk(const char* path) {
        Form1->BoardPath = path;
        ExpectLayerDialogOk();
        Form1->OpenBoard();
    }

    static std::vector<std::string> Recent() {
        std::vector<std::string> out;
        for (TMenuItem* item : {Form1->Reopen1, Form1->Reopen2, Form1->Reopen3, Form1->Reopen4, Form1->Reopen5,
                                Form1->Reopen6})
            out.push_back(item->Visible.get() ? item->Caption.get().str() : "-");
        return out;
    }
};

TEST_F(BoardOpening, TheChosenBoardIsOpenedByItsUpperCasePath) {
    Form1->DataFolder = "c:\\winqrnx.qzl";
    WriteTwoLayerBoard("abc");
    Script::expectModal("SelBoardName", [](TForm& f) {
        auto& picker = static_cast<TSelBoardName&>(f);
        picker.FileEdit1->Text = "abc";
        picker.OKBtn->Click();
    });
    ExpectLayerDialogOk();
    Form1->OpenFile1Click(nullptr);
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\ABC");
    EXPECT_EQ(Form1->DataFolder, "C:\\WINQRNX.QZL");
    EXPECT_EQ(Form1->BoardName, "abc");
    EXPECT_EQ(Form1->LayerListFile, "C:\\WINQRNX.QZL\\ABC\\LayerName.QRN");
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->Caption.get(), "C:\\WINQRNX.QZL\\ABC");
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\ABC");
    EXPECT_EQ(Form2->WindowState.get(), wsMaximized);
    ASSERT_EQ(Form2->LayerList->Count, 2);
    EXPECT_EQ((*Form2->LayerList)[0], "TOP");
    EXPECT_EQ(Form1->ChildCount, 1);
    EXPECT_EQ(SelBoardName, nullptr);
}

TEST_F(BoardOpening, CancellingThePickerChangesNothing) {
    Form1->DataFolder = "C:\\WinQrnX.qzl";
    fs::create_directories(Platform::NativePath("C:\\WinQrnX.qzl"));
    Script::expectModal("SelBoardName", [](TForm& f) { static_cast<TSelBoardName&>(f).CancelBtn->Click(); });
    Form1->OpenFile1Click(nullptr);
    EXPECT_EQ(Form1->BoardPath, "");
    EXPECT_EQ(Form1->ChildCount, 0);
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(BoardOpening, AMissingBoardIsReportedAndNothingElseChanges) {
    WriteTwoLayerBoard("ONE");
    Form1->BoardPath = "C:\\WINQRNX.QZL\\ONE";
    ExpectLayerDialogOk();
    Form1->OpenBoard();
    ASSERT_EQ(Form1->ChildCount, 1);
    const AnsiString listFile = Form1->LayerListFile;

    Form1->BoardPath = "C:\\WINQRNX.QZL\\GONE";
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\nC:\\WINQRNX.QZL\\GONE");
        EXPECT_EQ(box.caption, "Error Message");
        EXPECT_EQ(box.offered, std::vector<int>{IDOK});
    });
    Form1->OpenBoard();
    EXPECT_EQ(Form1->ChildCount, 1);
    EXPECT_EQ(Form1->LayerListFile, listFile);
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\ONE");
}

TEST_F(BoardOpening, TheOldBoardsLayerListIsWrittenBeforeTheNewOneIsRead) {
    WriteTwoLayerBoard("ONE");
    WriteTwoLayerBoard("TWO");
    const std::string oneList = Platform::NativePath("C:\\WinQrnX.qzl\\ONE\\LayerName.QRN");
    fs::remove(oneList);   // the layer dialog fills a missing list
    Form1->BoardPath = "C:\\WINQRNX.QZL\\ONE";
    Script::expectModal("SelLayerFile", [](TForm& f) {
        auto& d = static_cast<TSelLayerFile&>(f);
        EXPECT_EQ(d.LayerList->Count, 2);   // nothing stored: both found, unchecked
        EXPECT_FALSE(d.CheckListBox1->Checked[0]);
        d.AllEnable1->Click();
        d.OKBtn->Click();
    });
    Form1->OpenBoard();
    ASSERT_EQ(Form2->LayerList->Count, 2);
    Form2->LayerList->Exchange(0, 1);

    Form1->BoardPath = "C:\\WINQRNX.QZL\\TWO";
    Script::expectModal("SelLayerFile", [&](TForm& f) {
        // By now the old board's list is on disk in its order.
        EXPECT_EQ(ReadNative(oneList), "BOTTOM\r\nTOP\r\n");
        static_cast<TSelLayerFile&>(f).CancelBtn->Click();
    });
    Form1->OpenBoard();
    // Cancelled: the open board stays, and so does its list file.
    EXPECT_EQ(Form1->LayerListFile, "C:\\WINQRNX.QZL\\ONE\\LayerName.QRN");
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\ONE");
    EXPECT_EQ(Form1->ChildCount, 1);
}

TEST_F(BoardOpening, TheLayerDialogsChoiceReachesTheMainWindow) {
    WriteTwoLayerBoard("ONE");
    Form1->BoardPath = "C:\\WINQRNX.QZL\\ONE";
    Form1->LayerColors[2] = 0x0000AA;
    if (!ParaForm) Application->CreateForm(ParaForm);
    ParaForm->ColorDialog1->SetCustomColor(0, 0x112233);
    Script::expectModal("SelLayerFile", [](TForm& f) {
        auto& d = static_cast<TSelLayerFile&>(f);
        EXPECT_EQ(d.ColorDialog1->CustomColor(0), static_cast<TColor>(0x112233));
        d.ColorDialog1->SetCustomColor(1, 0x445566);
        EXPECT_EQ(d.Caption.get(), "Select Layer...");
        EXPECT_EQ(d.Colors[2], static_cast<TColor>(0x0000AA));
        EXPECT_TRUE(d.FullMode);
        EXPECT_FALSE(d.AllLayersMode);
        d.CheckListBox1->Checked[0] = false;
        SelLayerSwatches[5]->Brush->Color = 0x00BB00;
        d.OKBtn->Click();
    });
    Form1->OpenBoard();
    ASSERT_EQ(Form1->LayerList->Count, 1);
    EXPECT_EQ((*Form1->LayerList)[0], "BOTTOM");
    EXPECT_EQ(Form1->LayerColors[5], static_cast<TColor>(0x00BB00));
    EXPECT_EQ(ParaForm->ColorDialog1->CustomColor(1), static_cast<TColor>(0x445566));
    EXPECT_EQ(Form1->MaxNetNumber, 1);
    EXPECT_EQ(Form1->NoConvertedLayers, 1);
    if (Form1->CheckListBox1) {
        ASSERT_EQ(Form1->CheckListBox1->Items->Count, 2);
        EXPECT_FALSE(Form1->CheckListBox1->Checked[0]);
        EXPECT_TRUE(Form1->CheckListBox1->Checked[1]);
    }
}

TEST_F(BoardOpening, LoadsCountIntoOneWindowUntilItCloses) {
    WriteTwoLayerBoard("ONE");
    WriteTwoLayerBoard("TWO");
    OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
    TForm2* first = Form2;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Form1->ChildCount, 1);
    EXPECT_TRUE(Form1->DedicatedRange1->Enabled.get());

    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    EXPECT_EQ(Form2, first);
    EXPECT_EQ(Form1->ChildCount, 2);
    EXPECT_EQ(Form2->Caption.get(), "C:\\WINQRNX.QZL\\TWO");
    EXPECT_EQ(Form1->MDIChildCount.get(), 1);

    Form2->Close();
    Application->ProcessMessages();
    EXPECT_EQ(Form1->ChildCount, 0);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form1->MDIChildCount.get(), 0);

    OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form1->ChildCount, 1);
    EXPECT_EQ(Form2->WindowState.get(), wsMaximized);
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\ONE");
    EXPECT_EQ(Form1->MDIChildCount.get(), 1);
}

TEST_F(BoardOpening, RecentBoardsFillTwoGroupsRoundRobin) {
    EXPECT_FALSE(Form1->N4->Visible.get());
    auto add = [](const char* path) {
        Form1->BoardPath = path;
        Form1->UpdateReopenList();
    };
    add("C:\\WINQRNX.QZL\\A");
    EXPECT_TRUE(Form1->ReopenFile1->Enabled.get());
    add("C:\\WINQRNX.QZL\\A");   // the same path again: no second entry
    add("C:\\WINQRNX.QZL\\B");
    add("C:\\WINQRNX.QZL\\C");
    EXPECT_EQ(Recent(), (std::vector<std::string>{"C:\\WINQRNX.QZL\\A", "C:\\WINQRNX.QZL\\B", "C:\\WINQRNX.QZL\\C",
                                                  "-", "-", "-"}));
    EXPECT_FALSE(Form1->N4->Visible.get());
    add("C:\\WINQRNX.QZL\\D");   // the fourth replaces the first
    EXPECT_EQ(Recent()[0], "C:\\WINQRNX.QZL\\D");
    add("c:\\winqrnx.qzl\\d");   // the comparison keeps case
    EXPECT_EQ(Recent()[1], "c:\\winqrnx.qzl\\d");

    // No backslash, or only a leading one: the second group.
    add("ABC");
    EXPECT_TRUE(Form1->N4->Visible.get());
    add("\\XYZ");
    EXPECT_EQ(Recent()[3], "ABC");
    EXPECT_EQ(Recent()[4], "\\XYZ");
    EXPECT_EQ(Form1->ReopenNext, 2);
    EXPECT_EQ(Form1->ReopenNext2, 2);

    Form1->ReopenNext = 7;   // a stored counter out of range
    add("C:\\WINQRNX.QZL\\E");
    EXPECT_EQ(Recent()[1], "C:\\WINQRNX.QZL\\E");
}

TEST_F(BoardOpening, AReopenItemOpensItsPath) {
    WriteTwoLayerBoard("ONE");
    Form1->Reopen2->Caption = "C:\\WINQRNX.QZL\\ONE";
    Form1->DataFolder = "C:\\ELSEWHERE";
    ExpectLayerDialogOk();
    Form1->Reopen1Click(Form1->Reopen2);
    EXPECT_EQ(Form1->BoardPath, "C:\\WINQRNX.QZL\\ONE");
    EXPECT_EQ(Form1->DataFolder, "C:\\ELSEWHERE");
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form1->ChildCount, 1);
}

TEST_F(BoardOpening, TheBoardWindowsFileMenuOffersTheSameRecentBoards) {
    WriteTwoLayerBoard("ONE");
    Form1->Reopen2->Caption = "C:\\WINQRNX.QZL\\ONE";
    ExpectLayerDialogOk();
    Form1->Reopen1Click(Form1->Reopen2);
    ASSERT_NE(Form2, nullptr);
    Form1->Reopen3->Caption = "C:\\WINQRNX.QZL\\TWO";
    Form1->Reopen3->Visible = true;
    Form1->N4->Visible = true;
    Form1->ReopenFile1->Enabled = true;

    Form2->SyncReopenMenu();
    EXPECT_TRUE(Form2->ReopenFile1->Enabled.get());
    EXPECT_EQ(Form2->Reopen1->Caption.get(), Form1->Reopen1->Caption.get());
    EXPECT_EQ(Form2->Reopen3->Caption.get(), "C:\\WINQRNX.QZL\\TWO");
    EXPECT_TRUE(Form2->Reopen3->Visible.get());
    EXPECT_TRUE(Form2->N10->Visible.get());
    EXPECT_EQ(Form2->Reopen5->Visible.get(), Form1->Reopen5->Visible.get());
}

// The board window takes the new board's notes: the old board's changed
// notes are saved first, and a note file that cannot be written keeps the
// old board open with them.
TEST_F(BoardOpening, ChangedNotesStayWithTheirBoardWhenAnotherIsOpened) {
    WriteTwoLayerBoard("ONE");
    WriteTwoLayerBoard("TWO");
    const std::string oneNotes = Platform::NativePath("C:\\WinQrnX.qzl\\ONE\\KeyInNoteData.dat");
    OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
    TStringGrid* grid = Form1->KeyinNoteStringGrid;
    grid->Cells[1][1] = "12+34";
    Form1->SetKeyInNotesChanged(true);

    fs::create_directory(oneNotes);   // no file can take its place
    Form1->BoardPath = "C:\\WINQRNX.QZL\\TWO";
    Script::expectMessageBox(IDOK, "File Open Error.\nC:\\WINQRNX.QZL\\ONE\\KeyInNoteData.dat");
    Form1->OpenBoard();   // no layer dialog
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\ONE");
    EXPECT_EQ(grid->Cells[1][1], "12+34");
    EXPECT_TRUE(Form1->KeyInNotesChanged());

    fs::remove(oneNotes);
    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    EXPECT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\TWO");
    EXPECT_NE(ReadNative(oneNotes).find("\r\n12+34\t\t\t\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(Platform::NativePath("C:\\WinQrnX.qzl\\ONE\\KeyInNoteReport.txt")));
    EXPECT_EQ(grid->Cells[1][1], "");
    EXPECT_FALSE(Form1->KeyInNotesChanged());

    OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
    EXPECT_EQ(grid->Cells[1][1], "12+34");
}

// The board window copies the main window's recent boards each time it
// becomes the active window: also when it is first made, as the open's last
// step, so that its File menu offers Reopen with the board just opened.
TEST_F(BoardOpening, ANewBoardWindowOffersTheRecentBoardsOnceActive) {
    Form1->Show();
    WriteTwoLayerBoard("ONE");
    OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), Form2);
    EXPECT_TRUE(Form2->ReopenFile1->Enabled.get());
    EXPECT_EQ(Form2->Reopen1->Caption.get(), "C:\\WINQRNX.QZL\\ONE");
    EXPECT_TRUE(Form2->Reopen1->Visible.get());
}

// A board opened into the window that showed another takes the keys, though
// the focus was elsewhere (the open's dialogs leave it where they please): it
// has the focus as the load ends.
TEST_F(BoardOpening, TheBoardJustOpenedHasTheKeys) {
    Form1->Show();
    WriteTwoLayerBoard("ONE");
    WriteTwoLayerBoard("TWO");
    OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
    Application->ProcessMessages();
    EXPECT_TRUE(Form2->Focused());
    Form1->SetFocus();
    Application->ProcessMessages();
    ASSERT_FALSE(Form2->Focused());

    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    EXPECT_TRUE(Form2->Focused());
}

}  // namespace
