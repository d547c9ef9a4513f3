// The LM-OBJ conversion of whole files: the layer image files and their
// headers, the merging and rejection of layers, the layer input list, the
// select and reload modes, and how lines of the file are cut.
#include "ConverterTestSupport.h"
#include "LayerImageSupport.h"

#include "converter/LayerSlots.h"
#include "converter/LmObjConvert.h"
#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/Registry.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ConverterTest;
using namespace BoardRecords;
namespace fs = std::filesystem;

constexpr const char* kInput = "C:\\DATA\\A1.OBJ";
constexpr const char* kJob = "C:\\MERVEL\\PCB\\A1";
// A round D-code of 100 mils.
const std::string kRound = "6 12 0 0 \"C0,0,25400,25400\"";

std::string Layer(int number, const std::string& name) { return "7 " + std::to_string(number) + " \"" + name + "\""; }
// Pads at (2540000, 1270000), that is (10000, 5000) mils.
std::vector<std::string> Pads(int layer, int count, int net = 5) {
    return std::vector<std::string>(static_cast<std::size_t>(count),
                                    "2 12 2540000 1270000 " + std::to_string(layer) + " " + std::to_string(net));
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class LmObjConvertTest : public ConverterFixture {
protected:
    void SetUp() override {
        ConverterFixture::SetUp();
        ResetConversionState();
        ResetLmObjState();
        JobTypeName = "OBJ#1";
        SelectMode = ReloadMode = false;
        LayerSelectList.clear();
        MainForm = new TMainForm(nullptr);
    }
    void TearDown() override {
        FreeAndNil(MainForm);
        ResetConversionState();
        ResetLmObjState();
        SelectMode = ReloadMode = false;
        LayerSelectList.clear();
        ConverterFixture::TearDown();
    }
    void WriteInput(const std::vector<std::string>& lines, const AnsiString& path = kInput) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        Touch(path, text);
    }
    // A conversion as a fresh load of the library runs it.
    int Convert(const AnsiString& input = kInput, const AnsiString& job = kJob) {
        ResetConversionState();
        ResetLmObjState();
        return ConvertLmObj(input, job);
    }
    static bool Exists(const AnsiString& path) { return fs::exists(Native(path)); }
    static AnsiString LayerFolder(const char* name) { return AnsiString(kJob) + "\\" + name; }
    static LayerImage Image(const char* name) { return ReadLayerImage(LayerFolder(name)); }
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : Script::screenRuns(*MainForm->Rich1)) {
            std::string text;
            for (const Script::ScreenRun& run : line)
                text += (run.color == clYellow ? "[yellow]" : run.color == clAqua ? "[aqua]" : "") + run.text;
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(LmObjConvertTest, TenPadsMakeOneLayerImageWithTheRunsHeader) {
    WriteInput(Join({{kRound, Layer(1, "1CPT")}, Pads(1, 10)}));
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(fs::file_size(Native(LayerFolder("1CPT") + "\\QRNW.QZL")), 464u);
    const LayerImage image = Image("1CPT");
    ASSERT_TRUE(image.read);
    EXPECT_EQ(Describe(image.header), Describe(SlotHeader(10, 0, 9600, 4600, 10400, 5400, 2, 5)));
    EXPECT_EQ(image.header.FirstOffset, 64);
    EXPECT_EQ(image.header.EndOffset, 464);
    EXPECT_EQ(image.header.AuxValue, 15);
    EXPECT_EQ(image.header.Version, 19990202);
    EXPECT_EQ(image.header.Polarity, 1);
    EXPECT_EQ(image.records.size(), 10u);
    const auto log = LogTexts();
    EXPECT_NE(std::find(log.begin(), log.end(), "[yellow]< " + std::string(kJob) + "\\1CPT\\QRNW.QZL >"), log.end());
}

TEST_F(LmObjConvertTest, NinePadsRejectTheLayerYetListIt) {
    WriteInput(Join({{kRound, Layer(1, "1CPT")}, Pads(1, 9)}));
    ASSERT_EQ(Convert(), 1);
    EXPECT_FALSE(Exists(LayerFolder("1CPT")));
    EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\LayerIn1.ini"),
              "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nTotal_Layer: 1\r\n");
}

TEST_F(LmObjConvertTest, TheLayerInputListNamesTheChosenFileAndEveryCopperLayer) {
    const AnsiString input = "D:\\JOBS\\A1.OBJ";
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "2CPB")}, Pads(1, 10), Pads(2, 10)}), input);
    ASSERT_EQ(Convert(input), 1);
    EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\LayerIn1.ini"),
              "Obj_File_path: D:\\JOBS\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n");
}

TEST_F(LmObjConvertTest, AFileWithoutLayersConvertsNothing) {
    fs::create_directories(Native(kJob));
    WriteInput(Join({{kRound}, Pads(1, 10)}));
    ASSERT_EQ(Convert(), 1);
    for (const auto& entry : fs::directory_iterator(Native(kJob))) EXPECT_FALSE(entry.is_directory()) << entry.path();
    EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\LayerIn1.ini"), "Obj_File_path: C:\\DATA\\A1.OBJ\r\nTotal_Layer: 0\r\n");
}

TEST_F(LmObjConvertTest, NumberedLayersOfOnePrefixMergeOthersStayApart) {
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "1CPB"), Layer(3, "3CPI1"), Layer(4, "3CPI2"),
                      Layer(5, "2SPT")},
                     Pads(1, 10), Pads(2, 10), Pads(3, 5), Pads(4, 5), Pads(5, 10)}));
    ASSERT_EQ(Convert(), 1);
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(Native(kJob)))
        if (e.is_directory()) folders.push_back(e.path().filename().string());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{"1CPB", "1CPT", "3CPI1"}));
    EXPECT_EQ(Image("3CPI1").records.size(), 10u);
    EXPECT_EQ(Image("3CPI1").header.LayerType, 4);
    EXPECT_EQ(Image("1CPB").header.LayerType, 3);
    EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\LayerIn1.ini"),
              "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 1CPT\r\nLayer: 1CPB\r\nLayer: 3CPI1\r\nLayer: 3CPI2\r\n"
              "Total_Layer: 4\r\n");
    EXPECT_EQ(LayerSlotTable[4].Used, kSlotDefined | kSlotNoImage);
}

TEST_F(LmObjConvertTest, TheFileReadIsTheGivenNameWithObj) {
    WriteInput(Join({{kRound, Layer(1, "1CPT")}, Pads(1, 10)}));
    Touch("C:\\DATA\\A1.TXT");
    ASSERT_EQ(Convert("C:\\DATA\\A1.TXT"), 1);
    EXPECT_EQ(ObjFilePath, "C:\\DATA\\A1.OBJ");
    EXPECT_EQ(Image("1CPT").records.size(), 10u);
}

TEST_F(LmObjConvertTest, AGivenFileWithoutItsObjIsAnOpenError) {
    Touch("C:\\DATA\\B2.TXT");
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) { EXPECT_EQ(box.text, "Data or File Error"); });
    EXPECT_EQ(Convert("C:\\DATA\\B2.TXT"), -1);
    EXPECT_FALSE(Exists(kJob));
}

TEST_F(LmObjConvertTest, AJobFolderThatCannotBeMadeFailsWithItsName) {
    WriteInput(Join({{kRound, Layer(1, "1CPT")}, Pads(1, 10)}));
    Touch("C:\\MERVEL\\PCB");  // a file where the folder should be
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "Unable to creat diretory [" + std::string(kJob) + "]");
    });
    EXPECT_EQ(Convert(), -1);
}

TEST_F(LmObjConvertTest, TabsAndHighBytesEndRecordsAndLongLinesAreRead) {
    const std::string longDcode = "6 12 0 0 \"C0,0,25400,25400" + std::string(40000, ' ') + "\"";
    std::vector<std::string> lines = {longDcode, Layer(1, "1CPT")};
    auto pads = Pads(1, 12);
    pads[0] += "\t7";                 // the tab ends the line before "7": the net stays 5
    pads[1] = "2 12 2540000\x90 1270000 1 5";  // cut after the X: too few values, dropped
    pads[2] = "2 12 2540000 1270000 1 5\x90";   // ends at the high byte, kept
    lines.insert(lines.end(), pads.begin(), pads.end());
    WriteInput(lines);
    ASSERT_EQ(Convert(), 1);
    const LayerImage image = Image("1CPT");
    EXPECT_EQ(image.records.size(), 11u);
    EXPECT_EQ(image.header.MaxNet, 5);
}

TEST_F(LmObjConvertTest, SelectModeWritesOnlyListedLayersAndKeepsTheList) {
    Touch(LayerFolder("2CPB") + "\\QRNW.QZL", "old image");
    Touch(AnsiString(kJob) + "\\LayerIn1.ini", "old list");
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "2CPB"), Layer(3, "3CPB")}, Pads(1, 10), Pads(2, 10),
                     Pads(3, 10)}));
    SelectMode = true;
    LayerSelectList = {"1CPT"};
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(Image("1CPT").records.size(), 10u);
    EXPECT_EQ(ReadFile(LayerFolder("2CPB") + "\\QRNW.QZL"), "old image");
    EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\LayerIn1.ini"), "old list");
    // An unlisted layer with records still gets its folder, but no image.
    EXPECT_TRUE(Exists(LayerFolder("3CPB")));
    EXPECT_FALSE(Exists(LayerFolder("3CPB") + "\\QRNW.QZL"));
}

TEST_F(LmObjConvertTest, InSelectModeAListedLayerIsNeverMerged) {
    WriteInput(Join({{kRound, Layer(1, "3CPI1"), Layer(2, "3CPI2")}, Pads(1, 10), Pads(2, 10)}));
    SelectMode = true;
    LayerSelectList = {"3CPI2"};
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(Image("3CPI2").records.size(), 10u);
    EXPECT_FALSE(Exists(LayerFolder("3CPI1") + "\\QRNW.QZL"));
}

TEST_F(LmObjConvertTest, ReloadModeFinishesAMergedOutputWhoseOwnNameIsNotListed) {
    // 3CPO1 comes first and becomes the output of the prefix 3C; only 3CPI2 is listed.
    WriteInput(Join({{kRound, Layer(1, "3CPO1"), Layer(2, "3CPI2")}, Pads(1, 10), Pads(2, 10)}));
    ReloadMode = true;
    LayerSelectList = {"3CPI"};
    ASSERT_EQ(Convert(), 1);
    const LayerImage image = Image("3CPO1");
    ASSERT_TRUE(image.read);
    EXPECT_EQ(image.header.FlashCount, 10);
    EXPECT_EQ(image.header.EndOffset, 464);
    EXPECT_FALSE(LayerSlotTable[1].Image.IsOpen());
    EXPECT_FALSE(Exists(LayerFolder("3CPI2")));
    EXPECT_EQ(ReadFile(AnsiString(kJob) + "\\LayerIn1.ini"),
              "Obj_File_path: C:\\DATA\\A1.OBJ\r\nLayer: 3CPO1\r\nLayer: 3CPI2\r\nTotal_Layer: 2\r\n");
}

TEST_F(LmObjConvertTest, ASecondRunReplacesImagesAndRemovesALayerMergedAnew) {
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "3CPI2")}, Pads(1, 12), Pads(2, 10)}));
    ASSERT_EQ(Convert(), 1);
    ASSERT_EQ(Image("3CPI2").records.size(), 10u);
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "3CPI2"), Layer(3, "3CPI1")}, Pads(1, 10), Pads(2, 10),
                     Pads(3, 10)}));
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(Image("1CPT").records.size(), 10u);
    EXPECT_EQ(Image("3CPI1").records.size(), 20u);
    EXPECT_FALSE(Exists(LayerFolder("3CPI2")));
}

TEST_F(LmObjConvertTest, PolygonPadsPutTheirBoxFlashesUnderEverything) {
    WriteInput(Join({{"6 1 0 0 \"P0,0,2540,0,0,2540 c0,0,2540,2540\"", Layer(1, "1CPT")}, Pads(1, 0),
                     {"2 1 2540000 1270000 1 5", "2 1 2540000 1270000 1 5"}}));
    ASSERT_EQ(Convert(), 1);
    const LayerImage image = Image("1CPT");
    ASSERT_EQ(image.records.size(), 20u);
    // Two box flashes per pad in the first pass, then eight records per pad; all count as flashes.
    EXPECT_EQ(image.header.FlashCount, 20);
    EXPECT_EQ(image.header.LineCount, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(image.records[static_cast<std::size_t>(i)].Polarity, 1) << i;
    EXPECT_EQ(image.records[0].Shape, 6);
    EXPECT_EQ(image.records[4].Shape, 6);
}

TEST_F(LmObjConvertTest, ANegativeLayerIsWrittenInverted) {
    WriteInput(Join({{kRound, Layer(1, "1CNT"), Layer(2, "2CPB")}, Pads(1, 10), Pads(2, 10)}));
    ASSERT_EQ(Convert(), 1);
    EXPECT_EQ(Image("1CNT").records.front().Polarity, -Image("2CPB").records.front().Polarity);
}

TEST_F(LmObjConvertTest, LinesCountAsLinesAndEveryHeaderSharesTheBoxAndNet) {
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "2CPB")},
                     Pads(1, 10, 3),
                     std::vector<std::string>(10, "3 12 0 0 254000 0 2 9")}));
    ASSERT_EQ(Convert(), 1);
    const LayerImage top = Image("1CPT"), bottom = Image("2CPB");
    EXPECT_EQ(Describe(top.header), Describe(SlotHeader(10, 0, -400, -400, 10400, 5400, 2, 9)));
    EXPECT_EQ(Describe(bottom.header), Describe(SlotHeader(0, 10, -400, -400, 10400, 5400, 3, 9)));
}

void PutTwoLayerFile(const AnsiString& path) {
    Touch(path, ReadNative(fs::path(WQ_CONVERTER_FIXTURES) / "TWOLAYER.OBJ"));
}

void ExpectTwoLayers(const AnsiString& job) {
    EXPECT_TRUE(ReadLayerImage(job + "\\1CPT").read) << job;
    EXPECT_TRUE(ReadLayerImage(job + "\\2CPB").read) << job;
    EXPECT_FALSE(fs::exists(Native(job + "\\3SPT"))) << job;
}

TEST_F(LmObjConvertTest, TheExportWithAPresetObjectFileConvertsIt) {
    PutTwoLayerFile("D:\\PCBDATA\\TWOLAYER.OBJ");
    FreeAndNil(MainForm);
    ExpectFinished("LM_OBJ To Qrn");
    const ExportResultTexts out =
        CallExport({"LM_OBJ", "D:\\PCBDATA\\TWOLAYER.OBJ", "", "C:\\MERVEL\\PCB\\TWOLAYER", ""});
    EXPECT_EQ(out.result, 1);
    ExpectTwoLayers("C:\\MERVEL\\PCB\\TWOLAYER");
    // Ten round pads, and the polygon pad: its box first, then its clear box and outline.
    const LayerImage top = ReadLayerImage("C:\\MERVEL\\PCB\\TWOLAYER\\1CPT");
    EXPECT_EQ(top.records.size(), 19u);
    EXPECT_EQ(top.header.FlashCount, 19);
    EXPECT_EQ(top.records.front().Net, 11);
}

TEST_F(LmObjConvertTest, TheLayersLandInTheJobFolderHandedBack) {
    // The data folder lies under MERVEL\PCB on another drive than the input.
    fs::create_directories(Native("E:\\DATA\\Mervel\\Pcb"));
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Corvane\\WQZQRN\\Basic", true));
    registry.WriteString("MervelPcbDir", "E:\\DATA\\Mervel\\Pcb");
    PutTwoLayerFile("D:\\PCBDATA\\TWOLAYER.OBJ");
    FreeAndNil(MainForm);
    ChooseFile("D:\\PCBDATA\\TWOLAYER.OBJ", 1);
    ExpectFinished("LM_OBJ To Qrn");
    const ExportResultTexts out = CallExport({"", "", "", "", ""});
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.fifth, "E:\\DATA\\Mervel\\Pcb\\TWOLAYER");
    ExpectTwoLayers("E:\\DATA\\Mervel\\Pcb\\TWOLAYER");
    EXPECT_EQ(ReadFile("E:\\DATA\\Mervel\\Pcb\\TWOLAYER\\LayerIn1.ini"),
              "Obj_File_path: D:\\PCBDATA\\TWOLAYER.OBJ\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n");
    // Nothing was made beside it.
    EXPECT_FALSE(Exists("D:\\MERVEL"));
    EXPECT_FALSE(Exists("C:\\MERVEL\\PCB\\TWOLAYER"));
    registry.DeleteKey("SOFTWARE\\Corvane\\WQZQRN\\Basic");
}

TEST_F(LmObjConvertTest, OneFileNameTakesTheSmallAreaThreshold) {
    // A 60 mil round flash: under the usual threshold, over the small one.
    const auto lines = Join({{"6 12 0 0 \"C0,0,15240,15240\"", Layer(1, "1CPT")}, Pads(1, 10)});
    struct Case {
        const char* input;
        std::int16_t kind;
    };
    for (const Case& c : {Case{"C:\\DATA\\A1.OBJ", ImageKindFlash}, Case{"C:\\DATA\\pd4a0113a02ddf.obj", ImageKindLine}}) {
        WriteInput(lines, ChangeFileExt(c.input, ".OBJ"));
        ASSERT_EQ(Convert(c.input), 1) << c.input;
        const LayerImage image = Image("1CPT");
        ASSERT_EQ(image.records.size(), 10u) << c.input;
        EXPECT_EQ(image.records.front().Kind, c.kind) << c.input;
        // Counted by the item, not the record: still ten flashes.
        EXPECT_EQ(image.header.FlashCount, 10) << c.input;
    }
}

TEST_F(LmObjConvertTest, TheLogNamesTheLayersAndEveryNewImageFile) {
    WriteInput(Join({{kRound, Layer(1, "1CPT"), Layer(2, "2CPB")}, Pads(1, 10), Pads(2, 10)}));
    ASSERT_EQ(Convert(), 1);
    const std::vector<std::string> log = LogTexts();
    const std::string job = kJob;
    for (const std::string& expected :
         {std::string("[aqua]1CPT, 2CPB"), "[yellow]< " + job + "\\1CPT\\QRNW.QZL >",
          "[yellow]< " + job + "\\2CPB\\QRNW.QZL >", std::string(" ====>>  LM_OBJ // QRN  Data Read OK !!"),
          std::string(" >>> All Process finished !! <<<")})
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << expected << "\n" << testing::PrintToString(log);
}

TEST_F(LmObjConvertTest, LayerFoldersAreMadeOnlyInsideTheJobFolder) {
    struct Case {
        int used;
        const char* name;
        int result;
        const char* made;  // below the drive root, or nullptr
    };
    const Case cases[] = {
        {1, "1CPT", 1, "C:\\MERVEL\\PCB\\A1\\1CPT"},
        {0, "1CPT", -1, nullptr},
        {1, "", -1, nullptr},
        {1, "..\\OUT", -2, nullptr},
        {1, "A/B", -2, nullptr},
        {1, "D:X", -2, nullptr},
    };
    for (const Case& c : cases) {
        fs::remove_all(Native("C:\\"));
        LayerSlotTable[1].Used = c.used;
        LayerSlotTable[1].FolderName = c.name;
        EXPECT_EQ(CreateLayerFolder(1, kJob), c.result) << c.name;
        if (c.made) {
            EXPECT_TRUE(Exists(c.made)) << c.name;
        }
        EXPECT_FALSE(Exists("C:\\MERVEL\\PCB\\OUT")) << c.name;
        EXPECT_FALSE(Exists("C:\\MERVEL\\PCB\\A1\\A")) << c.name;
    }
    LayerSlotTable[1] = LayerSlot{};
}

TEST(LmObjLayerNames, NormalisedNamesLoseBlanksCaseAndTrailingDigits) {
    struct Case {
        const char* name;
        const char* normalised;
    };
    for (const Case& c : {Case{"3cpi2 ", "3CPI"}, Case{"12", "12"}, Case{" \t1CPT", "1CPT"}, Case{"", ""},
                          Case{"CPI12", "CPI"}})
        EXPECT_EQ(NormaliseLayerName(c.name), c.normalised) << c.name;
}

}  // namespace
