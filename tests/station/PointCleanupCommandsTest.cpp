// The point clean-up commands on a board folder: the marked points leave the
// set's file and the arrays are read back from it; a failed write keeps the
// marks and the changed flag; the cover question; the sets follow the main
// window's Show items.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "tests/station/support/NavigationFixture.h"
#include "tests/station/support/PointFile.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;
namespace fs = std::filesystem;

// Rows of the message table. The expected texts are looked up through MessageText, so the tests
// follow the table the program reads.
constexpr int kFileErrorRow = 9;
constexpr int kErrorCaptionRow = 10;
constexpr int kCoverQuestionRow = 917;
constexpr int kWarningCaptionRow = 229;

// Per set: a pair 1.5 mils apart on net 7 (the first narrower), a pad of
// half size 5 inside one of 20 on net 8, and a lone point.
std::vector<POINT_DATA> DoublesAndCovers(bool parts) {
    // Builds the same geometry for either set; the name is used for part pins alone. One half size
    // serves for width and height, so each pad is square.
    const auto point = [parts](float x, float y, std::int32_t net, std::int16_t half, const char* name) {
        return parts ? PartPin({.part = name, .pin = "1", .x = x, .y = y, .net = net, .padHalfWidth = half,
                                .padHalfHeight = half})
                     : ApsPoint({.x = x, .y = y, .net = net, .padHalfWidth = half, .padHalfHeight = half});
    };
    // The x values differ from point to point, which lets the tests identify the survivors by x
    // alone.
    return {point(100, 100, 7, 10, "U1"), point(101.5f, 100, 7, 12, "U2"), point(400, 400, 8, 20, "U3"),
            point(405, 400, 8, 5, "U4"), point(800, 100, 9, 10, "U5")};
}

// Both sets get the same positions, so a command that treats them alike must leave the same list
// of x values in both files.
Board CleanupBoard() {
    Board board = TwoLayerBoard();
    board.aps = DoublesAndCovers(false);
    board.parts = DoublesAndCovers(true);
    return board;
}

// Fixture for the clean-up commands: it opens a board with both point sets shown and keeps the
// bytes of both files, so a test can tell a rewritten file from one that was not changed.
class PointCleanupCommands : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome(CleanupBoard());
        Form1->ShowAPSData1->Checked = true;
        Form1->ShowPartData1->Checked = true;
        // Taken after the board is opened, since opening it through the fixture is what writes the
        // files.
        apsBytes = ApsFile();
        partsBytes = PartsFile();
    }

    // A new window on the fixture's folder, written anew.
    void Reopen(const Board& board) {
        // The old window goes first and the pointer is cleared before the folder is written again.
        // The stored file bytes still belong to the old board, so a test that compares them must
        // read them anew afterwards.
        delete window;
        window = nullptr;
        OpenAtHome(board);
    }

    std::string ApsFile() const { return ReadNative(folder.native + "/ApsW.QRN"); }
    std::string PartsFile() const { return ReadNative(folder.native + "/PartsW.QRN"); }

    // The set in memory is the file's records, none deleted.
    static void ExpectArrayIsFile(const POINT_DATA* points, int count, const std::string& file) {
        // The file is parsed afresh, so the comparison does not rely on what the window believes
        // it has written.
        const std::vector<POINT_DATA> records = ParsePointFile(file).points;
        // The counts must agree before the memory is compared, or the comparison could read past
        // the end of the shorter array.
        ASSERT_EQ(count, static_cast<int>(records.size()));
        EXPECT_EQ(std::memcmp(points, records.data(), records.size() * sizeof(POINT_DATA)), 0);
        for (const POINT_DATA& p : records) EXPECT_NE(p.State, PointStateDeleted);
    }

    // Gives the x of each record in file order, which checks the order of the survivors along with
    // which ones are left.
    static std::vector<float> Xs(const std::string& file) {
        std::vector<float> xs;
        for (const POINT_DATA& p : ParsePointFile(file).points) xs.push_back(p.X);
        return xs;
    }

    // Queues one answer to the cover question and checks how it is asked: No is the preselected
    // button, so pressing Enter by habit deletes nothing.
    void AnswerCoverQuestion(int answer) {
        Script::expectMessageBox(answer, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, MessageText(kCoverQuestionRow));
            // The literal text is checked besides the table row, so a wrong row number cannot pass
            // by agreeing with itself.
            EXPECT_EQ(call.text, "Delete Cover Point (Y/N) ? ");
            EXPECT_EQ(call.caption, MessageText(kWarningCaptionRow));
            EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO}));
            EXPECT_EQ(call.icon, MB_ICONWARNING);
            EXPECT_EQ(call.preselected, IDNO);
        });
    }

    std::string apsBytes, partsBytes;
};

// The pads at x 100 and 101.5 lie 1.5 mils apart on one net, so the one of half size 10 goes and
// the one of 12 stays. The small pad at 405 remains: lying inside another pad does not make it a
// double.
TEST_F(PointCleanupCommands, DeleteDoublePointWritesBothSetsWithoutTheNarrowerAndReadsThemBack) {
    window->ApsChanged = true;   // an earlier edit: saved with the clean-up
    window->DeleteDPoint1Click(window->DeleteDPoint1);
    EXPECT_EQ(Xs(ApsFile()), (std::vector<float>{101.5f, 400, 405, 800}));
    EXPECT_EQ(Xs(PartsFile()), (std::vector<float>{101.5f, 400, 405, 800}));
    ExpectArrayIsFile(window->ApsPoints, window->ApsCount, ApsFile());
    ExpectArrayIsFile(window->PartsPoints, window->PartsCount, PartsFile());
    // The earlier edit was written together with the clean-up, so nothing is left to save and the
    // flag is cleared.
    EXPECT_FALSE(window->ApsChanged);
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_TRUE(Rendered());
}

// The two sets are saved separately: the APS set goes through while the parts set fails. The
// failed set stays in memory with its mark and its changed flag, so the deletion is not lost and
// can still be saved.
TEST_F(PointCleanupCommands, AFailedWriteReloadsNothingAndKeepsTheMarksAndTheFlag) {
    // The parts file cannot be replaced: a folder stands in its place.
    fs::remove(folder.native + "/PartsW.QRN");
    // The inner folder keeps PartsW.QRN from being empty, so it cannot simply be removed or
    // replaced by a file.
    fs::create_directories(folder.native + "/PartsW.QRN/KEEP");
    // The message is the table's text, a line break and then the file's Windows path in capitals.
    ExpectBox(MessageText(kFileErrorRow) + "\n" + (folder.windows + "\\PartsW.QRN").UpperCase(),
              MessageText(kErrorCaptionRow));
    window->DeleteDPoint1Click(window->DeleteDPoint1);

    ExpectArrayIsFile(window->ApsPoints, window->ApsCount, ApsFile());
    // Five points means the array still holds the marked one; a reload would have dropped it. The
    // assertion also guards the indexing below.
    ASSERT_EQ(window->PartsCount, 5) << "nothing read back";
    EXPECT_EQ(window->PartsPoints[0].State, PointStateDeleted);
    for (int i = 1; i < 5; ++i) EXPECT_NE(window->PartsPoints[i].State, PointStateDeleted) << i;
    EXPECT_TRUE(window->PartsChanged);
    EXPECT_TRUE(fs::is_directory(folder.native + "/PartsW.QRN/KEEP"));
    EXPECT_TRUE(Rendered()) << "the view no longer shows the marked point";
}

TEST_F(PointCleanupCommands, TheSetsCleanedFollowTheShowItems) {
    const struct {
        bool aps, parts;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "APS shown " << c.aps << ", parts shown " << c.parts);
        // Each row starts on a freshly written board, because the row before may have removed a
        // point from either file.
        Reopen(CleanupBoard());
        apsBytes = ApsFile();
        partsBytes = PartsFile();
        Form1->ShowAPSData1->Checked = c.aps;
        Form1->ShowPartData1->Checked = c.parts;
        window->DeleteDPoint1Click(window->DeleteDPoint1);
        // A file may change exactly when its set is shown, so equal bytes are expected for a
        // hidden set and different bytes for a shown one.
        EXPECT_EQ(ApsFile() == apsBytes, !c.aps);
        EXPECT_EQ(PartsFile() == partsBytes, !c.parts);
        // A cleaned set loses the narrower of the pair and goes from 5 points to 4; a hidden set
        // keeps its 5 with none marked.
        EXPECT_EQ(window->ApsCount, c.aps ? 4 : 5);
        EXPECT_EQ(window->PartsCount, c.parts ? 4 : 5);
        for (int i = 0; i < window->ApsCount; ++i) EXPECT_NE(window->ApsPoints[i].State, PointStateDeleted);
        for (int i = 0; i < window->PartsCount; ++i) EXPECT_NE(window->PartsPoints[i].State, PointStateDeleted);
    }
}

// The question comes before any point is marked, so No leaves the files, the marks, the flags and
// the view alone. One question stands for both sets: a single Yes cleans the two files.
TEST_F(PointCleanupCommands, DeleteCoverPointAsksFirstAndNoChangesNothing) {
    AnswerCoverQuestion(IDNO);
    window->DeleteCoverPoint1Click(window->DeleteCoverPoint1);
    EXPECT_EQ(ApsFile(), apsBytes);
    EXPECT_EQ(PartsFile(), partsBytes);
    EXPECT_EQ(window->ApsCount, 5);
    for (int i = 0; i < 5; ++i) EXPECT_NE(window->ApsPoints[i].State, PointStateDeleted) << i;
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
    EXPECT_FALSE(Rendered());

    // Yes: the small pad goes, and the narrower of the pair, which the wider
    // one's box holds.
    AnswerCoverQuestion(IDYES);
    window->DeleteCoverPoint1Click(window->DeleteCoverPoint1);
    // The pad at 405 with half size 5 spans 400 to 410, inside the 380 to 420 of its neighbour.
    // The pad at 100 spans 90 to 110, inside the 89.5 to 113.5 of the one at 101.5, so it is
    // covered as well.
    EXPECT_EQ(Xs(ApsFile()), (std::vector<float>{101.5f, 400, 800}));
    EXPECT_EQ(Xs(PartsFile()), (std::vector<float>{101.5f, 400, 800}));
    ExpectArrayIsFile(window->ApsPoints, window->ApsCount, ApsFile());
    ExpectArrayIsFile(window->PartsPoints, window->PartsCount, PartsFile());
    EXPECT_TRUE(Rendered());
}

TEST_F(PointCleanupCommands, PinsWithoutPartNameGoFromThePartsFileOnly) {
    Board board = TwoLayerBoard();
    // The first two points are the same in both sets, one given no name and one named "===", so
    // the different outcome comes from the set and not from the points.
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 10, .y = 10}), ApsPoint({.x = 20, .y = 10, .name = "==="})};
    board.parts = std::vector<POINT_DATA>{ApsPoint({.x = 10, .y = 10}), ApsPoint({.x = 20, .y = 10, .name = "==="}),
                                          PartPin({.part = "U1", .pin = "1", .x = 30, .y = 10})};
    Reopen(board);
    Form1->ShowAPSData1->Checked = true;
    Form1->ShowPartData1->Checked = true;
    // The bytes taken in SetUp belong to the board that Reopen replaced.
    apsBytes = ApsFile();
    // The main window passes its command to the active board window, so this one has to be active
    // first.
    ShowActive();
    // The main window's command reaches the active board window's.
    Form1->DeleteNoPartId1Click(Form1->DeleteNoPartId1);
    // Both kinds of nameless point are gone; the pin of U1 at x 30 is left.
    EXPECT_EQ(Xs(PartsFile()), (std::vector<float>{30}));
    ExpectArrayIsFile(window->PartsPoints, window->PartsCount, PartsFile());
    EXPECT_EQ(ApsFile(), apsBytes);
    EXPECT_EQ(window->ApsCount, 2);

    // The APS set handed to the command stays as it is.
    TForm2::DeleteNoPartIdPoints(window, window->ApsHeader, window->ApsCount, window->ApsPoints, PointSets::Aps);
    EXPECT_EQ(ApsFile(), apsBytes);
    // Point 1 carries "===" and would have been marked if the command looked at the name without
    // looking at the set.
    EXPECT_NE(window->ApsPoints[1].State, PointStateDeleted);

    // Hidden parts: nothing.
    const std::string parts = PartsFile();
    Form1->ShowPartData1->Checked = false;
    window->DeleteNoPartIdPoint1Click(window->DeleteNoPartIdPoint1);
    EXPECT_EQ(PartsFile(), parts);
}

// The count of 3 is passed with a null array on purpose: the missing array must stop each command
// before the count is used, with no write, no changed flag and no redraw.
TEST_F(PointCleanupCommands, NoPointsDoNothing) {
    for (auto* op : {&TForm2::DeleteDoublePoints, &TForm2::DeleteCoverPoints, &TForm2::DeleteNoPartIdPoints})
        op(window, window->PartsHeader, 3, nullptr, PointSets::Parts);
    EXPECT_EQ(PartsFile(), partsBytes);
    EXPECT_FALSE(window->PartsChanged);
    EXPECT_FALSE(Rendered());
}

}  // namespace
