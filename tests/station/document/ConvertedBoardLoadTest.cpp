// Boards that the converter library made open in a board window: the
// library loaded by its Windows name and called as the station calls it, the
// layers named by the layer list it wrote.
#include "tests/station/support/BoardWindowFixture.h"

#include "platform/system/program/DynLoad.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/WinErrors.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/Form1.h"
#include "wq_test_paths.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
namespace fs = std::filesystem;

// The size of each of the five texts the export takes.
constexpr std::size_t kExportTextSize = 128;
using ExportFunction = std::int32_t (*)(char*, char*, char*, char*, char*);

// Seven characters, with the space. In LayerIn1.ini only the lines that begin with this text name
// a layer.
constexpr const char* kLayerPrefix = "Layer: ";

// Each test runs the real converter through its exported function and then opens the job folder it
// returns in a board window, so the converter's files are checked by the code that reads them. The
// library handle and the working folder are held for one test at a time.
class ConvertedBoardLoad : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // The export leaves its return-path file in the current folder.
        saved_ = fs::current_path();
        const fs::path work = fs::path(Platform::Testing::TestFolder()) / "work";
        fs::create_directories(work);
        // The current folder belongs to the whole process, so it is moved to a work folder below
        // the test's own folder and must be put back in TearDown.
        fs::current_path(work);
        library_ = LoadLibraryA("Ext2QrnD.dll");
        ASSERT_NE(library_, nullptr) << Platform::LastErrorText();
        // The address is cast to a type with five char pointers and a 32-bit result. Nothing
        // checks that cast, so the type must match the library's export exactly.
        call_ = reinterpret_cast<ExportFunction>(GetProcAddress(library_, "LmExt2Qrn"));
        ASSERT_NE(call_, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at a failed assertion, and then there may be no
        // library to free.
        if (library_) {
            EXPECT_TRUE(FreeLibrary(library_));
        }
        fs::current_path(saved_);
        BoardWindowTest::TearDown();
    }
    // The export's result, and the job folder it hands back in the fifth text.
    std::pair<int, std::string> Export(const std::array<std::string, 5>& texts) {
        // The buffers start zeroed and at most 127 bytes are copied into each, so every text
        // reaches the library terminated; a longer one is cut. They are writable copies because
        // the library writes its answer into the fifth.
        std::array<std::array<char, kExportTextSize>, 5> buffers{};
        for (std::size_t i = 0; i < texts.size(); ++i)
            std::memcpy(buffers[i].data(), texts[i].data(), std::min(texts[i].size(), kExportTextSize - 1));
        const int result = call_(buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(),
                                 buffers[4].data());
        // The length is bounded by the buffer, so a result that fills all 128 bytes without a
        // terminator is still read within it.
        return {result, std::string(buffers[4].data(), strnlen(buffers[4].data(), kExportTextSize))};
    }

    // A Fabmaster set of the converter's fixtures copied into D:\CAD\<set>.
    static void PlaceFabmasterSet(const std::string& set) {
        const fs::path folder = Platform::NativePath("D:\\CAD\\" + set);
        fs::create_directories(folder);
        // The parent of the job folders is made beforehand; the tests expect the converted sets to
        // appear below it.
        fs::create_directories(Platform::NativePath("C:\\MERVEL\\PCB"));
        const fs::path fixture = fs::path(WQ_TESTS_DIR) / "converter" / "fixtures" / "FABMASTER" / set;
        for (const auto& file : fs::directory_iterator(fixture))
            fs::copy_file(file.path(), folder / file.path().filename());
    }
    // Binary mode keeps the CR LF pairs for the comparisons. A missing file reads as empty text
    // and raises no error here.
    static std::string ReadNative(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    HMODULE library_ = nullptr;
    ExportFunction call_ = nullptr;
    fs::path saved_;
};

TEST_F(ConvertedBoardLoad, AnObjectFileConvertedByTheLibraryOpensWithBothCopperLayers) {
    const fs::path input = Platform::NativePath("D:\\PCBDATA\\TWOLAYER.OBJ");
    fs::create_directories(input.parent_path());
    fs::copy_file(fs::path(WQ_TESTS_DIR) / "converter" / "fixtures" / "TWOLAYER.OBJ", input);
    // The finish box appears while the export runs, so it has to be expected before the call.
    ExpectBox("QRN Data Generate Finish !!  ", "LM_OBJ To Qrn");
    const auto [result, job] = Export({"LM_OBJ", "D:\\PCBDATA\\TWOLAYER.OBJ", "", "C:\\MERVEL\\PCB\\TWOLAYER", ""});
    ASSERT_EQ(result, 1);
    ASSERT_EQ(job, "C:\\MERVEL\\PCB\\TWOLAYER");

    window = new TForm2(Form1);
    window->BoardFolder = job.c_str();
    TStringList list;
    list.LoadFromFile((job + "\\LayerIn1.ini").c_str());
    // Positions count from 1, so a match at 1 means the line begins with the prefix, and the name
    // starts at 7 + 1 = 8: "Layer: TOP" gives "TOP". The length asked for is longer than what is
    // left and is cut at the end of the text.
    for (int i = 0; i < list.Count; ++i)
        if (list.Strings[i].Pos(kLayerPrefix) == 1)
            window->LayerList->Add(list.Strings[i].SubString(std::strlen(kLayerPrefix) + 1, list.Strings[i].Length()));
    ASSERT_EQ(window->LayerList->Count, 2);

    // The result is the number of layers opened, one for each name put in the list before the
    // call.
    EXPECT_EQ(window->OpenGerberImage(), 2);
    EXPECT_EQ(window->LayerCount, 2);
    // The top: ten round pads and the polygon pad's nine records; the bottom:
    // ten pads and a line.
    EXPECT_EQ(window->TopImageCount, 19);
    EXPECT_EQ(window->BottomImageCount, 11);
    EXPECT_EQ(window->LayerTable[0].LayerType, BoardRecords::LayerTypeSignalTop);
    EXPECT_EQ(window->LayerTable[1].LayerType, BoardRecords::LayerTypeSignalBottom);
    EXPECT_EQ(window->LayerTable[0].MaxNet, 11);
    ASSERT_NE(window->TopImage, nullptr);
    // First the polygon pad's box, 1000 by 500 mils: too large for a flash, so a line.
    EXPECT_EQ(window->TopImage[0].Net, 11);
    EXPECT_EQ(window->TopImage[0].Kind, BoardRecords::ImageKindLine);
    EXPECT_EQ(window->TopImage[0].SizeX, 250);
}

TEST_F(ConvertedBoardLoad, AFabmasterSetConvertedByTheLibraryOpensWithItsFramesAndPoints) {
    PlaceFabmasterSet("MIXED");
    ExpectBox("QRN Data Generate Finish !!  ", "Fabmaster Parts Data To Qrn");
    const auto [result, job] = Export({"FABMASTER_PARTS", "D:\\CAD\\MIXED\\NETS.ASC", "", "", ""});
    ASSERT_EQ(result, 1);
    // The job is named after the folder of the set, with _BV added, and not after the NETS.ASC
    // file that was passed.
    ASSERT_EQ(job, "C:\\MERVEL\\PCB\\MIXED_BV");
    EXPECT_EQ(ReadNative(Platform::NativePath(job + "\\LayerName.QRN")),
              "PartsFrame.Top\r\nPartsPoint.Top\r\nBoardEdge\r\nPartsPoint.Bot\r\nPartsFrame.Bot\r\n");
    // The path handed back in the fifth text is also left in a file in the current folder, here
    // the work folder, closed by CR LF.
    EXPECT_EQ(ReadNative(fs::current_path() / "ReturnPath.Txt"), job + "\r\n");

    window = new TForm2(Form1);
    window->BoardFolder = job.c_str();
    window->LoadFrameNames();
    ASSERT_EQ(window->FrameNameCount, 3);
    const char* names[] = {"R1", "U2", "C1"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->FrameNames[i].Net, 301 + i);
        // Frame names keep the line feed of the line they were read from, as in "R1\n", while the
        // point's id checked further down has none.
        EXPECT_STREQ(window->FrameNames[i].PartsId, (std::string(names[i]) + "\n").c_str());
    }
    // A value that is no side, so the 1 checked afterwards must have been written by the call. Net
    // 302 is the second frame, U2.
    int side = -5;
    EXPECT_EQ(window->FindFrameNetSide(302, &side), 1);
    EXPECT_EQ(side, 1);

    EXPECT_EQ(window->LoadPartsData(), 11);
    EXPECT_EQ(window->LoadApsData(), 6);
    EXPECT_STREQ(window->PartsPoints[4].PartsId, "R1.1");
    TStringList list;
    list.LoadFromFile((job + "\\LayerName.QRN").c_str());
    // In this file each whole line is a layer name, so no prefix is cut off. The five names give
    // the five layers opened below.
    for (int i = 0; i < list.Count; ++i) window->LayerList->Add(list.Strings[i]);
    EXPECT_EQ(window->OpenGerberImage(), 5);
}

// This set's folder and file names are in lower case, and the job folder keeps that case. The list
// holds the top points alone, where the mixed set above lists five layers.
TEST_F(ConvertedBoardLoad, AFabmasterSetWithEveryPartOnTheTopListsNoBottomLayer) {
    PlaceFabmasterSet("lower");
    ExpectBox("QRN Data Generate Finish !!  ", "Fabmaster Parts Data To Qrn");
    const auto [result, job] = Export({"FABMASTER_PARTS", "D:\\CAD\\lower\\nets.asc", "", "", ""});
    ASSERT_EQ(result, 1);
    EXPECT_EQ(job, "C:\\MERVEL\\PCB\\lower_BV");
    EXPECT_EQ(ReadNative(Platform::NativePath(job + "\\LayerName.QRN")), "PartsPoint.Top\r\n");
}

}  // namespace
