// Tester error reports loaded into the Key In window's list as the window
// loads them: the list replaced, the Sink markers rewritten and the caret
// after them, the cursor as it was.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "station/repair/KeyInForm.h"
#include "support/BoardFixture.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Loads tester reports of several formats into the Key In window and checks the list, entry,
// caret, search position and cursor left behind. Each test starts from stale text and an unusual
// cursor, so that replacing and restoring can be seen. Reports are first placed under the board
// folder and then passed to LoadErrorFile with their type, which selects the reader.
class KeyInErrorImport : public ::testing::Test {
protected:
    void SetUp() override {
        BindMessageTables();
        CurMessageTable = MessageTableEng;
        Application->CreateForm(KeyInForm);
        form = KeyInForm;
        form->RichEdit1->Lines->Add("old line");
        form->Edit1->Text = "old entry";
        // A cross is neither the default nor a wait cursor, so the checks can tell restoring the
        // previous cursor from resetting it.
        Screen->Cursor = crCross;
    }

    // The fixture, copied into the board folder; its Windows path.
    static AnsiString Report(const std::string& name) {
        // The loader takes the Windows path, while the file is written through its native
        // counterpart.
        const AnsiString path = AnsiString(("C:\\BOARD\\" + name).c_str());
        BoardFixture::WriteNativeFile(Platform::NativePath(path), ReadNative(WQ_TESTS_DIR "/station/repair/" + name));
        return path;
    }
    Lines List() const {
        Lines lines;
        for (int i = 0; i < form->RichEdit1->Lines->Count; ++i) lines.push_back((*form->RichEdit1->Lines)[i].str());
        return lines;
    }

    TKeyInForm* form = nullptr;
};

TEST_F(KeyInErrorImport, EachReportReplacesTheListAndLeavesTheCursorAsItWas) {
    struct Case {
        int type;
        const char* file;
        Lines list;
    };
    // The byte \xc4 must come through unchanged. The escape ends there because the R after it is
    // not a hex digit.
    const std::vector<Case> cases = {
        {KeyInFileTypes::LmReport, "LM.TXT", {"###B\xc4RD01", "56+78*78/90", "1.5+2*2/3"}},
        {KeyInFileTypes::AtgReport, "ATG.FGF", {"###7", "1200+3400*1500/3600", "10/20*30+40"}},
        {KeyInFileTypes::CircuitLineReport, "CL.ASC", {"###PCB B\xc4RD 7", "1200.5/3400.0*1500.0+3600.0"}},
        {KeyInFileTypes::OsReport, "OS.ERP", {"###B\xc4RD00001", "100+200*300/400"}},
    };
    for (const Case& c : cases) {
        form->LoadErrorFile(c.type, Report(c.file));
        EXPECT_EQ(List(), c.list) << c.file;
        EXPECT_EQ(form->Edit1->Text.get(), "") << c.file;
        EXPECT_EQ(Screen->Cursor.get(), crCross) << c.file;
        // The load has just emptied the entry, so it is filled again for the next report to prove
        // the same.
        form->Edit1->Text = "old entry";
    }
    EXPECT_EQ(form->SearchPos, 0);   // the ATG reader starts the search again
}

TEST_F(KeyInErrorImport, SinkMarkersBecomeBoardLinesAndTheCaretGoesAfterTheLastLine) {
    form->LoadErrorFile(KeyInFileTypes::SinkReport, Report("SINK.DFT"));
    EXPECT_EQ(List(), (Lines{"###1", "12+34", "56", "###2", "7+8", "9"}));
    // The caret and the search position both equal the text length, so a later search starts from
    // the end of the list.
    EXPECT_EQ(form->RichEdit1->SelStart.get(), form->RichEdit1->GetTextLen());
    EXPECT_EQ(form->SearchPos, form->RichEdit1->GetTextLen());
    EXPECT_EQ(Screen->Cursor.get(), crCross);

    // A file with no marker to rewrite: the message box appears, yet the load goes on, joining 5
    // and 6 into 5+6 and leaving the ####1 line as it stands.
    BoardFixture::WriteNativeFile(Platform::NativePath("C:\\BOARD\\BARE.DFT"), "####1\r\n5\r\n6\r\n");
    Script::expectMessageBox(IDOK, "String not found!!");
    form->LoadErrorFile(KeyInFileTypes::SinkReport, "C:\\BOARD\\BARE.DFT");
    EXPECT_EQ(List(), (Lines{"####1", "5+6"}));
}

TEST_F(KeyInErrorImport, AReportThatIsNotThereEmptiesTheList) {
    // The line added in SetUp must go too, so a failed load can't leave the previous report's
    // entries on show.
    form->LoadErrorFile(KeyInFileTypes::AtgReport, "C:\\BOARD\\GONE.FGF");
    EXPECT_EQ(List(), Lines{});
}

}  // namespace
