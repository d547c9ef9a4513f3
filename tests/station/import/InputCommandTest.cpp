// The board window's Input command: the APS formats of the input dialog, the
// intermediate point text road, and the call of the CAD and BOM reader
// library, here a stand-in that records what it is given.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/program/DynLoad.h"
#include "platform/testing/LibraryStandIn.h"
#include "platform/testing/TestEnvironment.h"
#include "station/import/ApsReaders.h"
#include "station/import/CadReaderCall.h"
#include "station/import/InputFormats.h"
#include "station/import/PointTextImport.h"
#include "station/import/SelLoadSideForm.h"
#include "station/shell/Form1.h"
#include "tests/support/NativeFile.h"
#include "tests/support/RdCadStub.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::ParsePointFile;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::POINT_FILE_HEADER;
using BoardFixture::PointFile;
using BoardFixture::PointFileBytes;
using BoardFixture::WriteNativeFile;
namespace fs = std::filesystem;

// Files of the test's temporary folder other than those every test has.
std::vector<std::string> TemporaryFiles() {
    // The iterator does not go into subfolders, so a file left inside one of them is not reported;
    // only names directly in the test folder count.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Platform::Testing::TestFolder())) {
        const std::string name = entry.path().filename().string();
        // These three names are skipped wherever they occur, so an empty result means that nothing
        // else lies at the top of the test folder.
        if (name != "drives" && name != "registry" && name != "printed.pdf") left.push_back(name);
    }
    return left;
}

// Filter indexes count from 1 while the table counts from 0, so index 10 is checked against
// expected[9], the JMT row. For the via point text rows the last argument equals the filter index
// itself, 3 to 9. The tests below rely on these numbers when they choose 10, 15, 8 and 9.
TEST(InputFormats, EachFilterIndexNamesItsReaderFilesAndLastArgument) {
    const struct {
        ApsReader reader;
        bool second;
        int last;
    } expected[] = {
        {ApsReader::BoardPointFiles, true, 1}, {ApsReader::BoardPointFiles, true, 0},
        {ApsReader::ViaPointText, true, 3},    {ApsReader::ViaPointText, true, 4},
        {ApsReader::ViaPointText, true, 5},    {ApsReader::ViaPointText, true, 6},
        {ApsReader::ViaPointText, true, 7},    {ApsReader::ViaPointText, true, 8},
        {ApsReader::ViaPointText, true, 9},    {ApsReader::JmtData, false, kNoArgument},
        {ApsReader::AtgAtfData, false, kNoArgument}, {ApsReader::HiokiSpd, true, 0},
        {ApsReader::QtFat, false, 1},          {ApsReader::QtFat, false, 0},
        {ApsReader::OwnApsFile, false, kNoArgument}, {ApsReader::EmmaIpc, false, kNoArgument},
        {ApsReader::ProbotHls, false, kNoArgument},  {ApsReader::QznReport, false, kNoArgument},
        {ApsReader::NxyMap, true, kNoArgument},
    };
    // The table has 19 rows. A format added to the list stops the test here, before the loop's
    // fixed bound of 19 could pass over it.
    ASSERT_EQ(InputFormats().size(), std::size(expected));
    for (int index = 1; index <= 19; ++index) {
        const InputFormat* format = InputFormatAt(index);
        ASSERT_NE(format, nullptr) << index;
        EXPECT_EQ(format->reader, expected[index - 1].reader) << index;
        EXPECT_EQ(format->takesSecond, expected[index - 1].second) << index;
        EXPECT_EQ(format->lastArgument, expected[index - 1].last) << index;
    }
    // The indexes on either side of the range give null rather than the nearest format.
    EXPECT_EQ(InputFormatAt(0), nullptr);
    EXPECT_EQ(InputFormatAt(20), nullptr);

    const AnsiString filter = InputFilterText();
    // SubString counts from 1. The 36 characters take in the whole first entry, its bar and the
    // first two letters of the next entry, which ties the order of the two together.
    EXPECT_EQ(filter.SubString(1, 36), "QZL-760 (*.BOT,*.TOP)|*.BOT;*.TOP|AP");
    EXPECT_NE(filter.Pos("|QZ-QRN APS Data (*.QRN)|*.QRN|EMMA"), 0);
    const AnsiString last = "|QZN Report-BBT(*.QZN)|*.QZN|NXY Number-X-Y(*.MAP)|*.MAP";
    // The start is the filter's length less the tail's length plus 1, because positions count from
    // 1. Comparing up to the very end also shows that no bar follows the last mask.
    EXPECT_EQ(filter.SubString(filter.Length() - last.Length() + 1, last.Length()), last);
}

// At index 3 the extension decides: ".ZUO" in either case gives AtgZuo and anything else AtgRef,
// so "C:\B\ZUO", a name without a dot, is AtgRef. At index 4 the same extension is ignored.
// Indexes 12 and 0, outside the range 3 to 9, are decided by the extension like index 3. Indexes 8
// and 9 share one reader and differ in the density tested further down.
TEST(InputFormats, PointTextReaderByFilterIndexAndExtension) {
    const struct {
        int index;
        const char* file;
        PointTextReader reader;
    } cases[] = {
        {3, "C:\\B\\A.ZUO", PointTextReader::AtgZuo},   {3, "C:\\B\\a.zuo", PointTextReader::AtgZuo},
        {3, "C:\\B\\A.REF", PointTextReader::AtgRef},   {3, "C:\\B\\ZUO", PointTextReader::AtgRef},
        {4, "C:\\B\\A.ZUO", PointTextReader::LmUdl},    {5, "", PointTextReader::ManiaPin},
        {6, "", PointTextReader::CircuitLineRi},        {7, "", PointTextReader::OlitecDsp},
        {8, "", PointTextReader::UcamUdl},              {9, "", PointTextReader::UcamUdl},
        {12, "C:\\B\\A.zuo", PointTextReader::AtgZuo},  {0, "", PointTextReader::AtgRef},
    };
    for (const auto& c : cases) EXPECT_EQ(PointTextReaderFor(c.index, c.file), c.reader) << c.index << c.file;
}

class InputCommand : public BoardWindowTest {
protected:
    // The working file is overwritten with plain text after the window is open. A test that finds
    // this text again knows that the command did not touch the file.
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("INPUT", Board{});
        WriteNativeFile(folder.native + "/ApsW.QRN", kOldFile);
    }
    // The next input dialog is answered with these files and filter index.
    void Choose(std::vector<AnsiString> files, int filterIndex) {
        // This only queues the answer; the lambda runs later, when the command opens its dialog.
        // By then Choose has returned, so the files and the index are captured by copy.
        Script::expectDialog<TOpenDialog>(
            Script::kOpenDialog,
            [=, this](TOpenDialog& d) {
                EXPECT_EQ(d.Title, MessageText(495));
                EXPECT_EQ(d.InitialDir, folder.windows);
                EXPECT_EQ(d.FileName, "");
                EXPECT_EQ(d.Filter, InputFilterText());
                EXPECT_EQ(d.Options, (TOpenOptions{ofHideReadOnly, ofAllowMultiSelect, ofEnableSizing}));
                EXPECT_EQ(d.DefaultExt, ".BOT");
                for (const AnsiString& f : files) d.Files->Add(f);
                d.FilterIndex = filterIndex;
                return true;
            },
            "OpenDialog2");
    }
    // Gives the path as the command sees it, with a Windows folder. The tests write the same file
    // through folder.native, since the standard library needs the host's path.
    AnsiString In(const char* name) const { return folder.windows + "\\" + name; }
    std::string ApsFile() const { return ReadNative(folder.native + "/ApsW.QRN"); }

    static constexpr char kOldFile[] = "the old working file";
};

// The two points span x 2400 to 2600 at y 2500, so their middle is 2500, 2500. The first point is
// expected at 400, 500, a move of -2000 on both axes, which brings that middle to 500, 500, half
// of the layer's 1000 by 1000.
TEST_F(InputCommand, AStationApsFileIsCopiedLoadedAndMovedOntoTheBoard) {
    window->LayerCount = 1;
    window->LayerTable[0].MaxX = window->LayerTable[0].MaxY = 1000;
    const std::string far = PointFileBytes({ApsPoint({.x = 2400, .y = 2500}), ApsPoint({.x = 2600, .y = 2500})});
    WriteNativeFile(folder.native + "/far.qrn", far);
    Choose({In("far.qrn")}, 15);
    window->InputData(PointSets::Aps);
    ASSERT_EQ(window->ApsCount, 2);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].X, 400);
    EXPECT_FLOAT_EQ(window->ApsPoints[0].Y, 500);
    EXPECT_TRUE(Form1->ShowAPSData1->Checked);
    const std::string saved = ApsFile();
    // Equal sizes mean the same header and the same number of records. The first X must then be
    // 400 and not the 2400 of the chosen file, so the working file is written with the moved
    // points and is not just a copy.
    ASSERT_EQ(saved.size(), far.size());
    const PointFile written = ParsePointFile(saved);
    ASSERT_FALSE(written.points.empty());
    EXPECT_FLOAT_EQ(written.points[0].X, 400);
}

// Three attempts run one after the other: a reader whose side chooser is cancelled, a file that is
// not a point file, and a cancelled input dialog. The checks at the end cover all three, since a
// load by one of them would change the working file, the points or the menu tick.
TEST_F(InputCommand, AReaderThatFailsOrIsNotThereLoadsNothing) {
    WriteNativeFile(folder.native + "/a.an2", "JMT");
    WriteNativeFile(folder.native + "/b.qrn", "not a point file at all");
    Choose({In("a.an2"), In("b.qrn")}, 10);
    // The JMT reader's side chooser, cancelled.
    Script::expectModal("SelLoadSideForm", [](TForm& f) { static_cast<TSelLoadSideForm&>(f).CancelBtn->Click(); });
    window->InputData(PointSets::Aps);
    Choose({In("b.qrn")}, 15);
    // The expected text ends in two spaces after the path; the comparison is exact, so they belong
    // to the message.
    ExpectBox(MessageText(11) + "\n\n" + In("b.qrn") + "  ", MessageText(10));
    window->InputData(PointSets::Aps);
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog&) { return false; });
    window->InputData(PointSets::Aps);
    EXPECT_EQ(ApsFile(), kOldFile);
    EXPECT_EQ(window->ApsPoints, nullptr);
    EXPECT_FALSE(Form1->ShowAPSData1->Checked);
}

// Filter 8 must leave the double density text and filter 9 the single one, although both use the
// same reader. The file holds no points, so each run ends in the box with a total of 0 and the
// result 0.
TEST_F(InputCommand, UcamFiltersSetTheDensityAndLeaveNoTemporaryFile) {
    WriteNativeFile(folder.native + "/a.udl", "UDL");
    for (const auto& [index, density] : {std::pair{8, kUdlDoubleDensity}, std::pair{9, kUdlSingleDensity}}) {
        // Cleared in each round, so that the value checked below was set by this call and not left
        // by the one before.
        window->UdlDensityText = "";
        Script::expectMessageBox(IDOK, "Error... <<Total=0>>");
        EXPECT_EQ(window->ImportViaPointText(In("a.udl"), "", In("ApsW.QRN"), index), 0);
        EXPECT_EQ(window->UdlDensityText, density);
    }
    EXPECT_EQ(ApsFile(), kOldFile);
    EXPECT_TRUE(TemporaryFiles().empty());
}

// The import makes the text file itself and hands its path to the callback, which plays the
// reader. The result 1 reports success and not a number of points, as the text holds two.
TEST_F(InputCommand, PointTextIsAPrivateFileDeletedAfterTheConversion) {
    AnsiString used;
    const int result = ImportThroughPointText(*window, In("ApsW.QRN"), PointSets::Aps, [&](const AnsiString& text) {
        used = text;
        struct stat st {};
        // The file is examined before the callback writes to it, so it must already exist,
        // readable and writable by its owner alone. This mode comes from the import and not from
        // the reader.
        EXPECT_EQ(::stat(text.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        WriteNativeFile(text.c_str(), "100 200 0 0 5 1 2 0 12 8\n300 400 0 0 6 0 2 0 10 10\n");
        return true;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(fs::path(used.c_str()).parent_path(), fs::path(Platform::Testing::TestFolder()));
    EXPECT_FALSE(fs::exists(used.c_str()));
    // Two text lines give two point records behind one header, which also shows that the old
    // working file was replaced.
    EXPECT_EQ(ApsFile().size(), sizeof(POINT_FILE_HEADER) + 2 * sizeof(POINT_DATA));
    EXPECT_TRUE(TemporaryFiles().empty());
}

// The callback writes a line of the same form as the one converted above and then returns false.
// It is therefore the reader's answer, not the content of the text, that stops the conversion and
// keeps the working file.
TEST_F(InputCommand, PointTextOfAFailedReaderIsDeletedAndNotConverted) {
    AnsiString used;
    const int result = ImportThroughPointText(*window, In("ApsW.QRN"), PointSets::Aps, [&](const AnsiString& text) {
        used = text;
        WriteNativeFile(text.c_str(), "100 200 0 0 5 1 2 0 12 8\n");
        return false;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists(used.c_str()));
    EXPECT_EQ(ApsFile(), kOldFile);
    EXPECT_TRUE(TemporaryFiles().empty());
}

// The CAD reader call against the stand-in library, which the test keeps
// loaded too so that it can script it and read what it recorded.
class CadReaderCallOwnProcess : public BoardWindowTest {
protected:
    // The stub must be loaded before script_ is called, because the pointer to that export is null
    // until then. The caption setting is fixed here as the mode text passed to the library depends
    // on it.
    void SetUp() override {
        BoardWindowTest::SetUp();
        LoadStub();
        script_(RdCadStubScript{});
        Form1->EnglishCaptions = 1;
    }
    // The stub loaded by the test and its exports found again: a stub that
    // was freed whole may load at another address.
    void LoadStub() {
        // Windows counts the loads of a library. The test's own load keeps the count above zero
        // when the command frees its load, so the record stays readable after the command returns.
        stub_ = LoadLibraryA("RdCadStub.dll");
        ASSERT_NE(stub_, nullptr) << Platform::LastErrorText();
        script_ = reinterpret_cast<RdCadStubScriptFunction>(GetProcAddress(stub_, kRdCadStubScriptExport));
        record_ = reinterpret_cast<RdCadStubRecordFunction>(GetProcAddress(stub_, kRdCadStubRecordExport));
        ASSERT_TRUE(script_ && record_);
    }
    void TearDown() override {
        // OnlyTheTestsLoadIsLeft gives up the test's load and clears stub_, and then there is
        // nothing left to free here.
        if (stub_) {
            EXPECT_TRUE(FreeLibrary(stub_));
        }
        BoardWindowTest::TearDown();
    }
    // True when every load of the stub but the test's own was freed.
    bool OnlyTheTestsLoadIsLeft() {
        // The first call gives back the test's load and must succeed. The second must fail: if the
        // command had left one load behind, the count would be 2, both calls would succeed and the
        // result would be false. Afterwards script_ and record_ point into a freed library, so a
        // test calls this last or calls LoadStub again.
        const bool ours = FreeLibrary(stub_);
        const bool more = FreeLibrary(stub_);
        stub_ = nullptr;
        return ours && !more;
    }
    const RdCadStubCall& Record() const { return *record_(); }
    void OpenWithParts(const std::vector<POINT_DATA>& parts, const std::string& name = "CAD") {
        Board board;
        board.parts = parts;
        OpenWindow(name, board);
    }

    Platform::Testing::LibraryStandIn standIn_{"QzRdCad.dll", "RdCadStub.dll"};
    HMODULE stub_ = nullptr;
    RdCadStubScriptFunction script_ = nullptr;
    RdCadStubRecordFunction record_ = nullptr;
};

// The box joins the first and the last layer: maxX is the larger of 900 and 1200, maxY of 800 and
// 700, minX the smaller of -100 and 0, minY of 50 and -20. The middle layer reaches 9000 each way,
// so it would show in all four values if it were counted.
TEST_F(CadReaderCallOwnProcess, PassesThePartsPathTheFirstAndLastLayerBoxesAndTheModeText) {
    OpenWithParts({});
    window->LayerCount = 3;
    window->LayerTable[0] = LAYER_HEAD_DATA{.MinX = -100, .MinY = 50, .MaxX = 900, .MaxY = 800};
    window->LayerTable[1] = LAYER_HEAD_DATA{.MinX = -9000, .MinY = -9000, .MaxX = 9000, .MaxY = 9000};
    window->LayerTable[2] = LAYER_HEAD_DATA{.MinX = 0, .MinY = -20, .MaxX = 1200, .MaxY = 700};
    window->InputData(PointSets::Parts);
    ASSERT_EQ(Record().calls, 1);
    EXPECT_EQ(Record().path, (folder.windows + "\\PartsW.QRN").str());
    EXPECT_EQ(Record().maxX, 1200);
    EXPECT_EQ(Record().maxY, 800);
    EXPECT_EQ(Record().minX, -100);
    EXPECT_EQ(Record().minY, -20);
    EXPECT_EQ(Record().mode, "English_non-Debug");

    // Without layers the box is zero, even though the table still holds the three entries from
    // above.
    window->LayerCount = 0;
    Form1->EnglishCaptions = 0;
    script_(RdCadStubScript{});
    window->InputData(PointSets::Parts);
    EXPECT_EQ(Record().mode, "Chinese_non-Debug");
    EXPECT_EQ(Record().maxX, 0);
    EXPECT_EQ(Record().minY, 0);
    EXPECT_EQ(CadReaderModeText(), "Chinese_non-Debug");
}

TEST_F(CadReaderCallOwnProcess, ChangedPartsAreSavedFirstAndUnchangedOnesAreNot) {
    OpenWithParts({PartPin({.part = "U1", .pin = "1", .x = 10, .y = 20})});
    ASSERT_EQ(window->LoadPartsData(), 1);
    // The file now differs from the pins in memory. Finding this text in the record proves that
    // unchanged pins were not written over it before the call.
    WriteNativeFile(folder.native + "/PartsW.QRN", "the file as the library finds it");
    window->InputData(PointSets::Parts);
    EXPECT_EQ(Record().partsFileBytes, "the file as the library finds it");

    window->PartsPoints[0].X = 77;
    // Writing to the record directly marks nothing as changed, so the flag is set by hand. The
    // library must then find X 77 in the file, and the save clears the flag.
    window->SetDataChanged(true, PointSets::Parts);
    script_(RdCadStubScript{});
    window->InputData(PointSets::Parts);
    const PointFile saved = ParsePointFile(Record().partsFileBytes);
    ASSERT_EQ(saved.points.size(), 1u);
    EXPECT_EQ(saved.points[0].X, 77);
    EXPECT_FALSE(window->PartsChanged);
}

TEST_F(CadReaderCallOwnProcess, ChangedPartsThatCannotBeSavedKeepTheLibraryFromBeingCalled) {
    OpenWithParts({PartPin({.part = "U1", .pin = "1", .x = 10, .y = 20})});
    ASSERT_EQ(window->LoadPartsData(), 1);
    // A folder stands where the parts file is to be written.
    fs::remove(folder.native + "/PartsW.QRN");
    // The inner folder keeps the outer one from being empty, so it can be neither removed as an
    // empty folder nor replaced by renaming a file over it.
    fs::create_directories(folder.native + "/PartsW.QRN/KEEP");
    window->SetDataChanged(true, PointSets::Parts);
    ExpectBox(MessageText(9) + "\n" + (folder.windows + "\\PartsW.QRN").UpperCase(), MessageText(10));
    window->InputData(PointSets::Parts);
    EXPECT_EQ(Record().calls, 0);
    // The flag stays set, so the edited pins still count as unsaved after the failed attempt.
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
}

// In each round the stub writes a file with the two pins of U2 and returns 1, 0 or -1. Only for 1
// do these pins reach memory; for 0 and -1 memory keeps U1.1, although the file on disk has
// changed.
TEST_F(CadReaderCallOwnProcess, ReloadsOnlyAboveZeroAndAlwaysFreesTheLibrary) {
    for (const int result : {1, 0, -1}) {
        SCOPED_TRACE(result);
        // Each round opens a board of its own: results 1, 0 and -1 give the names CAD2, CAD1 and
        // CAD0, without a minus sign.
        OpenWithParts({PartPin({.part = "U1", .pin = "1", .x = 10, .y = 20})}, "CAD" + std::to_string(result + 1));
        ASSERT_EQ(window->LoadPartsData(), 1);
        const std::string saved =
            PointFileBytes({PartPin({.part = "U2", .pin = "1", .x = 1, .y = 2}), PartPin({.part = "U2", .pin = "2"})});
        script_(RdCadStubScript{.result = result, .writeParts = true, .newParts = saved});
        window->InputData(PointSets::Parts);
        ASSERT_EQ(Record().calls, 1);
        EXPECT_EQ(window->PartsCount, result > 0 ? 2 : 1);
        EXPECT_STREQ(window->PartsPoints[0].PartsId, result > 0 ? "U2.1" : "U1.1");
        EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
        // The check above gave up the test's load, so the next round and TearDown need a new one
        // with exports looked up again.
        LoadStub();
        delete window;
        window = nullptr;
    }
}

TEST_F(CadReaderCallOwnProcess, AnOverlongPathIsRefusedBeforeTheLibraryLoads) {
    OpenWithParts({});
    // The library would not load: the refusal comes first.
    Platform::Testing::LibraryStandIn missing("QzRdCad.dll", "NoSuchRdCad.dll");
    // "C:\" has 3 characters, the folder 246 and "\PartsW.QRN" 11, together 260. With 245 below it
    // is 259, which with the closing zero just fills the 260 of Windows' MAX_PATH.
    window->BoardFolder = "C:\\" + AnsiString(std::string(246, 'B').c_str());
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_NE(call.text.Pos("too long"), 0) << call.text.c_str();
        EXPECT_NE(call.text.Pos("\\PartsW.QRN"), 0);
    });
    window->InputData(PointSets::Parts);
    // One character less fits, and goes on to load the library.
    window->BoardFolder = "C:\\" + AnsiString(std::string(245, 'B').c_str());
    // This is the box for a library that does not load; its appearance shows that the path of 259
    // characters passed the length check.
    ExpectBox("QzRdCad.Dll  Error...", MessageText(10));
    window->InputData(PointSets::Parts);
    EXPECT_EQ(Record().calls, 0);
}

TEST_F(CadReaderCallOwnProcess, NoLibraryOrNoExportIsAnError) {
    OpenWithParts({});
    // The first name stands for a library that cannot be loaded, the second for one that loads
    // without the reader's export. Both must end in the same box, and neither may reach the stub.
    for (const char* library : {"NoSuchRdCad.dll", "DynLoadProbe.dll"}) {
        Platform::Testing::LibraryStandIn other("QzRdCad.dll", library);
        ExpectBox("QzRdCad.Dll  Error...", MessageText(10));
        window->InputData(PointSets::Parts);
    }
    EXPECT_EQ(Record().calls, 0);
    EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
}

}  // namespace
