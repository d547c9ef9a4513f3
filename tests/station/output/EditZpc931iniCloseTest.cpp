// Leaving the ZPC931 INI editor through the scripted driver: the question
// when the grid differs from what was loaded or saved, and what each answer
// leaves on disk.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "tests/station/support/Zpc931IniFixture.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Zpc931IniTest::EditorTest;
using Zpc931IniTest::NativePath;

// Already in the form the editor itself writes, so a file nobody saved can be compared byte for
// byte. The part line fills grid row 1: column 1 holds "R1" and column 2 holds "10K".
constexpr char kLoaded[] = "//Use_Zpc931.INI:=False\r\n//Parts Act Unit Mode Rng\r\n//----- --- ---- ---- ---\r\nR1  10K\r\n";

class EditZpc931iniClose : public EditorTest {
protected:
    // Shows the editor modally; `script` works it as a user would.
    int ShowEditor(std::function<void(TEditZpc931iniForm&)> script) {
        TEditZpc931iniForm form(nullptr);
        // The script has to be queued before ShowModal, which does not return until the dialog
        // closes. Capturing `form` and `script` by reference holds because both outlive that call.
        Script::expectModal("EditZpc931iniForm", [&](TForm& shown) {
            EXPECT_EQ(&shown, &form);
            script(form);
        });
        return form.ShowModal();
    }
};

TEST_F(EditZpc931iniClose, AnUnchangedGridClosesWithoutAQuestion) {
    PutIni(kLoaded);
    // No question is queued, so the test allows for none. Exit ends the dialog with mrCancel.
    EXPECT_EQ(ShowEditor([](TEditZpc931iniForm& f) { f.ExitBtn->Click(); }), mrCancel);
    EXPECT_EQ(IniBytes(), kLoaded);
}

TEST_F(EditZpc931iniClose, CancelKeepsTheEditAndNoLeavesTheFileAsItWas) {
    PutIni(kLoaded);
    ShowEditor([](TEditZpc931iniForm& f) {
        // Cells are addressed column first, so [2][1] is the value of R1, loaded as "10K".
        f.StringGrid1->Cells[2][1] = "22K";
        // The answer is queued before the call that raises the question. Cancel must make
        // CloseQuery return false and leave both the cell and the changed flag in SaveBtn->Tag as
        // they were.
        ExpectSaveQuestion(IDCANCEL);
        EXPECT_FALSE(f.CloseQuery());
        EXPECT_EQ(f.StringGrid1->Cells[2][1], "22K");
        EXPECT_EQ(f.SaveBtn->Tag, 1);
        // The edit is still pending, so leaving asks a second time. No lets the dialog close
        // without writing.
        ExpectSaveQuestion(IDNO);
        f.ExitBtn->Click();
    });
    EXPECT_EQ(IniBytes(), kLoaded);
}

TEST_F(EditZpc931iniClose, YesSavesTheEditAndCloses) {
    PutIni(kLoaded);
    // Two boxes are due, in this order: the question, then the notice that the file was saved. The
    // result is mrCancel as for an unchanged grid, so a caller cannot tell from it whether a save
    // took place.
    EXPECT_EQ(ShowEditor([](TEditZpc931iniForm& f) {
                  f.StringGrid1->Cells[3][1] = "OHM";
                  ExpectSaveQuestion(IDYES);
                  ExpectSavedBox();
                  f.ExitBtn->Click();
              }),
              mrCancel);
    EXPECT_EQ(IniBytes(),
              "//Use_Zpc931.INI:=False\r\n//Parts Act Unit Mode Rng\r\n//----- --- ---- ---- ---\r\nR1  10K  OHM\r\n");
}

TEST_F(EditZpc931iniClose, TheCheckBoxAloneCountsAsAChange) {
    PutIni(kLoaded);
    ShowEditor([](TEditZpc931iniForm& f) {
        // The loaded flag line says False and no cell is touched, so the tick is the sole
        // difference from what was read.
        f.UseZpc931iniFileCkBox->Checked = true;
        ExpectSaveQuestion(IDNO);
        f.ExitBtn->Click();
    });
    EXPECT_EQ(IniBytes(), kLoaded);
}

// Without a file there was nothing to compare with; once saved there is.
TEST_F(EditZpc931iniClose, AfterASaveOfANewFileExitAsksNothing) {
    // The fixture puts no file here, so the form opens without a copy to compare with. Save makes
    // that copy, and the Exit click after it finds grid and copy equal.
    ShowEditor([](TEditZpc931iniForm& f) {
        f.StringGrid1->Cells[1][1] = "U1";
        ExpectSavedBox();
        f.SaveBtn->Click();
        f.ExitBtn->Click();
    });
    EXPECT_EQ(IniBytes(), "//Use_Zpc931.INI:=False\r\n//Parts Act Unit Mode Rng\r\n//----- --- ---- ---- ---\r\nU1\r\n");
}

TEST_F(EditZpc931iniClose, WithoutAFileExitAsksEvenWithNothingTyped) {
    ShowEditor([](TEditZpc931iniForm& f) {
        // With no saved copy even an empty grid counts as changed. After No the file must still
        // not exist.
        ExpectSaveQuestion(IDNO);
        f.ExitBtn->Click();
    });
    EXPECT_FALSE(fs::exists(NativeIni()));
}

TEST_F(EditZpc931iniClose, TheCopyIsFreedWhenTheDialogCloses) {
    PutIni(kLoaded);
    // The form is built here and not through ShowEditor, since its fields are read after ShowModal
    // has returned.
    TEditZpc931iniForm form(nullptr);
    Script::expectModal("EditZpc931iniForm", [](TForm& f) {
        auto& editor = static_cast<TEditZpc931iniForm&>(f);
        // One title row and 128 numbered rows: the copy covers the whole grid, although the file
        // holds one part.
        EXPECT_EQ(editor.SavedRowCount, 129);
        editor.ExitBtn->Click();
    });
    form.ShowModal();
    EXPECT_EQ(form.SavedColCount, 0);
    EXPECT_EQ(form.SavedRowCount, 0);
    EXPECT_TRUE(form.SavedCells.empty());
}

// A save that cannot write says so, claims nothing and keeps the changes:
// Yes on the way out then keeps the dialog open.
TEST_F(EditZpc931iniClose, ASaveThatCannotWriteKeepsTheChangesAndTheDialog) {
    // `unblock` undoes what `block` did, so that the next case starts from a folder it can write
    // to. In the second case the file must be put in place before chmod takes away the right to
    // create entries.
    const struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    } blocked[] = {
        {"a folder in the file's place", [] { fs::create_directories(NativeIni()); },
         [] { fs::remove_all(NativeIni()); }},
        {"a read-only folder", [] { PutIni(kLoaded); ::chmod(NativePath(Zpc931Ini::kFolder).c_str(), 0555); },
         [] { ::chmod(NativePath(Zpc931Ini::kFolder).c_str(), 0755); }},
    };
    for (const Case& c : blocked) {
        // The superuser writes into a read-only folder all the same.
        if (::geteuid() == 0 && std::string(c.what) == "a read-only folder") continue;
        SCOPED_TRACE(c.what);
        c.block();
        // Taken after block(): false for the folder that stands in the file's place, true for the
        // file in the read-only folder.
        const bool hadFile = fs::is_regular_file(NativeIni());
        ShowEditor([](TEditZpc931iniForm& f) {
            f.StringGrid1->Cells[1][2] = "C9";
            f.UseZpc931iniFileCkBox->Checked = true;
            // Two failures are played, each with its own error box: the first from the Save
            // button, the second from answering Yes in CloseQuery.
            ExpectFileErrorBox();
            f.SaveBtn->Click();
            EXPECT_EQ(f.SaveBtn->Tag, 1);
            ExpectSaveQuestion(IDYES);
            ExpectFileErrorBox();
            EXPECT_FALSE(f.CloseQuery());
            EXPECT_EQ(f.StringGrid1->Cells[1][2], "C9");
            EXPECT_TRUE(f.UseZpc931iniFileCkBox->Checked);
            // Saving is still blocked, so No is the answer that lets the modal dialog end.
            ExpectSaveQuestion(IDNO);
            f.ExitBtn->Click();
        });
        if (hadFile) {
            EXPECT_EQ(IniBytes(), kLoaded);
        }
        c.unblock();
    }
}

}  // namespace
