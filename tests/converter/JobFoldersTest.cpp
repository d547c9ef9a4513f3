// The folder routines of a job on temporary trees: clearing and pruning
// layer folders, and deleting a whole job folder without leaving it.
#include "ConverterTestSupport.h"

#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"
#include "converter/job/JobFolders.h"

#include "platform/forms/Application.h"
#include "platform/testing/TestEnvironment.h"

#include <algorithm>
#include <fstream>

namespace {

using ConverterTest::ConverterFixture;
using ConverterTest::MakeLayer;
using ConverterTest::Native;
using ConverterTest::Touch;
namespace fs = std::filesystem;

// The names are sorted because a directory iterator promises no order, so a test can compare the
// whole listing and notice an extra entry as well as a missing one.
std::vector<std::string> Entries(const AnsiString& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Native(folder))) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ConverterFixture, ClearLayerFoldersRemovesOnlyLayersWithAnImage) {
    const AnsiString job = "C:\\MERVEL\\PCB\\JOB1";
    MakeLayer(job + "\\TOP", 104);
    // 64 bytes are a header without records, yet this folder goes too: clearing asks whether there
    // is an image file, not whether it holds anything.
    MakeLayer(job + "\\BOT", 64);
    Touch(job + "\\NOTES\\readme.txt");            // no image: not a layer
    MakeLayer(job + "\\TOP\\INNER", 104);          // an image and more: the folder stays
    MakeLayer(job + "\\PartsFrame.Top", 104);      // a name with an extension is never listed
    Touch(job + "\\ApsW.QRN");
    ClearLayerFolders(job);
    EXPECT_EQ(Entries(job), (std::vector<std::string>{"ApsW.QRN", "NOTES", "PartsFrame.Top", "TOP"}));
    // TOP's own image is gone although the folder stays, because INNER still lies in it.
    EXPECT_EQ(Entries(job + "\\TOP"), std::vector<std::string>{"INNER"});
}

TEST_F(ConverterFixture, AnEmptyLayerIsOnlyItsHeader) {
    const AnsiString job = "C:\\MERVEL\\PCB\\JOB1";
    MakeLayer(job + "\\HEADER", 64);
    // Shorter than a header, which counts as empty just like a file of exactly 64 bytes.
    MakeLayer(job + "\\SMALL", 10);
    // A 64-byte header and one record of 40 bytes, the smallest layer that must survive.
    MakeLayer(job + "\\ONEREC", 104);
    MakeLayer(job + "\\Bottom.Lyr", 64);
    fs::create_directories(Native(job + "\\NOIMAGE"));
    RemoveLayerFolderIfEmpty(job + "\\ONEREC");
    RemoveEmptyLayerFolders(job + "\\");
    // Bottom.Lyr is as empty as HEADER but is passed over for its extension; NOIMAGE stays because
    // it has no image to judge.
    EXPECT_EQ(Entries(job), (std::vector<std::string>{"Bottom.Lyr", "NOIMAGE", "ONEREC"}));
    EXPECT_TRUE(LayerImageHoldsRecords(job + "\\ONEREC"));
    EXPECT_FALSE(LayerImageHoldsRecords(job + "\\Bottom.Lyr"));
    EXPECT_FALSE(LayerImageHoldsRecords(job + "\\NOIMAGE"));
}

TEST_F(ConverterFixture, AJobFolderGoesWholeAndALinkedFolderStays) {
    const AnsiString job = "C:\\MERVEL\\PCB\\BOARD7_BV";
    for (int i = 0; i < 300; ++i) Touch(job + "\\F" + AnsiString(i) + ".TXT");
    for (int i = 0; i < 30; ++i) MakeLayer(job + "\\L" + AnsiString(i), 104);
    const fs::path outside = fs::path(Platform::Testing::TestFolder()) / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "x";
    // The link must be removed as a link. A deletion that went down through it would take
    // keep.txt, which lies outside the job.
    fs::create_directory_symlink(outside, Native(job + "\\L3") + "/linked");
    TMainForm form(nullptr);
    // The blanks around the path must be trimmed, or the job folder would not be found.
    EXPECT_TRUE(form.ClearJobFolder("  " + job + "  "));
    EXPECT_FALSE(fs::exists(Native(job)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(Native("C:\\MERVEL\\PCB")));
    EXPECT_EQ(Screen->Cursor.get(), crDefault);
    EXPECT_TRUE(form.DeleteFolderTree(job)) << "a folder that is gone counts as deleted";
}

TEST_F(ConverterFixture, AJobFolderThatIsARootIsRefused) {
    Touch("C:\\MERVEL\\PCB\\A\\keep.txt");
    TMainForm form(nullptr);
    // The last entry climbs back to the drive's root, so comparing the text with "C:\" is not
    // enough to refuse it.
    for (const char* root : {"C:\\", "c:", " C:\\ ", "/", "\\", "C:\\MERVEL\\.."})
        EXPECT_FALSE(form.ClearJobFolder(root)) << root;
    EXPECT_FALSE(form.ClearJobFolder(AnsiString(Native("C:\\")))) << "the drive's folder by its own name";
    EXPECT_TRUE(fs::exists(Native("C:\\MERVEL\\PCB\\A\\keep.txt")));
}

}  // namespace
