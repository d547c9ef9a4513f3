// The direct APS readers on a board window: each writes the board's
// "ApsW.QRN" whole from its hand-made files, keeps the old file when nothing
// or not everything could be read, and PROBOT asks for its unit first.
#include "tests/station/support/BoardWindowFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Checks.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Script.h"
#include "station/import/ApsReaders.h"
#include "station/import/DirectApsFormats.h"
#include "tests/station/support/DirectApsPoints.h"
#include "station/import/SelectApsDataUnitForm.h"
#include "tests/station/support/ImportFixtures.h"
#include "tests/support/NativeFile.h"
#include "tests/support/RefusingResource.h"

#include <cstring>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFileBytes;
using BoardFixture::WriteNativeFile;

// Text that is no point file. Finding it unchanged after a call shows that the reader did not
// touch the output.
constexpr char kOldApsFile[] = "old working point file";

using StationTest::DirectImportFixture;

// Gives each test an open board window and an output file that already exists, so that both
// outcomes can be seen: the file replaced whole, or left as it was.
class DirectApsImport : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("DIRECTAPS", Board{});
        // Written after the window has opened, so opening the board does not meet this text in
        // place of a point file.
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldApsFile);
    }
    // Writes through the native path but returns the Windows path of the same file, which is the
    // form the readers are given.
    AnsiString Put(const std::string& fixture, const std::string& name) const {
        WriteNativeFile(folder.native + "/" + name, DirectImportFixture(fixture));
        return In(name);
    }
    // Only builds the path and creates nothing, so it also serves to name files that must be
    // missing.
    AnsiString In(const std::string& name) const { return folder.windows + "\\" + name.c_str(); }
    AnsiString Output() const { return In("ApsW.QRN"); }
    std::string ApsFile() const { return ReadNative(folder.native + "/ApsW.QRN"); }

    // The file holds this header and these records, byte for byte.
    void ExpectApsFile(const POINT_FILE_HEADER& header, const std::vector<POINT_DATA>& points) const {
        EXPECT_EQ(ApsFile(), PointFileBytes(header, points));
    }
};

// The expected records come from the same text through the parsing helpers, so this test is about
// what reaches the disk: both sides in one file, side 0 first, under one header whose extents and
// count cover the two together.
TEST_F(DirectApsImport, HiokiWritesBothSidesWholeWithWidenedExtents) {
    const AnsiString top = Put("TOP.SPD", "TOP.SPD"), bottom = Put("BOT.SPD", "BOT.SPD");
    ASSERT_TRUE(ReadHiokiSpdData(window, top, bottom, Output(), PointSets::Aps));
    std::vector<POINT_DATA> points = DirectApsPoints::Hioki(DirectImportFixture("TOP.SPD"), 0);
    const std::vector<POINT_DATA> bottomPoints = DirectApsPoints::Hioki(DirectImportFixture("BOT.SPD"), 1);
    points.insert(points.end(), bottomPoints.begin(), bottomPoints.end());
    ExpectApsFile(DirectApsPoints::HeaderFor(points, {DirectAps::kWideMargin, false, 0}), points);
}

TEST_F(DirectApsImport, HiokiSecondFileThatCannotBeReadKeepsTheOldFile) {
    const AnsiString top = Put("TOP.SPD", "TOP.SPD");
    // The box must be scripted before the call that shows it. The message names the file that
    // failed, not the first one, which was readable.
    ExpectBox(MessageText(9) + "\n" + In("MISSING.SPD"), MessageText(10));
    EXPECT_FALSE(ReadHiokiSpdData(window, top, In("MISSING.SPD"), Output(), PointSets::Aps));
    // The points of the first file had been available, yet a half import must not replace the old
    // data.
    EXPECT_EQ(ApsFile(), kOldApsFile);
}

// Only HIOKI marks the data changed when it read no point: after the others
// the station does not ask to save data that did not change.
TEST_F(DirectApsImport, NoPointKeepsTheOldFileAndTheChangedFlagAsItWasButHiokisMarksIt) {
    WriteNativeFile(folder.native + "/EMPTY.TXT", "no point here\r\n");
    const AnsiString empty = In("EMPTY.TXT");
    // Both records have full coordinates. Their nets are TP9_NET and GND, so no net number can be
    // taken from them and the file counts as one without points.
    WriteNativeFile(folder.native + "/NETLIST.IPC",
                    "327TP9_NET          TP9   -1          A01X+000100Y+000100X0100Y0100R000 S2\r\n"
                    "317GND              J1    -1    D0400PA00X+000400Y+000400X0500Y0500R000 S0\r\n");
    // The readers differ in their arguments, so each is wrapped in a call without any. They run in
    // the loop below while the captured paths are still alive. HIOKI gets an empty second name, as
    // for a board with one file.
    const struct {
        const char* name;
        std::function<bool()> read;
        bool marksChanged;
    } readers[] = {
        {"HIOKI", [&] { return ReadHiokiSpdData(window, empty, "", Output(), PointSets::Aps); }, true},
        {"QT FAT", [&] { return ReadQtFatData(window, empty, Output(), 1); }, false},
        {"EMMA", [&] { return ReadEmmaIpcData(window, empty, Output()); }, false},
        {"EMMA, a netlist of other names", [&] { return ReadEmmaIpcData(window, In("NETLIST.IPC"), Output()); }, false},
    };
    for (const auto& reader : readers) {
        // Both starting values are needed: from false it shows who sets the flag, and from true
        // that no reader clears it.
        for (const bool changed : {false, true}) {
            window->ApsChanged = changed;
            // One box is scripted for each call, so the zero total must be reported every time.
            Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
            EXPECT_FALSE(reader.read()) << reader.name;
            EXPECT_EQ(window->ApsChanged, changed || reader.marksChanged) << reader.name;
            EXPECT_EQ(ApsFile(), kOldApsFile) << reader.name;
        }
    }
}

// No message box is scripted here, unlike in the HIOKI test for a missing file: these two readers
// report the failure only through their result.
TEST_F(DirectApsImport, QtFatAndEmmaReturnFalseSilentlyWithoutTheirFile) {
    EXPECT_FALSE(ReadQtFatData(window, In("MISSING.FAT"), Output(), 0));
    EXPECT_FALSE(ReadEmmaIpcData(window, In("MISSING.IPC"), Output()));
    EXPECT_EQ(ApsFile(), kOldApsFile);
}

// The two imports write to the same output in turn, so the second also shows that nothing of the
// first remains. The last argument 1 of the QT FAT reader corresponds to grid mode in the parsing
// helper. The headers differ as well: QT FAT has the wide margin and a block count, EMMA neither.
TEST_F(DirectApsImport, QtFatAndEmmaWriteTheirPoints) {
    ASSERT_TRUE(ReadQtFatData(window, Put("BOARD.FAT", "BOARD.FAT"), Output(), 1));
    const auto fat = DirectApsPoints::QtFat(DirectImportFixture("BOARD.FAT"), true);
    ExpectApsFile(DirectApsPoints::HeaderFor(fat.points, {DirectAps::kWideMargin, true, fat.lastBlock}), fat.points);

    ASSERT_TRUE(ReadEmmaIpcData(window, Put("BOARD.IPC", "BOARD.IPC"), Output()));
    const auto emma = DirectApsPoints::Emma(DirectImportFixture("BOARD.IPC"));
    ExpectApsFile(DirectApsPoints::HeaderFor(emma, {0, true, 0}), emma);
}

// The input dialog's entries 12, 13, 14, 16 and 17 reach their readers, and
// the board window loads the records they wrote.
TEST_F(DirectApsImport, TheInputCommandLoadsWhatEachEntrysReaderWrote) {
    // All files are placed up front. For PROBOT only the HLS file is chosen in the dialog, and the
    // NET and SDE files must lie beside it.
    for (const char* name : {"TOP.SPD", "BOT.SPD", "BOARD.FAT", "BOARD.IPC", "BOARD.HLS", "BOARD.NET", "BOARD.SDE"})
        Put(name, name);
    std::vector<POINT_DATA> hioki = DirectApsPoints::Hioki(DirectImportFixture("TOP.SPD"), 0);
    const std::vector<POINT_DATA> bottom = DirectApsPoints::Hioki(DirectImportFixture("BOT.SPD"), 1);
    hioki.insert(hioki.end(), bottom.begin(), bottom.end());
    const auto probotNets = DirectAps::ReadProbotNets(DirectImportFixture("BOARD.NET"));
    ASSERT_TRUE(probotNets);
    // Entries 13 and 14 read the same file and differ only in grid mode, so their records differ
    // in the fixture pair. Entry 12 is the one case here that chooses two files, the first for
    // side 0 and the second for side 1.
    const struct {
        int filterIndex;
        std::vector<AnsiString> chosen;
        std::vector<POINT_DATA> expected;
    } cases[] = {
        {12, {In("TOP.SPD"), In("BOT.SPD")}, hioki},
        {13, {In("BOARD.FAT")}, DirectApsPoints::QtFat(DirectImportFixture("BOARD.FAT"), true).points},
        {14, {In("BOARD.FAT")}, DirectApsPoints::QtFat(DirectImportFixture("BOARD.FAT"), false).points},
        {16, {In("BOARD.IPC")}, DirectApsPoints::Emma(DirectImportFixture("BOARD.IPC"))},
        {17, {In("BOARD.HLS")},
         DirectAps::ReadProbotPoints(DirectImportFixture("BOARD.HLS"), DirectImportFixture("BOARD.SDE"), *probotNets,
                                     DirectAps::kMetricUnit)},
    };
    for (const auto& c : cases) {
        // The handler fills in the file list and the filter entry as a user would, and returning
        // true accepts the dialog. It must be in place before InputData runs.
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [&](TOpenDialog& d) {
            for (const AnsiString& f : c.chosen) d.Files->Add(f);
            d.FilterIndex = c.filterIndex;
            return true;
        });
        // Only the PROBOT entry opens the unit dialog. Metric is ticked because the expected
        // records were computed with kMetricUnit.
        if (c.filterIndex == 17) {
            Script::expectModal("SelectApsDataUnitForm", [](TForm& f) {
                auto& form = static_cast<TSelectApsDataUnitForm&>(f);
                form.MetricCheckBox->Checked = true;
                form.OkBtn->Click();
            });
        }
        window->InputData(PointSets::Aps);
        // Checks the steps in order: the output was written, the window loaded as many points as
        // expected, and only then is each loaded record compared, so the index stays within the
        // loaded points.
        ASSERT_NE(ApsFile(), kOldApsFile) << c.filterIndex;
        ASSERT_EQ(window->ApsCount, static_cast<int>(c.expected.size())) << c.filterIndex;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(std::memcmp(&window->ApsPoints[i], &c.expected[i], sizeof(POINT_DATA)), 0)
                << "entry " << c.filterIndex << " record " << i;
        }
        // Puts the marker back, or the next case would find the output of this one and pass the
        // first check without having written anything.
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldApsFile);
    }
}

// The PROBOT triple under the spelling of `extension` (".HLS" or ".hls").
struct ProbotNames {
    const char* hls;
    const char* net;
    const char* sde;
};

// The extension of the chosen file sets the case of all three names. Exactly ".HLS" gives upper
// case, while ".hls" and the mixed ".Hls" both give lower case, so the chosen file itself is
// listed as BOARD.hls. No unit dialog is scripted, which means the files are looked for before the
// unit is asked.
TEST_F(DirectApsImport, ProbotMissingFilesAreListedUnderTheirSpelling) {
    const struct {
        const char* chosen;
        ProbotNames wanted;
    } cases[] = {{"BOARD.HLS", {"BOARD.HLS", "BOARD.NET", "BOARD.SDE"}},
                 {"BOARD.hls", {"BOARD.hls", "BOARD.net", "BOARD.sde"}},
                 {"BOARD.Hls", {"BOARD.hls", "BOARD.net", "BOARD.sde"}}};
    for (const auto& c : cases) {
        const AnsiString text = MessageText(707) + "\n\n" + In(c.wanted.hls) + "\n" + In(c.wanted.net) + "\n" +
                                In(c.wanted.sde);
        ExpectBox(text, MessageText(10));
        EXPECT_FALSE(ReadProbotHlsData(window, In(c.chosen), Output())) << c.chosen;
    }
    EXPECT_EQ(ApsFile(), kOldApsFile);
}

// Adds the complete PROBOT set, so that a read gets past the search for its files and reaches the
// unit dialog.
class ProbotImport : public DirectApsImport {
protected:
    void SetUp() override {
        DirectApsImport::SetUp();
        Put("BOARD.HLS", "BOARD.HLS");
        Put("BOARD.NET", "BOARD.NET");
        Put("BOARD.SDE", "BOARD.SDE");
    }
    // The records expected for one unit. The nets are used without a check, so BOARD.NET must stay
    // a readable fixture.
    std::vector<POINT_DATA> Points(double unit) const {
        const auto nets = DirectAps::ReadProbotNets(DirectImportFixture("BOARD.NET"));
        return DirectAps::ReadProbotPoints(DirectImportFixture("BOARD.HLS"), DirectImportFixture("BOARD.SDE"), *nets,
                                           unit);
    }
};

TEST_F(ProbotImport, TheUnitDialogShowsTheFileAndItsCaptions) {
    // The checks run inside the handler because the form exists only while it is shown. The
    // handler has to end with a button click to close the dialog.
    Script::expectModal("SelectApsDataUnitForm", [&](TForm& f) {
        auto& form = static_cast<TSelectApsDataUnitForm&>(f);
        EXPECT_EQ(form.Caption, MessageText(495));
        EXPECT_EQ(form.FileNameLabel->Caption, "File:");
        EXPECT_EQ(form.UnitLabel->Caption, "Unit:");
        EXPECT_EQ(form.OkBtn->Caption, "OK");
        EXPECT_EQ(form.CancelBtn->Caption, "Canael");
        EXPECT_EQ(form.ApsDataFileName->Caption, In("BOARD.HLS"));
        EXPECT_EQ(form.ApsData1->Lines->Get(0), "PROBOT HLS");
        // Imperial is ticked when the form opens. ImperialIsTheUnitLeftChecked relies on this when
        // it only presses OK.
        EXPECT_TRUE(form.ImperialCheckBox->Checked);
        EXPECT_FALSE(form.MetricCheckBox->Checked);
        form.CancelBtn->Click();
    });
    // Cancelling ends the import without a message and leaves the output alone.
    EXPECT_FALSE(ReadProbotHlsData(window, In("BOARD.HLS"), Output()));
    EXPECT_EQ(ApsFile(), kOldApsFile);
}

// The dialog shows the file, which the reader reads itself: a line longer
// than a pane shows only its start, the other lines whole.
TEST_F(ProbotImport, TheUnitDialogShowsTheStartOfALineTooLongToShow) {
    // One line is 100 characters over the limit, between two short ones. The pane must still hold
    // three lines, so the long one is cut and neither wrapped nor dropped, and the line after it
    // stays in place.
    const std::string wide(TRichEditStrings::LongestLine + 100, '7');
    WriteNativeFile(folder.native + "/WIDE.HLS", "PROBOT HLS\r\n" + wide + "\r\n10 20\r\n");
    Script::expectModal("SelectApsDataUnitForm", [&](TForm& f) {
        auto& form = static_cast<TSelectApsDataUnitForm&>(f);
        ASSERT_EQ(form.ApsData1->Lines->Count.get(), 3);
        EXPECT_EQ(form.ApsData1->Lines->Get(1).str(), wide.substr(0, TRichEditStrings::LongestLine));
        EXPECT_EQ(form.ApsData1->Lines->Get(2), "10 20");
        form.CancelBtn->Click();
    });
    // The question is asked directly instead of through the reader, so this file needs no NET or
    // SDE file beside it.
    double unit = 0;
    EXPECT_FALSE(AskApsDataUnit(window, In("WIDE.HLS"), unit));
}

// Ticking either box must clear the other, tested in both directions. The last tick is metric, and
// the file written afterwards shows that this final state is the one used, not the default.
TEST_F(ProbotImport, TheUnitBoxesActAsRadioButtons) {
    Script::expectModal("SelectApsDataUnitForm", [&](TForm& f) {
        auto& form = static_cast<TSelectApsDataUnitForm&>(f);
        form.MetricCheckBox->Checked = true;
        EXPECT_FALSE(form.ImperialCheckBox->Checked);
        EXPECT_TRUE(form.MetricCheckBox->Checked);
        form.ImperialCheckBox->Checked = true;
        EXPECT_TRUE(form.ImperialCheckBox->Checked);
        EXPECT_FALSE(form.MetricCheckBox->Checked);
        form.MetricCheckBox->Checked = true;
        form.OkBtn->Click();
    });
    ASSERT_TRUE(ReadProbotHlsData(window, In("BOARD.HLS"), Output()));
    const auto points = Points(DirectAps::kMetricUnit);
    ExpectApsFile(DirectApsPoints::HeaderFor(points, {0, true, 0}), points);
}

// OK is pressed without touching the boxes, so the records must be scaled by kImperialUnit.
TEST_F(ProbotImport, ImperialIsTheUnitLeftChecked) {
    Script::expectModal("SelectApsDataUnitForm", [](TForm& f) {
        static_cast<TSelectApsDataUnitForm&>(f).OkBtn->Click();
    });
    ASSERT_TRUE(ReadProbotHlsData(window, In("BOARD.HLS"), Output()));
    const auto points = Points(DirectAps::kImperialUnit);
    ExpectApsFile(DirectApsPoints::HeaderFor(points, {0, true, 0}), points);
}

TEST_F(ProbotImport, ANetCountTooLargeIsAFormatError) {
    // Promises 50 entries and holds three. The dialog is still answered first, so the unit is
    // asked before the counts in this file are checked.
    WriteNativeFile(folder.native + "/BOARD.NET", "1 50\n0 1 2\n");
    Script::expectModal("SelectApsDataUnitForm", [](TForm& f) {
        static_cast<TSelectApsDataUnitForm&>(f).OkBtn->Click();
    });
    ExpectBox(MessageText(11) + "\n" + MessageText(840) + "\n\n" + In("BOARD.NET"), MessageText(10));
    EXPECT_FALSE(ReadProbotHlsData(window, In("BOARD.HLS"), Output()));
    EXPECT_EQ(ApsFile(), kOldApsFile);
}

TEST_F(ProbotImport, MemoryRefusedForTheEntryTableIsAMemoryFailure) {
    Script::expectModal("SelectApsDataUnitForm", [](TForm& f) {
        static_cast<TSelectApsDataUnitForm&>(f).OkBtn->Click();
    });
    ExpectBox(MessageText(457), MessageText(10));
    // Starts as true so that the false checked below can only come from the reader.
    bool read = true;
    {
        // The refusal lasts for this block only. The checks come after it, when allocation works
        // again.
        const RefusedMemory refused;
        read = ReadProbotHlsData(window, In("BOARD.HLS"), Output());
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(ApsFile(), kOldApsFile);
}

}  // namespace
