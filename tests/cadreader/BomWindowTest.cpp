// The BOM window opened from a work window with a loaded grid, driven
// through the scripted driver: where it opens, its first read and the
// cancels, workbooks through the loader by name or by content (an ".xlsx"
// LibreOffice wrote among them, under its own name and as "BOM.TXT"), a
// workbook the loader cancels or cannot read leaving the text and a waiting
// conversion, the field-number checks, the questions
// while a conversion waits, the stored settings, the work grid's order after
// closing, unreadable and binary files refused, texts of the BOM files' code
// pages, Data Trans with OK, and the warning of a missing part drawn in
// Chinese under the English language.
#include "cadreader/bom/BomConversion.h"
#include "cadreader/bom/BomForm.h"
#include "cadreader/bom/BomSettings.h"
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/SofficeConversion.h"
#include "tests/platform/CodePageScope.h"
#include "tests/support/NativeFile.h"
#include "tests/support/SofficeStandIn.h"
#include "tests/support/TestZip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <string>
#include <vector>

using CadReaderTest::ColumnTexts;
using CadReaderTest::ConvertWithSoffice;
using CadReaderTest::PinRow;
using CadReaderTest::WithFilledWorkWindow;
using CadReaderTest::WriteValue;

namespace {

// The text most tests load: two lines that the default settings split into a part and its
// contents, with no part named twice, so Data Trans asks nothing about it.
constexpr char kBomText[] = "R1 10K\r\nC5 0.1UF\r\n";
// Compared as a whole text, the blank at its end included.
constexpr char kPendingQuestion[] = "Data has not transform to Parts data, Do transform (Y/N)? ";

// The window's place depends on the screen, so each test runs on a fixed 1024 x 768 one. The size
// is set before a form is made and reset to 0 x 0 afterwards.
struct BomWindow : ::testing::Test {
    void SetUp() override { Screen->SetSizeForTests(1024, 768); }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }
};

// The names are out of order on purpose, so a sort and the way back to the load order can be told
// apart.
const std::vector<PinRow> kPins = {{"U2.1"}, {"R10.1"}, {"C5.1"}, {"R1.1"}, {"R1.2"}};

// Writes the file under the fixed folder and returns its Windows path, which the dialog then hands
// to the window. It uses EXPECT, as ASSERT returns without a value and cannot stand in a function
// that returns one.
AnsiString BomFile(const char* name, const std::string& text = kBomText) {
    EXPECT_TRUE(ForceDirectories("C:\\BOM"));
    const AnsiString path = AnsiString("C:\\BOM\\") + name;
    EXPECT_TRUE(Platform::WriteFileAtomically(path, text));
    return path;
}

// A zip workbook in "C:\\BOM": the zip library's, with these entries.
AnsiString ZipBomFile(const char* name, const std::vector<TestZipEntry>& entries) {
    EXPECT_TRUE(ForceDirectories("C:\\BOM"));
    const AnsiString path = AnsiString("C:\\BOM\\") + name;
    // The zip writer works on the real file system, so the Windows path is translated for it
    // first.
    EXPECT_TRUE(WriteTestZip(Platform::NativePath(path), entries));
    return path;
}

AnsiString ReadBomString(const char* name) {
    // Opens the key without creating it. A missing key gives an empty text, which fails a
    // comparison with a file name instead of leaving a new key behind.
    TRegistry settings;
    settings.RootKey = HKEY_LOCAL_MACHINE;
    if (!settings.OpenKey(kBomSettingsKey, false)) return {};
    return settings.ReadString(name);
}

// The BOM window's open dialog: a file chosen, or cancelled when empty.
void ExpectBomDialog(const AnsiString& file) {
    // The answer is queued here and used when the window opens its dialog, so this must run before
    // the click that leads there. Returning false is the user's Cancel.
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [file](TOpenDialog& d) {
            EXPECT_EQ(d.Title, "Load BOM Data");
            if (file.IsEmpty()) return false;
            d.FileName = file;
            return true;
        },
        "OpenFileBom");
}

// Opens the BOM window from the work window's menu; the body runs in it.
void ShowBom(TfrmWork& work, const std::function<void(TfrmBom&)>& body) {
    // The body is queued first because the click runs the whole modal window and returns after it
    // has closed. A body therefore has to end by closing the window, through Cancel or OK.
    Script::expectModal("frmBom", [body](TForm& form) { body(static_cast<TfrmBom&>(form)); });
    work.pop1RdBom->Click();
}

// Reads the pane line by line as plain strings, so a failed comparison prints the lines
// themselves.
std::vector<std::string> PaneLines(const TfrmBom& bom) {
    std::vector<std::string> lines;
    for (int i = 0; i < bom.RichEditBom->Lines->Count; ++i) lines.push_back(bom.RichEditBom->Lines->Get(i).str());
    return lines;
}

// Settings are read when the window shows, so a value has to be written before it is opened.
void WriteBomValue(const char* name, int value) { WriteValue(kBomSettingsKey, name, value); }

}  // namespace

TEST_F(BomWindow, WithoutSettingsItOpensInsideTheWorkWindowWithTheDefaults) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        // The place expected below follows from this rectangle.
        work.SetBounds(51, 38, 922, 664);
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            // The size is about seven eighths of the work window, 922 to 807 and 664 to 581. The
            // window is centred in it: half of the 115 left over, added to 51, gives 108, and half
            // of 83 added to 38 gives 79.
            EXPECT_EQ((std::vector<int>{bom.Left, bom.Top, bom.Width, bom.Height}),
                      (std::vector<int>{108, 79, 807, 581}));
            EXPECT_EQ(bom.edtPart->Text.get(), "1");
            EXPECT_EQ(bom.edtCont->Text.get(), "2");
            EXPECT_EQ(bom.edtMuchStr->Text.get(), ",");
            EXPECT_EQ(bom.edtPartStr->Text.get(), "-");
            EXPECT_TRUE(bom.RBtnFullPart->Checked);
            EXPECT_TRUE(bom.RBtnNoReplCont->Checked);
            EXPECT_FALSE(bom.chkBoxUpCase->Checked);
            EXPECT_FALSE(bom.UseFileTranPanel->Visible);
            EXPECT_EQ(PaneLines(bom), (std::vector<std::string>{"R1 10K", "C5 0.1UF"}));
            EXPECT_EQ(bom.Caption.get(), "Load BOM Data - [ C:\\BOM\\ ] - [ PARTS.BOM ]");
            // After a read the text can be converted, but there is nothing yet to write back or
            // sort, so OK and the sort stay off.
            EXPECT_TRUE(bom.btnBomTran->Enabled);
            EXPECT_FALSE(bom.btnBomOk->Enabled);
            EXPECT_FALSE(bom.popBomGSort->Enabled);
            bom.btnBomCancel->Click();
        });
    });
}

TEST(BomWindowPlace, AStoredRectangleIsKeptOnTheScreen) {
    const struct {
        int start, size, screen, keptStart, keptSize;
    } cases[] = {
        {100, 2000, 1024, 0, 1024},   // wider than the screen: cut and put at the edge
        {-20, 300, 768, 0, 300},      // a negative top
        {900, 300, 1024, 724, 300},   // past the edge: moved back
        {10, 600, 1024, 10, 600},
    };
    for (const auto& c : cases) {
        // The function changes both values in place, so it gets copies and the table keeps the
        // originals for the message.
        int start = c.start, size = c.size;
        // The size is cut before the start is moved. 900 + 300 passes 1024, so the start goes back
        // to 1024 - 300 = 724; 2000 is first cut to 1024, which leaves 0 as the start.
        QzRdCad::KeepOnScreen(start, size, c.screen);
        EXPECT_EQ(start, c.keptStart) << c.start << " " << c.size;
        EXPECT_EQ(size, c.keptSize) << c.start << " " << c.size;
    }
}

TEST_F(BomWindow, AStoredRectangleWiderThanTheScreenIsCut) {
    // Two of the stored values do not fit: the width of 2000 is over the screen's 1024, and 700 +
    // 300 passes its height of 768.
    WriteBomValue("FormLeft", 100);
    WriteBomValue("FormTop", 700);
    WriteBomValue("FormWidth", 2000);
    WriteBomValue("FormHeight", 300);
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            // The top moves up to 768 - 300 = 468 and the height stays as stored.
            EXPECT_EQ((std::vector<int>{bom.Width, bom.Height, bom.Top}), (std::vector<int>{1024, 300, 468}));
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, CancellingTheFirstDialogClosesTheWindowAndALaterOneChangesNothing) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        ExpectBomDialog("");
        // No modal body is queued for this click, since the window is gone before one could press
        // a button.
        work.pop1RdBom->Click();   // closes itself at its first paint: no answer needed
        // The global pointer is cleared with the window; a stale one would point at a form that no
        // longer exists.
        EXPECT_EQ(frmBom, nullptr);

        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            // Taken after the first read, so it holds the file name that the cancelled second read
            // must not disturb.
            const AnsiString caption = bom.Caption;
            ExpectBomDialog("");
            bom.btnBomRead->Click();
            EXPECT_EQ(bom.Caption.get(), caption);
            EXPECT_EQ(PaneLines(bom).size(), 2u);
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, ABomChosenInTheWorkWindowIsReadWithoutADialogOnce) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        work.labExtCap->Caption = "QRN Data";
        // The file name sits in the work window's own dialog, and the flag below tells the BOM
        // window to take it from there at its first paint.
        work.OpenFile1->FileName = BomFile("CHOSEN.TXT", "U2 LM358\r\n");
        QzRdCad::BomAtFirstPaint = true;
        // No dialog is queued before this call, as the first read must not open one.
        ShowBom(work, [](TfrmBom& bom) {
            EXPECT_EQ(PaneLines(bom), std::vector<std::string>{"U2 LM358"});
            // The flag is used up by that one read. If it stayed set, the next read would load the
            // same file again without asking.
            EXPECT_FALSE(QzRdCad::BomAtFirstPaint);
            ExpectBomDialog("");   // the next read asks
            bom.btnBomRead->Click();
            EXPECT_EQ(PaneLines(bom), std::vector<std::string>{"U2 LM358"});
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, ASpreadsheetIsReadThroughTheLoader) {
    SofficeStandIn soffice;
    soffice.Converting("Ref\\tValue\\nR1\\t10K\\n");
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        // The content is no workbook at all; the name's ending is enough to send the file to the
        // loader.
        const AnsiString workbook = BomFile("PARTS.XLS", "any");
        ExpectBomDialog(workbook);
        Script::expectModal("LoadExcelBomForm", [workbook](TForm& form) {
            auto& loader = static_cast<TLoadExcelBomForm&>(form);
            EXPECT_EQ(loader.Hint, workbook);
            // Cells are addressed by column and then row. Row 1 holds the sheet's titles, so R1 is
            // found in row 2.
            EXPECT_EQ(loader.StringGrid1->Cells[1][2], "R1");
            loader.OkButton->Click();
        });
        ShowBom(work, [](TfrmBom& bom) {
            // The title line is left behind, and the cells are joined with blanks between them.
            // The default settings can then read the line as two fields.
            EXPECT_EQ(PaneLines(bom), std::vector<std::string>{"R1         10K"});
            // The loader is gone by the time the text is in the pane, so its pointer must not be
            // used after the read.
            EXPECT_EQ(LoadExcelBomForm, nullptr);
            bom.btnBomCancel->Click();
        });

        // Its Cancel at the first read closes the window.
        ExpectBomDialog(workbook);
        // With no text from before, a cancelled loader ends like a cancelled dialog: the window
        // closes itself and needs no body of its own.
        Script::expectModal("LoadExcelBomForm", [](TForm& form) {
            static_cast<TLoadExcelBomForm&>(form).CancelButton->Click();
        });
        work.pop1RdBom->Click();
        EXPECT_EQ(frmBom, nullptr);
    });
}

TEST_F(BomWindow, AWorkbookIsKnownByItsContentWhateverItsName) {
    SofficeStandIn soffice;
    soffice.Converting("R1\\t10K\\n");
    const std::string compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // Not the content of a file but a mark in the table below: it selects the branch that writes a
    // real zip.
    const std::string zip = "zip";
    // Two zips under workbook names, and two compound files whose names do not say workbook, one
    // of them without an ending.
    const std::pair<const char*, std::string> files[] = {
        {"PARTS.XLSX", zip}, {"PARTS.ODS", zip}, {"PARTS.BOM", compoundFile}, {"PARTS", compoundFile}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.first);
        WithFilledWorkWindow(kPins, [&file, &zip](TfrmWork& work) {
            const AnsiString workbook = file.second == zip
                                            ? ZipBomFile(file.first, {{"xl/workbook.xml", "<workbook/>"}})
                                            : BomFile(file.first, file.second + std::string(64, '\0'));
            // The binary files are given 64 NULs behind their signature. As a text they would be
            // refused, so reaching the loader shows that the signature is looked at first.
            ExpectBomDialog(workbook);
            Script::expectModal("LoadExcelBomForm", [workbook](TForm& form) {
                EXPECT_EQ(form.Hint, workbook);
                static_cast<TLoadExcelBomForm&>(form).OkButton->Click();
            });
            ShowBom(work, [](TfrmBom& bom) {
                EXPECT_EQ(PaneLines(bom), std::vector<std::string>{"R1         10K"});
                bom.btnBomCancel->Click();
            });
        });
    }
}

TEST_F(BomWindow, FieldNumbersAreWholeNumbersAboveZero) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            // The cases run in this order on the same edits. "0" after "7" gives "1", and an empty
            // text after "12" gives "2": a bad entry falls back to the field's default, not to the
            // number before it.
            const struct {
                TEdit* edit;
                const char* typed;
                const char* left;
            } cases[] = {{bom.edtPart, "007", "7"}, {bom.edtPart, "0", "1"},  {bom.edtPart, " ", "1"},
                         {bom.edtCont, "0", "2"},   {bom.edtCont, "12", "12"}, {bom.edtCont, "", "2"}};
            for (const auto& c : cases) {
                c.edit->Text = c.typed;
                // Setting the text does not move the focus, so the check made on leaving the field
                // is called by hand.
                c.edit->OnExit(c.edit);
                EXPECT_EQ(c.edit->Text.get(), c.left) << c.edit->Name << " '" << c.typed << "'";
            }
            Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, " Numeral Error");
                EXPECT_EQ(box.caption, "[ Trans Setup ]");
                EXPECT_EQ(box.icon, 0u);
                EXPECT_EQ(box.offered, std::vector<int>{IDOK});
            });
            // Zero and blanks are mended in silence, but a text that is no number brings the box,
            // and the typed text stays for the user to correct.
            bom.edtPart->Text = "1a";
            bom.edtPart->OnExit(bom.edtPart);
            EXPECT_EQ(bom.edtPart->Text.get(), "1a");
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, CancelAsksWhileAConversionWaits) {
    // Queues a single answer and checks the box when it comes, so it is called once before each
    // step that should ask. Cancel is the preselected button, which keeps the window on a hasty
    // Enter.
    const auto pendingQuestion = [](int answer) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, kPendingQuestion);
            EXPECT_EQ(box.caption, "EXIT");
            EXPECT_EQ(box.icon, MB_ICONQUESTION);
            EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
            EXPECT_EQ(box.preselected, IDCANCEL);
        });
    };
    WithFilledWorkWindow(kPins, [&](TfrmWork& work) {
        // Cancel keeps the window; No closes it without writing back.
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [&](TfrmBom& bom) {
            // Set by hand, so the question can be tested without running a conversion; the grid
            // stays without data rows.
            bom.ConversionPending = true;
            pendingQuestion(IDCANCEL);
            bom.btnBomCancel->Click();
            // A modal result of none is what keeps the window open.
            EXPECT_EQ(bom.ModalResult.get(), mrNone);
            pendingQuestion(IDNO);
            bom.btnBomCancel->Click();
            EXPECT_EQ(bom.ModalResult.get(), mrCancel);
            // The flag for changed data stays off, since No drops the conversion.
            EXPECT_FALSE(QzRdCad::DataModified);
        });
        // Yes writes back first.
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [&](TfrmBom& bom) {
            bom.ConversionPending = true;
            // Yes takes the way of the OK button: the write-back marks the data as modified and
            // ends the waiting, even with no rows to write.
            pendingQuestion(IDYES);
            bom.btnBomCancel->Click();
            EXPECT_TRUE(QzRdCad::DataModified);
            EXPECT_FALSE(bom.ConversionPending);
        });
        // Cleared here so that the check at the end of the test measures the third window alone.
        QzRdCad::DataModified = false;
        // The close box asks alike; without a conversion Cancel closes at once.
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [&](TfrmBom& bom) {
            bom.ConversionPending = true;
            pendingQuestion(IDCANCEL);
            // Starts as true, so a false afterwards can come from the handler and from nothing
            // else.
            bool canClose = true;
            bom.OnCloseQuery(&bom, canClose);
            EXPECT_FALSE(canClose);
            pendingQuestion(IDNO);
            canClose = true;
            bom.OnCloseQuery(&bom, canClose);
            EXPECT_TRUE(canClose);
            // No question is queued for this click, so the No given to the close box must have
            // ended the waiting. Otherwise the user would be asked twice.
            bom.btnBomCancel->Click();
            EXPECT_EQ(bom.ModalResult.get(), mrCancel);
        });
        EXPECT_FALSE(QzRdCad::DataModified);
    });
}

TEST_F(BomWindow, SettingsAreStoredOnClosingAndReadOnShowing) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) { bom.btnBomCancel->Click(); });
        // Read after the window has closed, because closing is what stores the values.
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(registry.OpenKeyReadOnly(kBomSettingsKey));
        unsigned char bytes[12] = {};
        // The size is asserted before the bytes are compared, so a short read cannot pass on the
        // zeros that the buffer started with.
        ASSERT_EQ(registry.ReadBinaryData("BomSetParameter", bytes, sizeof bytes), 12);
        const unsigned char defaults[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0};
        // The fields are compared as one block of raw bytes, so a change in its size or order
        // shows here.
        EXPECT_EQ(std::memcmp(bytes, defaults, sizeof bytes), 0);
        // Folder and file name are stored apart, the folder with its closing backslash, so the
        // dialog can be given each on its own.
        EXPECT_EQ(registry.ReadString("OpenFilePath"), "C:\\BOM\\");
        EXPECT_EQ(registry.ReadString("OpenFileName"), "PARTS.BOM");
        EXPECT_EQ(registry.ReadInteger("FilterIndex"), 1);
        registry.CloseKey();

        // Changed fields are kept; radio buttons changed without a conversion are not.
        ExpectBomDialog(BomFile("PARTS.BOM"));
        // Changes each setting without a conversion, to show which of them closing the window
        // stores.
        ShowBom(work, [](TfrmBom& bom) {
            bom.edtPart->Text = "3";
            bom.edtCont->Text = "4";
            bom.edtMuchStr->Text = ";";
            bom.edtPartStr->Text = ".";
            bom.chkBoxUpCase->Checked = true;
            bom.RBtnMainPart->Checked = true;
            bom.RBtnReplCont->Checked = true;
            // A rectangle that fits the screen, so it has to come back unchanged.
            bom.SetBounds(10, 20, 600, 400);
            bom.btnBomCancel->Click();
        });
        // The dialog starts at the file read last.
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [](TOpenDialog& d) {
                EXPECT_EQ(d.InitialDir, "C:\\BOM\\");
                EXPECT_EQ(d.FileName, "PARTS.BOM");
                EXPECT_EQ(d.FilterIndex, 1);
                // The dialog offers the bare name, but the window reads the full path that the
                // dialog returns.
                d.FileName = "C:\\BOM\\PARTS.BOM";
                return true;
            },
            "OpenFileBom");
        ShowBom(work, [](TfrmBom& bom) {
            EXPECT_EQ((std::vector<int>{bom.Left, bom.Top, bom.Width, bom.Height}), (std::vector<int>{10, 20, 600, 400}));
            EXPECT_EQ(bom.edtPart->Text.get(), "3");
            EXPECT_EQ(bom.edtCont->Text.get(), "4");
            EXPECT_EQ(bom.edtMuchStr->Text.get(), ";");
            EXPECT_EQ(bom.edtPartStr->Text.get(), ".");
            EXPECT_TRUE(bom.chkBoxUpCase->Checked);
            // Both radio pairs are back at their first choices although the other buttons were
            // checked at closing: without a conversion that choice is not stored. The case box
            // beside them is.
            EXPECT_TRUE(bom.RBtnFullPart->Checked);
            EXPECT_TRUE(bom.RBtnNoReplCont->Checked);
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, ClosingPutsAWorkGridTheUserSortedBackInLoadOrder) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        // The sort works on the current column, so the column is chosen first.
        work.StrGrid->Col = 1;   // Parts/Pins
        work.pop1Sort->Click();
        // Asserted, since the check after closing would prove nothing if the grid had never left
        // its load order.
        ASSERT_EQ(ColumnTexts(work, 1), (std::vector<AnsiString>{"C5.1", "R1.1", "R1.2", "R10.1", "U2.1"}));
        ASSERT_TRUE(work.pop1UnSort->Enabled);
        ExpectBomDialog(BomFile("PARTS.BOM"));
        // No conversion runs in this window. Opening and cancelling it is enough to undo the
        // user's sort.
        ShowBom(work, [](TfrmBom& bom) { bom.btnBomCancel->Click(); });
        EXPECT_EQ(ColumnTexts(work, 1), (std::vector<AnsiString>{"U2.1", "R10.1", "C5.1", "R1.1", "R1.2"}));
        // With the load order back there is nothing left to undo, so the menu item is off again.
        EXPECT_FALSE(work.pop1UnSort->Enabled);
    });
}

TEST_F(BomWindow, AnUnreadableBomFileIsToldAndTheTextStays) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            // A name typed in the dialog for a file that is not there.
            ExpectBomDialog("C:\\BOM\\GONE.TXT");
            Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, "File Open Failure\nC:\\BOM\\GONE.TXT");
                EXPECT_EQ(box.caption, "Load BOM Data");
                EXPECT_EQ(box.icon, MB_ICONERROR);
            });
            // Dialog and box are both queued before this click, as the read goes through them
            // before it returns.
            bom.btnBomRead->Click();
            // The failed read must leave the old text in place, because it is what Data Trans
            // would convert next.
            EXPECT_EQ(PaneLines(bom), (std::vector<std::string>{"R1 10K", "C5 0.1UF"}));
            bom.btnBomCancel->Click();
        });
    });
}

// LibreOffice itself writes the workbook and reads it again for the loader,
// under its own name and under a name that makes no workbook.
TEST_F(BomWindow, AnXlsxOfLibreOfficeReachesTheLoadersGridWhateverItsName) {
    const std::string csv = Platform::Testing::TestFolder() + "/bom.csv";
    // The unnamed stream is closed at the end of this statement, so the file is complete on the
    // disk before LibreOffice opens it.
    std::ofstream(csv) << "Designator,Value\nR1,10K\nR2,4.7K\nC5,0.1UF\n";
    const std::string xlsx = ConvertWithSoffice(csv, "xlsx");
    // Asserted, as the copy below would throw on a missing file and hide the real reason.
    ASSERT_TRUE(std::filesystem::exists(xlsx));
    const std::string renamed = Platform::Testing::TestFolder() + "/BOM.TXT";
    // The same bytes under a text file's name, so the loader can be reached through the content
    // alone.
    std::filesystem::copy_file(xlsx, renamed);
    for (const std::string& workbook : {xlsx, renamed}) {
        SCOPED_TRACE(workbook);
        WithFilledWorkWindow(kPins, [&workbook](TfrmWork& work) {
            // The dialog deals in Windows paths, while the files were made through native ones.
            ExpectBomDialog(Platform::WindowsPath(workbook));
            Script::expectModal("LoadExcelBomForm", [](TForm& form) {
                auto& loader = static_cast<TLoadExcelBomForm&>(form);
                // Row 1 of the grid is the sheet's title line, so the value of R2, the second
                // part, stands in row 3 of column 2.
                EXPECT_EQ(loader.StringGrid1->Cells[1][1], "Designator");
                EXPECT_EQ(loader.StringGrid1->Cells[2][3], "4.7K");
                // The loader proposes to start at row 2, past the titles. This is why "Designator"
                // does not turn up in the pane.
                EXPECT_EQ(loader.StartRow->Text.get(), "2");
                loader.OkButton->Click();
            });
            const std::string name = std::filesystem::path(workbook).filename().string();
            ShowBom(work, [&name](TfrmBom& bom) {
                EXPECT_EQ(PaneLines(bom),
                          (std::vector<std::string>{"R1         10K", "R2         4.7K", "C5         0.1UF"}));
                // The renamed file keeps its own name in the caption, not that of the workbook it
                // was copied from.
                EXPECT_TRUE(bom.Caption.get().str().ends_with("] - [ " + name + " ]")) << bom.Caption.get();
                bom.btnBomCancel->Click();
            });
        });
    }
}

// A zip LibreOffice cannot read as a workbook: after its box the window is
// as a cancelled loader leaves it, the text and the caption kept; no loader
// with an empty grid is offered, whose OK would take an empty BOM.
TEST_F(BomWindow, AWorkbookLibreOfficeCannotReadLeavesTheWindowAsACancelDoes) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            const AnsiString caption = bom.Caption;
            // A proper zip, so its first bytes send it on as a workbook; the failure comes later,
            // when LibreOffice finds no sheet in it.
            ExpectBomDialog(ZipBomFile("NOTES.XLSX", {{"a.txt", "notes"}}));
            Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                EXPECT_NE(box.text.str().find("NOTES.XLSX"), std::string::npos) << box.text;
                EXPECT_NE(box.text.str().find("could not read it as a workbook"), std::string::npos) << box.text;
                EXPECT_EQ(box.icon, MB_ICONERROR);
            });
            bom.btnBomRead->Click();
            EXPECT_EQ(PaneLines(bom), (std::vector<std::string>{"R1 10K", "C5 0.1UF"}));
            EXPECT_EQ(bom.Caption.get(), caption);
            // The name is stored although the read failed. The stored name can therefore differ
            // from the one in the caption, which still names the text in the pane.
            EXPECT_EQ(ReadBomString("OpenFileName"), "NOTES.XLSX");
            // The old text is still there to convert, so Data Trans stays on.
            EXPECT_TRUE(bom.btnBomTran->Enabled);
            bom.btnBomCancel->Click();
        });
    });
}

// A new read, of a text or of a workbook whose loader is cancelled, runs the
// read's steps (the settings, the grid emptied, Data Trans on, OK off) and
// leaves a conversion waiting to be written back waiting: Cancel still asks.
TEST_F(BomWindow, ANewReadOrACancelledLoaderKeepsAWaitingConversionWaiting) {
    SofficeStandIn soffice;
    soffice.Converting("R9\\t1K\\n");
    // The same steps run for a text that loads and for a workbook whose loader is cancelled; they
    // differ in the pane and the caption.
    for (const bool workbook : {false, true}) {
        SCOPED_TRACE(workbook ? "cancelled loader" : "text");
        WithFilledWorkWindow(kPins, [workbook](TfrmWork& work) {
            ExpectBomDialog(BomFile("PARTS.BOM"));
            ShowBom(work, [workbook](TfrmBom& bom) {
                // No part comes twice in this BOM, so no question is queued before the click.
                bom.btnBomTran->Click();
                ASSERT_TRUE(bom.ConversionPending);
                // More than the title row, so the check for an emptied grid below has something to
                // show.
                ASSERT_GT(bom.StrGridBom->RowCount, 1);
                const AnsiString caption = bom.Caption;
                if (workbook) {
                    ExpectBomDialog(BomFile("LATER.XLS", "any"));
                    Script::expectModal("LoadExcelBomForm", [](TForm& form) {
                        static_cast<TLoadExcelBomForm&>(form).CancelButton->Click();
                    });
                } else {
                    ExpectBomDialog(BomFile("LATER.BOM", "U2 LM358\r\n"));
                }
                bom.btnBomRead->Click();
                EXPECT_EQ(ReadBomString("OpenFileName"), workbook ? "LATER.XLS" : "LATER.BOM");
                // One row is the title row alone. The converted rows are gone even when the loader
                // was cancelled, so OK stays off until Data Trans has run again.
                EXPECT_EQ(bom.StrGridBom->RowCount, 1);
                EXPECT_TRUE(bom.btnBomTran->Enabled);
                EXPECT_FALSE(bom.btnBomOk->Enabled);
                EXPECT_FALSE(bom.popBomGSort->Enabled);
                if (workbook) {
                    // The cancelled loader keeps the first BOM in the pane, although the stored
                    // name is already that of the second file.
                    EXPECT_EQ(PaneLines(bom), (std::vector<std::string>{"R1 10K", "C5 0.1UF"}));
                    EXPECT_EQ(bom.Caption.get(), caption);
                } else {
                    EXPECT_EQ(PaneLines(bom), std::vector<std::string>{"U2 LM358"});
                    EXPECT_TRUE(bom.Caption.get().str().ends_with("] - [ LATER.BOM ]")) << bom.Caption.get();
                }
                // The read empties the grid but does not answer for the user whether the
                // conversion may be dropped.
                EXPECT_TRUE(bom.ConversionPending);
                Script::expectMessageBox(IDNO, kPendingQuestion);
                bom.btnBomCancel->Click();
                EXPECT_EQ(bom.ModalResult.get(), mrCancel);
            });
        });
    }
    // Both rounds ended with No, so nothing was written to the work grid.
    EXPECT_FALSE(QzRdCad::DataModified);
}

TEST_F(BomWindow, AMissingWorkbookIsToldWithoutTheLoader) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        // The first read, of a name typed for a workbook that is not there.
        ExpectBomDialog("C:\\BOM\\GONE.XLS");
        // Queued before the window opens, because the first read happens while it is being shown
        // and not inside the body.
        Script::expectMessageBox(IDOK, "File Open Failure\nC:\\BOM\\GONE.XLS");
        ShowBom(work, [](TfrmBom& bom) {
            EXPECT_TRUE(PaneLines(bom).empty());
            // The caption has no folder or file part yet. A failed first read leaves an empty
            // window open, where a cancelled one closes it.
            EXPECT_EQ(bom.Caption.get(), "Load BOM Data");
            // There is no text to convert, so Data Trans is off until a read succeeds.
            EXPECT_FALSE(bom.btnBomTran->Enabled);
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, BinaryDataIsRefusedAndNothingLoaded) {
    // A fixed seed: the standard lays down the numbers of this generator, so the noise is the same
    // on each run and platform.
    std::mt19937 bytes(7);
    std::string noise;
    for (int i = 0; i < 3000; ++i) noise += static_cast<char>(bytes() & 0xFF);
    // The lengths are given where a text holds NULs. An octal escape takes three digits at most,
    // so "\0001" is a NUL followed by the digit 1. The ending .XLSX does not save the noise from
    // being refused.
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } files[] = {
        {"RANDOM.XLSX", noise, "It holds binary data: it is neither a BOM text nor a workbook."},
        {"PARTS.BOM", "R1 10K\r\n" + std::string(8, '\0'), "It holds binary data"},
        {"UNICODE.TXT", std::string("\xFF\xFER\0001\0 \0001\0K\0", 12), "It is a UTF-16 text"},
    };
    WithFilledWorkWindow(kPins, [&files](TfrmWork& work) {
        ExpectBomDialog(BomFile("PARTS.TXT"));
        ShowBom(work, [&files](TfrmBom& bom) {
            // Kept from the first, good read and compared after each refused file, so one refusal
            // cannot hide behind the next.
            const AnsiString caption = bom.Caption;
            for (const auto& file : files) {
                SCOPED_TRACE(file.name);
                const AnsiString path = BomFile(file.name, file.content);
                ExpectBomDialog(path);
                const std::string reason = file.reason;
                Script::expectMessageBox(IDOK, [path, reason](const Script::MessageBoxCall& box) {
                    // The box gives the general message, then the path, then the reason on a line
                    // of its own. The reason is searched for, not compared, as the table holds
                    // just the start of some.
                    EXPECT_TRUE(box.text.str().starts_with("File Open Failure\n" + path.str() + "\n")) << box.text;
                    EXPECT_NE(box.text.str().find(reason), std::string::npos) << box.text;
                    EXPECT_EQ(box.caption, "Load BOM Data");
                    EXPECT_EQ(box.icon, MB_ICONERROR);
                });
                bom.btnBomRead->Click();
                EXPECT_EQ(PaneLines(bom), (std::vector<std::string>{"R1 10K", "C5 0.1UF"}));
                EXPECT_EQ(bom.Caption.get(), caption);
            }
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, TextsInTheCodePagesOfBomFilesLoad) {
    // Code page 1252 and 932 lines; the pane shows them in the library's code
    // page, which the language chooses.
    const std::vector<std::string> lines = {"R1 10\xB5" "F", "R2 4.7k\xA6", "R3 \x93\x64\x8C\xB9 4.7K",
                                            "C1 \x83\x52\x83\x93\x83\x66\x83\x93\x83\x54"};
    WithFilledWorkWindow(kPins, [&lines](TfrmWork& work) {
        std::string text;
        // Lines of different code pages go into one file, so no single code page fits the whole
        // text.
        for (const std::string& line : lines) text += line + "\r\n";
        ExpectBomDialog(BomFile("MIXED.TXT", text));
        ShowBom(work, [&lines](TfrmBom& bom) {
            // The pane gives back the same bytes for each line. A conversion during the read would
            // change some of them.
            EXPECT_EQ(PaneLines(bom), lines);
            bom.btnBomCancel->Click();
        });
    });
}

// A BOM of thousands of lines is the text Data Trans reads, whole: a part
// listed on its last line is paired. A line no BOM holds refuses the file
// with the window's box, and the text stays.
TEST_F(BomWindow, ALargeBomStaysWholeAndALineTooLongIsRefused) {
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; i < 3000; ++i) {
        // Two parts to a line: for i = 7 it is "X7,Y7 7K". The 3000 lines make 6000 parts before
        // R1 comes.
        lines.push_back("X" + std::to_string(i) + ",Y" + std::to_string(i) + " " + std::to_string(i) + "K");
        // Line ends alternate between LF alone and CR LF, and neither may leave a trace in the
        // lines.
        bytes += lines.back() + (i % 2 ? "\r\n" : "\n");
    }
    lines.push_back("R1 47K");
    // The last line has no line end, so a read that waits for one would lose R1.
    bytes += lines.back();
    WithFilledWorkWindow(kPins, [&](TfrmWork& work) {
        ExpectBomDialog(BomFile("MANY.BOM", bytes));
        ShowBom(work, [&](TfrmBom& bom) {
            EXPECT_EQ(PaneLines(bom), lines);

            // One character over the longest line the pane takes. The good line in front of it
            // must not be loaded either.
            ExpectBomDialog(BomFile("WIDE.BOM", "R1 1K\r\n" + std::string(TRichEditStrings::LongestLine + 1, 'R')));
            Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, "File Version or Format Error.\nC:\\BOM\\WIDE.BOM");
                EXPECT_EQ(box.caption, "Load BOM Data");
                EXPECT_EQ(box.icon, MB_ICONERROR);
            });
            bom.btnBomRead->Click();
            EXPECT_EQ(PaneLines(bom), lines);

            // Runs on the text left by the refused read, which shows that it is still complete for
            // the conversion and not just on view.
            bom.btnBomTran->Click();
            bool paired = false;
            // Data rows start at 1, under the titles. The position of R1 among them does not
            // matter, so each row is looked at.
            for (int row = 1; row < bom.StrGridBom->RowCount; ++row)
                paired = paired || (bom.StrGridBom->Cells[1][row] == "R1" && bom.StrGridBom->Cells[2][row] == "47K");
            EXPECT_TRUE(paired);
            // The conversion is still waiting, so the Cancel that follows asks; No leaves without
            // writing.
            Script::expectMessageBox(IDNO);
            bom.btnBomCancel->Click();
        });
    });
}

namespace {

// Cells are addressed by column first, and these are the name and contents columns of the work
// grid. A second contents column, where there is one, is not covered by them.
constexpr int kWorkNameColumn = 1;
constexpr int kWorkContentsColumn = 2;

// Goes over each column, those of zero width too, so the row numbers and pins can be checked along
// with the visible cells.
std::vector<std::string> GridRow(TStringGrid* grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid->ColCount; ++col) cells.push_back(grid->Cells[col][row].str());
    return cells;
}

// Leaves out the title row and gives the rows in the grid's present order, so a comparison also
// shows whether the load order is back.
std::vector<std::string> WorkNamesAndContents(TfrmWork& work) {
    std::vector<std::string> cells;
    for (int row = 1; row < work.StrGrid->RowCount; ++row)
        cells.push_back(work.StrGrid->Cells[kWorkNameColumn][row].str() + "=" +
                        work.StrGrid->Cells[kWorkContentsColumn][row].str());
    return cells;
}

const std::string kMissingWarning = QzRdCad::kBomPartMissingWarning;

}  // namespace

TEST_F(BomWindow, DataTransPairsTheWorkPartsAndOkWritesTheirContents) {
    const std::vector<PinRow> pins = {{"R1", "1K"}, {"R2", "2K"}, {"R3", "3K"}};
    WithFilledWorkWindow(pins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("PAIR.BOM", "R1,R2 10K\r\nR9 5K\r\n"));
        ShowBom(work, [](TfrmBom& bom) {
            bom.btnBomTran->Click();
            TStringGrid* grid = bom.StrGridBom;
            // The title row, two pairs and one warning. R3 is not in the BOM and gets no row.
            ASSERT_EQ(grid->RowCount, 4);
            EXPECT_EQ(GridRow(grid, 0), (std::vector<std::string>{"Item", "Parts/Pins", "Contents(BOM)", "Contents",
                                                                  "RecNo_key", "Pins_bak"}));
            // The warning row stands first in the grid, although the pairing itself puts it last.
            // Its number and pin cells are empty.
            EXPECT_EQ(GridRow(grid, 1), (std::vector<std::string>{"0", "R9", "5K", kMissingWarning, "", ""}));
            EXPECT_EQ(GridRow(grid, 2), (std::vector<std::string>{"1", "R1", "10K", "1K", "1\t", "\t"}));
            EXPECT_EQ(GridRow(grid, 3), (std::vector<std::string>{"2", "R2", "10K", "2K", "2\t", "\t"}));
            // A width of zero hides the row numbers and the pins. They stay in the grid because
            // the write-back reads them from there.
            EXPECT_EQ(grid->ColWidths[4], 0);
            EXPECT_EQ(grid->ColWidths[5], 0);
            EXPECT_EQ(grid->DefaultRowHeight, grid->Font->Size * 2);
            EXPECT_TRUE(bom.ConversionPending);
            EXPECT_TRUE(bom.btnBomOk->Enabled);
            EXPECT_TRUE(bom.popBomModify->Checked);
            EXPECT_FALSE(bom.popBomGUnSort->Enabled);
            EXPECT_FALSE(grid->EditorMode);
            // The hidden row numbers cannot be reached for editing.
            grid->Row = 2;
            // Typing over a row number would send the contents to another part, so the cursor must
            // not be able to enter these two columns.
            grid->Col = QzRdCad::kRecNoColumn;
            EXPECT_NE(grid->Col.get(), QzRdCad::kRecNoColumn);
            grid->Col = QzRdCad::kPinsColumn;
            EXPECT_NE(grid->Col.get(), QzRdCad::kPinsColumn);
            bom.btnBomOk->Click();
            EXPECT_FALSE(bom.ConversionPending);
            // The window closes with the cancel result after OK as well, so this value does not
            // tell whether anything was written.
            EXPECT_EQ(bom.ModalResult.get(), mrCancel);
        });
        // R3 keeps 3K, since it had no row in the BOM grid; R9 has no work row and leaves no
        // trace.
        EXPECT_EQ(WorkNamesAndContents(work), (std::vector<std::string>{"R1=10K", "R2=10K", "R3=3K"}));

        // Delete Original Contents gives R3 a row with "-" and OK writes it.
        ExpectBomDialog(BomFile("PAIR.BOM", "R1,R2 22K\r\n"));
        ShowBom(work, [](TfrmBom& bom) {
            // The choice has to be made before Data Trans, as the conversion is what gives R3 its
            // row.
            bom.RBtnReplCont->Checked = true;
            bom.btnBomTran->Click();
            ASSERT_EQ(bom.StrGridBom->RowCount, 4);
            // The "-" stands in the BOM contents beside the old 3K. It is written like any other
            // contents, so the cell is not left empty.
            EXPECT_EQ(GridRow(bom.StrGridBom, 3), (std::vector<std::string>{"3", "R3", "-", "3K", "3\t", "\t"}));
            bom.btnBomOk->Click();
        });
        EXPECT_EQ(WorkNamesAndContents(work), (std::vector<std::string>{"R1=22K", "R2=22K", "R3=-"}));
    });
}

TEST_F(BomWindow, MainNamesCarryARenameToEveryPin) {
    // The pins are out of order and parted by R5, so the work grid has to be sorted before they
    // can be joined.
    const std::vector<PinRow> pins = {{"U1-2"}, {"R5"}, {"U1-1"}, {"U1-3"}};
    WithFilledWorkWindow(pins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("MAIN.BOM", "U1 74HC00\r\n"));
        ShowBom(work, [](TfrmBom& bom) {
            bom.RBtnMainPart->Checked = true;
            bom.btnBomTran->Click();
            // The row numbers kept in the BOM grid belong to this sorted order. The write-back has
            // to use them before the work grid returns to its load order, or the names would land
            // on other rows.
            EXPECT_TRUE(bom.WorkGridSorted);
            ASSERT_EQ(bom.StrGridBom->RowCount, 2);
            EXPECT_EQ(bom.StrGridBom->Cells[1][1].str(), "U1");
            // The pins come in sorted order, not in the load order of 2, 1, 3.
            EXPECT_EQ(bom.StrGridBom->Cells[5][1].str(), "-1\t-2\t-3\t");
            // One edit of the main name. With the three stored pins it has to become U7-1, U7-2
            // and U7-3.
            bom.StrGridBom->Cells[1][1] = "U7";
            bom.btnBomOk->Click();
        });
        // OK puts the work grid back in its load order.
        EXPECT_EQ(WorkNamesAndContents(work),
                  (std::vector<std::string>{"U7-2=74HC00", "R5=NET", "U7-1=74HC00", "U7-3=74HC00"}));
    });
}

TEST_F(BomWindow, ConflictingContentsAreAskedAboutAndNoChangesNothing) {
    const std::vector<PinRow> pins = {{"R1", "1K"}};
    // Queues one answer to the question about repeated parts. It is called again before the second
    // Data Trans, since an earlier answer is not remembered.
    const auto question = [](int answer) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "BOM Data has 2 Part Equal, But Contents Not Alike \n\nParts/Pins\tContents ......\n"
                                "\nR1\t10K\t22K\n\nIs Continue (Y/N)? ");
            EXPECT_EQ(box.caption, "BOM Data Unusual");
            EXPECT_EQ(box.icon, MB_ICONEXCLAMATION);
            EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO}));
        });
    };
    WithFilledWorkWindow(pins, [&](TfrmWork& work) {
        ExpectBomDialog(BomFile("TWICE.BOM", "R1 10K\r\nR1 22K\r\n"));
        ShowBom(work, [&](TfrmBom& bom) {
            question(IDNO);
            bom.btnBomTran->Click();
            // No stops before the grid is filled: the title row stands alone, nothing waits and OK
            // stays off.
            EXPECT_EQ(bom.StrGridBom->RowCount, 1);
            EXPECT_FALSE(bom.ConversionPending);
            EXPECT_FALSE(bom.btnBomOk->Enabled);
            question(IDYES);
            bom.btnBomTran->Click();
            ASSERT_EQ(bom.StrGridBom->RowCount, 2);
            // After Yes the contents named first win, so R1 takes 10K and 22K is dropped.
            EXPECT_EQ(bom.StrGridBom->Cells[2][1].str(), "10K");
            // A hidden row number that is no row of the work grid writes nothing.
            bom.StrGridBom->Cells[4][1] = "x\t";
            // The broken row is passed over and OK still closes the window without a further box.
            bom.btnBomOk->Click();
        });
        EXPECT_EQ(WorkNamesAndContents(work), std::vector<std::string>{"R1=1K"});
    });
}

TEST_F(BomWindow, DataTransWithoutWorkPartsIsRefused) {
    WithFilledWorkWindow(kPins, [](TfrmWork& work) {
        // Emptied after the window was filled, because the helper always puts the given pins in.
        work.StrGrid->RowCount = 1;   // only the title row
        ExpectBomDialog(BomFile("PARTS.BOM"));
        ShowBom(work, [](TfrmBom& bom) {
            Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, "  Has not Part data  ");
                EXPECT_EQ(box.caption, "BOM Data Transform");
                EXPECT_EQ(box.icon, MB_ICONERROR);
            });
            bom.btnBomTran->Click();
            // The refusal leaves nothing waiting, so the Cancel below closes without a question.
            EXPECT_FALSE(bom.ConversionPending);
            EXPECT_FALSE(bom.btnBomOk->Enabled);
            bom.btnBomCancel->Click();
        });
    });
}

TEST_F(BomWindow, WriteBackFollowsTheRowsAfterASortAndADeletion) {
    // R1 is the second work row and the first BOM row after the sort, so a write-back by position
    // would hit the wrong part.
    const std::vector<PinRow> pins = {{"R3", "3K"}, {"R1", "1K"}, {"R2", "2K"}};
    WithFilledWorkWindow(pins, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("ORDER.BOM", "R1 10K\r\nR2 20K\r\nR3 30K\r\n"));
        ShowBom(work, [](TfrmBom& bom) {
            bom.btnBomTran->Click();
            TStringGrid* grid = bom.StrGridBom;
            ASSERT_EQ(grid->RowCount, 4);
            // As in the work window, the sort goes by the current column.
            grid->Col = QzRdCad::kNameColumn;
            bom.popBomGSortClick(&bom);
            ASSERT_EQ(grid->Cells[QzRdCad::kNameColumn][1].str(), "R1");
            bom.popBomDeleteClick(&bom);
            // Left, top, right and bottom: the selection spans the cells of row 2 alone, which is
            // R2 after the sort.
            grid->Selection = TGridRect{0, 2, QzRdCad::kContentsColumn, 2};   // R2
            // The deletion asks first, and this answer lets it go on.
            Script::expectMessageBox(IDOK);
            bom.popBomDelRowClick(&bom);
            ASSERT_EQ(grid->RowCount, 3);
            bom.btnBomOk->Click();
        });
        // Each contents went to its own part although the rows had moved, as the row numbers
        // travel with them. R2 keeps 2K because its row was deleted.
        EXPECT_EQ(WorkNamesAndContents(work), (std::vector<std::string>{"R3=30K", "R1=10K", "R2=2K"}));
    });
}

namespace {

// The pixels of a rectangle of the canvas in the colour, from its top-left corner.
std::set<std::pair<int, int>> PixelsIn(TCanvas* canvas, const TRect& rect, TColor colour) {
    // Positions are counted from the corner of the rectangle, so a cell in the middle of a grid
    // can be compared with a bitmap that starts at 0, 0. The right and bottom edges are not part
    // of it.
    std::set<std::pair<int, int>> found;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (canvas->Pixels[x][y] == colour) found.insert({x - rect.Left, y - rect.Top});
    return found;
}

}  // namespace

TEST_F(BomWindow, TheMissingPartWarningIsDrawnInChineseUnderEnglish) {
    // Under this code page the warning's bytes are Western letters, so Chinese characters can come
    // from the font's charset alone.
    CodePageScope english(1252);
    WithFilledWorkWindow({{"R1", "1K"}}, [](TfrmWork& work) {
        ExpectBomDialog(BomFile("MISSING.BOM", "R9 5K\r\n"));
        ShowBom(work, [](TfrmBom& bom) {
            bom.btnBomTran->Click();
            TStringGrid* grid = bom.StrGridBom;
            ASSERT_EQ(grid->Cells[QzRdCad::kContentsColumn][1].str(), kMissingWarning);
            // Draws the grid now, so the canvas read below holds the warning and not an earlier
            // picture.
            grid->Repaint();
            const TRect cell = grid->CellRect(QzRdCad::kContentsColumn, 1);
            // An empty rectangle would mean that the cell is out of view and has no pixels to
            // compare.
            ASSERT_FALSE(cell.IsEmpty());

            // The warning as the Chinese face draws it at the grid's text margin.
            TBitmap chinese;
            chinese.Width = cell.Width();
            chinese.Height = cell.Height();
            // The background is painted first in the grid's own colour, so the edges of the
            // letters blend as they do in the cell.
            chinese.Canvas->Brush->Color = grid->Color;
            chinese.Canvas->FillRect(TRect(0, 0, cell.Width(), cell.Height()));
            chinese.Canvas->Font->Assign(grid->Font);
            // Face and charset are set after the grid's font has been copied, as the copy would
            // overwrite them. Size, style and colour stay those of the grid.
            chinese.Canvas->Font->Name = kChineseFace;
            chinese.Canvas->Font->Charset = CHINESEBIG5_CHARSET;
            chinese.Canvas->TextRect(TRect(0, 0, cell.Width(), cell.Height()), TStringGrid::TextMargin,
                                     TStringGrid::TextMargin, AnsiString(kMissingWarning.c_str()));
            // The font's colour may be a system colour index, while a pixel holds plain RGB, so it
            // is converted before the comparison.
            const TColor ink = ColorToRGB(grid->Font->Color);
            const auto expected = PixelsIn(chinese.Canvas, TRect(0, 0, cell.Width(), cell.Height()), ink);
            // Two empty sets would be equal, so this makes sure that something was drawn at all.
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(PixelsIn(grid->Canvas, cell, ink), expected);
            bom.btnBomOk->Click();
        });
    });
}

TEST_F(BomWindow, OfTwoContentsColumnsTheLastIsPairedAndWritten) {
    WithFilledWorkWindow({{"R1", "1K"}}, [](TfrmWork& work) {
        const int second = QzRdCad::GridColumnTitled(work.StrGrid, QzRdCad::GridTitle::Length);
        // The column made into a second contents column has to lie right of the first, or it would
        // not be the last of the two.
        ASSERT_GT(second, kWorkContentsColumn);
        work.StrGrid->Cells[second][0] = QzRdCad::GridTitle::Contents;
        // A text unlike the 1K of the first column, so it shows which of the two the pairing
        // reads.
        work.StrGrid->Cells[second][1] = "OLD";
        ExpectBomDialog(BomFile("TWOCOLS.BOM", "R1 10K\r\n"));
        ShowBom(work, [](TfrmBom& bom) {
            bom.btnBomTran->Click();
            ASSERT_EQ(bom.StrGridBom->RowCount, 2);
            // The old contents shown beside the BOM's come from the second column.
            EXPECT_EQ(bom.StrGridBom->Cells[QzRdCad::kContentsColumn][1].str(), "OLD");
            bom.btnBomOk->Click();
        });
        // The write-back goes to the same column the pairing read, and the first one keeps its 1K.
        EXPECT_EQ(work.StrGrid->Cells[second][1].str(), "10K");
        EXPECT_EQ(WorkNamesAndContents(work), std::vector<std::string>{"R1=1K"});
    });
}
