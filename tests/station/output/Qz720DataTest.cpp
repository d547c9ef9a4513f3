// The QZ720 layer data and aperture wheel of every image layer: the files
// compared with files worked out by hand, the aperture look-up, the layers
// left out, the overwrite question, and layers whose files cannot be written.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "station/output/Qz720Data.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/TesterFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::HostileFile;
using BoardFixture::HostileLayerFiles;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeaderFor;
using BoardFixture::Line;
using BoardFixture::WriteNativeFile;
using BoardFixture::kErrorCaption;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;

// Runs the QZ720 command of a board window on small boards and compares the files it leaves in the
// layer folders. OpenLayers opens the window and puts the image files on disk, the expected
// message boxes are queued, and Generate then runs the command, so the files can be read straight
// after it. The helpers share the window and board folder of the base fixture, and loops that need
// a fresh board remove both at the end of a round. The aperture look-up is tested without a
// window, on a table of its own.
constexpr char kCaption[] = "Output Gerber Image";
constexpr char kFinished[] = "QZ 720 Data Generate Finish !! ";
constexpr std::int32_t kOlderVersion = 19990101;

// Four flashes and a line: equal apertures share a number, another rotation
// or second size (40000, above 32767) gets one of its own. The image header
// carries 15 at +36 to show it is copied.
Layer TopLayer() {
    Layer top{"TOP", BoardRecords::LayerTypeSignalTop, {}};
    IMAGE_OBJ_DATA first = Flash({.x = 100, .y = 200, .halfX = 10, .halfY = 5, .net = 7, .flags = 0x90});
    first.Reserved15 = 0x01;
    first.Reserved36 = 0x1234;
    top.records.push_back(first);
    top.records.push_back(Line({.from = {0, 0}, .to = {50, 20}, .halfWidth = 5, .net = 3}));
    // Half sizes 10 and 5 without rotation, as in the first flash, so it shares that aperture
    // number although it lies elsewhere.
    top.records.push_back(Flash({.x = 300, .y = 40, .halfX = 10, .halfY = 5, .net = 7}));
    top.records.push_back(Flash({.x = 10, .y = 10, .halfX = 10, .halfY = 5, .rotation = 90}));
    IMAGE_OBJ_DATA polygon =
        Flash({.x = 60, .y = 60, .halfX = 8, .shape = BoardRecords::ShapeRegularPolygon, .net = 5});
    // 40000 does not fit a signed 16-bit number, where it would turn into 40000 - 65536 = -25536,
    // so such a narrowing would show in the files.
    polygon.ShapeParam = 40000;
    top.records.push_back(polygon);
    return top;
}
constexpr std::int32_t kTopAuxValue = 15;

Layer BottomLayer() {
    return {"BOT", BoardRecords::LayerTypeSignalBottom, {Flash({.x = 100, .y = 200, .halfX = 10, .net = 7})}};
}

// The bottom layer with a rounded-rectangle pad inside its box and below its
// highest net: on an object-file board its files are the bottom layer's.
Layer ObjectLayer() {
    Layer layer = BottomLayer();
    // The pad covers x 96 to 104 inside the flash's 90 to 110, and its net 1 is below 7, so
    // neither the box nor the highest net changes. It goes in front, so it has to be passed over
    // before the flash is reached.
    layer.records.insert(layer.records.begin(),
                         Flash({.x = 100, .y = 200, .halfX = 4, .shape = BoardRecords::ShapeRoundedRectangle, .net = 1}));
    return layer;
}

Layer EmptyLayer(const char* name = "EMPTY") { return {name, BoardRecords::LayerTypeSignalInner, {}}; }

// What OpenLayers leaves on disk for a layer: a current image file, one with the older version in
// its header, or none.
enum class Image { Written, OlderVersion, Missing };

// One layer of a test board and the files it should yield. The defaults let {TopLayer()} alone
// stand for a layer with a normal image file.
struct LayerCase {
    Layer layer;
    Image image = Image::Written;
    // Expected files (tests/station/output/expected/*.hex); empty: none written.
    std::string layerData;
    std::string wheel;
};

class Qz720DataTest : public BoardWindowTest {
protected:
    // An empty file name gives the layer folder itself, which the permission and directory checks
    // use.
    std::string LayerNative(const std::string& layer, const char* file) const {
        return (fs::path(folder.native) / layer / file).string();
    }
    AnsiString LayerWindows(const std::string& layer, const char* file) const {
        return folder.windows + "\\" + layer.c_str() + "\\" + file;
    }
    bool Written(const std::string& layer, const char* file) const { return fs::exists(LayerNative(layer, file)); }

    // The image files are written after the window is opened, so the headers chosen here replace
    // whatever was there. Layers are told apart by name, so names must differ within one board.
    void OpenLayers(const std::vector<LayerCase>& layers, bool objectBoard = false) {
        Board board;
        for (const LayerCase& c : layers) board.layers.push_back(c.layer);
        OpenWindow("Q720", board);
        window->ObjBoard = objectBoard;
        for (const LayerCase& c : layers) {
            LAYER_HEAD_DATA header = LayerHeaderFor(c.layer);
            if (c.layer.name == "TOP") header.AuxValue = kTopAuxValue;
            if (c.image == Image::OlderVersion) header.Version = kOlderVersion;
            const std::string image = LayerNative(c.layer.name, BoardRecords::LayerImageFileName);
            if (c.image == Image::Missing)
                fs::remove(image);
            else
                WriteNativeFile(image, LayerFileBytes(header, c.layer.records));
        }
    }

    // Has to be queued before Generate; where a test expects other boxes too, it queues those
    // first.
    static void ExpectFinishBox() {
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, AnsiString(kFinished));
            EXPECT_EQ(call.caption, AnsiString(kCaption));
            EXPECT_EQ(call.icon, MB_ICONWARNING);
        });
    }

    void Generate() { window->GenerateQz720DataClick(window->GenerateQz720Data); }

    // Even an empty layer's data takes 128 bytes, so a file that still holds one of these short
    // texts was not replaced.
    void WriteOldFiles(const std::string& layer) {
        WriteNativeFile(LayerNative(layer, Qz720Data::LayerDataFileName), "old layer data");
        WriteNativeFile(LayerNative(layer, Qz720Data::WheelFileName), "old wheel");
    }
    void ExpectOldFiles(const std::string& layer) const {
        EXPECT_EQ(ReadNative(LayerNative(layer, Qz720Data::LayerDataFileName)), "old layer data") << layer;
        EXPECT_EQ(ReadNative(LayerNative(layer, Qz720Data::WheelFileName)), "old wheel") << layer;
    }
};

TEST_F(Qz720DataTest, EachLayerIsWrittenAsWorkedOutByHand) {
    struct Case {
        const char* what;
        std::vector<LayerCase> layers;
        bool objectBoard = false;
    };
    // The last case puts two unusable layers ahead of a good one, so EMPTY is written only if the
    // command goes on after skipping them.
    const Case cases[] = {
        {"a layer without records", {{EmptyLayer(), Image::Written, "QZ720-EMPTY-LAYERW.DAT", "QZ720-DEFAULT-WHEELW.DAT"}}},
        {"flashes and lines, then a second layer",
         {{TopLayer(), Image::Written, "QZ720-TOP-LAYERW.DAT", "QZ720-TOP-WHEELW.DAT"},
          {BottomLayer(), Image::Written, "QZ720-BOT-LAYERW.DAT", "QZ720-BOT-WHEELW.DAT"}}},
        {"rounded rectangles of an object-file board",
         {{ObjectLayer(), Image::Written, "QZ720-BOT-LAYERW.DAT", "QZ720-BOT-WHEELW.DAT"}},
         true},
        {"an older layer file and a missing one",
         {{TopLayer(), Image::OlderVersion, "", ""},
          {EmptyLayer("GONE"), Image::Missing, "", ""},
          {EmptyLayer(), Image::Written, "QZ720-EMPTY-LAYERW.DAT", "QZ720-DEFAULT-WHEELW.DAT"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLayers(c.layers, c.objectBoard);
        ExpectFinishBox();
        Generate();
        for (const LayerCase& l : c.layers) {
            SCOPED_TRACE(l.layer.name);
            if (l.layerData.empty()) {
                EXPECT_FALSE(Written(l.layer.name, Qz720Data::LayerDataFileName));
                EXPECT_FALSE(Written(l.layer.name, Qz720Data::WheelFileName));
                continue;
            }
            EXPECT_EQ(ReadNative(LayerNative(l.layer.name, Qz720Data::LayerDataFileName)),
                      TesterFixture::ExpectedHexFile(l.layerData));
            EXPECT_EQ(ReadNative(LayerNative(l.layer.name, Qz720Data::WheelFileName)),
                      TesterFixture::ExpectedHexFile(l.wheel));
        }
        // A later round must not find this round's layer data, which would bring up the overwrite
        // question, and that box is not queued here.
        delete window;
        window = nullptr;
        fs::remove_all(folder.native);
    }
}

// LookUpAperture both searches and adds, and the rows share one table, so each expected number
// depends on the rows above it. Numbers start at 10 and follow the table order: the entry at index
// 4 is number 14.
TEST(Qz720ApertureLookUp, SizesCloserThanAHundredthShareANumber) {
    struct Case {
        const char* what;
        float sizeX, sizeY;
        std::int32_t rotation, secondSize;
        std::int32_t number;
    };
    // 20.005 is 0.005 from the stored 20.0 and gives 10 again, while 20.02 is 0.02 away and opens
    // 11. Y is judged by itself, so 10.02 opens 12 although its X matches number 10.
    const Case cases[] = {
        {"the first", 20.0f, 10.0f, 0, 0, 10},
        {"X 0.005 apart", 20.005f, 10.0f, 0, 0, 10},
        {"Y 0.005 apart", 20.0f, 9.995f, 0, 0, 10},
        {"X 0.02 apart", 20.02f, 10.0f, 0, 0, 11},
        {"Y 0.02 apart", 20.0f, 10.02f, 0, 0, 12},
        {"another rotation", 20.0f, 10.0f, 45, 0, 13},
        {"another second size", 20.0f, 10.0f, 0, 40000, 14},
        {"the second size again", 20.001f, 10.0f, 0, 40000, 14},
    };
    Qz720Data::ApertureTable table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Qz720Data::LookUpAperture(table, 2, c.sizeX, c.sizeY, c.rotation, c.secondSize), c.number);
    }
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].UseCount, 3);
    // An entry that moved to its latest match could drift: 20.0, 20.005 and 20.012 would become
    // one aperture though the ends are 0.012 apart.
    EXPECT_EQ(table[0].SizeX, 20.0f);   // the first size found stays
    EXPECT_EQ(table[4].UseCount, 2);
    EXPECT_EQ(table[4].SecondSize, 40000);
    // Another shape of the same sizes is another aperture.
    EXPECT_EQ(Qz720Data::LookUpAperture(table, 5, 20.0f, 10.0f, 0, 0), 15);
}

// Layer files whose header does not fit what follows it are skipped in
// silence, as a missing one is.
TEST_F(Qz720DataTest, ALayerFileWhoseHeaderDoesNotFitIsSkipped) {
    // One window serves all the files. No round writes layer data, so the overwrite question does
    // not come up and the finish box is the sole box to queue.
    OpenLayers({{TopLayer()}});
    for (const HostileFile& hostile : HostileLayerFiles(TopLayer())) {
        SCOPED_TRACE(hostile.what);
        WriteNativeFile(LayerNative("TOP", BoardRecords::LayerImageFileName), hostile.bytes);
        ExpectFinishBox();
        Generate();
        EXPECT_FALSE(Written("TOP", Qz720Data::LayerDataFileName));
        EXPECT_FALSE(Written("TOP", Qz720Data::WheelFileName));
    }
}

// A name in the layer list that leads out of the board folder is no layer.
TEST_F(Qz720DataTest, ALayerNameOutsideTheBoardFolderIsSkipped) {
    OpenLayers({{EmptyLayer()}});
    const fs::path outside = fs::path(folder.native).parent_path() / "X";
    // With a valid image file in place the name must be the reason for skipping; without one the
    // layer would be left out anyway.
    WriteNativeFile((outside / BoardRecords::LayerImageFileName).string(), LayerFileBytes(TopLayer()));
    window->LayerList->Insert(0, "..\\X");
    ExpectFinishBox();
    Generate();
    EXPECT_FALSE(fs::exists(outside / Qz720Data::LayerDataFileName));
    EXPECT_FALSE(fs::exists(outside / Qz720Data::WheelFileName));
    EXPECT_TRUE(Written("EMPTY", Qz720Data::LayerDataFileName));
    fs::remove_all(outside);
}

TEST_F(Qz720DataTest, ExistingLayerDataIsReplacedOnlyAfterYes) {
    OpenLayers({{TopLayer()}, {BottomLayer()}, {EmptyLayer()}});
    // A layer data file beside no image file is not listed.
    fs::remove(LayerNative("EMPTY", BoardRecords::LayerImageFileName));
    WriteOldFiles("EMPTY");
    // Not asked while no layer holds layer data.
    ExpectFinishBox();
    Generate();
    ASSERT_TRUE(Written("TOP", Qz720Data::LayerDataFileName));
    ExpectOldFiles("EMPTY");

    // One line for each layer with data, in list order: the path, five spaces and a line break.
    // The wheel is not named, though a yes replaces it as well.
    const AnsiString question = LayerWindows("TOP", "LAYERW.DAT") + "     \n" + LayerWindows("BOT", "LAYERW.DAT") +
                                "     \n" + "\nFile Exists , Overwrites ..." + "\n\nAre you sure ???";
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        WriteOldFiles("TOP");
        WriteOldFiles("BOT");
        Script::expectMessageBox(answer, [&](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, question);
            EXPECT_EQ(call.caption, AnsiString(kCaption));
            EXPECT_EQ(call.icon, MB_ICONWARNING);
            EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO}));
            EXPECT_EQ(call.preselected, IDNO);
        });
        // After No the command stops without its finish box, so none is queued.
        if (answer == IDYES) ExpectFinishBox();
        Generate();
        if (answer != IDYES) {
            ExpectOldFiles("TOP");
            ExpectOldFiles("BOT");
            continue;
        }
        EXPECT_EQ(ReadNative(LayerNative("TOP", Qz720Data::LayerDataFileName)),
                  TesterFixture::ExpectedHexFile("QZ720-TOP-LAYERW.DAT"));
        EXPECT_EQ(ReadNative(LayerNative("TOP", Qz720Data::WheelFileName)),
                  TesterFixture::ExpectedHexFile("QZ720-TOP-WHEELW.DAT"));
        EXPECT_EQ(ReadNative(LayerNative("BOT", Qz720Data::WheelFileName)),
                  TesterFixture::ExpectedHexFile("QZ720-BOT-WHEELW.DAT"));
        ExpectOldFiles("EMPTY");
    }
}

// A layer whose two files cannot both be written whole gets the error box
// with the file that failed and keeps both old files; the other layers are
// still written and the command ends with its finish box.
TEST_F(Qz720DataTest, ALayerThatCannotBeWrittenKeepsItsOldFiles) {
    // Three apertures in three records: layer data of 320 bytes fits under
    // the limit, the wheel of 416 does not, so the layer data must wait for it.
    Layer three{"THREE", BoardRecords::LayerTypeSignalInner, {}};
    for (const int half : {3, 4, 5})
        three.records.push_back(Flash({.x = 10, .y = 10, .halfX = static_cast<std::int16_t>(half)}));
    // By the sizes given above, a record adds (320 - 128) / 3 = 64 bytes and an aperture (416 -
    // 320) / 3 = 32. TOP with five records needs 128 + 5 * 64 = 448, so its layer data already
    // breaks the limit, while THREE fails at its wheel.
    constexpr std::size_t kLimit = 330;   // the empty layer's 128 and 320 bytes fit

    // The list of failing files is flat and read in pairs, in the order the error boxes come.
    // prepare runs just before the command and restore right after it.
    struct Failure {
        const char* what;
        std::vector<std::string> failing;   // layer, file of its box
        std::function<void()> prepare;
        std::function<void()> restore;
    };
    // Declared before the failures, whose functions refer to it. It holds a value only during the
    // full-disk round, which is how the loop tells that round apart.
    std::optional<FileSizeLimit> limit;
    std::vector<Failure> failures = {
        {"a full disk",
         {"TOP", "LAYERW.DAT", "THREE", "WHEELW.DAT"},
         [&] { limit.emplace(kLimit); },
         [&] { limit.reset(); }},
    };
    // Read-only folders stop everyone but the superuser.
    if (::geteuid() != 0)
        failures.push_back({"a read-only folder",
                            {"TOP", "LAYERW.DAT"},
                            [&] { fs::permissions(LayerNative("TOP", ""), fs::perms::owner_read | fs::perms::owner_exec); },
                            [&] { fs::permissions(LayerNative("TOP", ""), fs::perms::owner_all); }});
    // In a read-only folder existing files can still be opened for writing, but none can be added
    // or renamed. The error box expected for TOP thus depends on the command making a new file
    // there.
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        OpenLayers({{TopLayer()}, {three}, {EmptyLayer()}});
        WriteOldFiles("TOP");
        WriteOldFiles("THREE");
        Script::expectMessageBox(IDYES);
        for (std::size_t i = 0; i < f.failing.size(); i += 2)
            ExpectBox(AnsiString("File Open Error.\n") + LayerWindows(f.failing[i], f.failing[i + 1].c_str()),
                      kErrorCaption);
        ExpectFinishBox();
        // Comes after all the setup, since the image files and old files have to be written while
        // writing still works.
        f.prepare();
        // prepare creates the limit object and Set puts it in force. The assertion stands here
        // because inside the lambda a failure would leave just the lambda, not the test.
        if (limit) {
            ASSERT_TRUE(limit->Set());
        }
        Generate();
        f.restore();
        ExpectOldFiles("TOP");
        // More than one pair means that THREE failed too. In the read-only round its own folder
        // stays writable and it gets new files.
        if (f.failing.size() > 2) ExpectOldFiles("THREE");
        EXPECT_EQ(ReadNative(LayerNative("EMPTY", Qz720Data::LayerDataFileName)),
                  TesterFixture::ExpectedHexFile("QZ720-EMPTY-LAYERW.DAT"));
        EXPECT_EQ(ReadNative(LayerNative("EMPTY", Qz720Data::WheelFileName)),
                  TesterFixture::ExpectedHexFile("QZ720-DEFAULT-WHEELW.DAT"));
        // Nothing half-made is left beside the old files.
        for (const char* layer : {"TOP", "THREE"})
            for (const fs::directory_entry& e : fs::directory_iterator(LayerNative(layer, "")))
                EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
        delete window;
        window = nullptr;
        fs::remove_all(folder.native);
    }
}

}  // namespace
