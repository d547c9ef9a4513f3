// The board window's point sets: load with its messages, save, reload and
// the channel range panel.
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/script/Script.h"
#include "station/shell/Form1.h"
#include "tests/support/NativeFile.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace BoardFixture;
using namespace BoardRecords;
namespace fs = std::filesystem;

// Channels 7 and 3 lie on the top side and 12 on the bottom, out of order on purpose: the top
// range must come out as 3~7 and the bottom as 12~12. Tests also address the points by index, so
// their order matters. Index 1 holds both the lowest top channel and the largest X, which the save
// test relies on when it deletes that point.
std::vector<POINT_DATA> ApsPoints() {
    return {
        ApsPoint({.x = 100, .y = 200, .chnb = 7, .net = 4, .side = PointSideTop}),
        ApsPoint({.x = 700, .y = -50, .chnb = 3, .net = 9, .side = PointSideTop}),
        ApsPoint({.x = -20, .y = 900, .chnb = 12, .net = 1, .side = PointSideBottom}),
    };
}

// Neither pin names a channel, and there is one on each side, so header statistics for this set
// show the values used when a side has no channel. Part and pin are joined to "R1.1" in the loaded
// record.
std::vector<POINT_DATA> NoChannelPins() {
    return {PartPin({.part = "R1", .pin = "1", .x = 5, .y = 5, .net = 4, .contents = "10K"}),
            PartPin({.part = "R1", .pin = "2", .x = 55, .y = 5, .net = 2, .side = PointSideBottom})};
}

using BoardPointSets = BoardWindowTest;

TEST_F(BoardPointSets, LoadTakesTheRecordsRecomputesTheHeaderAndShowsTheApsRange) {
    Board board;
    board.aps = ApsPoints();
    board.parts = NoChannelPins();
    OpenWindow("LOAD", board);
    // Both flags are raised by hand so that a load can be seen to lower them. Each load must clear
    // only after it has taken its own set's file.
    window->ApsChanged = window->PartsChanged = true;

    // The return value is the number of records taken. A failed load returns 0, and so does a file
    // with no records.
    EXPECT_EQ(window->LoadApsData(), 3);
    EXPECT_EQ(window->ApsCount, 3);
    EXPECT_EQ(window->ApsCapacity, 3);
    EXPECT_EQ(window->ApsPointsHandle, window->ApsPoints);
    // The comparison runs over the raw bytes of all three records, so a field that the load
    // altered or reordered would show up even if no other check names it.
    EXPECT_EQ(std::memcmp(window->ApsPoints, board.aps->data(), 3 * sizeof(POINT_DATA)), 0);
    EXPECT_FALSE(window->ApsChanged);
    // Index 0 is the top side and 1 the bottom. The lowest of 7 and 3 gives 3, and the bottom's
    // only channel gives 12.
    EXPECT_EQ(window->ApsHeader.LowestChnb[0], 3);
    EXPECT_EQ(window->ApsHeader.HighestChnb[1], 12);
    // The test has not called ShowChnbRange yet, so this caption comes from the load itself.
    EXPECT_EQ(Form1->DedicatedRange1->Caption.get(), "Chnb : 3~7");
    EXPECT_EQ(Form1->DedicatedRange1->Width.get(), 120);
    // A Side of -1 selects the bottom entry of the header's range arrays. With one channel there,
    // both ends read 12.
    window->Side = -1;
    window->ShowChnbRange();
    EXPECT_EQ(Form1->DedicatedRange1->Caption.get(), "Chnb : 12~12");

    // A plain load leaves the data header's fallbacks: no channel at all.
    EXPECT_EQ(window->LoadPartsData(), 2);
    EXPECT_FALSE(window->PartsChanged);
    // With no channel on the side, the lowest value stays above the highest, which marks the range
    // as empty. A reload leaves -1 instead of -2 as the highest, as the reload test checks.
    EXPECT_EQ(window->PartsHeader.LowestChnb[0], 65535);
    EXPECT_EQ(window->PartsHeader.HighestChnb[0], -2);
    EXPECT_STREQ(window->PartsPoints[0].PartsId, "R1.1");

    // Freeing must reset the pointer and the count together, and the panel must then go blank
    // instead of keeping the range of points that are gone.
    window->FreeApsData();
    EXPECT_EQ(window->ApsPoints, nullptr);
    EXPECT_EQ(window->ApsCount, 0);
    window->ShowChnbRange();
    EXPECT_EQ(Form1->DedicatedRange1->Caption.get(), "");
}

TEST_F(BoardPointSets, LoadFailuresShowThePartsMessagesAndLeaveTheSetEmpty) {
    // An empty Board writes neither point file, so the first load below starts from a folder
    // without them.
    OpenWindow("FAILS", Board{});
    const std::string apsNative = folder.native + "/ApsW.QRN";
    const std::string partsNative = folder.native + "/PartsW.QRN";

    // A missing APS file names its path; a missing parts file is silent.
    EXPECT_EQ(window->LoadPartsData(), 0);
    // The bytes are those of a valid file with only the version number changed, so nothing but the
    // version check can raise the box.
    std::string wrong = PointFileBytes(ApsPoints());
    PatchInt32(wrong, offsetof(POINT_FILE_HEADER, Version), 20040505);
    WriteNativeFile(apsNative, wrong);
    WriteNativeFile(partsNative, wrong);
    // Each box is scripted before the call that shows it, because the load does not return until
    // the box has been answered.
    ExpectBox("APS Data in Incorrect version !!", "Version Error...");
    EXPECT_EQ(window->LoadApsData(), 0);
    ExpectBox("Parts Data in Incorrect version !!", "Version Error...");
    EXPECT_EQ(window->LoadPartsData(), 0);

    // Every damaged variant goes to both sets, since each has its own message text but must fail
    // the same way: return 0 and hold no points.
    for (const HostileFile& file : HostilePointFiles(ApsPoints())) {
        SCOPED_TRACE(file.what);
        WriteNativeFile(apsNative, file.bytes);
        WriteNativeFile(partsNative, file.bytes);
        ExpectBox("APS Data Reading Error...", "Data Error");
        EXPECT_EQ(window->LoadApsData(), 0);
        ExpectBox("Parts Data Reading Error...", "Data Error");
        EXPECT_EQ(window->LoadPartsData(), 0);
        EXPECT_EQ(window->ApsPoints, nullptr);
        EXPECT_EQ(window->PartsCount, 0);
        // A load can write, as the upgrade of older layouts shows, so a refused file is compared
        // byte for byte to prove that it was not rewritten.
        EXPECT_EQ(ReadNative(apsNative), file.bytes) << "nothing written";
        // Checking the script inside the loop ties a box that never appeared to the file being
        // traced, and stops it from answering for the next one.
        Script::verifyAndReset();
    }
    // Neither the working file nor an old point file: nothing to load, and
    // nothing to say.
    fs::remove(apsNative);
    EXPECT_EQ(window->LoadApsData(), 0);
}

TEST_F(BoardPointSets, AFileWithNoRecordsLoadsAsAnEmptySetWithoutAMessage) {
    Board board;
    // This is a vector with no elements, not a member left unset: the file exists with a header
    // and no records. An unset member would leave no file at all.
    board.aps = std::vector<POINT_DATA>{};
    OpenWindow("ZERO", board);
    // The count alone cannot tell this case from a failure. The difference is that no box is
    // scripted here and that the header is filled with its empty values.
    EXPECT_EQ(window->LoadApsData(), 0);
    EXPECT_EQ(window->ApsPoints, nullptr);
    EXPECT_EQ(window->ApsHeader.Count, 0);
    EXPECT_EQ(window->ApsHeader.MinX, 0);
    EXPECT_EQ(window->ApsHeader.LowestChnb[1], 65535);
}

TEST_F(BoardPointSets, OlderLayoutsAreUpgradedBeforeTheFirstLoad) {
    OpenWindow("OLDER", Board{});
    // The two sets cover two ways in: the APS points come from an old file under another name,
    // while the parts file has the working name but the 1999 layout.
    WriteNativeFile(folder.native + "/QRNAPS.DAT", OldPointFileBytes(ApsPoints()));
    WriteNativeFile(folder.native + "/PartsW.QRN", PointFile1999Bytes(NoChannelPins()));
    EXPECT_EQ(window->LoadApsData(), 3);
    // Index 2 is the only bottom point, so its channel and side together show that the upgrade
    // kept both the order and the sides.
    EXPECT_EQ(window->ApsPoints[2].Chnb, 12);
    EXPECT_EQ(window->ApsPoints[2].Side, PointSideBottom);
    EXPECT_EQ(window->LoadPartsData(), 2);
    EXPECT_STREQ(window->PartsPoints[0].Contents, "10K");
    // The header in memory must carry the current version, not the one read from the 1999 file.
    EXPECT_EQ(window->PartsHeader.Version, PointFileVersion);
    // The load of QRNAPS.DAT leaves a working file behind, and its name is written in capitals,
    // unlike the ApsW.QRN that the other tests write.
    EXPECT_TRUE(fs::exists(folder.native + "/APSW.QRN"));
}

// A file that only claims the 1999 layout, and a FIFO that has no writer,
// are refused at once with the read error, and nothing is written.
TEST_F(BoardPointSets, FilesThatAreNoPointFilesGiveTheReadErrorAtOnce) {
    OpenWindow("NOTPOINTS", Board{});
    const std::string apsNative = folder.native + "/ApsW.QRN";
    const std::string partsNative = folder.native + "/PartsW.QRN";
    std::string damaged = PointFileBytes(ApsPoints());
    // Only the version number is changed, so the records behind it still have the current layout
    // and do not bear out the header's claim.
    PatchInt32(damaged, offsetof(POINT_FILE_HEADER, Version), 19990506);
    WriteNativeFile(apsNative, damaged);
    WriteNativeFile(partsNative, damaged);
    ExpectBox("APS Data Reading Error...", "Data Error");
    EXPECT_EQ(window->LoadApsData(), 0);
    ExpectBox("Parts Data Reading Error...", "Data Error");
    EXPECT_EQ(window->LoadPartsData(), 0);
    EXPECT_EQ(ReadNative(apsNative), damaged);
    // The first two boxes are settled here, so that the FIFO half below starts with an empty
    // script.
    Script::verifyAndReset();

    for (const std::string& path : {apsNative, partsNative}) {
        fs::remove(path);
        // A plain blocking open of a FIFO for reading waits until a writer comes. A load that did
        // so would hang the test instead of failing it. The ASSERT matters because without the
        // FIFO the loads would meet a missing file.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    ExpectBox("APS Data Reading Error...", "Data Error");
    EXPECT_EQ(window->LoadApsData(), 0);
    ExpectBox("Parts Data Reading Error...", "Data Error");
    EXPECT_EQ(window->LoadPartsData(), 0);
    EXPECT_EQ(window->ApsPoints, nullptr);
    // The path must still be the FIFO: a load that replaced it with a fresh working file would
    // fail here.
    EXPECT_TRUE(fs::is_fifo(apsNative));
}

TEST_F(BoardPointSets, SaveLeavesOutDeletedPointsAndClearsOnlyTheFlagOfItsOwnFile) {
    Board board;
    board.aps = ApsPoints();
    OpenWindow("SAVE", board);
    const std::string apsNative = folder.native + "/ApsW.QRN";
    const std::string before = ReadNative(apsNative);
    ASSERT_EQ(window->LoadApsData(), 3);

    // Unchanged: nothing is written.
    window->ApsPoints[0].Net = 77;
    // An empty file name means the set's own working file, which is written only when the changed
    // flag is up. Editing a record directly does not raise that flag, so the call succeeds and 77
    // never reaches the file.
    EXPECT_TRUE(window->SavePointFile(window->ApsHeader, window->ApsCount, window->ApsPoints, PointSets::Aps, ""));
    EXPECT_EQ(ReadNative(apsNative), before);

    // Point 1 holds channel 3 and X 700, so the header checks below can tell whether a deleted
    // point still counts in the statistics.
    window->ApsPoints[1].State = PointStateDeleted;
    // The flag has to be raised by hand after a direct edit, or the save below would skip the set.
    window->SetDataChanged(true, PointSets::Aps);
    EXPECT_TRUE(window->SaveAllPointFiles());
    EXPECT_FALSE(window->ApsChanged);
    // The save drops the deleted point from the file only. The array and its header in memory
    // still count 3, while the file's header says 2.
    EXPECT_EQ(window->ApsHeader.Count, 3);
    const PointFile saved = ParsePointFile(ReadNative(apsNative));
    ASSERT_EQ(saved.points.size(), 2u);
    const POINT_FILE_HEADER& h = saved.header;
    EXPECT_EQ(h.Count, 2);
    // The statistics cover the array, the deleted point included; the save's
    // range update is side by side.
    EXPECT_EQ(h.LowestChnb[0], 3);
    EXPECT_EQ(h.HighestChnb[0], 7);
    EXPECT_EQ(h.LowestChnb[1], 12);
    EXPECT_EQ(h.MaxX, 700);

    // A named file: written as it stands, the flag keeps its value; which 2
    // (part frames) is accepted.
    window->SetDataChanged(true, PointSets::Aps);
    const AnsiString frames = folder.windows + "\\PartsFrameW.QRN";
    EXPECT_TRUE(
        window->SavePointFile(window->ApsHeader, window->ApsCount, window->ApsPoints, PointSets::PartFrames, frames));
    EXPECT_TRUE(window->ApsChanged);
    // The header takes 352 bytes and each record 152, so two records make 656. The deleted point
    // is left out of a named file as well.
    EXPECT_EQ(ReadNative(folder.native + "/PartsFrameW.QRN").size(), 352u + 2 * 152);

    // No records and a named file: said, nothing written.
    Script::expectMessageBox(IDOK, "Parts Data not found...");
    // The result is true even though no file appears: an empty set counts as a notice to the user,
    // not as a failed save.
    EXPECT_TRUE(window->SavePointFile(window->PartsHeader, 0, nullptr, PointSets::Parts, folder.windows + "\\X.QRN"));
    EXPECT_FALSE(fs::exists(folder.native + "/X.QRN"));
}

TEST_F(BoardPointSets, AFailedSaveKeepsTheOldFileAndTheFlagAndSaysWhere) {
    Board board;
    board.aps = ApsPoints();
    board.parts = NoChannelPins();
    OpenWindow("SAVEFAIL", board);
    ASSERT_EQ(window->LoadApsData(), 3);
    ASSERT_EQ(window->LoadPartsData(), 2);
    // The parts file cannot be replaced: a folder stands in its place.
    fs::remove(folder.native + "/PartsW.QRN");
    // The inner folder keeps PartsW.QRN from being empty, so it can neither be replaced by a
    // rename nor removed as an empty folder.
    fs::create_directories(folder.native + "/PartsW.QRN/KEEP");
    window->SetDataChanged(true, PointSets::Aps);
    window->SetDataChanged(true, PointSets::Parts);
    window->ApsPoints[0].Net = 55;
    // The box names the path in capitals, whatever the case used to build it.
    ExpectBox(MessageText(9) + "\n" + (folder.windows + "\\PartsW.QRN").UpperCase(), MessageText(10));
    // One failed set makes the whole call false, but the other set is still written and its flag
    // lowered, so a second attempt has only the parts left to save.
    EXPECT_FALSE(window->SaveAllPointFiles());
    EXPECT_FALSE(window->ApsChanged);   // written
    EXPECT_TRUE(window->PartsChanged);  // kept
    EXPECT_TRUE(fs::is_directory(folder.native + "/PartsW.QRN/KEEP"));
    const PointFile aps = ParsePointFile(ReadNative(folder.native + "/ApsW.QRN"));
    ASSERT_FALSE(aps.points.empty());
    // The net was 4 in the original file, so 55 proves that the APS file was really rewritten.
    EXPECT_EQ(aps.points[0].Net, 55);
}

TEST_F(BoardPointSets, ReloadTakesTheFileAgainWithTheSavesStatistics) {
    Board board;
    board.parts = NoChannelPins();
    OpenWindow("RELOAD", board);
    // Both cached views are marked valid first. They were drawn from the old points, so a reload
    // has to drop them.
    window->TopHomeCached = window->BottomHomeCached = true;
    std::vector<POINT_DATA> rewritten = NoChannelPins();
    rewritten.push_back(PartPin({.part = "C1", .pin = "1", .x = 9, .y = 9, .chnb = 4}));
    // The file is changed behind the window's back, which is the case that a reload is for.
    WriteNativeFile(folder.native + "/PartsW.QRN", PointFileBytes(rewritten));
    EXPECT_EQ(window->ReloadPointData(PointSets::Parts), 3);
    EXPECT_FALSE(window->TopHomeCached);
    EXPECT_FALSE(window->BottomHomeCached);
    // Only C1 has a channel, so 4 is the lowest on the top side. The bottom has none and keeps
    // 65535 and -1.
    EXPECT_EQ(window->PartsHeader.LowestChnb[0], 4);
    EXPECT_EQ(window->PartsHeader.LowestChnb[1], 65535);
    EXPECT_EQ(window->PartsHeader.HighestChnb[1], -1);
}

}  // namespace
