// The work grid's tools on a filled grid in the window RdCad shows: the two
// sorts and their undo, the display unit, the modes, row deletion, the Esc
// undo, change detection, the keys, the cells' alignment and the fonts.
#include "cadreader/entry/CallState.h"
#include "cadreader/work/GridSort.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/WorkGridFill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using CadReaderTest::ColumnTexts;
using CadReaderTest::Named;
using CadReaderTest::PinRow;
using CadReaderTest::WithFilledWorkWindow;
namespace WorkColumn = CadReaderTest::WorkColumn;
using QzRdCad::DataModified;

namespace {

using Texts = std::vector<AnsiString>;

struct WorkGrid : ::testing::Test {
    void SetUp() override { Screen->SetSizeForTests(1024, 768); }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }

    void With(const std::vector<PinRow>& rows, const std::function<void(TfrmWork&)>& body) {
        WithFilledWorkWindow(rows, body);
    }
};

// The sort command has no column argument and works on the grid's current column, so Col must be
// set before the click.
void SortBy(TfrmWork& work, int column) {
    work.StrGrid->Col = column;
    work.pop1Sort->Click();
}

// Each case is sorted once and unsorted once. The fill leaves UnSort disabled, so finding it
// enabled after the sort shows that the sort itself switched it on, and undoing the sort must
// switch it off again.
TEST_F(WorkGrid, NamesSortInNaturalOrderAndUnsortRestoresTheLoadOrder) {
    const struct {
        const char* name;
        std::vector<PinRow> rows;
        // The expected order from row 1 down. In the first case plain character order would put
        // C10 before C2; comparing the digits as a number gives 2 before 10. The c1 still comes
        // after C10, so the letters decide before the number does. In the case of long runs, both
        // A names end in the same 16 digits, 2345678901234567, and both letter names begin with
        // the same 16 letters, so an order by the full text would swap each pair.
        Texts sorted;
    } cases[] = {
        {"numbers as numbers, the empty cell first, upper case first",
         Named({"C10", "C2", "C1", "c1", ""}), {"", "C1", "C2", "C10", "c1"}},
        {"digits before letters, a prefix first", Named({"RA", "A", "10", "R"}), {"10", "A", "R", "RA"}},
        {"a C10A after C10", Named({"C10A", "C10", "C9"}), {"C9", "C10", "C10A"}},
        // Only the last 16 digits and the first 16 letters of a run count.
        {"runs beyond 16 compare equal and keep their order",
         Named({"A92345678901234567", "A12345678901234567", "ABCDEFGHIJKLMNOPZ", "ABCDEFGHIJKLMNOPA"}),
         {"A92345678901234567", "A12345678901234567", "ABCDEFGHIJKLMNOPZ", "ABCDEFGHIJKLMNOPA"}},
        {"one row", Named({"U1"}), {"U1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        With(c.rows, [&](TfrmWork& work) {
            // Must be read before the sort: the Item numbers count from 1 and later serve as
            // indexes into this list, less one.
            const Texts loaded = ColumnTexts(work, WorkColumn::Name);
            SortBy(work, WorkColumn::Name);
            EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), c.sorted);
            EXPECT_TRUE(work.pop1UnSort->Enabled);
            // Rows move whole: each name keeps its load order number.
            for (int row = 1; row < work.StrGrid->RowCount; ++row)
                EXPECT_EQ(work.StrGrid->Cells[WorkColumn::Name][row],
                          loaded[work.StrGrid->Cells[WorkColumn::Item][row].ToInt() - 1]);
            work.pop1UnSort->Click();
            EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), loaded);
            EXPECT_FALSE(work.pop1UnSort->Enabled);
        });
    }
}

// A numeric sort of 5, x, -2 and an empty cell, with the answers given at
// each cell that is not a numeral.
struct NumericCase {
    const char* name;
    // One entry for each question, in the order the questions come. A single IDYES therefore also
    // states that no second box appears.
    std::vector<int> answers;
    Texts sorted;
};

// A cell that is not a numeral counts as zero in the comparison only; its text stays as it was.
// That puts x and the empty cell between -2 and 5, and as equals they keep their load order, x
// first. Cancel must leave the rows as loaded, even though the question comes up in the middle of
// the command.
TEST_F(WorkGrid, OtherColumnsSortAsNumbersAndAskAboutText) {
    const NumericCase cases[] = {
        {"Yes: no further question", {IDYES}, {"-2", "x", "", "5"}},
        {"No: asked again", {IDNO, IDNO}, {"-2", "x", "", "5"}},
        {"Cancel: nothing moves", {IDCANCEL}, {"5", "x", "-2", ""}},
    };
    std::vector<PinRow> rows = Named({"A", "B", "C", "D"});
    const char* xs[] = {"5", "x", "-2", ""};
    for (int i = 0; i < 4; ++i) rows[i].x = xs[i];
    for (const NumericCase& c : cases) {
        SCOPED_TRACE(c.name);
        With(rows, [&](TfrmWork& work) {
            // The cells that are no numerals, in load order: row 2 is asked about before row 4.
            const char* asked[] = {"x", ""};
            // The answers are queued before the sort, because the boxes open inside the click and
            // the click does not return until they are answered.
            for (std::size_t i = 0; i < c.answers.size(); ++i)
                Script::expectMessageBox(c.answers[i], [cell = asked[i]](const Script::MessageBoxCall& box) {
                    EXPECT_EQ(box.text, AnsiString("( ") + cell +
                                            " ) Is not a numeral\n\nUse zero to replace\n\n    Don't Query, The same "
                                            "state of affairs, To Continue ? \n\n\n    Yes(Y): Don't Query, To "
                                            "Continue. \n\n    No(N): Continue Showing The Message Box. ");
                    EXPECT_EQ(box.caption, "String transform numeral");
                    EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
                    EXPECT_EQ(box.icon, MB_ICONWARNING);
                    // No is the preselected button, so a hasty Enter leads to the next question
                    // instead of silencing the rest.
                    EXPECT_EQ(box.preselected, IDNO);
                });
            SortBy(work, WorkColumn::X);
            EXPECT_EQ(ColumnTexts(work, WorkColumn::X), c.sorted);
            // Checked for Cancel as well, where the sort ends early and must still put the cursor
            // back.
            EXPECT_EQ(Screen->Cursor.get(), crDefault) << "the hourglass is gone";
        });
    }
}

// The result is a character code, 'N' or 'C', and not a truth value: both are nonzero, so a caller
// has to compare it. At least one digit is needed, but it may stand on either side of the point,
// as in "7." and ".0". Exponents and blanks are refused.
TEST(IsNumeralText, DigitsWithOneSignInFrontAndOnePoint) {
    for (const char* numeral : {"12", "-3.5", "+.5", "7.", "0", ".0"}) EXPECT_EQ(QzRdCad::IsNumeralText(numeral), 'N') << numeral;
    for (const char* text : {"", "-", ".", "+", "1.2.3", "1e5", "3-", "+-1", " 1", "1 "})
        EXPECT_EQ(QzRdCad::IsNumeralText(text), 'C') << "'" << text << "'";
}

// The load order gives U3, U1, U5, U2, U4 the numbers 1 to 5. After the sorts, rows 2 and 3 hold
// U2 and U3, with the numbers 4 and 1. Deleting them leaves 2, 3 and 5, so the unsort must give
// U1, U5, U4. The numbers are not closed up after a deletion, and the gaps do not disturb the
// order.
TEST_F(WorkGrid, UnsortAfterSortsAndDeletionsKeepsTheRemainingRowsInLoadOrder) {
    With(Named({"U3", "U1", "U5", "U2", "U4"}), [](TfrmWork& work) {
        SortBy(work, WorkColumn::Name);
        // Every Contents cell holds the same text, so this sort has only ties to settle; it adds
        // one more sort between the load and the unsort.
        SortBy(work, WorkColumn::Contents);
        SortBy(work, WorkColumn::Name);   // U1 U2 U3 U4 U5
        work.pop1Delete->Click();
        work.StrGrid->Selection = TGridRect{1, 2, 10, 3};   // U2, U3
        Script::expectMessageBox(IDOK);
        work.pop1DelRow->Click();
        work.pop1UnSort->Click();
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"U1", "U5", "U4"}));
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Item), (Texts{"2", "3", "5"}));
    });
}

// Each unit has its own number of decimals: one for mils, three for millimetres, four for inches.
// Switching goes through mm, mill, inch and mm again to show that the rounding on the way does not
// spoil the values used here.
TEST_F(WorkGrid, UnitSwitchesConvertTheFourColumnsAndRoundEachTime) {
    std::vector<PinRow> rows = Named({"R1", "R2"});
    // The fields follow PinRow: name, contents, x, y, length, width. The cells left out keep their
    // defaults.
    rows[0] = {"R1", "N", "100.0", "12.3", "10.0", "5.5"};
    rows[1] = {"R2", "N", "-1234567.8", "0.0", "2.0", "1.0"};
    With(rows, [](TfrmWork& work) {
        // The user moved Xval behind Net: the columns go by their titles.
        work.StrGrid->Options = work.StrGrid->Options.get() << goColMoving;
        const TRect from = work.StrGrid->CellRect(WorkColumn::X, 0);
        const TRect to = work.StrGrid->CellRect(WorkColumn::Net, 0);
        // A drag by the title row, 5 pixels inside each cell so that the press does not land on
        // the line between two columns, where a grid may start a resize.
        Script::mouseDown(work.StrGrid, mbLeft, from.Left + 5, from.Top + 5);
        Script::mouseMove(work.StrGrid, to.Left + 5, to.Top + 5, TShiftState{ssLeft});
        Script::mouseUp(work.StrGrid, mbLeft, to.Left + 5, to.Top + 5);
        // Xval takes Net's place; the columns between move one to the left.
        const int xval = WorkColumn::Net, yval = WorkColumn::Y - 1, length = WorkColumn::Length - 1,
                  width = WorkColumn::Width - 1;
        // Asserted, not just expected: if the drag had not moved the column, each index below
        // would point at the wrong cells.
        ASSERT_EQ(work.StrGrid->Cells[xval][0], "Xval");
        ASSERT_EQ(work.StrGrid->Cells[width][0], "Width");

        work.mm1->Click();
        // 100.0 mils times 0.0254 is 2.54, shown with three decimals as 2.540; 12.3 mils is
        // 0.31242, shown as 0.312.
        EXPECT_EQ(ColumnTexts(work, xval), (Texts{"2.540", "-31358.020"}));
        EXPECT_EQ(ColumnTexts(work, yval), (Texts{"0.312", "0.000"}));
        EXPECT_EQ(work.labUnitCap->Caption.get(), "mm");
        EXPECT_EQ(work.StatusBar1->Panels[0]->Text.get(), "Unit: mm");
        EXPECT_TRUE(work.mm1->Checked && !work.mill1->Checked && !work.inch1->Checked);
        // Ten characters times font size 10. The widths are measured again after the conversion,
        // since the texts have changed their length.
        EXPECT_EQ(work.StrGrid->ColWidths[xval], 10 * 10) << "the longest text, -31358.020";
        EXPECT_EQ(QzRdCad::ColumnChars[xval], 10);
        // The title "Width" has five characters and so has 0.140, the converted 5.5, so the lower
        // bound of 6 decides.
        EXPECT_EQ(work.StrGrid->ColWidths[width], 6 * 10) << "never narrower than 6 characters";

        work.mill1->Click();
        EXPECT_EQ(ColumnTexts(work, xval), (Texts{"100.0", "-1234567.8"}));
        // 0.312 mm is about 12.28 mils, which one decimal shows as 12.3 again.
        EXPECT_EQ(ColumnTexts(work, yval), (Texts{"12.3", "0.0"}));
        work.inch1->Click();
        // 12.3 mils is 0.0123 inch; with fewer than four decimals the value could not come back
        // from this unit.
        EXPECT_EQ(ColumnTexts(work, yval), (Texts{"0.0123", "0.0000"}));
        EXPECT_EQ(ColumnTexts(work, length), (Texts{"0.0100", "0.0020"}));
        work.mm1->Click();
        EXPECT_EQ(ColumnTexts(work, yval), (Texts{"0.312", "0.000"}));
        work.mm1->Click();   // the unit shown: only the marks
        EXPECT_EQ(ColumnTexts(work, yval), (Texts{"0.312", "0.000"}));
        EXPECT_FALSE(DataModified) << "a unit switch is no edit";
    });
}

// The bad cell stands in Width, the last of the four converted columns, and in the last row. An
// Xval column left untouched therefore shows that the cells are checked before the first one is
// written; converting while checking would leave the grid in two units at once.
TEST_F(WorkGrid, AUnitSwitchConvertsNothingWhenACellIsNotANumber) {
    std::vector<PinRow> rows = Named({"R1", "R2"});
    rows[1].width = "wide";
    With(rows, [](TfrmWork& work) {
        const Texts xs = ColumnTexts(work, WorkColumn::X);
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "( wide ) Is not a numeral");
            EXPECT_EQ(box.caption, "Unit Switch");
        });
        work.mm1->Click();
        EXPECT_EQ(ColumnTexts(work, WorkColumn::X), xs);
        EXPECT_EQ(work.labUnitCap->Caption.get(), "mill");
        // The click on mm must not leave its mark behind, as the marks would then name a unit the
        // cells are not in.
        EXPECT_TRUE(work.mill1->Checked && !work.mm1->Checked) << "the marks follow the unit shown";
    });
}

// The rows are loaded out of order, R2 before R1, so that a sort by Ctrl+S shows in the texts: it
// must do nothing in delete mode and work again once modify mode is back.
TEST_F(WorkGrid, DeleteModeSelectsWholeRowsAndModifyModeEditsNamesOnly) {
    With(Named({"R2", "R1"}), [](TfrmWork& work) {
        TStringGrid* grid = work.StrGrid;
        // The fill ends with the click handler of Modify, so this is the state the window starts
        // from.
        EXPECT_TRUE(work.pop1Modify->Checked && !work.pop1Delete->Checked);
        EXPECT_FALSE(work.pop1DelRow->Enabled);
        grid->Col = WorkColumn::Contents;
        // The grid's options follow the selected column: moving Col alone is enough to switch
        // editing on or off.
        EXPECT_TRUE(grid->Options.get().Contains(goEditing)) << "names are";
        grid->Col = WorkColumn::X;
        EXPECT_FALSE(grid->Options.get().Contains(goEditing)) << "numbers are not edited in place";
        EXPECT_EQ(work.edtTestPoint->Text.get(), "100.0") << "the selected cell's text";

        work.pop1Delete->Click();
        EXPECT_TRUE(work.pop1Delete->Checked && !work.pop1Modify->Checked);
        EXPECT_TRUE(work.pop1DelRow->Enabled);
        EXPECT_TRUE(grid->Options.get().Contains(goRowSelect));
        // goAlwaysShowEditor has to go along with goEditing, otherwise an editor could stay open
        // over a row that is selected as a whole.
        EXPECT_FALSE(grid->Options.get().Contains(goEditing) || grid->Options.get().Contains(goAlwaysShowEditor));
        for (TMenuItem* item : {work.pop1Sort, work.pop1Find, work.pop1ReplPart}) EXPECT_FALSE(item->Enabled);
        EXPECT_FALSE(work.btnReplPart->Enabled || work.btnFindStr->Enabled);
        // Parts/Pins is an editable column in modify mode, so this selection would bring goEditing
        // back if the column alone decided.
        grid->Col = WorkColumn::Name;
        EXPECT_FALSE(grid->Options.get().Contains(goEditing)) << "no editing in delete mode";
        Script::pressKey(grid, 'S', TShiftState{ssCtrl});
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"R2", "R1"})) << "Ctrl+S sorts nothing in delete mode";

        work.pop1Modify->Click();
        EXPECT_FALSE(work.pop1DelRow->Enabled);
        EXPECT_FALSE(grid->Options.get().Contains(goRowSelect));
        EXPECT_TRUE(work.pop1Sort->Enabled && work.btnFindStr->Enabled);
        Script::pressKey(grid, 'S', TShiftState{ssCtrl});
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"R1", "R2"}));
    });
}

// The grid is filled anew for each answer, which also resets DataModified; the flag seen at the
// end comes from this one deletion.
TEST_F(WorkGrid, RowsAreDeletedOnOkOnly) {
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        With(Named({"R1", "R2", "R3", "R4"}), [answer](TfrmWork& work) {
            work.pop1Delete->Click();
            // Left, top, right, bottom: columns 1 to 10 of rows 2 and 3, that is R2 and R3.
            work.StrGrid->Selection = TGridRect{1, 2, 10, 3};
            Script::expectMessageBox(answer, [](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, "Delete Select Data ?");
                EXPECT_EQ(box.caption, "Delete Data");
                EXPECT_EQ(box.offered, (std::vector<int>{IDOK, IDCANCEL}));
                EXPECT_EQ(box.icon, MB_ICONEXCLAMATION);
                EXPECT_EQ(box.preselected, IDCANCEL);
            });
            work.pop1DelRow->Click();
            const bool deleted = answer == IDOK;
            const Texts names = deleted ? Texts{"R1", "R4"} : Texts{"R1", "R2", "R3", "R4"};
            // The rows that stay keep their load numbers, so 1 is followed by 4.
            const Texts items = deleted ? Texts{"1", "4"} : Texts{"1", "2", "3", "4"};
            EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), names);
            EXPECT_EQ(ColumnTexts(work, WorkColumn::Item), items);
            // Cancel must not mark the data as modified, or leaving the window would ask about a
            // change that never happened.
            EXPECT_EQ(DataModified, deleted);
        });
    }
}

TEST_F(WorkGrid, ACtrlDelDeletesOnceWhicheverWayTheKeyArrives) {
    With(Named({"R1", "R2", "R3", "R4", "R5"}), [](TfrmWork& work) {
        work.pop1Delete->Click();
        work.StrGrid->Selection = TGridRect{1, 1, 10, 1};
        Script::expectMessageBox(IDOK);   // a second question would fail the test
        Script::pressKey(work.StrGrid, VK_DELETE, TShiftState{ssCtrl});
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"R2", "R3", "R4", "R5"}));

        // Keys that reach the grid's handler first, as the in-place editor
        // hands them on, are used up by the command they run.
        int sorts = 0;
        // Delete mode disables the sort, so modify mode has to come back before Ctrl+S can be
        // counted.
        work.pop1Modify->Click();
        // The capture copies the old handler before the new one is assigned, so run(s) reaches the
        // real sort and not this wrapper again.
        work.pop1Sort->OnClick = [&sorts, run = work.pop1Sort->OnClick](TObject* s) {
            ++sorts;
            run(s);
        };
        work.StrGrid->Col = WorkColumn::Name;
        WORD key = 'S';
        // The handler takes the key by reference. Setting it to 0 tells the caller that the key is
        // used up, so the same press does not run the command a second time as a menu shortcut.
        work.StrGrid->OnKeyDown(work.StrGrid, key, TShiftState{ssCtrl});
        EXPECT_EQ(key, 0);
        EXPECT_EQ(sorts, 1);
        // The full key path this time: the count must rise by exactly one, from 1 to 2.
        Script::pressKey(work.StrGrid, 'S', TShiftState{ssCtrl});
        EXPECT_EQ(sorts, 2);
        work.pop1Sort->Enabled = false;
        key = 'S';
        work.StrGrid->OnKeyDown(work.StrGrid, key, TShiftState{ssCtrl});
        EXPECT_EQ(key, 'S') << "a disabled command leaves the key alone";
        EXPECT_EQ(sorts, 2);
    });
}

// Esc restores a remembered text, and that is right only while the remembered cell still holds the
// same row. The steps below go through no selection, a plain edit, a sort after an edit, and a
// sort with the editor open.
TEST_F(WorkGrid, EscPutsBackTheTextOfTheCellSelectedLast) {
    With(Named({"R1", "R2"}), [](TfrmWork& work) {
        TStringGrid* grid = work.StrGrid;
        // Written straight into the cell, without moving the selection: the fill has set
        // CellSelectCount to 0, so Esc has no text to put back.
        grid->Cells[WorkColumn::Name][1] = "Z1";
        Script::pressKey(grid, VK_ESCAPE);
        EXPECT_EQ(grid->Cells[WorkColumn::Name][1], "Z1") << "nothing selected since the load";

        // Selecting row 2 records its text, R2, before the cell is overwritten.
        grid->Row = 2;
        grid->Cells[WorkColumn::Name][2] = "EDITED";
        Script::pressKey(grid, VK_ESCAPE);
        EXPECT_EQ(grid->Cells[WorkColumn::Name][2], "R2");

        // Sorting Z1 and A2 swaps the two rows. Row 2 is still selected but now belongs to another
        // part, and writing R2 there would destroy Z1.
        grid->Cells[WorkColumn::Name][2] = "A2";
        SortBy(work, WorkColumn::Name);   // the selected row 2 now holds Z1
        Script::pressKey(grid, VK_ESCAPE);
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"A2", "Z1"}))
            << "rows moved: Esc writes into no other row";

        // A sort with the editor open on a row: the editor takes the text of
        // the row that moved there, so Esc puts back nothing of the old one.
        grid->Row = 1;
        ASSERT_TRUE(grid->EditorMode.get());
        // Row 2 held Z1 and now sorts before A2, the row being edited. After the sort row 1 holds
        // A0, and restoring A2 there would give two rows the same name.
        grid->Cells[WorkColumn::Name][2] = "A0";
        SortBy(work, WorkColumn::Name);
        EXPECT_TRUE(grid->EditorMode.get());
        Script::pressKey(grid, VK_ESCAPE);
        EXPECT_EQ(ColumnTexts(work, WorkColumn::Name), (Texts{"A0", "A2"}));
    });
}

// A change is judged against the text recorded for the edit cell, so the record has to follow that
// cell when its column moves. Otherwise the same R1, reported from column 2, would look like an
// edit.
TEST_F(WorkGrid, EditsOfTheEditCellAreChangesAndAColumnMoveIsNot) {
    With(Named({"R1", "R2"}), [](TfrmWork& work) {
        TStringGrid* grid = work.StrGrid;
        grid->Options = grid->Options.get() << goColMoving;
        // Leaving row 1 and returning makes it a real selection, which opens the editor and
        // records the text.
        grid->Row = 2;
        grid->Row = 1;
        ASSERT_TRUE(grid->EditorMode.get());
        // The Parts/Pins column dragged behind Contents: the current cell goes with it.
        const TRect from = grid->CellRect(WorkColumn::Name, 0);
        const TRect to = grid->CellRect(WorkColumn::Contents, 0);
        Script::mouseDown(grid, mbLeft, from.Left + 5, from.Top + 5);
        Script::mouseMove(grid, to.Left + 5, to.Top + 5, TShiftState{ssLeft});
        Script::mouseUp(grid, mbLeft, to.Left + 5, to.Top + 5);
        ASSERT_EQ(grid->Col.get(), WorkColumn::Contents);
        // The handler is called directly with the unchanged text, as an editor would report it;
        // equal text must leave DataModified alone.
        grid->OnSetEditText(grid, WorkColumn::Contents, 1, "R1");   // the editor shows the moved cell again
        EXPECT_FALSE(DataModified);
        grid->EditorMode = true;
        // The typed character replaces the whole text: the cell ends as X, not R1X.
        Script::typeText(grid, "X");
        EXPECT_TRUE(DataModified) << "typing in the moved cell is an edit";
        EXPECT_EQ(grid->Cells[WorkColumn::Contents][1], "X");
    });
}

// The OnEnter handlers are called directly, so no real focus change is needed. Both buttons work
// on the grid, hence they go off when either text pane is entered. On returning to the grid the
// mode counts too, and delete mode keeps them off.
TEST_F(WorkGrid, TheSearchButtonsFollowTheFocus) {
    With(Named({"R1"}), [](TfrmWork& work) {
        work.RichEdit1->OnEnter(work.RichEdit1);
        EXPECT_FALSE(work.btnReplPart->Enabled || work.btnFindStr->Enabled);
        work.StrGrid->OnEnter(work.StrGrid);
        EXPECT_TRUE(work.btnReplPart->Enabled && work.btnFindStr->Enabled);
        work.RichEdit2->OnEnter(work.RichEdit2);
        EXPECT_FALSE(work.btnReplPart->Enabled || work.btnFindStr->Enabled);
        work.pop1Delete->Click();
        work.StrGrid->OnEnter(work.StrGrid);
        EXPECT_FALSE(work.btnFindStr->Enabled) << "not in delete mode";
    });
}

// The columns of pixels in the cell that differ from its background.
std::pair<int, int> InkSpan(TStringGrid* grid, int col, int row) {
    const TRect r = grid->CellRect(col, row);
    // The background is sampled one pixel inside the corner, where neither a grid line nor text is
    // expected.
    const TColor background = grid->Canvas->Pixels[r.Left + 1][r.Top + 1];
    // The bounds start the wrong way round, so a cell without ink returns its full width for both
    // margins and fails the tests for a narrow one.
    int first = r.Right, last = r.Left - 1;
    for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y)
            if (grid->Canvas->Pixels[x][y] != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // For a cell from 0 to 60 with ink in columns 30 to 54 this gives 30 and 59 - 54 = 5.
    return {first - r.Left, r.Right - 1 - last};   // margins left and right
}

// Alignment is read from the painted pixels, so the test holds whatever way the grid draws its
// text. Title cells in row 0 are looked at as well, since they follow the alignment of their
// column.
TEST_F(WorkGrid, NumbersAreRightAlignedAndCodesCentred) {
    std::vector<PinRow> rows = Named({"R1", "R2"});
    With(rows, [](TfrmWork& work) {
        TStringGrid* grid = work.StrGrid;
        grid->Col = WorkColumn::Contents;
        grid->Row = 2;   // away from the cells looked at
        // Brings the canvas up to date after the selection has moved; the pixels read below would
        // otherwise still show the old one.
        grid->Repaint();
        for (const auto& [col, row] :
             {std::pair{WorkColumn::X, 1}, std::pair{WorkColumn::Net, 1}, std::pair{WorkColumn::X, 0}}) {
            const auto [left, right] = InkSpan(grid, col, row);
            EXPECT_LT(right, 8) << col << "," << row << ": a blank's width from the right";
            EXPECT_GT(left, right) << col << "," << row;
        }
        for (const auto& [col, row] :
             {std::pair{WorkColumn::Layer, 1}, std::pair{WorkColumn::Item, 1}, std::pair{WorkColumn::Layer, 0}}) {
            const auto [left, right] = InkSpan(grid, col, row);
            // Two pixels of play, as the space around a glyph cannot always be halved evenly.
            EXPECT_NEAR(left, right, 2) << col << "," << row;
        }
        const auto [left, right] = InkSpan(grid, WorkColumn::Name, 1);
        EXPECT_LE(left, 4);
        EXPECT_GT(right, left);
    });
}

TEST_F(WorkGrid, FontsAndColoursAreChosenWithTheWindowDisabled) {
    With(Named({"R1"}), [](TfrmWork& work) {
        // Run from inside each dialog script, while the dialog is open; checks after the click
        // would only see the controls enabled again.
        const auto disabled = [&work] {
            for (TControl* c : std::initializer_list<TControl*>{&work, work.StrGrid, work.RichEdit1, work.RichEdit2,
                                                               work.PanelCtrl})
                EXPECT_FALSE(c->Enabled) << c->Name;
        };
        Script::expectDialog<TFontDialog>(
            Script::kFontDialog,
            [&](TFontDialog& d) {
                disabled();
                EXPECT_EQ(d.Font->Size.get(), 10) << "preset with the grid's font";
                d.Font->Size = 14;
                // True closes the dialog as accepted, false as cancelled.
                return true;
            },
            "FontDialog1");
        work.pop1Font->Click();
        EXPECT_EQ(work.StrGrid->Font->Size.get(), 14);
        // The column widths are worked out again from the stored character counts and the new
        // size, and the row height is twice the size: 2 * 14 = 28.
        EXPECT_EQ(work.StrGrid->ColWidths[WorkColumn::Name], 14 * QzRdCad::ColumnChars[WorkColumn::Name]);
        EXPECT_EQ(work.StrGrid->DefaultRowHeight.get(), 28);
        EXPECT_TRUE(work.Enabled && work.StrGrid->Enabled && work.PanelCtrl->Enabled);

        Script::expectDialog<TFontDialog>(Script::kFontDialog, [](TFontDialog&) { return false; });
        work.popR2Font->Click();
        EXPECT_EQ(work.RichEdit2->Font->Size.get(), 10) << "cancelled";

        const struct {
            TMenuItem* item;
            TControl* target;
        } colours[] = {{work.pop1Color, work.StrGrid}, {work.popR1Color, work.RichEdit1}, {work.popR2Color, work.RichEdit2}};
        for (const auto& c : colours) {
            Script::expectDialog<TColorDialog>(
                Script::kColorDialog,
                [&](TColorDialog& d) {
                    disabled();
                    // The dialog starts from the colour of its own target, so accepting it
                    // unchanged would change nothing.
                    EXPECT_EQ(d.Color, c.target->Color.get());
                    d.Color = clYellow;
                    return true;
                },
                "ColorDialog1");
            c.item->Click();
            EXPECT_EQ(c.target->Color.get(), clYellow) << c.target->Name;
            EXPECT_TRUE(work.Enabled && c.target->Enabled);
        }
        // RichEdit1 gets its own dialog and size; the accepted 14 of the grid must not have
        // reached the other panes.
        Script::expectDialog<TFontDialog>(Script::kFontDialog, [](TFontDialog& d) {
            d.Font->Size = 12;
            return true;
        });
        work.popR1Font->Click();
        EXPECT_EQ(work.RichEdit1->Font->Size.get(), 12);
    });
}

}  // namespace
