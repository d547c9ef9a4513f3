// The test-point tools of the work window in the window RdCad shows: the
// Mark TP panel, Extract, SAVE as QZF with the file read back, and the
// renaming of part families through the part-name dialog.
#include "cadreader/work/LeadingName.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/QzfBytes.h"
#include "tests/cadreader/WorkGridFill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using CadReaderTest::ColumnTexts;
using CadReaderTest::Named;
using CadReaderTest::PinRow;
using CadReaderTest::QzfField;
using CadReaderTest::QzfFloats;
namespace QzfHeaderAt = CadReaderTest::QzfHeaderAt;
using CadReaderTest::QzfRecord;
namespace QzfRecordAt = CadReaderTest::QzfRecordAt;
using CadReaderTest::WithFilledWorkWindow;
namespace WorkColumn = CadReaderTest::WorkColumn;
using QzRdCad::DataModified;

namespace {

// Where a save lands while the filled window keeps its own folder; the tests that change the
// folder spell out their own paths.
constexpr char kQzfPath[] = "C:\\BOARD\\QRNPARTS.QZF";

using Texts = std::vector<AnsiString>;

// The panel positions and window layout are tested on a screen of fixed size. Screen is shared by
// the whole program, so TearDown sets 0, 0 again to keep that size out of later tests.
struct TestPointTools : ::testing::Test {
    void SetUp() override { Screen->SetSizeForTests(1024, 768); }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }
};

// A failed read is recorded but does not stop the test, so a caller that reads fields by offset
// has to check the size first.
std::string ReadQzf() {
    std::string bytes;
    EXPECT_TRUE(Platform::ReadWholeFile(kQzfPath, bytes));
    return bytes;
}

// To be called before the click that saves, because the box is answered while that click is still
// running. The text must name the full path, and OK is the only button.
void ExpectSavedBox() {
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, AnsiString("File Saved As\n\n") + kQzfPath);
        EXPECT_EQ(box.caption, "Remind");
        EXPECT_EQ(box.icon, 0u);
        EXPECT_EQ(box.offered, std::vector<int>{IDOK});
    });
}

// SAVE as QZF with the "Remind" box answered; the file's bytes.
std::string SaveQzf(TfrmWork& work) {
    ExpectSavedBox();
    work.btnSaveAsQzf->Click();
    return ReadQzf();
}

// The click works through the whole grid before it returns, so a test that expects a message box
// has to register it before calling this.
void Extract(TfrmWork& work, const char* identifier) {
    work.edtTestPoint->Text = identifier;
    work.btnExtract->Click();
}

// Text that begins with a digit, minus or point gives an empty name, which both Extract and the
// part-name dialog refuse; text with none of them comes back whole.
TEST(LeadingName, TheTextUpToItsFirstDigitMinusOrPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"R12", "R"}, {"TP-3", "TP"}, {"12", ""}, {"-5", ""}, {"U.1", "U"}, {"RES", "RES"}, {"", ""}, {"TPX1", "TPX"}};
    for (const auto& [text, leading] : cases) EXPECT_EQ(QzRdCad::LeadingName(text), leading) << text;
}

TEST_F(TestPointTools, MarkTpShowsThePanelOverTheButtonsAndHidesItAgain) {
    WithFilledWorkWindow(Named({"TP1"}), [](TfrmWork& work) {
        EXPECT_FALSE(work.PanelTP->Visible);
        // F12 in the grid, the Mark TP button and the popup item all lead to the same panel; each
        // is used once here, and the popup's check mark has to follow the panel.
        Script::pressKey(work.StrGrid, VK_F12);
        EXPECT_TRUE(work.PanelTP->Visible);
        EXPECT_TRUE(work.pop1MarkTP->Checked);
        // The joined condition is false only when both panels are hidden.
        EXPECT_FALSE(work.PanelBtn->Visible || work.PanelLab->Visible);
        // The panel sits 2 below the top of PanelCtrl and is centred in it: half the width left
        // over goes to its left side.
        EXPECT_EQ(work.PanelTP->Top.get(), work.PanelCtrl->Top + 2);
        EXPECT_EQ(work.PanelTP->Left.get(),
                  work.PanelCtrl->Left + (work.PanelCtrl->Width - work.PanelTP->Width) / 2);
        work.btnTpExit->Click();
        EXPECT_FALSE(work.PanelTP->Visible || work.pop1MarkTP->Checked);
        EXPECT_TRUE(work.PanelBtn->Visible);
        work.btnMarkTP->Click();
        EXPECT_TRUE(work.PanelTP->Visible);
        work.pop1MarkTP->Click();   // Mark TP again while shown hides it
        EXPECT_FALSE(work.PanelTP->Visible);
        EXPECT_TRUE(work.PanelBtn->Visible);
    });
}

TEST_F(TestPointTools, ExtractNumbersThePartsThatStartWithTheIdentifier) {
    // In each case `marks` holds the test-point cells expected from the first row down, and
    // `shown` is what the identifier field is reduced to.
    const struct {
        const char* name;
        std::vector<PinRow> rows;
        const char* identifier;
        bool caseDistinct;
        Texts marks;
        const char* shown;
    } cases[] = {
        {"the leading name of TP12; a plain prefix also takes TPX1", Named({"TP1", "R1", "TPX1", "TP2"}), "TP12",
         false, {"1", "0", "2", "3"}, "TP"},
        {"tp1 counts when case is equal", Named({"tp1", "TP2"}), "tp", false, {"1", "2"}, "TP"},
        {"tp1 does not when case is distinct", Named({"tp1", "TP2"}), "TP", true, {"0", "1"}, "TP"},
        {"nothing in the names: the contents", {{"R1", "TP-A"}, {"R2", "GND"}, {"R3", "TP-B"}}, "TP", false,
         {"1", "0", "2"}, "TP"},
        {"nowhere", Named({"R1", "C1"}), "TP", false, {"0", "0"}, "TP"},
    };
    // In the first case "TP12" is reduced to "TP"; TP1, TPX1 and TP2 then get 1, 2 and 3 from the
    // top down and R1 stays 0. The contents column is searched only when no name matches, as for
    // "TP-A" and "TP-B", which give 1, 0, 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithFilledWorkWindow(c.rows, [&](TfrmWork& work) {
            (c.caseDistinct ? work.popTestUpCase : work.popTestNoUpCase)->Click();
            Extract(work, c.identifier);
            EXPECT_EQ(ColumnTexts(work, WorkColumn::TestPoint), c.marks);
            EXPECT_EQ(work.edtTestPoint->Text.get(), c.shown);
            int count = 0;
            // The count shown is the number of marked rows, so it is 0 when the identifier is
            // found nowhere.
            for (const AnsiString& mark : c.marks) count += mark != "0";
            EXPECT_EQ(work.edtTpCount->Text.get(), AnsiString(count));
            // Marking test points does not count as a change to the data, unlike renaming parts.
            EXPECT_FALSE(DataModified);
        });
    }
}

TEST_F(TestPointTools, AnIdentifierWithoutLettersIsIllegal) {
    for (const char* identifier : {"-5", "12", ""}) {
        SCOPED_TRACE(identifier);
        // The row named "12" would match the identifier "12" as a plain prefix; it must stay
        // unmarked because the identifier is refused before any search.
        WithFilledWorkWindow(Named({"TP1", "12"}), [&](TfrmWork& work) {
            Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, "Illegal Identifier ('A' <=  =>'Z' )");
                EXPECT_EQ(box.caption, "Warning");
                EXPECT_EQ(box.icon, 0u);
                EXPECT_EQ(box.offered, std::vector<int>{IDOK});
            });
            // The 7 is put in beforehand so that a count reset to 0 would be noticed.
            work.edtTpCount->Text = "7";
            Extract(work, identifier);
            EXPECT_EQ(ColumnTexts(work, WorkColumn::TestPoint), (Texts{"0", "0"}));
            // A refused identifier stays as it was typed instead of being reduced to its empty
            // leading name.
            EXPECT_EQ(work.edtTestPoint->Text.get(), identifier);
            EXPECT_EQ(work.edtTpCount->Text.get(), "7");
        });
    }
}

TEST_F(TestPointTools, ExtractFirstPutsASortedGridBackInLoadOrder) {
    WithFilledWorkWindow(Named({"TP2", "R1", "TP1"}), [](TfrmWork& work) {
        // The sort goes by the grid's current column, so the column has to be chosen before the
        // click.
        work.StrGrid->Col = WorkColumn::Name;
        work.pop1Sort->Click();
        // Sorted by name the rows would be R1, TP1, TP2, and TP1 would get number 1. Since the
        // load order is restored first, TP2 gets 1 and TP1 gets 2.
        Extract(work, "TP");
        // The disabled item shows that no sort is left to undo.
        EXPECT_FALSE(work.pop1UnSort->Enabled);
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"TP2", "R1", "TP1"}));
        EXPECT_EQ(ColumnTexts(work, WorkColumn::TestPoint), (Texts{"1", "0", "2"}));
        EXPECT_EQ(Screen->Cursor.get(), crDefault);
    });
}

TEST_F(TestPointTools, SaveWritesEveryRowIntoTheFolderOfTheChosenFile) {
    // The cells from the third on are x, y, length, width, net, layer and shape, given as text
    // just as the grid holds them.
    std::vector<PinRow> rows = {{"R1", "NET3", "100.0", "200.0", "10.0", "5.0", "3", "1", "2"},
                                {"TP1", "NET3", "-50.5", "40.0", "8.0", "8.0", "3", "0", "0"},
                                {"VIA7", "GND", "0", "0", "4", "4", "", "0", "2"}};
    WithFilledWorkWindow(rows, [](TfrmWork& work) {
        // Cells are addressed by column and then row, and the parts start at row 1, so these marks
        // go to R1 and VIA7.
        work.StrGrid->Cells[WorkColumn::TestPoint][1] = "1";
        work.StrGrid->Cells[WorkColumn::TestPoint][3] = "2";
        const std::string bytes = SaveQzf(work);
        // This has to stop the test when it fails, since every field below is read at an offset
        // that needs three full records.
        ASSERT_EQ(bytes.size(), QzfRecord(3));
        const std::size_t r1 = QzfRecord(0), tp1 = QzfRecord(1), via = QzfRecord(2);
        EXPECT_EQ(QzfField<std::int32_t>(bytes, r1 + QzfRecordAt::Net), 3);
        EXPECT_EQ(QzfField<std::int16_t>(bytes, r1 + QzfRecordAt::Shape), 2);
        EXPECT_EQ(QzfField<std::int16_t>(bytes, r1 + QzfRecordAt::Kind), 1);
        // The file's layer is the cell's plus one: 1 becomes 2 here, and the 0 of TP1 becomes 1.
        EXPECT_EQ(QzfField<std::int16_t>(bytes, r1 + QzfRecordAt::Layer), 2);
        EXPECT_EQ(QzfField<std::uint32_t>(bytes, r1 + QzfRecordAt::Colour), 0x0000FFFFu);
        // After the centre come two opposite corners, x - length with y + width and then x +
        // length with y - width: 100 - 10 = 90, 200 + 5 = 205, 110 and 195.
        EXPECT_EQ(QzfFloats(bytes, r1 + QzfRecordAt::Position, 6), (std::vector<float>{100, 200, 90, 205, 110, 195}));
        // Read as 16 bits, the value covers the test-point byte and the not-via byte next to it,
        // both 1.
        EXPECT_EQ(QzfField<std::uint16_t>(bytes, r1 + QzfRecordAt::TestPoint), 0x0101u) << "test point, not a via";
        // TP1 carries no mark: a test point is what Extract or the cell says.
        EXPECT_EQ(QzfField<std::int16_t>(bytes, tp1 + QzfRecordAt::Kind), 2);
        EXPECT_EQ(QzfField<std::uint32_t>(bytes, tp1 + QzfRecordAt::Colour), 0x00C0C0C0u);
        EXPECT_EQ(QzfFloats(bytes, tp1 + QzfRecordAt::Position, 2), (std::vector<float>{-50.5f, 40}));
        EXPECT_EQ(QzfField<std::int16_t>(bytes, tp1 + QzfRecordAt::Layer), 1);
        // The VIA test point with an empty Net cell.
        EXPECT_EQ(QzfField<std::int32_t>(bytes, via + QzfRecordAt::Net), 0);
        // A marked part named VIA gets a colour that differs from both a marked R1 and an unmarked
        // TP1.
        EXPECT_EQ(QzfField<std::uint32_t>(bytes, via + QzfRecordAt::Colour), 0x00FFFF00u);
        EXPECT_EQ(QzfField<std::uint8_t>(bytes, via + QzfRecordAt::TestPoint), 1);
        EXPECT_EQ(QzfField<std::uint8_t>(bytes, via + QzfRecordAt::NotVia), 0);
        // The header's counts and extents.
        EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::RecordCount), 3);
        EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::TestPointCount), 2);
        EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::HighestNet), 3);
        // The net count is the highest net plus one, not the number of different nets: only 3 and
        // 0 occur here, yet it is 4.
        EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfHeaderAt::NetCount), 4);
        // Least x, least y, greatest x and greatest y are taken over the centres alone; the edge
        // of R1 at x = 110 does not widen them.
        EXPECT_EQ(QzfFloats(bytes, QzfHeaderAt::Extents, 4), (std::vector<float>{-50.5f, 0, 100, 200}));
        EXPECT_FALSE(DataModified) << "the grid itself is not saved";
    });
}

// Values that the unit switch shows without rounding (mm with 3 decimals,
// inches with 4) come back as the same mils.
TEST_F(TestPointTools, TheFileHoldsMilsWhateverTheUnitShown) {
    std::vector<PinRow> rows = {{"R1", "N", "100.0", "200.0", "10.0", "5.0", "3", "1", "2"},
                                {"TP1", "N", "-1250.0", "3000.0", "25.0", "15.0", "4", "0", "0"}};
    std::string inMils, inInches, inMm;
    for (auto [unit, bytes] : {std::pair{"mill", &inMils}, std::pair{"inch", &inInches}, std::pair{"mm", &inMm}}) {
        SCOPED_TRACE(unit);
        // The captures are copies made for the lambda. The unit becomes an AnsiString so that the
        // comparisons inside compare text and not pointers.
        WithFilledWorkWindow(rows, [&, unit = AnsiString(unit), bytes = bytes](TfrmWork& work) {
            Extract(work, "TP");
            if (unit == "inch") work.inch1->Click();
            if (unit == "mm") work.mm1->Click();
            // The grid starts out in "mill", so that case needs no click; the caption confirms
            // that the other two switches took effect before the save.
            EXPECT_EQ(work.labUnitCap->Caption.get(), unit);
            *bytes = SaveQzf(work);
        });
    }
    ASSERT_EQ(inMils.size(), QzfRecord(2));
    // The second record is TP1: -1250 less and plus its length of 25 gives -1275 and -1225, and
    // 3000 plus and less its width of 15 gives 3015 and 2985.
    EXPECT_EQ(QzfFloats(inMils, QzfRecord(1) + QzfRecordAt::Position, 6),
              (std::vector<float>{-1250, 3000, -1275, 3015, -1225, 2985}));
    // The whole files are compared, headers included; a plain true or false keeps a failure from
    // printing raw bytes.
    EXPECT_TRUE(inInches == inMils) << "inch";
    EXPECT_TRUE(inMm == inMils) << "mm";
}

TEST_F(TestPointTools, ASortedGridIsWrittenInLoadOrderAndStaysUnsorted) {
    WithFilledWorkWindow(Named({"U3", "U1", "U2"}), [](TfrmWork& work) {
        // Column 7 is the net, used here as a tag for the load order: U3 has 1, U1 has 2 and U2
        // has 3. Written in sorted order the records would carry 2, 3, 1 instead of 1, 2, 3.
        for (int row = 1; row <= 3; ++row) work.StrGrid->Cells[7][row] = AnsiString(row);
        work.StrGrid->Col = WorkColumn::Name;
        work.pop1Sort->Click();
        // Without this check the test would also pass if the sort had done nothing.
        ASSERT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"U1", "U2", "U3"}));
        const std::string bytes = SaveQzf(work);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(QzfField<std::int32_t>(bytes, QzfRecord(static_cast<std::size_t>(i)) + QzfRecordAt::Net), i + 1) << "record " << i;
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"U3", "U1", "U2"}));
        EXPECT_FALSE(work.pop1UnSort->Enabled);
    });
}

TEST_F(TestPointTools, ACellThatIsNotANumberNamesItsItemAndColumnAndWritesNothing) {
    // Each column is held to its own number type, so 3.5 is refused for a net and 40000 for a
    // layer, whose 16 signed bits end at 32767. The message quotes the text as typed.
    const struct {
        const char* name;
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {"a letter in Yval", 4, "2OO", "Item 2, Yval: ( 2OO ) Is not a numeral"},
        {"a fraction in Net", 7, "3.5", "Item 2, Net: ( 3.5 ) Is not a numeral"},
        {"a layer beyond 16 bits", 8, "40000", "Item 2, Layer: ( 40000 ) Is not a numeral"},
        {"text in TP(Y/N)", 10, "Y", "Item 2, TP(Y/N): ( Y ) Is not a numeral"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string older = "an older tester point file";
        WithFilledWorkWindow(Named({"R1", "R2", "R3"}), [&](TfrmWork& work) {
            // The older file is what shows that nothing was written: the bytes read back after the
            // refused save must still be these.
            ASSERT_TRUE(Platform::WriteFileAtomically(kQzfPath, older));
            // Grid row 2 is the item 2 that the message names.
            work.StrGrid->Cells[c.column][2] = c.text;
            Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, c.message);
                EXPECT_EQ(box.caption, "Warning");
                EXPECT_EQ(box.icon, MB_ICONERROR);
            });
            work.btnSaveAsQzf->Click();
            EXPECT_EQ(ReadQzf(), older);
            EXPECT_EQ(Screen->Cursor.get(), crDefault);
        });
    }
}

TEST_F(TestPointTools, AFileThatCannotBeWrittenIsReportedAndAnOlderOneKept) {
    WithFilledWorkWindow(Named({"R1"}), [](TfrmWork& work) {
        // A folder in the file's place cannot be replaced.
        ASSERT_TRUE(ForceDirectories(AnsiString(kQzfPath) + "\\KEPT"));
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, AnsiString(kQzfPath) + "\nFile Open Error...");
            EXPECT_EQ(box.caption, "Open File");
            EXPECT_EQ(box.icon, MB_ICONERROR);
        });
        work.btnSaveAsQzf->Click();
        EXPECT_TRUE(DirectoryExists(AnsiString(kQzfPath) + "\\KEPT"));

        // A folder that does not exist.
        work.labPathCap->Caption = "C:\\NOWHERE";
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "C:\\NOWHERE\\QRNPARTS.QZF\nFile Open Error...");
            EXPECT_EQ(box.icon, MB_ICONERROR);
        });
        work.btnSaveAsQzf->Click();
        // A save does not create a folder that is not there.
        EXPECT_FALSE(FileExists("C:\\NOWHERE\\QRNPARTS.QZF"));
        // Pos gives 0 when the text is not found, so neither attempt may have announced a saved
        // file.
        for (const AnsiString& text : Script::recordedTexts()) EXPECT_EQ(text.Pos("File Saved As"), 0);
    });
}

TEST_F(TestPointTools, AZukenPairFromTwoFoldersWritesIntoTheFirstFilesFolder) {
    WithFilledWorkWindow(Named({"R1"}), [](TfrmWork& work) {
        ASSERT_TRUE(ForceDirectories("C:\\PINS"));
        // With two folders in the caption it can no longer serve as a path, so the target comes
        // from this global. It ends with a backslash already, and the expected message shows that
        // no second one is added.
        QzRdCad::FirstChosenFolder = "C:\\PINS\\";
        work.labPathCap->Caption = "C:\\PINS\\    C:\\PARTS\\";
        Script::expectMessageBox(IDOK, "File Saved As\n\nC:\\PINS\\QRNPARTS.QZF");
        work.btnSaveAsQzf->Click();
        std::string bytes;
        EXPECT_TRUE(Platform::ReadWholeFile("C:\\PINS\\QRNPARTS.QZF", bytes));
        EXPECT_EQ(bytes.size(), QzfRecord(1));
    });
}

// The part-name dialog, shown by Ctrl+R in the grid; OK with the names.
struct Renaming {
    const char* oldName;
    const char* newName;
    // False means that both names are turned to upper case before they are compared and written.
    bool keepCase = false;
};

// ExpectReplBox comes before this call, because OK ends in a message box for a successful, an
// empty and a fruitless renaming alike.
void Rename(TfrmWork& work, const Renaming& r) {
    work.edtOldName->Text = r.oldName;
    work.edtNewName->Text = r.newName;
    // Despite the control's name, checking it keeps the letters as typed.
    work.chkUpperCase->Checked = r.keepCase;
    work.btnReplOk->Click();
}

// Text and icon are captured by value because the check runs later, when this function has already
// returned.
void ExpectReplBox(const AnsiString& text, unsigned icon) {
    Script::expectMessageBox(IDOK, [text, icon](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, "Change Parts name");
        EXPECT_EQ(box.icon, icon);
    });
}

TEST_F(TestPointTools, CtrlRShowsThePartNameDialogOnTopBesideTheWindow) {
    WithFilledWorkWindow(Named({"R1"}), [](TfrmWork& work) {
        Script::pressKey(work.StrGrid, 'R', TShiftState{ssCtrl});
        ASSERT_NE(work.frmReplName, nullptr);
        EXPECT_TRUE(work.frmReplName->Visible);
        EXPECT_EQ(work.frmReplName->FormStyle.get(), fsStayOnTop);
        EXPECT_FALSE(work.frmReplName->IsModal());
        EXPECT_TRUE(work.Visible) << "the work window stays as it was";
        // Exit only hides the dialog: the same form is looked at afterwards, and the button shows
        // it again.
        work.btnReplExit->Click();
        EXPECT_FALSE(work.frmReplName->Visible);
        work.btnReplPart->Click();
        EXPECT_TRUE(work.frmReplName->Visible);
    });
}

// Only a part whose whole leading name equals the old name is changed, and what follows that name
// is kept. So "R" to "RES" turns R1 into RES1 but leaves RA5 and CR3 alone.
TEST_F(TestPointTools, RenamingChangesThePartsOfTheOldLeadingName) {
    const struct {
        const char* name;
        std::vector<PinRow> rows;
        Renaming renaming;
        Texts names;
        const char* shownOld;
        const char* shownNew;
        AnsiString message;
        unsigned icon;
    } cases[] = {
        {"R to RES", Named({"R1", "RA5", "R22", "CR3"}), {"R", "RES"}, {"RES1", "RA5", "RES22", "CR3"}, "R", "RES",
         "Total Change Count: 2", 0},
        {"names reduced, trimmed and upper-cased", Named({"r1-2", "R7", "U1"}), {" r12 ", "res.9"},
         {"RES1-2", "RES7", "U1"}, "R", "RES", "Total Change Count: 2", 0},
        {"case kept", Named({"r1", "R2"}), {"r", "res", true}, {"res1", "R2"}, "r", "res", "Total Change Count: 1", 0},
        {"no part of that name", Named({"U1", "C2"}), {"R", "RES"}, {"U1", "C2"}, "R", "RES",
         "Not found Part data  ", MB_ICONEXCLAMATION},
        {"an empty old name", Named({"R1"}), {"12", "RES"}, {"R1"}, "", "RES", "Part name Is A~Z English",
         MB_ICONERROR},
        {"an empty new name", Named({"R1"}), {"R", "  "}, {"R1"}, "R", "", "Part name Is A~Z English", MB_ICONERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithFilledWorkWindow(c.rows, [&](TfrmWork& work) {
            work.pop1ReplPart->Click();
            ExpectReplBox(c.message, c.icon);
            Rename(work, c.renaming);
            EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), c.names);
            // The fields show the names as they were used, so " r12 " becomes "R" and "res.9"
            // becomes "RES"; "12" has no leading name and leaves the field empty.
            EXPECT_EQ(work.edtOldName->Text.get(), c.shownOld);
            EXPECT_EQ(work.edtNewName->Text.get(), c.shownNew);
            // Pos counts from 1, so this is true only for a message that starts with the count. A
            // refused or fruitless renaming must leave the data unmodified.
            EXPECT_EQ(DataModified, c.message.Pos("Total Change Count") == 1);
            EXPECT_TRUE(work.frmReplName->Visible) << "shown again after the box";
        });
    }
}

}  // namespace
