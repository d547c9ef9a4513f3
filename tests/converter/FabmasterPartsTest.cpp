// The Fabmaster parts conversion on hand-made ASC sets: the pins, frames and
// test points it makes, the files it writes into the job folder, and the
// ways it ends without a result.
#include "LayerImageSupport.h"
#include "WriterFixture.h"

#include "converter/entry/ConverterState.h"
#include "records/FieldCopy.h"
#include "records/PointFileIO.h"
#include "records/RecordBlocks.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "wq_test_paths.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>

namespace {

using ConverterTest::kWriterJob;
using ConverterTest::LayerImage;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::ReadLayerImage;
using ConverterTest::Touch;
using ConverterTest::WriterFixture;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;
namespace fs = std::filesystem;

constexpr const char* kSets = "D:\\CAD\\";

struct PointFile {
    POINT_FILE_HEADER header{};
    std::vector<POINT_DATA> records;
};

// Loads a point file from the job folder. The reader hands over a block that the caller must
// release, so its records are copied into a vector first. A failed read is reported under the
// file's name and does not stop the test.
PointFile Read(const char* name) {
    PointFile file;
    POINT_DATA* block = nullptr;
    int count = 0;
    EXPECT_EQ(PointFiles::ReadPointFile(AnsiString(kWriterJob) + "\\" + name, file.header, block, count),
              PointFiles::ReadStatus::Loaded)
        << name;
    // The block stays null when nothing was allocated, and the vector is then left empty.
    if (block) file.records.assign(block, block + count);
    FreeRecordBlock(block);
    return file;
}

// Rounded to a hundredth of a mil, so that millimetres read alike.
std::string Mils(float v) { return std::to_string(std::lround(v * 100) / 100.0).substr(0, 7); }

// What a record of the conversion holds, field by field.
std::string DescribePoint(const POINT_DATA& r) {
    // Coordinates are rounded to whole units here, so 393.7 reads as 394; tests that care about
    // fractions compare through Mils instead.
    return std::string(FieldText(r.PartsId)) + "|" + std::string(FieldText(r.Contents)) + " at " +
           std::to_string(std::lround(r.X)) + "," + std::to_string(std::lround(r.Y)) + " half " +
           std::to_string(r.PadHalfWidth) + "," + std::to_string(r.PadHalfHeight) + " shape " +
           std::to_string(r.Shape) + " side " + std::to_string(r.Side) + " net " + std::to_string(r.Net) +
           " chnb " + std::to_string(r.Chnb);
}

std::vector<std::string> DescribePoints(const std::vector<POINT_DATA>& records) {
    std::vector<std::string> out;
    for (const POINT_DATA& r : records) out.push_back(DescribePoint(r));
    return out;
}

// Runs the real conversion on the form that WriterFixture owns, with the sets copied to D:\CAD and
// the results going to kWriterJob.
class FabmasterParts : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        // The global only borrows the fixture's form, so code that goes through MainForm reaches
        // the same window as the test.
        MainForm = form.get();
    }
    void TearDown() override {
        // Cleared before the base tears down, so that the global does not point to a form that is
        // gone.
        MainForm = nullptr;
        WriterFixture::TearDown();
    }

    // The fixture set copied into D:\CAD\<set>.
    static void Place(const std::string& set) {
        // Files are copied byte for byte in binary mode, which keeps their line ends as the set
        // has them.
        for (const auto& entry : fs::directory_iterator(fs::path(WQ_CONVERTER_FIXTURES) / "FABMASTER" / set)) {
            std::ifstream in(entry.path(), std::ios::binary);
            Touch(AnsiString(kSets) + set + "\\" + entry.path().filename().string(),
                  std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    // The conversion of the set, chosen by the given file of it.
    int Convert(const std::string& set, const char* chosen = "PINS.ASC") {
        // The set is copied again at each call, so files changed by an earlier step return to
        // their original content.
        Place(set);
        // Choosing one file is enough: the conversion looks for the others of the set in the same
        // folder, and tests pass NETS.ASC as well as PINS.ASC.
        form->OpenDialog1->FileName = AnsiString(kSets) + set + "\\" + chosen;
        form->JobFolder = kWriterJob;
        return form->ConvertFabmasterParts();
    }
    static bool InJobExists(const char* name) { return fs::exists(Native(InJob(name))); }
};

TEST_F(FabmasterParts, ThePartU7BecomesTwoPinsAFrameAndItsName) {
    // The return value is 1 for success and 0 for any ending without a result; the checks below
    // need the files that only a success promises.
    ASSERT_EQ(Convert("U7"), 1);

    const PointFile parts = Read("PartsW.QRN");
    EXPECT_EQ(DescribePoints(parts.records), (std::vector<std::string>{
                                           "U7.1|- at 1000,2000 half 10,10 shape 2 side 1 net 42 chnb -1",
                                           "U7.2|- at 1100,2000 half 10,10 shape 2 side 1 net 42 chnb -1",
                                       }));
    for (const POINT_DATA& pin : parts.records) {
        // The 5 is separate from the pad's half size of 10 in the text above: this one sets the
        // extent in the header, the pad's one the size of the frame.
        EXPECT_FLOAT_EQ(pin.FixtureX, 5.0f) << "the pin box's half size";
        EXPECT_FLOAT_EQ(pin.FixtureY, 5.0f);
    }
    // 352 bytes are a header with no records behind it, the same value as DataOffset below.
    EXPECT_EQ(fs::file_size(Native(InJob("ApsW.QRN"))), 352u) << "no pin has a channel";

    // One record of 152 bytes follows the header: 352 + 152 = 504.
    ASSERT_EQ(fs::file_size(Native(InJob("PartsFrameW.QRN"))), 504u);
    const PointFile frames = Read("PartsFrameW.QRN");
    EXPECT_EQ(frames.header.Version, PointFileVersion);
    EXPECT_EQ(frames.header.DataOffset, 352);
    EXPECT_EQ(frames.header.Count, 1);
    // The box over the pins' boxes; the frame does not widen it.
    EXPECT_FLOAT_EQ(frames.header.MinX, 995);
    // Each side of the box is a pin position moved out by the pin's half size: 1000 - 5 = 995,
    // 2000 - 5 = 1995, 1100 + 5 = 1105 and 2000 + 5 = 2005.
    EXPECT_FLOAT_EQ(frames.header.MinY, 1995);
    EXPECT_FLOAT_EQ(frames.header.MaxX, 1105);
    EXPECT_FLOAT_EQ(frames.header.MaxY, 2005);
    // The frame is centred between the pins and reaches 10 beyond their centres: (1100 - 1000) / 2
    // + 10 = 60 wide and 0 + 10 = 10 high. Its net is the next free one, 42 + 1 = 43.
    EXPECT_EQ(DescribePoints(frames.records),
              std::vector<std::string>{"U7| at 1050,2000 half 60,10 shape 5 side 1 net 43 chnb -1"});
    // The frame keeps its centre as the import position too, but has no fixture size of its own.
    EXPECT_FLOAT_EQ(frames.records[0].ImportX, 1050);
    EXPECT_FLOAT_EQ(frames.records[0].FixtureX, 0);

    EXPECT_EQ(ReadFile(InJob("FrameName.Net")), "PinsFrameData\r\nSide,Net,PartsID\r\n1,43,U7\r\n");
    // One frame draws no frame layer; the pins lie on the bottom side.
    EXPECT_FALSE(InJobExists("PartsFrame.Bot\\QRNW.QZL"));
    const LayerImage bottom = ReadLayerImage(InJob("PartsPoint.Bot"));
    ASSERT_TRUE(bottom.read);
    // One flash for each of the two pins, which have side 1 in their records.
    EXPECT_EQ(bottom.header.FlashCount, 2);
    EXPECT_FALSE(InJobExists("BoardEdge")) << "no FORMAT.ASC";
}

TEST_F(FabmasterParts, EveryLineOfTheFourFilesIsReadAsItsKind) {
    // NETS.ASC is chosen here instead of the default, and the pins, nails and outline are still
    // found beside it.
    ASSERT_EQ(Convert("MIXED", "NETS.ASC"), 1);
    // The order is part of the result: four test points come first, then the pins of R1, U2 and C1
    // in file order, so the indices 9 and 10 below are the two pins of C1.
    const PointFile parts = Read("PartsW.QRN");
    // Test points first: the row before the column header is not one.
    EXPECT_EQ(DescribePoints(parts.records),
              (std::vector<std::string>{
                  "-|GND at 500,600 half 10,10 shape 2 side 1 net 5 chnb 17",
                  "U5|GND at 700,600 half 10,10 shape 2 side 0 net 1 chnb 18",
                  "R1.1|GND at 900,600 half 10,10 shape 2 side 0 net -1 chnb 19",
                  "-|VCC at 1000,600 half 10,10 shape 2 side 0 net 2 chnb -1",
                  // The lines before the first part are no pins; a PART line
                  // without a side is one.
                  "R1.1|GND at 1000,1000 half 10,10 shape 2 side 0 net 1 chnb 3",
                  "R1.2|- at 1200,1000 half 10,10 shape 2 side 0 net 300 chnb -1",
                  "R1.3|VCC at 1400,1000 half 10,10 shape 2 side 0 net 2 chnb -1",
                  // An unknown name and a lower-case one get the lowest net less 1.
                  "U2.A1|VCC at 2000,3000 half 10,10 shape 2 side 1 net 2 chnb 9",
                  "U2.A2|UNKNOWN at 2000,3100 half 10,10 shape 2 side 1 net 0 chnb -1",
                  "C1.1|GND_LOW at 1000,1000 half 10,10 shape 2 side 1 net 0 chnb 4",
                  "C1.2|SIG300 at 2000,1000 half 10,10 shape 2 side 1 net 300 chnb -1",
              }));
    // Millimetres from the units line on: 25.4 mm is 25.4 x 39.37 mils.
    EXPECT_EQ(Mils(parts.records[9].X), Mils(25.4f * 39.37f));
    EXPECT_EQ(Mils(parts.records[10].X), Mils(static_cast<float>(50.8 * 39.37)));

    // The point file for channels leaves out records whose channel is -1. Of the eleven above,
    // those with 17, 18, 19, 3, 9 and 4 remain.
    const PointFile aps = Read("ApsW.QRN");
    EXPECT_EQ(aps.records.size(), 6u) << "the points with a channel";
    // The channel limits are kept by side. Side 0 holds 18, 19 and 3, so its lowest is 3; side 1
    // holds 17, 9 and 4, so its highest is 17.
    EXPECT_EQ(aps.header.LowestChnb[0], 3);
    EXPECT_EQ(aps.header.HighestChnb[1], 17);

    // U1 has no pins and gets no frame; the frames follow net 300 in file order.
    const PointFile frames = Read("PartsFrameW.QRN");
    // The half width of C1 is 509, not 510, because its pins lie at 25.4 and 50.8 mm, slightly
    // under 1000 and 2000 mils, and the sum of about 509.998 loses its fraction when stored as an
    // integer. R1 has whole mils: (1400 - 1000) / 2 + 10 = 210.
    EXPECT_EQ(DescribePoints(frames.records), (std::vector<std::string>{
                                            "R1| at 1200,1000 half 210,10 shape 5 side 0 net 301 chnb -1",
                                            "U2| at 2000,3050 half 10,60 shape 5 side 1 net 302 chnb -1",
                                            "C1| at 1500,1000 half 509,10 shape 5 side 1 net 303 chnb -1",
                                        }));
    EXPECT_EQ(ReadFile(InJob("FrameName.Net")),
              "PinsFrameData\r\nSide,Net,PartsID\r\n0,301,R1\r\n1,302,U2\r\n1,303,C1\r\n");
    // The header box covers the pins and the test points.
    EXPECT_FLOAT_EQ(frames.header.MinX, 495);
    // The test point at 500,600 sets the lower corner, 495,595, and the pins of U2 the upper one,
    // 2000 + 5 and 3100 + 5.
    EXPECT_FLOAT_EQ(frames.header.MinY, 595);
    EXPECT_FLOAT_EQ(frames.header.MaxX, 2005);
    EXPECT_FLOAT_EQ(frames.header.MaxY, 3105);

    for (const char* layer : {"PartsFrame.Top", "PartsFrame.Bot", "PartsPoint.Top", "PartsPoint.Bot", "BoardEdge"}) {
        const LayerImage image = ReadLayerImage(InJob(layer));
        ASSERT_TRUE(image.read) << layer;
        // Points are drawn as flashes and outlines as lines, so the sum serves for both kinds of
        // layer.
        EXPECT_GT(image.header.FlashCount + image.header.LineCount, 0) << layer;
    }
    // The closed outline of five points: four lines.
    EXPECT_EQ(ReadLayerImage(InJob("BoardEdge")).header.LineCount, 4);
}

// The pins file and the nails file share one unit setting: what the pins declare must still apply
// when the nails are read, although the nails come first in the written records.
TEST_F(FabmasterParts, FileNamesInLowerCaseAreFoundAndTheMillimetresOfThePinsHoldForTheNails) {
    ASSERT_EQ(Convert("lower", "pins.asc"), 1);
    const PointFile parts = Read("PartsW.QRN");
    ASSERT_EQ(parts.records.size(), 2u);
    // Record 0 is the nail, at 10 and 30 mm. Had the unit been lost, the factor of 39.37 mils per
    // millimetre would be missing here.
    EXPECT_EQ(Mils(parts.records[0].X), Mils(static_cast<float>(10 * 39.37)));
    EXPECT_EQ(Mils(parts.records[0].Y), Mils(static_cast<float>(30 * 39.37)));
    // The pin at 10 and 20 mm lies at 393.7 and 787.4 mils, which the description rounds to 394
    // and 787.
    EXPECT_EQ(DescribePoint(parts.records[1]), "Q1.1|GND at 394,787 half 10,10 shape 2 side 0 net 3 chnb 2");
    // The only frame takes net 4, one above the pin's net 3.
    EXPECT_EQ(ReadFile(InJob("FrameName.Net")), "PinsFrameData\r\nSide,Net,PartsID\r\n0,4,Q1\r\n");
}

TEST_F(FabmasterParts, NamesLongerThanTheirFieldsAreCutTo31Characters) {
    ASSERT_EQ(Convert("LONG"), 1);
    // Exactly 31 characters, 26 letters and 5 digits, which leaves room for a terminator in a
    // field of 32.
    const std::string part = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234";
    const PointFile parts = Read("PartsW.QRN");
    EXPECT_EQ(DescribePoints(parts.records), (std::vector<std::string>{
                                           std::string(31, 'T') + "|" + std::string(31, 'G') +
                                               " at 1000,1000 half 10,10 shape 2 side 0 net 8 chnb 1",
                                           // The net name is cut in the table too, so it matches no longer.
                                           part + "|" + std::string(31, 'N') +
                                               " at 1000,1000 half 10,10 shape 2 side 0 net 7 chnb -1",
                                           part + "|- at 2000,1000 half 10,10 shape 2 side 0 net 8 chnb -1",
                                       }));
    // The frame list uses the cut part name too, so it agrees with the point records. Net 9
    // follows the highest net in use, 8.
    EXPECT_EQ(ReadFile(InJob("FrameName.Net")), "PinsFrameData\r\nSide,Net,PartsID\r\n0,9," + part + "\r\n");
}

TEST_F(FabmasterParts, ThousandsOfPinsAreAllKept) {
    // Large enough that a fixed or wrongly grown record buffer would lose or damage pins.
    constexpr int kPins = 2500;
    std::string pins = "PART U1 (T)\n";
    // Pin i lies at x = i.0 and y = 1.0 on net i, so a lost or swapped record shows in its name,
    // position and net at once.
    for (int i = 1; i <= kPins; ++i)
        pins += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i) + ".0 1.0 T #" +
                std::to_string(i) + "\n";
    // The table names net 1 only, so the other pins must take their numbers straight from the "#"
    // text. The set has neither nails nor a format file, and the conversion must succeed without
    // them.
    Touch(AnsiString(kSets) + "MANY\\NETS.ASC", "#1         GND\n");
    Touch(AnsiString(kSets) + "MANY\\PINS.ASC", pins);
    form->OpenDialog1->FileName = AnsiString(kSets) + "MANY\\PINS.ASC";
    form->JobFolder = kWriterJob;
    ASSERT_EQ(form->ConvertFabmasterParts(), 1);
    const PointFile parts = Read("PartsW.QRN");
    ASSERT_EQ(parts.records.size(), static_cast<std::size_t>(kPins));
    // With no units line the coordinates are scaled by 1000, so 2500.0 becomes 2500000 and 1.0
    // becomes 1000.
    EXPECT_EQ(DescribePoint(parts.records.back()),
              "U1.2500|- at 2500000,1000 half 10,10 shape 2 side 0 net 2500 chnb -1");
    // The frame's net must lie above the highest net of the pins, 2500, and not merely above the
    // last one in the net table, 1.
    EXPECT_EQ(Read("PartsFrameW.QRN").records.at(0).Net, kPins + 1);
}

// Covers the two required files missing in turn and two sets without usable nets. NOHASH ends
// silently, while SHORTNETS reports a total of 0 nets.
TEST_F(FabmasterParts, AMissingOrEmptySetEndsWithoutAResultAndWritesNothing) {
    struct Case {
        const char* set;
        const char* removed;   // from the copied set, or nullptr
        const char* text;      // the box, or nullptr for none
        const char* caption;
    };
    const Case cases[] = {
        {"U7", "NETS.ASC", "File Not Exist !\n\nD:\\CAD\\U7\\NETS.ASC", "Error Message"},
        {"U7", "PINS.ASC", "File Not Exist !\n\nD:\\CAD\\U7\\PINS.ASC", "Error Message"},
        {"NOHASH", nullptr, nullptr, nullptr},
        {"SHORTNETS", nullptr, "Total Nets := 0", "Error Message"},
    };
    for (const Case& c : cases) {
        Place(c.set);
        // The file is removed after the copy, so the rest of the set is there and only the named
        // file can be the cause.
        if (c.removed) fs::remove(Native(AnsiString(kSets) + c.set + "\\" + c.removed));
        if (c.text)
            Script::expectMessageBox(IDOK, [&c](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, c.text);
                EXPECT_EQ(box.caption, c.caption);
            });
        // A cursor other than the default shows that the conversion puts back the one it found,
        // not simply crDefault, on its early exits as well.
        Screen->Cursor = crCross;
        form->OpenDialog1->FileName = AnsiString(kSets) + c.set + "\\NETS.ASC";
        form->JobFolder = kWriterJob;
        EXPECT_EQ(form->ConvertFabmasterParts(), 0) << c.set << " " << (c.removed ? c.removed : "");
        EXPECT_EQ(Screen->Cursor, crCross);
        // The job folder must exist and hold nothing, so a failure has to be noticed before the
        // first output file is made.
        EXPECT_TRUE(fs::is_empty(Native(kWriterJob))) << c.set;
        // Each case then begins with a freshly copied set.
        fs::remove_all(Native(AnsiString(kSets) + c.set));
    }
    // Screen is shared by the whole process, so the cursor is reset for the tests that follow.
    Screen->Cursor = crDefault;
}

// The file passes the existence check but fails to open, so a different box appears from the "File
// Not Exist !" one.
TEST_F(FabmasterParts, AnInputThatCannotBeOpenedIsNamedInTheOpenFileBox) {
    for (const char* file : {"NETS.ASC", "PINS.ASC"}) {
        Place("U7");
        const AnsiString path = AnsiString(kSets) + "U7\\" + file;
        // A pipe in the file's place: it exists, and is no file to read.
        fs::remove(Native(path));
        // The file had to be removed first, because mkfifo fails when the path already exists.
        ASSERT_EQ(::mkfifo(Native(path).c_str(), 0600), 0);
        Script::expectMessageBox(IDOK, [&path](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "File Open Failure\n\n" + path);
            EXPECT_EQ(box.caption, "Open File");
        });
        form->OpenDialog1->FileName = path;
        form->JobFolder = kWriterJob;
        EXPECT_EQ(form->ConvertFabmasterParts(), 0) << file;
        EXPECT_TRUE(fs::is_empty(Native(kWriterJob)));
        // The pipe must go before the set is copied again: opening a pipe for writing waits for a
        // reader, so the next copy would hang on it.
        fs::remove_all(Native(AnsiString(kSets) + "U7"));
    }
}

// The question concerns PartsFrameW.QRN alone, but No gives up the whole conversion: the result is
// 0 and PartsW.QRN is not written.
TEST_F(FabmasterParts, AnExistingFramePointFileIsReplacedOnlyOnYes) {
    // Three bytes, so the size alone tells later whether the old file is still there (3) or was
    // replaced (504).
    Touch(InJob("PartsFrameW.QRN"), "old");
    // No is tried first, because after Yes the old content would be gone.
    for (const int answer : {IDNO, IDYES}) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text,
                      "\nFile " + std::string(kWriterJob) + "\\PartsFrameW.QRN\n\nAlready Existed\n\nOverwrite it ?");
            EXPECT_EQ(box.caption, "Waring");
            EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO}));
        });
        Screen->Cursor = crCross;
        EXPECT_EQ(Convert("U7"), answer == IDYES ? 1 : 0);
        // The cursor must come back after a refusal just as after a completed conversion.
        EXPECT_EQ(Screen->Cursor, crCross);
        EXPECT_EQ(InJobExists("PartsW.QRN"), answer == IDYES);
        EXPECT_EQ(fs::file_size(Native(InJob("PartsFrameW.QRN"))), answer == IDYES ? 504u : 3u);
    }
    Screen->Cursor = crDefault;
}

TEST_F(FabmasterParts, AJobFolderOfLessThanTwoCharactersEndsWithoutAResult) {
    Place("U7");
    form->OpenDialog1->FileName = AnsiString(kSets) + "U7\\PINS.ASC";
    // Set directly instead of through Convert, which would put the normal job folder here. One
    // character is the longest name still refused.
    form->JobFolder = "C";
    EXPECT_EQ(form->ConvertFabmasterParts(), 0);
}

TEST_F(FabmasterParts, AFilePartOfTheResultThatCannotBeWrittenFailsTheConversion) {
    // A folder where the frame names would go.
    fs::create_directories(Native(InJob("FrameName.Net")));
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\n" + std::string(kWriterJob) + "\\FrameName.Net");
    });
    // The result is 0 although other files were made, so a caller must not take 0 to mean an
    // untouched job folder.
    EXPECT_EQ(Convert("U7"), 0);
    EXPECT_TRUE(InJobExists("PartsW.QRN")) << "the other files are still written";
}

TEST_F(FabmasterParts, TheLogNamesEachFileReadAndWritten) {
    ASSERT_EQ(Convert("MIXED"), 1);
    const std::string log = form->Rich1->Lines->Text.get().str();
    // Each line is searched for separately in the whole log, so its presence and wording are
    // checked but not its order. On a miss the full log is printed with it.
    for (const std::string& line : std::vector<std::string>{
             " Generate Nets Data of source file :=  D:\\CAD\\MIXED\\NETS.ASC",
             " Generate Parts Data of source file :=  D:\\CAD\\MIXED\\PINS.ASC",
             " Generate Parts Data of source file :=  D:\\CAD\\MIXED\\NAILS.ASC",
             " Generate Parts Point To Image File :=   ( PartsPoint.Top ) And ( PartsPoint.Bot )",
             " Generate Parts Frame To Image File :=   ( PartsFrame.Top ) And ( PartsFrame.Bot )",
             " Generate Outline Data of source file :=  D:\\CAD\\MIXED\\FORMAT.ASC",
             " Generate Aps File :=   " + std::string(kWriterJob) + "\\ApsW.QRN",
             " Generate Parts File :=   " + std::string(kWriterJob) + "\\PartsW.QRN",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // The title goes to the top pane and not to the log, so it is read from there.
    EXPECT_EQ(Script::screenText(*form->PaneTop), "  QRN Data Generate [ Fabmaster Parts Data ] ");
}

}  // namespace
