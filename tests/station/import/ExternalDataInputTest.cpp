// File > Open(External): the converter library's call against a stand-in
// that hands back scripted texts, the job folder opened as the board, and
// the board text gathered from a Fabmaster ASC set.
#include "support/BoardFixture.h"
#include "tests/station/support/BoardWindowFixture.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/script/Script.h"
#include "platform/system/program/DynLoad.h"
#include "platform/system/files/Paths.h"
#include "platform/system/types/WinErrors.h"
#include "platform/testing/LibraryStandIn.h"
#include "platform/testing/TestEnvironment.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"
#include "tests/support/Ext2QrnStub.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
namespace fs = std::filesystem;

constexpr char kJob[] = "C:\\WinQrnX.qzl\\JOB1";
constexpr char kSetFolder[] = "D:\\CAD\\JOB1";
constexpr char kBoardText[] = "D:\\CAD\\JOB1\\JOB1.brd";

// The board text of the fixture set, worked out by hand: the outline starts
// at X -1.5 and Y -0.5 inches and reaches Y 2.5, so X moves by +1500 mils, Y
// by +500, and top-side items mirror about Y 1500.
const std::string kNets = "NETS: 4\r\n1 GND_MAIN\r\n2 Vcc_Core\r\n7  \r\n0 NAME\r\n";
// Each part has two corners, the index of its first pin in the PINS list and its side, 1 for top.
// R1's first pin at (1000, 1000) moves to (2500, 1500) and mirrors to 3000 - 1500 = 1500. C2's at
// (-1000, 2000) is not on top and only moves, to (500, 2500). J3 has no pins: its corners keep
// their starting limits and it shares index 4 with U4.
const std::string kParts =
    "PARTS: 4\r\n"
    "R1 2500 1500 2700 1500 0 1\r\n"
    "C2 500 2500 1000 2500 2 2\r\n"
    "J3 100000 100000 -100000 -100000 4 0\r\n"
    "U4 2000 2250 2100 2250 4 1\r\n"
    "\r\n";
// The third column repeats the net of a nail at the same place, or 0 when there is none. The place
// is compared before mirroring: U4's pin at Y 2250 is 3000 - 2250 = 750, where nail 12 of net 2
// stands.
const std::string kPins =
    "PINS: 6\r\n"
    "2500 1500 1 1\r\n"
    "2700 1500 0 1\r\n"
    "500 2500 0 2\r\n"
    "1000 2500 0 2\r\n"
    "2000 2250 2 1\r\n"
    "2100 2250 7 1\r\n"
    "\r\n";
// The same pins when the nail file is missing: positions and sides stay, but with no nail to match
// the third column is 0 throughout.
const std::string kPinsWithoutNails =
    "PINS: 6\r\n"
    "2500 1500 0 1\r\n"
    "2700 1500 0 1\r\n"
    "500 2500 0 2\r\n"
    "1000 2500 0 2\r\n"
    "2000 2250 0 1\r\n"
    "2100 2250 0 1\r\n"
    "\r\n";
const std::string kNails =
    "NAILS: 6\r\n"
    "3 2500 1500 1 1\r\n"
    "12 2000 750 2 2\r\n"
    "17 2100 750 7 0\r\n"
    "9000 1500 2500 5 1\r\n"
    "-5 1500 500 6 2\r\n"
    "20 1600 600 0 0\r\n";

// The fixture set copied to D:\CAD\JOB1, less the files named.
void PlaceAscSet(const std::vector<std::string>& leftOut = {}) {
    const fs::path folder = Platform::NativePath(kSetFolder);
    // The whole folder goes first, so neither a file left out this time nor a board text from an
    // earlier case survives.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(fs::path(WQ_TESTS_DIR) / "station/import/ASCSET/JOB1")) {
        const std::string name = file.path().filename().string();
        // The comparison is case-sensitive, so a name in leftOut must be spelled as in the fixture
        // folder, or the file is copied after all.
        if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
            fs::copy_file(file.path(), folder / name);
    }
}

// Returns a marker for a missing file, which keeps it apart from one that exists but is empty.
std::string BoardText() {
    const std::string native = Platform::NativePath(kBoardText);
    return fs::exists(native) ? ReadNative(native) : "<none>";
}

TEST(AscBoardText, TheSetGathersIntoOneBoardTextAndEachMissingFileEmptiesItsSection) {
    Application->CreateForm(Form1);
    struct Case {
        std::vector<std::string> leftOut;
        std::string expected;
    };
    // The missing files do not all leave the same trace. Without the nets only the blank line
    // remains, without the nails a count of 0 is written and the pins lose their nets, and without
    // the pins the parts disappear as well, while the nails stay complete.
    const Case cases[] = {
        {{}, "\r\n" + kNets + "\r\n" + kParts + kPins + kNails},
        {{"nets.asc"}, "\r\n\r\n" + kParts + kPins + kNails},
        {{"NAILS.asc"}, "\r\n" + kNets + "\r\n" + kParts + kPinsWithoutNails + "NAILS: 0\r\n"},
        {{"Pins.asc"}, "\r\n" + kNets + "\r\n" + "PINS: 0\r\n\r\n" + kNails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftOut.empty() ? "whole set" : c.leftOut[0]);
        PlaceAscSet(c.leftOut);
        // An older board text is replaced.
        std::ofstream(Platform::NativePath(kBoardText), std::ios::binary) << "an older board text";
        // Only the folder of this path counts, so the call also works in the case where the pin
        // file itself is missing.
        Form1->ConvertAscToBoardText(AnsiString(kSetFolder) + "\\pins.asc");
        EXPECT_EQ(BoardText(), c.expected);
    }
}

TEST(AscBoardText, WithoutTheOutlineNothingMovesAndTopItemsMirrorAboutZero) {
    Application->CreateForm(Form1);
    PlaceAscSet({"FORMAT.ASC", "nets.asc", "NAILS.asc"});
    // The file named here does not exist, as only its folder is used. With no outline the shift is
    // 0 and the mirror line is Y 0, so R1's Y of 1000 becomes -1000 while C2 keeps 2000.
    Form1->ConvertAscToBoardText(AnsiString(kSetFolder) + "\\anything");
    const std::string text = BoardText();
    // R1's first pin at (1000, 1000) on the top side; C2's at (-1000, 2000) below.
    EXPECT_NE(text.find("\r\nR1 1000 -1000 1200 -1000 0 1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n-1000 2000 0 2\r\n"), std::string::npos) << text;
}

TEST(AscBoardText, ASetOutsideTheDriveRootsIsFoundByItsNativePath) {
    Application->CreateForm(Form1);
    PlaceAscSet();
    const fs::path native = fs::path(Platform::Testing::TestFolder()) / "native" / "JOB1";
    fs::create_directories(native.parent_path());
    // Clears what an earlier run left, so that the copy starts from a folder that does not exist
    // yet.
    fs::remove_all(native);
    fs::copy(Platform::NativePath(kSetFolder), native);
    Form1->ConvertAscToBoardText((native / "pins.asc").string());
    EXPECT_EQ(ReadNative(native / "JOB1.brd"), "\r\n" + kNets + "\r\n" + kParts + kPins + kNails);
}

TEST(AscBoardText, ASetWithoutAFolderNameWritesNothing) {
    Application->CreateForm(Form1);
    // The first path has no folder at all and the second has only the drive root. The board text
    // takes its name from the folder, so neither can be written. The two names checked are those
    // an empty name or the drive itself would give.
    Form1->ConvertAscToBoardText("pins.asc");
    Form1->ConvertAscToBoardText("D:\\pins.asc");
    EXPECT_FALSE(fs::exists(Platform::NativePath("D:\\.brd")));
    EXPECT_FALSE(fs::exists(Platform::NativePath("D:\\D:.brd")));
}

// The call against the stand-in, which the test keeps loaded too so that it
// can script it and count its calls.
class ExternalDataInputOwnProcess : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        ASSERT_TRUE(LoadStub()) << Platform::LastErrorText();
        // Starts each test from the default script instead of whatever was set before.
        script_(Ext2QrnStubScript{});
        // The job folder must hold a real board, because a successful conversion goes on to open
        // it.
        WriteBoard(Platform::NativePath(kJob), Board{{Layer{"TOP", BoardRecords::LayerTypeSignalTop, {Flash({.x = 100, .y = 100})}}}});
        PlaceAscSet();
    }
    void TearDown() override {
        // The handle is null when loading failed in SetUp, and then there is nothing to free.
        if (stub_) FreeLibrary(stub_);
    }
    // The test's own load of the stub and its two exports.
    bool LoadStub() {
        stub_ = LoadLibraryA("Ext2QrnStub.dll");
        if (!stub_) return false;
        script_ = reinterpret_cast<Ext2QrnStubScriptFunction>(GetProcAddress(stub_, kExt2QrnStubScriptExport));
        calls_ = reinterpret_cast<Ext2QrnStubCallsFunction>(GetProcAddress(stub_, kExt2QrnStubCallsExport));
        // Both exports are needed, so one missing name already makes the load fail.
        return script_ && calls_;
    }
    // True when every load of the stub but the test's own was freed. The
    // stub was then unloaded: it is loaded again, its exports looked up anew.
    bool OnlyTheTestsLoadIsLeft() {
        // Each load needs its own free. The first call gives back the test's load, and a second
        // one can succeed only if the converter call left another behind.
        const bool ours = FreeLibrary(stub_);
        const bool more = FreeLibrary(stub_);
        return ours && !more && LoadStub();
    }

    // While this member lives, a request for the converter library gets the stub. It is
    // constructed before SetUp and destroyed after TearDown, so it covers the whole test.
    Platform::Testing::LibraryStandIn standIn_{"Ext2QrnD.dll", "Ext2QrnStub.dll"};
    HMODULE stub_ = nullptr;
    Ext2QrnStubScriptFunction script_ = nullptr;
    Ext2QrnStubCallsFunction calls_ = nullptr;
};

TEST_F(ExternalDataInputOwnProcess, TheJobOpensAndAnAscInputLeavesItsBoardText) {
    // ".asc" spanning the last byte of a full text is cut to ".as" before it is read.
    const std::string full = std::string(kSetFolder) + "\\" + std::string(128 - 12 - 4, 'p') + ".asc";
    // The folder and its backslash are 12 characters, the filler 112 and the extension 4, which
    // fills the text to its last byte.
    ASSERT_EQ(full.size(), 128u);
    struct Case {
        const char* name;
        std::int32_t result;
        std::string input, job;
        bool opens, boardText;
    };
    // Only result 1 opens the job, and then only if the job folder exists. The board text is a
    // separate matter: a missing set folder, a cut extension or upper-case .ASC leaves it out, yet
    // the job still opens.
    const Case cases[] = {
        {"an ASC set", 1, std::string(kSetFolder) + "\\pins.asc", kJob, true, true},
        {"upper-case .ASC", 1, std::string(kSetFolder) + "\\PINS.ASC", kJob, true, false},
        {"its folder gone", 1, "D:\\GONE\\pins.asc", kJob, true, false},
        {"a full input text", 1, full, kJob, true, false},
        {"cancelled", 0, std::string(kSetFolder) + "\\pins.asc", kJob, false, false},
        {"failed", -1, std::string(kSetFolder) + "\\pins.asc", kJob, false, false},
        {"no job folder", 1, std::string(kSetFolder) + "\\pins.asc", "C:\\WinQrnX.qzl\\NOJOB", false, false},
        {"a full job text", 1, std::string(kSetFolder) + "\\pins.asc", std::string(128, 'J'), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Platform::NativePath(kBoardText));
        // A path that no case uses, so an unchanged value shows that nothing was opened.
        Form1->BoardPath = "C:\\BEFORE";
        script_(Ext2QrnStubScript{c.result, c.input, c.job});
        // Opening a board brings up the layer selection. In the other cases no dialog is scripted,
        // because none may appear.
        if (c.opens)
            Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
        Form1->InputGerber1Click(nullptr);
        EXPECT_EQ(calls_(), 1);
        EXPECT_EQ(Form1->BoardPath, c.opens ? kJob : "C:\\BEFORE");
        if (c.opens) {
            // Stops before Form2 is used when no board window was created.
            ASSERT_NE(Form2, nullptr);
            EXPECT_EQ(Form2->BoardFolder, kJob);
        }
        EXPECT_EQ(fs::exists(Platform::NativePath(kBoardText)), c.boardText);
        // Comes last in the loop because it unloads the stub and looks up its exports again. The
        // next case then scripts the fresh copy.
        EXPECT_TRUE(OnlyTheTestsLoadIsLeft());
    }
}

TEST_F(ExternalDataInputOwnProcess, NoLibraryOrNoExportIsAnErrorAndNothingOpens) {
    // The first name is a library that cannot be found, the second one that lacks the export. Both
    // must end in the same error box.
    for (const char* library : {"NoSuchExt2Qrn.dll", "DynLoadProbe.dll"}) {
        SCOPED_TRACE(library);
        Platform::Testing::LibraryStandIn other("Ext2QrnD.dll", library);
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, "Ext2QrnD.Dll  Error...");
            EXPECT_EQ(call.caption, MessageText(10));
            EXPECT_EQ(call.icon, static_cast<unsigned>(MB_ICONERROR));
        });
        Form1->InputGerber1Click(nullptr);
    }
    // The stub was never reached, and no board window was created.
    EXPECT_EQ(calls_(), 0);
    EXPECT_EQ(Form2, nullptr);
}

}  // namespace
