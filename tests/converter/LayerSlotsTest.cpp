// The layer slots driven as a reader drives them: the used slots' folders
// and image files, the box shared by every layer, the headers at the end,
// and the failures of each step.
#include "ConverterTestSupport.h"
#include "LayerImageSupport.h"

#include "converter/LayerSlots.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "tests/support/FileSizeLimit.h"


namespace {

using ConverterTest::ConverterFixture;
using ConverterTest::Describe;
using ConverterTest::Flash;
using ConverterTest::LayerImage;
using ConverterTest::Line;
using ConverterTest::MakeLayer;
using ConverterTest::Native;
using ConverterTest::ReadLayerImage;
using ConverterTest::SlotHeader;
using ConverterTest::Touch;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::ShapeRound;
namespace fs = std::filesystem;

// Each test marks slots as used, opens them, appends records and closes them, in that order. The
// slot table and JobFolderPath are globals, so the state is reset both before and after a test.
class LayerSlotsTest : public ConverterFixture {
protected:
    void SetUp() override {
        ConverterFixture::SetUp();
        ResetConversionState();
        // Only the parent is made here. The job folder itself is left to OpenLayerSlots, which
        // creates that one level.
        fs::create_directories(Native("C:\\MERVEL\\PCB"));
        JobFolderPath = "C:\\MERVEL\\PCB\\JOB";
    }
    void TearDown() override {
        ResetConversionState();
        ConverterFixture::TearDown();
    }
    // The reader's layer scan: these slots in use, with these types.
    static void Use(std::initializer_list<std::pair<int, std::int32_t>> slots) {
        for (const auto& [slot, type] : slots) {
            LayerSlotTable[slot].Used = 1;
            LayerSlotTable[slot].LayerType = type;
        }
    }
    // Handed to OpenLayerSlots, which asks it for the folder name of a slot: 5 gives "L5".
    static AnsiString LayerName(int slot) { return "L" + AnsiString(slot); }
    static std::vector<std::string> JobEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Native("C:\\MERVEL\\PCB\\JOB")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void ExpectError(const AnsiString& text) {
        // The expectation has to be set before the call that shows the box. The text is captured
        // by value because the handler runs after this function has returned.
        Script::expectMessageBox(IDOK, [text](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, text);
            EXPECT_EQ(box.caption, "Error");
        });
    }
};

TEST_F(LayerSlotsTest, OnlySlotZeroUsedFailsBeforeAnyFolderIsMade) {
    Use({{0, LayerTypeSignalTop}});
    ExpectError("Data Layer Less Than one!!");
    EXPECT_FALSE(OpenLayerSlots(LayerName, true));
    // Clearing was asked for, yet the layer check comes first, so a refused job touches nothing on
    // disk.
    EXPECT_FALSE(fs::exists(Native(JobFolderPath)));
}

TEST_F(LayerSlotsTest, SlotsOneAndFiveGiveTheirFoldersOnlyEachHeadedWithTheSharedBox) {
    Use({{1, LayerTypeSignalTop}, {5, LayerTypeSignalBottom}});
    // A layer left by an earlier job goes; a folder without an image stays.
    MakeLayer(JobFolderPath + "\\OLD", 100);
    fs::create_directories(Native(JobFolderPath + "\\NOTES"));
    ASSERT_TRUE(OpenLayerSlots(LayerName, true));
    // The count is the highest used slot plus one, gaps included: 5 + 1 = 6.
    EXPECT_EQ(LayerSlotCount, 6);
    EXPECT_EQ(JobEntries(), (std::vector<std::string>{"L1", "L5", "NOTES"}));

    const IMAGE_OBJ_DATA pad = Flash(ShapeRound, 10, 10, 0, 0x01, 100, 50, 7);
    const IMAGE_OBJ_DATA trace = Line(5, 5, -20, 10, 300, 10, 3);
    // The first point starts the box and later ones only widen it. With (100,50) and (-20,10) it
    // runs from -20 to 100 and from 10 to 50; the margin of 200 makes that -220 to 300 and -190 to
    // 250. Had the line's end at 300 been counted, the right edge would be 500.
    StartImageExtents(pad.X, pad.Y);
    AppendSlotRecord(1, pad);
    GrowImageExtents(trace.X, trace.Y);
    AppendSlotRecord(5, trace);
    AppendSlotRecord(5, pad);
    // Slots out of range or not in use drop the record without a message, so a reader need not
    // check the number itself.
    for (int unused : {-1, 0, 2, kLayerSlotMax}) AppendSlotRecord(unused, pad);
    RaiseHighestNet(7);
    // A lower number leaves the highest net at 7.
    RaiseHighestNet(-1);
    ASSERT_TRUE(CloseLayerSlots());

    const LayerImage top = ReadLayerImage(JobFolderPath + "\\L1");
    const LayerImage bottom = ReadLayerImage(JobFolderPath + "\\L5");
    ASSERT_TRUE(top.read && bottom.read);
    // The box holds the flash and the line's start only, 200 mils wider each way.
    EXPECT_EQ(Describe(top.header), Describe(SlotHeader(1, 0, -220, -190, 300, 250, LayerTypeSignalTop, 7)));
    // L1 holds only the pad, yet its header has the same box as L5: the headers are completed at
    // the close, when all points are known.
    EXPECT_EQ(Describe(bottom.header), Describe(SlotHeader(1, 1, -220, -190, 300, 250, LayerTypeSignalBottom, 7)));
    EXPECT_EQ(Describe(top.records), Describe(std::vector<IMAGE_OBJ_DATA>{pad}));
    EXPECT_EQ(Describe(bottom.records), Describe(std::vector<IMAGE_OBJ_DATA>{trace, pad}));
}

TEST_F(LayerSlotsTest, RecordsAtOnePointGiveABoxOf400By400AroundIt) {
    Use({{1, LayerTypeSignalTop}, {2, LayerTypeSignalBottom}});
    ASSERT_TRUE(OpenLayerSlots(LayerName, false));
    StartImageExtents(1000, 2000);
    for (int slot : {1, 2}) {
        GrowImageExtents(1000, 2000);
        AppendSlotRecord(slot, Flash(ShapeRound, 5, 5, 0, 0x01, 1000, 2000, 1));
    }
    ASSERT_TRUE(CloseLayerSlots());
    for (const char* layer : {"\\L1", "\\L2"}) {
        const LAYER_HEAD_DATA h = ReadLayerImage(JobFolderPath + layer).header;
        // A box without any extent still gets its margin: 1000 - 200 = 800 and 1000 + 200 = 1200,
        // likewise 1800 and 2200 for Y.
        EXPECT_EQ(std::vector<float>({h.MinX, h.MinY, h.MaxX, h.MaxY}), std::vector<float>({800, 1800, 1200, 2200}));
    }
}

TEST_F(LayerSlotsTest, AnImageFileThatCannotBeMadeIsReportedAndTheOtherLayersAreFinished) {
    Use({{1, LayerTypeSignalTop}, {2, LayerTypeSignalInner}, {3, LayerTypeSignalBottom}});
    // A folder where the image file should be.
    fs::create_directories(Native(JobFolderPath + "\\L2\\QRNW.QZL"));
    ExpectError("Open Error <C:\\MERVEL\\PCB\\JOB\\L2\\QRNW.QZL>");
    // One image that cannot be opened does not fail the set-up; its slot is taken out of use
    // instead.
    ASSERT_TRUE(OpenLayerSlots(LayerName, false));
    EXPECT_EQ(LayerSlotTable[2].Used, 0);
    EXPECT_EQ(LayerSlotTable[2].FolderName, "");
    const IMAGE_OBJ_DATA pad = Flash(ShapeRound, 10, 10, 0, 0x01, 0, 0, 1);
    // The record for slot 2 is dropped like one for any unused slot, so the loop needs no special
    // case.
    for (int slot : {1, 2, 3}) AppendSlotRecord(slot, pad);
    ASSERT_TRUE(CloseLayerSlots());
    EXPECT_EQ(ReadLayerImage(JobFolderPath + "\\L1").records.size(), 1u);
    EXPECT_EQ(ReadLayerImage(JobFolderPath + "\\L3").records.size(), 1u);
    EXPECT_TRUE(fs::is_directory(Native(JobFolderPath + "\\L2\\QRNW.QZL")));
}

TEST_F(LayerSlotsTest, AFolderThatCannotBeMadeFailsTheSetUp) {
    Use({{1, LayerTypeSignalTop}});
    // The parent folder is missing too, and the set-up does not create a whole path.
    JobFolderPath = "C:\\MERVEL\\MISSING\\JOB";
    ExpectError("Unable to creat diretory [C:\\MERVEL\\MISSING\\JOB]");
    EXPECT_FALSE(OpenLayerSlots(LayerName, false));

    JobFolderPath = "C:\\MERVEL\\PCB\\JOB";
    // Slot 1 is still marked as used after the first failure, so this second attempt gets past the
    // layer check and stops at the file named L1.
    Touch(JobFolderPath + "\\L1", "a file in the way");
    ExpectError("Unable to creat diretory [C:\\MERVEL\\PCB\\JOB\\L1]");
    EXPECT_FALSE(OpenLayerSlots(LayerName, false));
}

TEST_F(LayerSlotsTest, AWriteThatFailsPartWayNamesTheFileAndFailsTheConversion) {
    Use({{1, LayerTypeSignalTop}, {2, LayerTypeSignalBottom}});
    ASSERT_TRUE(OpenLayerSlots(LayerName, false));
    // Starts as true so that the check below can only pass on the result of the close.
    bool closed = true;
    {
        FileSizeLimit limit(100000);
        ASSERT_TRUE(limit.Set());
        const IMAGE_OBJ_DATA pad = Flash(ShapeRound, 10, 10, 0, 0x01, 0, 0, 1);
        // 5000 records of 40 bytes are 200000 bytes, twice the limit, while slot 2 with its single
        // record stays far below it.
        for (int i = 0; i < 5000; ++i) AppendSlotRecord(1, pad);
        AppendSlotRecord(2, pad);
        // Expected only now because the appends show no box; the failed write is reported by the
        // close.
        ExpectError("Write Error <C:\\MERVEL\\PCB\\JOB\\L1\\QRNW.QZL>");
        closed = CloseLayerSlots();
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(ReadLayerImage(JobFolderPath + "\\L2").records.size(), 1u) << "the other layer is finished";
}

}  // namespace
