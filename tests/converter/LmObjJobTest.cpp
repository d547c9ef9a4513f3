// The LM-OBJ conversion as the import job runs it: the export with a preset
// object file, the job folder handed back, the folders made only inside it,
// and the names the layer selection compares.
#include "LmObjTestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/LmObjConvert.h"
#include "converter/entry/MainForm.h"

#include "platform/system/registry/Registry.h"

#include <filesystem>

namespace {

using ConverterTest::CallExport;
using ConverterTest::ChooseFile;
using ConverterTest::ExpectFinished;
using ConverterTest::ExportResultTexts;
using ConverterTest::kObjJob;
using ConverterTest::LayerImage;
using ConverterTest::LmObjTest;
using ConverterTest::Native;
using ConverterTest::PutObjFixture;
using ConverterTest::ReadFile;
using ConverterTest::ReadLayerImage;
namespace fs = std::filesystem;

// Takes the job folder without a trailing backslash, since each layer name is appended with its
// own. The missing 3SPT matters as much as the two readable layers: a folder made for it would
// fail the test.
void ExpectTwoLayers(const AnsiString& job) {
    EXPECT_TRUE(ReadLayerImage(job + "\\1CPT").read) << job;
    EXPECT_TRUE(ReadLayerImage(job + "\\2CPB").read) << job;
    EXPECT_FALSE(fs::exists(Native(job + "\\3SPT"))) << job;
}

using LmObjJob = LmObjTest;

TEST_F(LmObjJob, TheExportWithAPresetObjectFileConvertsIt) {
    PutObjFixture("TWOLAYER.OBJ", "D:\\PCBDATA\\TWOLAYER.OBJ");
    // SetUp has already made a window; it is given up here so that the export does not start with
    // that one still in MainForm.
    FreeAndNil(MainForm);
    ExpectFinished("LM_OBJ To Qrn");
    const ExportResultTexts out =
        CallExport({"LM_OBJ", "D:\\PCBDATA\\TWOLAYER.OBJ", "", "C:\\MERVEL\\PCB\\TWOLAYER", ""});
    EXPECT_EQ(out.result, 1);
    ExpectTwoLayers("C:\\MERVEL\\PCB\\TWOLAYER");
    // Ten round pads, and the polygon pad: its box first, then its clear box and outline.
    const LayerImage top = ReadLayerImage("C:\\MERVEL\\PCB\\TWOLAYER\\1CPT");
    // Ten of the 19 records are the round pads, which leaves nine for the polygon pad. The flash
    // count in the header has to agree with the records really read.
    EXPECT_EQ(top.records.size(), 19u);
    EXPECT_EQ(top.header.FlashCount, 19);
    EXPECT_EQ(top.records.front().Net, 11);
}

TEST_F(LmObjJob, AnObjectFileWithoutLayersStillGetsItsJobFolderAndList) {
    PutObjFixture("NOLAYERS.OBJ", "D:\\PCBDATA\\EMPTY.OBJ");
    FreeAndNil(MainForm);
    ExpectFinished("LM_OBJ To Qrn");
    const ExportResultTexts out = CallExport({"LM_OBJ", "D:\\PCBDATA\\EMPTY.OBJ", "", "C:\\MERVEL\\PCB\\EMPTY", ""});
    EXPECT_EQ(out.result, 1);
    // The list is written even when no layer is found: the path line and the total stay, and only
    // the Layer lines fall away.
    EXPECT_EQ(ReadFile("C:\\MERVEL\\PCB\\EMPTY\\LayerIn1.ini"),
              "Obj_File_path: D:\\PCBDATA\\EMPTY.OBJ\r\nTotal_Layer: 0\r\n");
    // The iterator looks at the top level only, which is enough to show that no layer folder was
    // made.
    for (const auto& entry : fs::directory_iterator(Native("C:\\MERVEL\\PCB\\EMPTY")))
        EXPECT_FALSE(entry.is_directory()) << entry.path();
}

TEST_F(LmObjJob, TheLayersLandInTheJobFolderHandedBack) {
    // The data folder lies under MERVEL\PCB on another drive than the input.
    fs::create_directories(Native("E:\\DATA\\Mervel\\Pcb"));
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Corvane\\WQZQRN\\Basic", true));
    registry.WriteString("MervelPcbDir", "E:\\DATA\\Mervel\\Pcb");
    PutObjFixture("TWOLAYER.OBJ", "D:\\PCBDATA\\TWOLAYER.OBJ");
    FreeAndNil(MainForm);
    ChooseFile("D:\\PCBDATA\\TWOLAYER.OBJ", 1);
    ExpectFinished("LM_OBJ To Qrn");
    // All five arguments are empty, so the input comes from the chosen file and the job folder can
    // only be learnt from the fifth text handed back.
    const ExportResultTexts out = CallExport({"", "", "", "", ""});
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.fifth, "E:\\DATA\\Mervel\\Pcb\\TWOLAYER");
    ExpectTwoLayers("E:\\DATA\\Mervel\\Pcb\\TWOLAYER");
    EXPECT_EQ(ReadFile("E:\\DATA\\Mervel\\Pcb\\TWOLAYER\\LayerIn1.ini"),
              "Obj_File_path: D:\\PCBDATA\\TWOLAYER.OBJ\r\nLayer: 1CPT\r\nLayer: 2CPB\r\nTotal_Layer: 2\r\n");
    // Nothing was made beside it.
    EXPECT_FALSE(Exists("D:\\MERVEL"));
    EXPECT_FALSE(Exists("C:\\MERVEL\\PCB\\TWOLAYER"));
    // The key outlives the fixture's window, so it is deleted here. The checks above are EXPECTs,
    // which do not leave the test early, so a failed one still reaches this line.
    registry.DeleteKey("SOFTWARE\\Corvane\\WQZQRN\\Basic");
}

TEST_F(LmObjJob, LayerFoldersAreMadeOnlyInsideTheJobFolder) {
    // The results fall into three groups: 1 for a folder made, -1 for a slot that is unused or has
    // no name, -2 for a name with a separator or a colon.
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
        // Emptying the drive keeps a folder of an earlier row from passing for this one. It also
        // removes the job folder, so the accepted row shows that missing parents are made too.
        fs::remove_all(Native("C:\\"));
        LayerSlotTable[1].Used = c.used;
        LayerSlotTable[1].FolderName = c.name;
        EXPECT_EQ(CreateLayerFolder(1, kObjJob), c.result) << c.name;
        if (c.made) {
            EXPECT_TRUE(Exists(c.made)) << c.name;
        }
        // These are the places the refused names would lead to: "..\OUT" climbs from A1 to
        // PCB\OUT, and "A/B" would first make A1\A.
        EXPECT_FALSE(Exists("C:\\MERVEL\\PCB\\OUT")) << c.name;
        EXPECT_FALSE(Exists("C:\\MERVEL\\PCB\\A1\\A")) << c.name;
    }
    // The slot table is global, so the last refused name is cleared out before another test reads
    // slot 1.
    LayerSlotTable[1] = LayerSlot{};
}

TEST(LmObjLayerNames, NormalisedNamesLoseBlanksCaseAndTrailingDigits) {
    struct Case {
        const char* name;
        const char* normalised;
    };
    // "3cpi2 " loses its blank and its last digit and is upper-cased, but keeps the leading 3.
    // "12" consists of digits alone and is left whole instead of becoming empty.
    for (const Case& c : {Case{"3cpi2 ", "3CPI"}, Case{"12", "12"}, Case{" \t1CPT", "1CPT"}, Case{"", ""},
                          Case{"CPI12", "CPI"}})
        EXPECT_EQ(NormaliseLayerName(c.name), c.normalised) << c.name;
}

}  // namespace
