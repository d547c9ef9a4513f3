// The tester outputs that read a file of the tester's own: the TECNOST user
// disk's directory "UDIR", which the four TECNOST writers read and update in
// place. A writer that fails must leave the directory as it was; one that
// writes must leave a directory that names the board, read back, with the
// number of the board file it wrote.
#include "tests/fuzz/FuzzEntries.h"

#include "platform/system/files/SysFiles.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalWriters.h"
#include "support/BoardFixture.h"
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using FuzzFiles::Bytes;

namespace {

constexpr char kTecnostSaveFolder[] = "TECNOST";
constexpr char kTecnostBoard[] = "P1";
constexpr UniversalTesterCode kTecnostTesters[] = {TesterTecnostWpv680Sd, TesterTecnostWpv680Dd,
                                                   TesterTecnostWpv6800Sd, TesterTecnostWpv6800Dd};

// A net on both sides, a single point and a point probed from both sides,
// at grid positions of both halves of every adaptor.
std::vector<BoardRecords::POINT_DATA> TecnostPoints() {
    using BoardFixture::ApsPoint;
    using BoardRecords::PointSideBoth;
    using BoardRecords::PointSideBottom;
    using BoardRecords::PointSideTop;
    return {
        ApsPoint({.x = 5, .y = 10, .chnb = 1, .net = 1, .side = PointSideTop}),
        ApsPoint({.x = 40, .y = 30, .chnb = 2, .net = 1, .side = PointSideBottom}),
        ApsPoint({.x = 12, .y = 150, .chnb = 3, .net = 2, .side = PointSideTop}),
        ApsPoint({.x = 180, .y = 90, .chnb = 4, .net = 3, .side = PointSideBoth}),
        ApsPoint({.x = 7, .y = 7, .chnb = 5, .net = 0, .side = PointSideTop}),
    };
}

[[noreturn]] void TecnostFault(UniversalTesterCode tester, const char* what) {
    std::fprintf(stderr, "TECNOST tester %u: %s\n", static_cast<unsigned>(tester), what);
    std::abort();
}

// One writer's run on the disk as it stands, judged by the directory it leaves.
void RunTecnostWriter(UniversalTesterCode tester, const AnsiString& saveFolder, const AnsiString& directoryPath) {
    const std::string before = FuzzFiles::Read(directoryPath);
    std::vector<BoardRecords::POINT_DATA> points = TecnostPoints();
    BoardRecords::POINT_FILE_HEADER header = BoardFixture::PointFileHeaderFor(points);
    const UniversalTest::WriterResult result = UniversalWriterOf(tester)(
        saveFolder, kTecnostBoard, static_cast<int>(points.size()), header, points.data(), 1.5f, 0, 0, 2);
    const std::string after = FuzzFiles::Read(directoryPath);
    if (result.code != UniversalTest::Written) {
        if (after != before) TecnostFault(tester, "a failed write changed the directory");
        return;
    }
    UniversalTest::TecnostUserDisk disk;
    if (UniversalTest::ScanTecnostUserDisk(after, saveFolder, kTecnostBoard, disk) == UniversalTest::Failed)
        TecnostFault(tester, "the directory written cannot be read back");
    if (disk.newBoard) TecnostFault(tester, "the directory written does not name the board");
    if (!FileExists(disk.boardPath)) TecnostFault(tester, "the board's entry names a board file that is not there");
    FuzzBoard::Trace("TECNOST tester " + std::to_string(static_cast<unsigned>(tester)) + ": board " +
                     std::to_string(disk.boardNumber));
}

}  // namespace

int FuzzTecnostUserDisk(const std::uint8_t* data, std::size_t size) {
    FuzzBoard::ScratchFolder();
    const AnsiString saveFolder = FuzzFiles::EmptyFolder(kTecnostSaveFolder);
    const AnsiString diskFolder = saveFolder + UniversalTest::TecnostDiskFolder;
    const AnsiString directoryPath = FuzzFiles::Put(diskFolder, UniversalTest::TecnostDirectoryName, Bytes(data, size));
    // Every adaptor in turn: the disk's own model records the board, the
    // others are refused. The second round finds the board recorded.
    for (int round = 0; round < 2; ++round)
        for (UniversalTesterCode tester : kTecnostTesters) RunTecnostWriter(tester, saveFolder, directoryPath);
    return 0;
}
