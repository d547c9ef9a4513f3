// The board window's layer image files: opening the layer list, the outer
// buffers and their merges, the rewrite of the top buffer and closing.
#include "tests/station/support/BoardWindowFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/TextFiles.h"
#include "records/LayerFileIO.h"
#include "station/shell/Form1.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::HostileFile;
using BoardFixture::HostileLayerNames;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::Layer;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::LayerFileBytes;
using BoardFixture::Line;
using BoardFixture::PatchInt32;
using BoardFixture::WriteNativeFile;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::ShapeDeleted;
namespace fs = std::filesystem;

// Layer n: n + 1 flashes of net 10 n + k at (100 n + k, k).
Layer NumberedLayer(const std::string& name, int n) {
    // Record count and nets identify a layer. Layer 2 has three flashes with nets 20, 21 and 22 at
    // (200, 0), (201, 1) and (202, 2); the highest net of layer n is 11 n.
    Layer layer{name, LayerTypeSignalInner, {}};
    // The bound is inclusive so that layer 0 gets a record too: an outer layer without records
    // makes the whole load fail.
    for (int k = 0; k <= n; ++k)
        layer.records.push_back(Flash({.x = 100.0f * n + k, .y = static_cast<float>(k), .net = 10 * n + k}));
    return layer;
}

Board NumberedBoard(int layers) {
    Board board;
    for (int n = 0; n < layers; ++n) board.layers.push_back(NumberedLayer("L" + std::to_string(n), n));
    return board;
}

std::vector<std::string> ListNames(const TStringList* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->Count; ++i) names.push_back(list->Strings[i].str());
    return names;
}

// A missing buffer counts as different. The buffer's own length is unknown here, so extra records
// at its end go unnoticed and callers check the count separately.
bool SameRecords(const IMAGE_OBJ_DATA* buffer, const std::vector<IMAGE_OBJ_DATA>& records) {
    return buffer && std::memcmp(buffer, records.data(), records.size() * sizeof(IMAGE_OBJ_DATA)) == 0;
}

using BoardLayerImage = BoardWindowTest;

TEST_F(BoardLayerImage, OpensEveryLayerBuffersTheOuterOnesAndKeepsTheMiddleOpen) {
    const Board board = NumberedBoard(3);
    OpenWindow("OPEN3", board);
    window->AtHomeView = true;
    // The flags are set beforehand so that the open has something to clear: cached views show the
    // former image.
    window->TopHomeCached = window->BottomOverviewCached = true;
    window->MaxNetNumber = 5;

    EXPECT_EQ(window->OpenGerberImage(), 3);
    EXPECT_EQ(window->LayerCount, 3);
    for (int i = 0; i < TForm2::MaxLayers; ++i) EXPECT_EQ(window->LayerFile[i].IsOpen(), i < 3) << i;
    // Layer 0 holds one record and layer 2 holds three, so the counts also tell which layer went
    // into which buffer.
    EXPECT_EQ(window->TopImageCount, 1);
    EXPECT_EQ(window->BottomImageCount, 3);
    EXPECT_TRUE(SameRecords(window->TopImage, board.layers[0].records));
    EXPECT_TRUE(SameRecords(window->BottomImage, board.layers[2].records));
    EXPECT_EQ(window->TopImageHandle, window->TopImage);
    const LAYER_HEAD_DATA middle = LayerHeaderFor(board.layers[1]);
    EXPECT_EQ(std::memcmp(&window->LayerTable[1], &middle, sizeof middle), 0);
    EXPECT_FALSE(window->TopHomeCached);
    EXPECT_FALSE(window->BottomOverviewCached);
    EXPECT_TRUE(window->AtHomeView);

    // The middle layer is streamed from its open file, wherever it was left.
    window->LayerFile[1].Seek(7);
    auto stream = LayerFiles::RecordStream::OfHeader(window->LayerFile[1], window->LayerTable[1]);
    std::vector<IMAGE_OBJ_DATA> streamed;
    for (const IMAGE_OBJ_DATA* r; (r = stream.Next());) streamed.push_back(*r);
    ASSERT_EQ(streamed.size(), 2u);
    EXPECT_TRUE(SameRecords(streamed.data(), board.layers[1].records));

    // With 0 the buffers are freed and the files closed but the layer count stays; with 1 the
    // count is reset as well.
    window->CloseGerberImage(0);
    EXPECT_EQ(window->LayerCount, 3);
    EXPECT_EQ(window->TopImage, nullptr);
    EXPECT_EQ(window->BottomImage, nullptr);
    for (const auto& file : window->LayerFile) EXPECT_FALSE(file.IsOpen());
    window->CloseGerberImage(1);
    EXPECT_EQ(window->LayerCount, 0);
}

TEST_F(BoardLayerImage, AnEmptyListOpensNothingAndLeavesTheHomeView) {
    OpenWindow("NOLAYERS", Board{});
    // An open with layers keeps the home view, as the test above checks. With nothing to show, the
    // flag must be cleared together with the cached view.
    window->AtHomeView = true;
    window->TopOverviewCached = true;
    EXPECT_EQ(window->OpenGerberImage(), 0);
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_FALSE(window->TopOverviewCached);
}

TEST_F(BoardLayerImage, SeventyNamesOpenSixtyFourAndTheRestStayListed) {
    Board board;
    for (int n = 0; n < 70; ++n) board.layers.push_back(NumberedLayer("L" + std::to_string(n), 0));
    OpenWindow("SEVENTY", board);
    // The 64 file slots set the limit. The six names beyond it are not opened, yet they must stay
    // in the list, which is therefore longer than the layer count.
    EXPECT_EQ(window->OpenGerberImage(), 64);
    EXPECT_EQ(window->LayerList->Count, 70);
    EXPECT_TRUE(window->LayerFile[63].IsOpen());
    EXPECT_EQ(window->LayerList->Strings[69], "L69");
}

TEST_F(BoardLayerImage, ALayerOfAnotherVersionIsDroppedAndTheNextTakesItsPlace) {
    Board board = NumberedBoard(4);
    OpenWindow("VERSION", board);
    // Counts and records stay correct and only the version differs, so the refusal can have no
    // other cause.
    LAYER_HEAD_DATA other = LayerHeaderFor(board.layers[1]);
    other.Version = 19990203;
    WriteNativeFile(folder.native + "/L1/QRNW.QZL", LayerFileBytes(other, board.layers[1].records));
    ExpectBox("Data in Incorrect version !!", "Version Error...");
    EXPECT_EQ(window->OpenGerberImage(), 3);
    EXPECT_EQ(ListNames(window->LayerList), (std::vector<std::string>{"L0", "L2", "L3"}));
    // The highest net of L2 is 22, where L1 would have 11. List, table and files must close the
    // gap together, or a slot would be read with another layer's header.
    EXPECT_EQ(window->LayerTable[1].MaxNet, 22);   // L2 in slot 1
    EXPECT_TRUE(SameRecords(window->BottomImage, board.layers[3].records));
}

TEST_F(BoardLayerImage, AMissingLayerFileIsNamedAndDropped) {
    Board board = NumberedBoard(3);
    OpenWindow("MISSING", board);
    // The name goes into the list of the open window and has no folder behind it. The box shows
    // the path in upper case.
    window->LayerList->Insert(1, "GONE");
    ExpectBox((folder.windows + "\\GONE\\QRNW.QZL").UpperCase(), "Open Gerber Image Error...");
    EXPECT_EQ(window->OpenGerberImage(), 3);
    EXPECT_EQ(ListNames(window->LayerList), (std::vector<std::string>{"L0", "L1", "L2"}));
}

TEST_F(BoardLayerImage, NamesThatLeaveTheBoardFolderAreRefusedAndNothingOutsideIsOpened) {
    Board board = NumberedBoard(2);
    OpenWindow("NAMES", board);
    // A layer file one level up, where "..\\NAMES" or similar would lead.
    WriteNativeFile(fs::path(folder.native).parent_path().string() + "/QRNW.QZL", LayerFileBytes(board.layers[0]));
    const std::vector<std::string> hostile = HostileLayerNames();
    for (const std::string& name : hostile) window->LayerList->Insert(1, name.c_str());
    // One box is expected for each refused name. Just the caption is checked, because the text
    // differs from name to name.
    for (std::size_t i = 0; i < hostile.size(); ++i) Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, "Open Gerber Image Error...");
    });
    EXPECT_EQ(window->OpenGerberImage(), 2);
    EXPECT_EQ(ListNames(window->LayerList), (std::vector<std::string>{"L0", "L1"}));
}

TEST_F(BoardLayerImage, HostileLayerFilesAreRefusedWithTheReadErrorBeforeAnythingIsRead) {
    const Board board = NumberedBoard(3);
    // Each position is tried, since the outer layers are read into buffers while the middle one
    // stays in its file.
    for (int at = 0; at < 3; ++at) {
        const std::string name = "L" + std::to_string(at);
        std::vector<std::string> rest = {"L0", "L1", "L2"};
        rest.erase(rest.begin() + at);
        for (const HostileFile& file : HostileLayerFiles(NumberedLayer(name, 4))) {
            SCOPED_TRACE(name + ": " + file.what);
            OpenWindow("HOSTILE", board);
            WriteNativeFile(folder.native + "/" + name + "/QRNW.QZL", file.bytes);
            // A file too short for a header has no version to read and is reported as a version
            // error. Anything longer gets past that point and fails with the read error.
            if (file.bytes.size() < sizeof(LAYER_HEAD_DATA)) {
                ExpectBox("Data in Incorrect version !!", "Version Error...");
            } else {
                ExpectBox("PAD Data Reading Error...", "Data Error");
            }
            EXPECT_EQ(window->OpenGerberImage(), 2);
            EXPECT_EQ(ListNames(window->LayerList), rest);
            // Even when an outer layer is refused, its neighbour takes the place, so both buffers
            // must exist.
            EXPECT_NE(window->TopImage, nullptr);
            EXPECT_NE(window->BottomImage, nullptr);
            EXPECT_EQ(ReadNative(folder.native + "/" + name + "/QRNW.QZL"), file.bytes) << "nothing written";
            // The expectations are settled for each case, so that a box left over from one file
            // cannot satisfy the next.
            Script::verifyAndReset();
            delete window;
            // Cleared so that nothing uses the deleted window before the next round opens its own.
            // Removing the folder as well gives that round fresh layer files.
            window = nullptr;
            fs::remove_all(folder.native);
        }
    }
}

// A FIFO has no writer: a blocking open would wait for ever.
TEST_F(BoardLayerImage, AFifoInPlaceOfALayerFileIsRefusedAtOnceWithTheReadError) {
    const Board board = NumberedBoard(3);
    OpenWindow("FIFO", board);
    const std::string path = folder.native + "/L1/QRNW.QZL";
    // The layer file has to go first, because mkfifo fails on a path that exists.
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ExpectBox("PAD Data Reading Error...", "Data Error");
    EXPECT_EQ(window->OpenGerberImage(), 2);
    EXPECT_EQ(ListNames(window->LayerList), (std::vector<std::string>{"L0", "L2"}));
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(BoardLayerImage, AnOuterLayerWithoutRecordsFailsTheWholeLoad) {
    Board board = NumberedBoard(2);
    board.layers[0].records.clear();
    OpenWindow("EMPTYTOP", board);
    // The main form keeps a layer list of its own. The entry is added so that the failed load has
    // something to clear there too.
    Form1->LayerList->Add("L0");
    ExpectBox(MessageText(456) + "\n\n" + MessageText(457), MessageText(10));
    EXPECT_EQ(window->OpenGerberImage(), 0);
    EXPECT_EQ(window->LayerCount, 0);
    EXPECT_EQ(window->LayerList->Count, 0);
    EXPECT_EQ(Form1->LayerList->Count, 0);
    EXPECT_EQ(window->TopImage, nullptr);
    EXPECT_EQ(window->BottomImage, nullptr);
    for (const auto& file : window->LayerFile) EXPECT_FALSE(file.IsOpen());
}

TEST_F(BoardLayerImage, MergesTakeTheDeepestLayerFirstAndTheOuterEntryCarriesTheSums) {
    const Board board = NumberedBoard(4);
    OpenWindow("MERGE", board);
    ASSERT_EQ(window->OpenGerberImage(), 4);
    int count = 0;

    // Top side viewed: top = layer 1 then layer 0; bottom = layer 2 then 3.
    ASSERT_EQ(window->MergeOuterLayers(true, 2, count), 1);
    EXPECT_EQ(count, 3);
    std::vector<IMAGE_OBJ_DATA> expected = board.layers[1].records;
    expected.insert(expected.end(), board.layers[0].records.begin(), board.layers[0].records.end());
    EXPECT_TRUE(SameRecords(window->TopImage, expected));
    const LAYER_HEAD_DATA& top = window->LayerTable[0];
    EXPECT_EQ(top.FlashCount, 3);
    EXPECT_EQ(top.MinX, LayerHeaderFor(board.layers[0]).MinX);
    EXPECT_EQ(top.MaxX, LayerHeaderFor(board.layers[1]).MaxX);
    EXPECT_EQ(top.MaxNet, 11);
    EXPECT_EQ(window->LayerTable[1].FlashCount, 2);   // the inner entry is its own

    ASSERT_EQ(window->MergeOuterLayers(false, 3, count), 1);
    expected = board.layers[1].records;
    // Depth 3 from the bottom takes layers 1, 2 and 3, that is 2 + 3 + 4 = 9 records. Layer 1 was
    // part of the top merge as well; it comes in with its own two records, not with the merged
    // ones.
    for (int n : {2, 3}) expected.insert(expected.end(), board.layers[n].records.begin(), board.layers[n].records.end());
    EXPECT_EQ(count, 9);
    EXPECT_TRUE(SameRecords(window->BottomImage, expected));
    EXPECT_EQ(window->LayerTable[3].FlashCount, 9);
    EXPECT_EQ(window->LayerTable[3].MaxNet, 33);

    // Bottom side viewed (first and last exchanged): the inner layers count
    // from the other end.
    window->Side = -1;
    // The outer layer stays at entry 0 and only the inner one is counted from the far end: with
    // four layers, inner layer 1 becomes 4 - 1 - 1 = 2. The bottom merge uses layer 1 in the same
    // way.
    ASSERT_EQ(window->MergeOuterLayers(true, 2, count), 1);
    expected = board.layers[2].records;
    expected.insert(expected.end(), board.layers[0].records.begin(), board.layers[0].records.end());
    EXPECT_TRUE(SameRecords(window->TopImage, expected));
    ASSERT_EQ(window->MergeOuterLayers(false, 2, count), 1);
    expected = board.layers[1].records;
    expected.insert(expected.end(), board.layers[3].records.begin(), board.layers[3].records.end());
    EXPECT_TRUE(SameRecords(window->BottomImage, expected));

    // One layer asked, or one layer open: read the single outer layer instead.
    EXPECT_LT(window->MergeOuterLayers(true, 1, count), 0);
    EXPECT_LT(window->MergeTopLayers(count), 0);   // the parameter form asks for no merge
}

TEST_F(BoardLayerImage, AMergeOfALayerThatLiesAboutItsCountsReadsNothing) {
    const Board board = NumberedBoard(3);
    OpenWindow("MERGEBAD", board);
    ASSERT_EQ(window->OpenGerberImage(), 3);
    // The file changes under the open handle.
    std::string bytes = LayerFileBytes(board.layers[1]);
    PatchInt32(bytes, offsetof(LAYER_HEAD_DATA, FlashCount), INT32_MAX);
    WriteNativeFile(folder.native + "/L1/QRNW.QZL", bytes);
    // Reopening makes the handle refer to the rewritten file, while the table still holds the
    // correct header from the first open. The merge must therefore judge the counts in the file
    // before it allocates or reads by them.
    window->LayerFile[1].Close();
    ASSERT_TRUE(window->LayerFile[1].Open(folder.windows + "\\L1\\QRNW.QZL", Platform::File::Access::Read));
    int count = -1;
    EXPECT_EQ(window->MergeOuterLayers(true, 2, count), -2);
    // The former top buffer is gone after the failure, so a caller must not go on drawing from it.
    // The caller's count keeps its -1.
    EXPECT_EQ(window->TopImage, nullptr);
    EXPECT_EQ(count, -1);
}

TEST_F(BoardLayerImage, SavingNoRecordsWritesAnEmptyLayerThatTheNextOpenRefuses) {
    Board board = NumberedBoard(2);
    OpenWindow("SAVETOP", board);
    ASSERT_EQ(window->OpenGerberImage(), 2);
    EXPECT_EQ(window->SaveTopImageBuffer(0, 0), 1);
    const std::string bytes = ReadNative(folder.native + "/L0/QRNW.QZL");
    // The save succeeds with no records and leaves just the header. The file is well formed, but
    // as an outer layer it makes the next open fail as a whole.
    ASSERT_EQ(bytes.size(), sizeof(LAYER_HEAD_DATA));
    ExpectBox(MessageText(456) + "\n\n" + MessageText(457), MessageText(10));
    EXPECT_EQ(window->OpenGerberImage(), 0);
}

TEST_F(BoardLayerImage, SavedBufferIsReadBackAfterTheReopen) {
    Board board = NumberedBoard(2);
    board.layers[0].records.push_back(Line({.from = {-50, 0}, .to = {10, 300}, .net = 70}));
    // A deleted record with a far-off position and the highest net. If it were counted, the bounds
    // would reach 9999 and the highest net would be 90 instead of 70.
    board.layers[0].records.push_back(Flash({.x = 9999, .y = 9999, .shape = ShapeDeleted, .net = 90}));
    OpenWindow("SAVETOP2", board);
    ASSERT_EQ(window->OpenGerberImage(), 2);
    const LAYER_HEAD_DATA before = window->LayerTable[0];
    window->MaxNetNumber = 3;
    EXPECT_EQ(window->SaveTopImageBuffer(0, window->TopImageCount + 100), 1);   // never past the buffer
    // The save closes the layer's file and leaves the table entry as it was, so entry and file
    // disagree until the layers are opened again. Only the highest net is updated at once.
    EXPECT_FALSE(window->LayerFile[0].IsOpen());
    EXPECT_EQ(std::memcmp(&window->LayerTable[0], &before, sizeof before), 0);
    EXPECT_EQ(window->MaxNetNumber, 70);

    ASSERT_EQ(window->OpenGerberImage(), 2);
    EXPECT_EQ(window->TopImageCount, 2);   // the shape-0 record is gone
    EXPECT_EQ(window->LayerTable[0].FlashCount, 1);
    EXPECT_EQ(window->LayerTable[0].LineCount, 1);
    // The bounds lie 100 mils outside the outermost coordinates: the line starts at X -50, giving
    // -150, and ends at Y 300, giving 400.
    EXPECT_EQ(window->LayerTable[0].MinX, -150);
    EXPECT_EQ(window->LayerTable[0].MaxY, 400);
}

TEST_F(BoardLayerImage, AFailedBufferSaveKeepsTheOldFileAndNamesThePath) {
    const Board board = NumberedBoard(2);
    OpenWindow("SAVEFAIL", board);
    ASSERT_EQ(window->OpenGerberImage(), 2);
    const std::string path = folder.native + "/L0/QRNW.QZL";
    fs::remove(path);
    // A directory with something in it takes the file's place, so the new file cannot be put
    // there. The entry inside must survive the attempt.
    fs::create_directories(path + "/KEEP");
    // An unlikely value, so that any update made before the save had succeeded would show.
    window->MaxNetNumber = -999;
    ExpectBox((folder.windows + "\\L0\\QRNW.QZL").UpperCase(), "Save Gerber Image Error...");
    EXPECT_EQ(window->SaveTopImageBuffer(0, 1), -1);
    EXPECT_TRUE(fs::is_directory(path + "/KEEP"));
    EXPECT_EQ(window->MaxNetNumber, -999);

    window->FreeImageBuffers();
    // With the buffers freed there is nothing to save: the result is 0 and no box appears, as
    // distinct from -1 for a failed write.
    EXPECT_EQ(window->SaveTopImageBuffer(0, 1), 0);
}

}  // namespace
