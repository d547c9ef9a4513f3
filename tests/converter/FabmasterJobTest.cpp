// The Fabmaster branch: the job folder named after the board's folder, the
// overwrite question, the refusal of a file in a drive's root, and the
// layer list of the layers that hold records.
#include "ConverterTestSupport.h"

#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"

namespace {

using ConverterTest::CallExport;
using ConverterTest::ChooseFile;
using ConverterTest::ConverterFixture;
using ConverterTest::ExpectFinished;
using ConverterTest::ExportResultTexts;
using ConverterTest::MakeLayer;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::Touch;
namespace fs = std::filesystem;

// The board's folder name plus "_BV", placed under C:\MERVEL\PCB: D:\CAD\BOARD7\NETS.ASC gives
// BOARD7_BV.
constexpr const char* kJobFolder = "C:\\MERVEL\\PCB\\BOARD7_BV";

// Replaces the parts conversion with a stub, so these tests cover what surrounds it: preparing the
// folder before it and writing the layer list after it.
class FabmasterJob : public ConverterFixture {
protected:
    void SetUp() override {
        ConverterFixture::SetUp();
        fs::create_directories(Native("C:\\MERVEL\\PCB"));
        Touch("D:\\CAD\\BOARD7\\NETS.ASC");
        // The conversion writes what a board with every part on the top side gives.
        Converters().ConvertFabmasterParts = [this] {
            const AnsiString folder = MainForm->JobFolder;
            // Records the state of the folder at the moment of conversion. The folder must exist
            // by then, as is_empty throws on a missing path.
            seen.push_back(folder.str() + (fs::is_empty(Native(folder)) ? " empty" : " not empty"));
            MakeLayer(folder + "\\PartsFrame.Top", 104);
            MakeLayer(folder + "\\PartsPoint.Top", 144);
            // An image of 64 bytes counts as having no records, while those of 104 and 144 bytes
            // do. PartsFrame.Bot gets a folder without an image, the other way a layer can be left
            // out.
            MakeLayer(folder + "\\PartsPoint.Bot", 64);
            fs::create_directories(Native(folder + "\\PartsFrame.Bot"));
            return 1;
        };
    }
    std::vector<std::string> seen;
};

TEST_F(FabmasterJob, TheLayerListNamesTheLayersWithRecordsInItsOrder) {
    // Filter 6 selects the Fabmaster branch.
    ChooseFile("D:\\CAD\\BOARD7\\NETS.ASC", 6);
    ExpectFinished("Fabmaster Parts Data To Qrn");
    const ExportResultTexts out = CallExport({"", "", "", "", ""});
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.fourth, "D:\\CAD\\BOARD7\\NETS.ASC");
    EXPECT_EQ(out.fifth, kJobFolder);
    EXPECT_EQ(seen, std::vector<std::string>{std::string(kJobFolder) + " empty"});
    // Both bottom layers are missing from the list, one for its 64-byte image and one for having
    // none.
    EXPECT_EQ(ReadFile(std::string(kJobFolder) + "\\LayerName.QRN"), "PartsFrame.Top\r\nPartsPoint.Top\r\n");
}

TEST_F(FabmasterJob, AnExistingJobFolderIsKeptOnNoAndReplacedOnYes) {
    Touch(std::string(kJobFolder) + "\\OLD.QRN");
    // No comes first, because the old folder has to survive it for the question to appear again on
    // the second round.
    for (const int answer : {IDNO, IDYES}) {
        ChooseFile("D:\\CAD\\BOARD7\\NETS.ASC", 6);
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "\nBoard Name := BOARD7_BV\n\nDirectory := C:\\MERVEL\\PCB\\BOARD7_BV"
                                "\n\nData Already Existed\n\nOverwrite it ?");
            EXPECT_EQ(box.caption, "Waring");
            EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO}));
        });
        // The success box is queued for Yes only, since a refused overwrite ends with -1 before
        // any conversion.
        if (answer == IDYES) ExpectFinished("Fabmaster Parts Data To Qrn");
        const ExportResultTexts out = CallExport({"", "", "", "", ""});
        EXPECT_EQ(out.result, answer == IDYES ? 1 : -1);
        EXPECT_EQ(fs::exists(Native(std::string(kJobFolder) + "\\OLD.QRN")), answer == IDNO);
    }
    // One entry after two rounds means that No never reached the conversion, and "empty" means
    // that Yes cleared OLD.QRN beforehand.
    EXPECT_EQ(seen, std::vector<std::string>{std::string(kJobFolder) + " empty"});
}

TEST_F(FabmasterJob, AFileInADrivesRootIsRefusedAndNothingIsDeleted) {
    Touch("D:\\NETS.ASC");
    // A neighbouring job that must survive: with an empty board name, a clean-up could hit the
    // parent folder of all jobs.
    Touch("C:\\MERVEL\\PCB\\OTHER\\APSW.QRN");
    ChooseFile("D:\\NETS.ASC", 6);
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        // Pos counts from 1 and gives 0 when the text is absent, so this only asks that the box
        // names the file.
        EXPECT_NE(box.text.Pos("D:\\NETS.ASC"), 0);
        EXPECT_EQ(box.caption, "Error Message");
    });
    EXPECT_EQ(CallExport({"", "", "", "", ""}).result, -1);
    EXPECT_TRUE(fs::exists(Native("C:\\MERVEL\\PCB\\OTHER\\APSW.QRN")));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
