// The LM-OBJ conversion of the hand-made object files: for each, the layer
// folders and image files it leaves in the job folder, their headers and
// telling records, the layer input list, the log and what it leaves alone.
#include "LmObjTestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/LmObjConvert.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/NativeFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using ConverterTest::Describe;
using ConverterTest::kObjInput;
using ConverterTest::kObjJob;
using ConverterTest::LayerImage;
using ConverterTest::LmObjTest;
using ConverterTest::Native;
using ConverterTest::PutObjFixture;
using ConverterTest::ReadFile;
using ConverterTest::ReadLayerImage;
using ConverterTest::SlotHeader;
using ConverterTest::Touch;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageClear;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

enum class Mode { None, Select, Reload };

// A record of an image file, by its place in the file.
struct RecordMark {
    std::size_t index;
    std::int16_t kind;
    std::int16_t shape;
    std::int16_t polarity;
};

struct ImageExpect {
    const char* folder;
    LAYER_HEAD_DATA header;
    std::vector<RecordMark> records = {};
};

struct PlacedFile {
    const char* path;
    const char* bytes;
};

struct SlotState {
    int slot;
    int state;
};

struct ObjCase {
    const char* name;            // the test's name
    const char* fixture;         // in tests/converter/fixtures
    const char* placedAt = kObjInput;
    const char* givenAs = kObjInput;
    Mode mode = Mode::None;
    std::vector<AnsiString> list = {};
    // Converted first into the same job folder, as an earlier run.
    const char* earlierFixture = nullptr;
    // Put on the drives before the run; each must be left as it was.
    std::vector<PlacedFile> before = {};
    int result = 1;
    // Every layer folder in the job folder afterwards.
    std::vector<std::string> folders = {};
    // The image files; a folder not named here holds none (unless placed before).
    std::vector<ImageExpect> images = {};
    // "LayerIn1.ini" byte for byte; nullptr: there is none.
    const char* layerList = nullptr;
    std::vector<std::string> log = {};
    std::vector<SlotState> slots = {};
    const char* message = nullptr;
};

// Ten round 100 mil pads at (10000, 5000) mils make this box, with the margin.
LAYER_HEAD_DATA PadLayer(int flashes, std::int32_t type, std::int32_t net = 5) {
    return SlotHeader(flashes, 0, 9600, 4600, 10400, 5400, type, net);
}

// The shape of a polygon aperture's box flashes.
constexpr std::int16_t kPolygonBox = 6;

const std::string kJobText = kObjJob;
std::string ImageLine(const char* layer) { return "[yellow]< " + kJobText + "\\" + layer + "\\QRNW.QZL >"; }

const ObjCase kCases[] = {
    {.name = "TenPadsMakeOneLayerImageWithTheRunsHeader",
     .fixture = "TENPADS.OBJ",
     .folders = {"1CPT"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop), {{0, ImageKindFlash, ShapeRound, ImageDark}}}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n",
     .log = {"[aqua]1CPT", ImageLine("1CPT")},
     .slots = {{1, kSlotDefined | kSlotFolderMade}}},
    {.name = "NinePadsRejectTheLayerYetListIt",
     .fixture = "NINEPADS.OBJ",
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n",
     .slots = {{1, kSlotDefined | kSlotFolderMade | kSlotRejected}}},
    {.name = "TheLayerInputListNamesTheChosenFileAndEveryCopperLayer",
     .fixture = "A1.OBJ",
     .placedAt = "D:\\JOBS\\A1.OBJ",
     .givenAs = "D:\\JOBS\\A1.OBJ",
     .folders = {"1CPT", "2CPB"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop)}, {"2CPB", PadLayer(10, LayerTypeSignalBottom)}},
     .layerList = "Obj_File_path: D:\\JOBS\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n",
     .log = {" Processing <D:\\JOBS\\A1.OBJ> ...", "[aqua]1CPT, 2CPB", ImageLine("1CPT"), ImageLine("2CPB"),
             " ====>>  LM_OBJ // QRN  Data Read OK !!", " >>> All Process finished !! <<<"}},
    {.name = "AFileWithoutLayersConvertsNothing",
     .fixture = "NOLAYERS.OBJ",
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nTotal_Layer: 0\r\n"},
    {.name = "NumberedLayersOfOnePrefixMergeOthersStayApart",
     .fixture = "PREFIXES.OBJ",
     .folders = {"1CPB", "1CPT", "3CPI1"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop)},
                {"1CPB", PadLayer(10, LayerTypeSignalBottom)},
                {"3CPI1", PadLayer(10, LayerTypeSignalInner)}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 1CPB\r\nLayer: 3CPI1\r\nLayer: 3CPI2\r\n"
                  "Total_Layer: 4\r\n",
     // The merged layer keeps state 1 in the passes and ends without an image
     // file of its own; 2SPT is no copper, so only its missing image is marked.
     .slots = {{3, kSlotDefined | kSlotFolderMade}, {4, kSlotDefined | kSlotNoImage}, {5, kSlotNoImage}}},
    {.name = "TheFileReadIsTheGivenNameWithObj",
     .fixture = "A1.OBJ",
     .givenAs = "C:\\DATA\\A1.TXT",
     .before = {{"C:\\DATA\\A1.TXT", "not the object file"}},
     .folders = {"1CPT", "2CPB"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop)}, {"2CPB", PadLayer(10, LayerTypeSignalBottom)}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.TXT\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n"},
    {.name = "AGivenFileWithoutItsObjIsAnOpenError",
     .fixture = "A1.OBJ",
     .placedAt = "C:\\DATA\\A1.TXT",
     .givenAs = "C:\\DATA\\A1.TXT",
     .result = -1,
     .log = {" File <C:\\DATA\\A1.OBJ> open error "},
     .message = "Data or File Error"},
    {.name = "AJobFolderThatCannotBeMadeFailsWithItsName",
     .fixture = "TENPADS.OBJ",
     .before = {{"C:\\MERVEL\\PCB", "a file where the folder should be"}},
     .result = -1,
     .message = "Unable to creat diretory [C:\\MERVEL\\PCB\\A1]"},
    {.name = "PolygonPadsPutTheirBoxFlashesUnderEverything",
     .fixture = "POLYGON.OBJ",
     .folders = {"1CPT"},
     // Per pad, the first pass gives the polygon's box flash and the clear
     // circle's flash (with the polygon's polarity); the second the clear box,
     // the outline (start, three vertices, the closing vertex, the end) and
     // the circle again. All count as flashes.
     .images = {{"1CPT",
                 SlotHeader(20, 0, 9600, 4600, 10410, 5410, LayerTypeSignalTop, 5),
                 {{0, ImageKindFlash, kPolygonBox, ImageDark},
                  {1, ImageKindFlash, ShapeRound, ImageDark},
                  {2, ImageKindFlash, kPolygonBox, ImageDark},
                  {4, ImageKindFlash, kPolygonBox, ImageClear},
                  {5, ImageKindPolygonStart, ShapeRound, ImageDark},
                  {8, ImageKindPolygonVertex, ShapeRound, ImageDark},
                  {9, ImageKindPolygonVertex, ShapeRound, ImageDark},
                  {10, ImageKindPolygonEnd, ShapeRound, ImageDark},
                  {11, ImageKindFlash, ShapeRound, ImageDark}}}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n"},
    {.name = "ANegativeLayerIsWrittenInverted",
     .fixture = "NEGATIVE.OBJ",
     .folders = {"1CNT", "2CPB"},
     .images = {{"1CNT", PadLayer(10, LayerTypeSignalTop), {{0, ImageKindFlash, ShapeRound, ImageClear}}},
                {"2CPB", PadLayer(10, LayerTypeSignalBottom), {{0, ImageKindFlash, ShapeRound, ImageDark}}}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CNT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n"},
    // The 40000-byte D-code line is read whole; a tab ends the first pad's
    // line before a "7" that would be its net; a high byte cuts the second
    // pad after its X (too few values: dropped) and ends the third (kept).
    {.name = "TabsAndHighBytesEndRecordsAndLongLinesAreRead",
     .fixture = "CUTLINES.OBJ",
     .folders = {"1CPT"},
     .images = {{"1CPT", PadLayer(11, LayerTypeSignalTop)}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n"},
    {.name = "LinesCountAsLinesAndEveryHeaderSharesTheBoxAndNet",
     .fixture = "LINES.OBJ",
     .folders = {"1CPT", "2CPB"},
     .images = {{"1CPT", SlotHeader(10, 0, -400, -400, 10400, 5400, LayerTypeSignalTop, 9)},
                {"2CPB", SlotHeader(0, 10, -400, -400, 10400, 5400, LayerTypeSignalBottom, 9),
                 {{0, ImageKindLine, ShapeRound, ImageDark}}}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n"},
    // A 60 mil round flash: under the usual area threshold, over the small
    // one of this file name; counted by its item, so still a flash.
    {.name = "AFlashUnderTheUsualAreaThresholdStaysAFlash",
     .fixture = "SMALLFLASH.OBJ",
     .folders = {"1CPT"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop),
                 {{0, ImageKindFlash, ShapeRound, ImageDark}}}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n"},
    {.name = "OneFileNameTakesTheSmallAreaThreshold",
     .fixture = "SMALLFLASH.OBJ",
     .placedAt = "C:\\DATA\\pd4a0113a02ddf.OBJ",
     .givenAs = "C:\\DATA\\pd4a0113a02ddf.obj",
     .folders = {"1CPT"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop),
                 {{0, ImageKindLine, ShapeRound, ImageDark}}}},
     .layerList = "Obj_File_path: C:\\DATA\\pd4a0113a02ddf.obj\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n"},
    // An unlisted layer with records still gets its folder, but no image.
    {.name = "SelectModeWritesOnlyListedLayersAndKeepsTheList",
     .fixture = "SELECT.OBJ",
     .mode = Mode::Select,
     .list = {"1CPT"},
     .before = {{"C:\\MERVEL\\PCB\\A1\\2CPB\\QRNW.QZL", "old image"},
                {"C:\\MERVEL\\PCB\\A1\\LayerIn1.ini", "old list"}},
     .folders = {"1CPT", "2CPB", "3CPB"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop)}},
     .layerList = "old list"},
    {.name = "InSelectModeAListedLayerIsNeverMerged",
     .fixture = "INNERPAIR.OBJ",
     .mode = Mode::Select,
     .list = {"3CPI2"},
     .folders = {"3CPI1", "3CPI2"},
     .images = {{"3CPI2", PadLayer(10, LayerTypeSignalInner)}}},
    // 3CPO1 comes first and becomes the output of the prefix 3C; only 3CPI2
    // is listed, so the output's own name is not, yet its file is finished.
    {.name = "ReloadModeFinishesAMergedOutputWhoseOwnNameIsNotListed",
     .fixture = "RELOAD.OBJ",
     .mode = Mode::Reload,
     .list = {"3CPI"},
     .folders = {"3CPO1"},
     .images = {{"3CPO1", PadLayer(10, LayerTypeSignalInner)}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 3CPO1\r\nLayer: 3CPI2\r\nTotal_Layer: 2\r\n"},
    // The first run gave 1CPT twelve pads and 3CPI2 a folder of its own.
    {.name = "ASecondRunReplacesImagesAndRemovesALayerMergedAnew",
     .fixture = "RUN2.OBJ",
     .earlierFixture = "RUN1.OBJ",
     .folders = {"1CPT", "3CPI1"},
     .images = {{"1CPT", PadLayer(10, LayerTypeSignalTop)}, {"3CPI1", PadLayer(20, LayerTypeSignalInner)}},
     .layerList = "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 3CPI2\r\nLayer: 3CPI1\r\nTotal_Layer: 3\r\n"},
};

// A failing row is named by its name, not its bytes.
void PrintTo(const ObjCase& c, std::ostream* out) { *out << c.name; }

// Every file below the drive roots with its bytes.
std::map<std::string, std::string> DriveFiles() {
    std::map<std::string, std::string> files;
    const fs::path drives = fs::path(Platform::Testing::TestFolder()) / "drives";
    if (!fs::exists(drives)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(drives))
        files[entry.path().string()] = entry.is_regular_file() ? ReadNative(entry.path()) : "<folder>";
    return files;
}

// The job folder, what lies in it, and the folders leading to it (missing
// levels of the job folder are made).
bool InsideJobFolder(const std::string& native, const std::string& bytes) {
    const std::string job = Native(kObjJob);
    if (bytes == "<folder>" && job.starts_with(native) && (job.size() == native.size() || job[native.size()] == '/'))
        return true;
    return native.size() > job.size() && native.starts_with(job) && native[job.size()] == '/';
}

std::vector<std::string> JobFolderNames() {
    std::vector<std::string> names;
    if (!fs::is_directory(Native(kObjJob))) return names;
    for (const auto& entry : fs::directory_iterator(Native(kObjJob)))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LmObjFixture : public LmObjTest, public testing::WithParamInterface<ObjCase> {};

TEST_P(LmObjFixture, ConvertsAsItsTableRowSays) {
    const ObjCase& c = GetParam();
    if (c.earlierFixture) {
        PutObjFixture(c.earlierFixture, kObjInput);
        ASSERT_EQ(Convert(), 1);
    }
    PutObjFixture(c.fixture, c.placedAt);
    for (const PlacedFile& file : c.before) Touch(file.path, file.bytes);
    SelectMode = c.mode == Mode::Select;
    ReloadMode = c.mode == Mode::Reload;
    LayerSelectList = c.list;
    if (c.message) Script::expectMessageBox(IDOK, AnsiString(c.message));
    const auto filesBefore = DriveFiles();

    EXPECT_EQ(Convert(c.givenAs), c.result);

    // Nothing outside the job folder was made, changed or removed.
    const auto filesAfter = DriveFiles();
    for (const auto& [path, bytes] : filesAfter)
        if (!InsideJobFolder(path, bytes)) {
            EXPECT_TRUE(filesBefore.contains(path) && filesBefore.at(path) == bytes) << "made or changed: " << path;
        }
    for (const auto& [path, bytes] : filesBefore)
        if (!InsideJobFolder(path, bytes)) {
            EXPECT_TRUE(filesAfter.contains(path)) << "removed: " << path;
        }
    for (const PlacedFile& file : c.before) EXPECT_EQ(ReadFile(file.path), file.bytes) << file.path;

    EXPECT_EQ(JobFolderNames(), c.folders);
    for (const std::string& folder : c.folders) {
        const AnsiString image = AnsiString(kObjJob) + "\\" + folder.c_str() + "\\QRNW.QZL";
        const bool expected = std::any_of(c.images.begin(), c.images.end(),
                                          [&](const ImageExpect& e) { return folder == e.folder; });
        const bool placed = std::any_of(c.before.begin(), c.before.end(),
                                        [&](const PlacedFile& f) { return image == f.path; });
        if (!expected && !placed) {
            EXPECT_FALSE(Exists(image)) << image;
        }
    }
    for (const ImageExpect& e : c.images) {
        const AnsiString folder = AnsiString(kObjJob) + "\\" + e.folder;
        const LayerImage image = ReadLayerImage(folder);
        ASSERT_TRUE(image.read) << e.folder;
        EXPECT_EQ(Describe(image.header), Describe(e.header)) << e.folder;
        EXPECT_EQ(fs::file_size(Native(folder + "\\QRNW.QZL")), static_cast<std::uintmax_t>(e.header.EndOffset))
            << e.folder;
        EXPECT_EQ(image.records.size(), static_cast<std::size_t>(e.header.FlashCount + e.header.LineCount)) << e.folder;
        for (const RecordMark& mark : e.records) {
            ASSERT_LT(mark.index, image.records.size()) << e.folder;
            const IMAGE_OBJ_DATA& r = image.records[mark.index];
            EXPECT_EQ(r.Kind, mark.kind) << e.folder << " record " << mark.index;
            EXPECT_EQ(r.Shape, mark.shape) << e.folder << " record " << mark.index;
            EXPECT_EQ(r.Polarity, mark.polarity) << e.folder << " record " << mark.index;
        }
    }

    const AnsiString list = AnsiString(kObjJob) + "\\LayerIn1.ini";
    if (c.layerList) {
        EXPECT_EQ(ReadFile(list), c.layerList);
    } else {
        EXPECT_FALSE(Exists(list));
    }

    const std::vector<std::string> log = LogTexts();
    for (const std::string& line : c.log)
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line << "\n" << testing::PrintToString(log);
    for (const SlotState& s : c.slots) EXPECT_EQ(LayerSlotTable[s.slot].Used, s.state) << "slot " << s.slot;
    // Every image file the run opened was closed.
    for (const LayerSlot& slot : LayerSlotTable) ASSERT_FALSE(slot.Image.IsOpen()) << slot.ImagePath;
}

INSTANTIATE_TEST_SUITE_P(HandMadeObjectFiles, LmObjFixture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ObjCase>& info) { return std::string(info.param.name); });

}  // namespace
