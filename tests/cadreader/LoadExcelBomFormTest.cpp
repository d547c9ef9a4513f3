// The spreadsheet BOM loader with sheet text fed in past the spreadsheet
// program: the grid it fills, the guessed settings, the BOM text, the
// showing of the form and its two buttons.
#include "platform/forms/BasicControls.h"
#include "platform/forms/Choices.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "tests/cadreader/BomLoaderFixture.h"
#include "tests/support/SofficeStandIn.h"

#include <string>
#include <vector>

namespace {

using CadReaderTest::BomTextLines;

// Every test works on the form of the base fixture and reads the built text back through Lines().
// Most of them give sheet text straight to the form and so need no workbook; only the tests that
// call ShowModal go through the loading that showing does.
struct LoadExcelBom : CadReaderTest::BomLoaderTest {
    // The rows as tab-separated lines, loaded, guessed and built as showing does.
    void Show(const std::vector<std::string>& rows) {
        std::string text;
        // Each row ends with a line break, the last one too, and that closing break adds no empty
        // row to the grid.
        for (const auto& row : rows) text += row + "\r\n";
        form.LoadSheetText(text);
        // The order matters: the guess looks at the grid, and the build reads the boxes the guess
        // has filled.
        form.GuessColumns();
        form.BuildBomData();
    }
    // The settings as the user would choose them, then the text rebuilt.
    void Choose(const char* parts, const char* partMark, const char* content, const char* contentMark,
                const char* position, const char* startRow) {
        // A box rebuilds the text as soon as it changes, so the text passes through half-set
        // states here. The build at the end makes the result rest on all six settings together,
        // also when a box already held the text given to it.
        form.PartsCol->Text = parts;
        form.PartSpaceMark->Text = partMark;
        form.ContentCol->Text = content;
        form.ContentSpaceMark->Text = contentMark;
        form.ContentPosition->Text = position;
        form.StartRow->Text = startRow;
        form.BuildBomData();
    }
    // The start row comes before the content position here, while Choose takes them the other way
    // round. Tests that pick one entry rely on this order: [4] is the start row and [5] the
    // position.
    BomTextLines Settings() const {
        return {form.PartsCol->Text.get().str(),   form.PartSpaceMark->Text.get().str(),
                form.ContentCol->Text.get().str(), form.ContentSpaceMark->Text.get().str(),
                form.StartRow->Text.get().str(),   form.ContentPosition->Text.get().str()};
    }
    // The column comes first. Row 0 holds the letters and column 0 the numbers, so the sheet's
    // first cell is Cell(1, 1).
    std::string Cell(int col, int row) const { return form.StringGrid1->Cells[col][row].str(); }
    // A workbook by its name, for a stand-in program that never reads it.
    static AnsiString AnyWorkbook() {
        // These are EXPECT and not ASSERT because a fatal assertion can only stand in a function
        // that returns void.
        EXPECT_TRUE(ForceDirectories("C:\\BOM"));
        EXPECT_TRUE(Platform::WriteFileAtomically("C:\\BOM\\PARTS.XLS", "any"));
        return "C:\\BOM\\PARTS.XLS";
    }
};

}  // namespace

TEST_F(LoadExcelBom, AQuotedCellKeepsItsOwnLineBreaksAndTabs) {
    // The line break inside the first quoted cell must not end the row: two sheet rows and the
    // letter row make 3. In the last cell a doubled quote stands for one quote, and the tab
    // between the quotes does not start a new cell.
    form.LoadSheetText("\"R1,R2\nR3\"\t10K\r\n\"C1\"\t\"a\tb \"\"c\"\"\"\n");
    ASSERT_EQ(form.StringGrid1->RowCount, 3);
    ASSERT_EQ(form.StringGrid1->ColCount, 3);
    EXPECT_EQ(Cell(1, 1), "R1,R2\nR3");
    EXPECT_EQ(Cell(2, 1), "10K");
    EXPECT_EQ(Cell(1, 2), "C1");
    EXPECT_EQ(Cell(2, 2), "a\tb \"c\"");
}

TEST_F(LoadExcelBom, SheetTextFillsTheGridTrimmedAndUnquotedUnderLettersAndNumbers) {
    // The third cell opens a quote that is not closed before the line ends. The row must still end
    // there, or R2 would be drawn into that cell. The control characters around R2 are trimmed
    // like blanks.
    form.LoadSheetText(" R1 \t\"a\"\"b\"\t\"abc\n\x01R2\x02\t\"4.7K\"\tx\n");
    ASSERT_EQ(form.StringGrid1->ColCount, 4);
    ASSERT_EQ(form.StringGrid1->RowCount, 3);
    EXPECT_EQ(Cell(1, 0), "A");
    EXPECT_EQ(Cell(3, 0), "C");
    EXPECT_EQ(Cell(0, 1), "1");
    EXPECT_EQ(Cell(0, 2), "2");
    EXPECT_EQ(Cell(1, 1), "R1");
    EXPECT_EQ(Cell(2, 1), "a\"b");
    EXPECT_EQ(Cell(3, 1), "abc");
    EXPECT_EQ(Cell(1, 2), "R2");
    EXPECT_EQ(Cell(2, 2), "4.7K");
}

TEST_F(LoadExcelBom, ColumnsAndRowsAfterTheLastFilledCellAreLeftOut) {
    // A cell with only a blank, or with only a pair of quotes, counts as empty. The last filled
    // column is therefore C, from 10K, and the last filled row is 3, from C5; the empty row 2
    // between filled ones stays.
    form.LoadSheetText("R1\t\t10K\t \t\n\t\t\t\t\nC5\t\t\t\"\"\t\n\t\t\t\t\n \n");
    EXPECT_EQ(form.StringGrid1->ColCount, 4);   // A to C
    EXPECT_EQ(form.StringGrid1->RowCount, 4);   // rows 1 to 3
    EXPECT_EQ(Cell(3, 0), "C");
    EXPECT_EQ(Cell(0, 3), "3");
    EXPECT_EQ(Cell(1, 3), "C5");

    // Nothing at all still leaves the letter A and the number 1.
    form.LoadSheetText("");
    EXPECT_EQ(form.StringGrid1->ColCount, 2);
    EXPECT_EQ(form.StringGrid1->RowCount, 2);
    EXPECT_EQ(Cell(1, 0), "A");
    EXPECT_EQ(Cell(0, 1), "1");
    EXPECT_EQ(Cell(1, 1), "");
}

TEST_F(LoadExcelBom, CellsPastTheGridsLimitsAreLeftOut) {
    std::string wide;
    // The sheet has 300 columns, of which 256 fit; with the number column that makes 257. IV is
    // the letter of column 256: 9 * 26 + 22.
    for (int col = 1; col <= 300; ++col) wide += "c" + std::to_string(col) + (col < 300 ? "\t" : "\n");
    form.LoadSheetText(wide);
    EXPECT_EQ(form.StringGrid1->ColCount, 257);
    EXPECT_EQ(Cell(256, 0), "IV");
    EXPECT_EQ(Cell(256, 1), "c256");

    std::string tall;
    // Only rows 65536 and 65540 hold text. The first is the last row that fits and must be kept;
    // the second lies beyond the limit and must not stretch the grid. The empty rows above stay
    // because a filled one follows them.
    for (int row = 1; row <= 65540; ++row) tall += row == 65536 ? "last\n" : row == 65540 ? "past\n" : "\n";
    form.LoadSheetText(tall);
    EXPECT_EQ(form.StringGrid1->ColCount, 2);
    EXPECT_EQ(form.StringGrid1->RowCount, 65537);
    EXPECT_EQ(Cell(0, 65536), "65536");
    EXPECT_EQ(Cell(1, 65536), "last");
}

TEST_F(LoadExcelBom, GridSizeSetsLettersNumbersAndWidthsAndRefusesTooFew) {
    // The sizes include the letter row and the number column, so 31 columns end at the 30th
    // letter, AD (26 + 4), and 120 rows end at the number 119.
    form.SetGridSize(31, 120);
    EXPECT_EQ(form.StringGrid1->ColCount, 31);
    EXPECT_EQ(form.StringGrid1->RowCount, 120);
    EXPECT_EQ(Cell(27, 0), "AA");
    EXPECT_EQ(Cell(30, 0), "AD");
    EXPECT_EQ(Cell(0, 119), "119");
    const int digits = form.StringGrid1->Canvas->TextWidth("0123456789");
    // One digit is a tenth of the width of all ten, and one and a half digits are added as a
    // margin. The cast cuts the fraction off.
    const int numberWidth = static_cast<int>(digits * 0.1 * (3 + 1.5));   // 120 has three digits
    EXPECT_EQ(form.StringGrid1->ColWidths[0], numberWidth);
    // The 30 lettered columns are sized as if 9 had to fit beside the numbers, less 24 pixels. In
    // the 3 by 3 grid below, the two lettered columns share the same space by 2.
    EXPECT_EQ(form.StringGrid1->DefaultColWidth, (form.StringGrid1->Width - numberWidth - 24) / 9);
    EXPECT_EQ(form.StringGrid1->ColWidths[1], form.StringGrid1->DefaultColWidth);

    form.StringGrid1->Cells[1][1] = "kept";
    // A size below 2 in either direction would leave no cell beside the headings. Such a call
    // changes nothing, neither the size nor the contents.
    form.SetGridSize(1, 50);
    form.SetGridSize(50, 1);
    EXPECT_EQ(form.StringGrid1->ColCount, 31);
    EXPECT_EQ(Cell(1, 1), "kept");

    form.SetGridSize(3, 3);   // every cell emptied, two digits at least
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(form.StringGrid1->ColWidths[0], static_cast<int>(digits * 0.1 * (2 + 1.5)));
    EXPECT_EQ(form.StringGrid1->DefaultColWidth, (form.StringGrid1->Width - form.StringGrid1->ColWidths[0] - 24) / 2);
}

TEST_F(LoadExcelBom, GuessFindsDesignatorsAndValuesBelowTheTitleRows) {
    // The guess does not touch the content separator when no value holds one, so a mark set
    // beforehand must come through.
    form.ContentSpaceMark->Text = ";";   // no separator among the values: the text stays
    Show({"Bill of materials", "No\tQty\tRef\tValue", "1\t2\tR1,R2\t10K", "2\t1\tC5\t0.1UF", "3\t1\tU1\tLM358"});
    EXPECT_EQ(Settings(), (BomTextLines{"C", ",", "D", ";", "3", "0"}));
    // The name is filled up to ten characters and one blank follows, so R1 has nine blanks after
    // it. The cell R1,R2 gives two lines with the same content.
    EXPECT_EQ(Lines(), (BomTextLines{"R1         10K", "R2         10K", "C5         0.1UF", "U1         LM358"}));
}

// A guess equal to a box's first text (contents "B") is what the box shows.
TEST_F(LoadExcelBom, TheBoxesShowTheGuessedSettings) {
    Show({"Ref\tValue", "R1\t10K", "C5\t0.1UF"});
    ASSERT_EQ(Settings(), (BomTextLines{"A", ",", "B", ",", "2", "0"}));
    BomTextLines shown;
    // The boxes stand in the order of Settings(), with the start row before the position, so that
    // the two lists can be compared whole.
    for (TComboBox* box : {form.PartsCol, form.PartSpaceMark, form.ContentCol, form.ContentSpaceMark, form.StartRow,
                           form.ContentPosition})
        shown.push_back(Script::screenText(*box));
    EXPECT_EQ(shown, Settings());
}

// A cell such as R1 10K holds a designator and a value at once, so its column wins both guesses,
// while the other column wins neither.
TEST_F(LoadExcelBom, GuessSeparatesColumnsThatWinTogether) {
    // Both guesses on A: the contents move to B.
    Show({"R1 10K\tx", "R2 22K\ty"});
    EXPECT_EQ(Settings()[0], "A");
    EXPECT_EQ(Settings()[2], "B");
    // Both on B: the parts move to A.
    Show({"1\tR1 10K", "2\tR2 22K"});
    EXPECT_EQ(Settings()[0], "A");
    EXPECT_EQ(Settings()[2], "B");
    // Both on A of a one-column sheet: nothing to move to.
    Show({"R1 10K", "R2 22K"});
    EXPECT_EQ(Settings()[0], "A");
    EXPECT_EQ(Settings()[2], "A");
}

TEST_F(LoadExcelBom, GuessTakesTheMostUsedSeparatorsTheStartRowAndTheValueField) {
    // Among the parts the semicolon stands in two cells and the slash in one; among the values the
    // slash stands in three and the comma in one. The value is the second field of the slashed
    // cells, as 10UF is in CAP/10UF/16V, and the title pushes the start row to 2.
    Show({"Title", "R1;R2\tCAP/10UF/16V", "R3;R4\tCAP/22UF/10V", "R5/R6\tRES/4.7K/1%", "R7\tCAP,1UF"});
    EXPECT_EQ(Settings(), (BomTextLines{"A", ";", "B", "/", "2", "2"}));

    // No designator: the first value row starts; neither: row 1.
    Show({"x\ty", "z\tw", "a\t10K"});
    EXPECT_EQ(Settings()[4], "3");
    Show({"x\ty", "z\tw"});
    EXPECT_EQ(Settings()[4], "1");
}

TEST_F(LoadExcelBom, ValueFieldsPastTheFifteenthDoNotCount) {
    std::string past;
    for (int field = 1; field <= 15; ++field) past += "x,";
    // The fifteen x fields put 10K in the sixteenth. No field is then chosen, and position 0
    // stands for the whole content.
    Show({"R1\t" + past + "10K"});
    EXPECT_EQ(Settings()[5], "0");
    // In both rows the value begins in the third field, after the kind and the voltage.
    Show({"R1\tCAP,16V,10UF 5M", "R2\tCAP,10V,1UF"});
    EXPECT_EQ(Settings()[5], "3");
}

TEST_F(LoadExcelBom, BuildWritesALinePerPartWithTheContentOfItsRow) {
    Show({"R1,R2\t10K", "C5\t0.1UF"});
    Choose("A", ",", "B", ",", "0", "1");
    EXPECT_EQ(Lines(), (BomTextLines{"R1         10K", "R2         10K", "C5         0.1UF"}));

    // The blanks after the semicolons do not become part of the names: the lines begin with R2 and
    // R7.
    Show({"R1; R2; R7\t100R"});
    Choose("a", ";", "b", ",", "0", "1");   // letters are taken in either case
    EXPECT_EQ(Lines(), (BomTextLines{"R1         100R", "R2         100R", "R7         100R"}));
}

TEST_F(LoadExcelBom, ContentPositionPicksAFieldOrTheLastOne) {
    Show({"C1\tCAP,10UF,16V"});
    Choose("A", ",", "B", ",", "2", "1");
    EXPECT_EQ(Lines(), BomTextLines{"C1         10UF"});
    // There are only three fields, so position 5 falls back to the last one, 16V.
    Choose("A", ",", "B", ",", "5", "1");
    EXPECT_EQ(Lines(), BomTextLines{"C1         16V"});
    Choose("A", ",", "B", ",", "0", "1");
    EXPECT_EQ(Lines(), BomTextLines{"C1         CAP,10UF,16V"});
    // The content holds no blank, so it is a single field, and position 2 falls back to that
    // field, which is the whole text.
    Choose("A", ",", "B", "", "2", "1");   // an empty separator is a blank
    EXPECT_EQ(Lines(), BomTextLines{"C1         CAP,10UF,16V"});
}

TEST_F(LoadExcelBom, ContentIsCarriedDownAndEmptyNamesAndOhmSignsAreKept) {
    // Row 1 names no part and writes no line, but its 100NF serves C1 and C2, whose own content is
    // empty. An empty parts cell gives nothing, while the empty name between two commas gives a
    // line with a blank name. The two bytes after 4.7K come out as [Ohm], set off by a blank. A
    // name longer than ten characters is not cut.
    Show({"\t100NF", "C1,C2\t", "\t", "R1,,R2\t4.7K\xA3\x5B", "LongPartName12\t1K"});
    Choose("A", ",", "B", ",", "0", "1");
    const std::string emptyName(10, ' ');
    EXPECT_EQ(Lines(), (BomTextLines{"C1         100NF", "C2         100NF", "R1         4.7K [Ohm]",
                                     emptyName + " 4.7K [Ohm]", "R2         4.7K [Ohm]", "LongPartName12 1K"}));
}

TEST_F(LoadExcelBom, AStartRowPastTheLastRowOrAColumnNotThereGivesWhatTheGridHas) {
    Show({"R1\t10K", "R2\t22K"});
    Choose("A", ",", "B", ",", "0", "9");
    // A start row past the end is not drawn back to the last row, so no line is written.
    EXPECT_TRUE(Lines().empty());
    Choose("A", ",", "B", ",", "0", "x");   // not a number: row 1
    EXPECT_EQ(Lines().size(), 2u);
    Choose("Q", ",", "Z", ",", "0", "2");   // no such columns: A and B
    EXPECT_EQ(Lines(), BomTextLines{"R2         22K"});
}

TEST_F(LoadExcelBom, EachSettingChangedRebuildsTheText) {
    Show({"R1\t10K\t1%", "R2\t22K\t5%"});
    const std::vector<TComboBox*> boxes = {form.PartsCol,         form.PartSpaceMark,   form.ContentCol,
                                           form.ContentSpaceMark, form.ContentPosition, form.StartRow};
    // Nothing calls BuildBomData from here on; assigning the text alone must bring the new lines.
    form.ContentCol->Text = "C";
    EXPECT_EQ(Lines(), (BomTextLines{"R1         1%", "R2         5%"}));
    form.StartRow->Text = "2";
    EXPECT_EQ(Lines(), BomTextLines{"R2         5%"});
    // Each box is bound to the rebuild.
    for (TComboBox* box : boxes) {
        // The text is emptied first. Otherwise the old lines would satisfy the check even if the
        // box had no handler for the rebuild.
        form.BomDataRichEdit1->Lines->Clear();
        box->OnChange(box);
        EXPECT_EQ(Lines(), BomTextLines{"R2         5%"}) << box->Name.str();
    }
}

TEST_F(LoadExcelBom, ShowingLaysOutCaptionsAndHints) {
    SofficeStandIn soffice;
    soffice.Converting("R1\\t10K\\n");
    // A tag other than 0 shows that the form clears it when shown, before the user can press
    // anything.
    form.Tag = 5;
    form.Hint = AnyWorkbook();
    // The script has to be registered before ShowModal, since it runs while the form is open. It
    // must end by closing the form, or ShowModal would not return.
    Script::expectModal("LoadExcelBomForm", [](TForm& f) {
        auto& loader = static_cast<TLoadExcelBomForm&>(f);
        EXPECT_EQ(loader.Tag, 0);
        EXPECT_EQ(loader.Caption.get(), "Load BOM Data");
        EXPECT_EQ(loader.OkButton->Caption.get(), "OK");
        EXPECT_EQ(loader.CancelButton->Caption.get(), "Cancel");
        EXPECT_EQ(loader.PartsCol->Hint.get(), "Column Position of Parts");
        EXPECT_EQ(loader.PartSpaceMark->Hint.get(), "Data Divide Mark of Parts");
        EXPECT_EQ(loader.ContentCol->Hint.get(), "Column Position of Content");
        EXPECT_EQ(loader.ContentSpaceMark->Hint.get(), "Data Divide Mark of Content");
        EXPECT_EQ(loader.ContentPosition->Hint.get(), "Content Position");
        // 95 % by 90 % of 1024 x 768, the pane 257 wide on the right.
        EXPECT_EQ((std::vector<int>{loader.Left, loader.Top, loader.Width, loader.Height}),
                  (std::vector<int>{26, 26, 972, 691}));
        // The fractions are cut: 1024 * 0.95 = 972.8 gives the form's width 972, and 768 * 0.9 =
        // 691.2 its height 691. The left edge 26 is half of the 52 that the width leaves free.
        EXPECT_EQ(loader.StringGrid1->Width, 687);
        EXPECT_EQ(loader.StringGrid1->Height, 652);
        EXPECT_EQ(TPoint(loader.BomDataRichEdit1->Left, loader.BomDataRichEdit1->Height), TPoint(702, 495));
        EXPECT_EQ(TPoint(loader.Panel1->Left, loader.Panel1->Top), TPoint(702, 511));
        EXPECT_EQ(TPoint(loader.OkButton->Left, loader.OkButton->Top), TPoint(734, 625));
        EXPECT_EQ(TPoint(loader.CancelButton->Left, loader.CancelButton->Top), TPoint(846, 625));
        // The sheet is already loaded, guessed and built when the user first sees the form: its
        // one row gives one line.
        EXPECT_EQ(loader.BomDataRichEdit1->Lines->Count, 1);
        loader.CancelButton->Click();
    });
    form.ShowModal();
    EXPECT_EQ(form.Tag, 0);
}

// A workbook that is not there, or cannot be read, leaves the loader as
// Cancel does: no empty grid is offered.
TEST_F(LoadExcelBom, AMissingWorkbookClosesTheLoaderSilently) {
    form.Hint = "C:\\BOM\\NOSUCH.XLS";
    // The tag starts at 1, the value that means OK, so the 0 afterwards must come from the loader.
    // No form is announced to the script, since none is to appear.
    form.Tag = 1;
    form.ShowModal();
    EXPECT_EQ(form.Tag, 0);
}

TEST_F(LoadExcelBom, OkAloneTellsTheCallerToTakeTheText) {
    SofficeStandIn soffice;
    soffice.Converting("R1\\t10K\\n");
    form.Hint = AnyWorkbook();
    Script::expectModal("LoadExcelBomForm", [](TForm& f) { static_cast<TLoadExcelBomForm&>(f).OkButton->Click(); });
    form.ShowModal();
    EXPECT_EQ(form.Tag, 1);

    form.Tag = 1;
    // Here the form is closed without either button, which must count as Cancel does.
    Script::expectModal("LoadExcelBomForm", [](TForm& f) { static_cast<TLoadExcelBomForm&>(f).Close(); });
    form.ShowModal();
    EXPECT_EQ(form.Tag, 0);   // shown again, the tag starts at 0
}
