/*
 * Supplies what the tests of the tester writers share: board data, a controlled run of a writer
 * and access to the files. The shorter RunWriter overloads pass on to the one taking a header,
 * which sets zone, clock and folder before it calls the writer. RecordFileOf makes the records
 * from points without running a writer. What a writer left under SaveFolder comes back through
 * WrittenFile, as bytes to hold against ExpectedFile or ExpectedHexFile.
 */
#include "tests/station/support/TesterFixture.h"

#include "platform/system/types/Clock.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/output/UniversalRecordOrder.h"
#include "support/BoardFixture.h"
#include "tests/station/support/FixedZone.h"
#include "tests/station/support/PointFile.h"
#include "tests/station/support/PointRecord.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace TesterFixture {

using BoardRecords::POINT_DATA;

// The grid position goes into the record's fixture position, apart from the board position in the
// APS point.
POINT_DATA TesterPoint(const PointFields& f) {
    return BoardFixture::PointRecord(
        BoardFixture::ApsPoint({.x = f.x, .y = f.y, .chnb = f.chnb, .net = f.net, .side = f.side}),
        {.fixture = BoardFixture::XY{f.gridX, f.gridY}, .state = f.state});
}

// The array is deliberately not in record order: element 4 becomes record 1, for instance. Eight
// points give seven records, since the kBoth point counts twice and the deleted one (state 4) and
// the kNeither one drop out. The expected files were worked out from these values, so a change
// here means working them out again.
std::vector<POINT_DATA> Points() {
    return {
        TesterPoint({.side = kDown, .net = 7, .chnb = 1, .x = 100.0f, .y = 200.5f, .gridX = 2, .gridY = 3}),
        TesterPoint({.side = kUp, .net = 7, .chnb = 2, .x = -50.0f, .y = 10.0f, .gridX = 1, .gridY = 1}),
        TesterPoint({.side = kDown, .net = 0, .chnb = 3, .x = 300.0f, .y = 300.0f, .gridX = 12.9f, .gridY = 4}),
        TesterPoint({.side = kBoth, .net = 3, .chnb = -1, .x = -0.1f, .y = 50.0f, .gridX = -0.5f, .gridY = 10}),
        TesterPoint({.side = kDown, .net = 7, .chnb = 4, .x = 150.0f, .y = 250.0f, .gridX = 4, .gridY = 10}),
        TesterPoint({.side = kDown, .net = 5, .chnb = 6, .x = 400.0f, .y = 400.0f, .gridX = 8, .gridY = 8, .state = 4}),
        TesterPoint({.side = kNeither, .net = 5, .chnb = 7, .x = 410.0f, .y = 410.0f, .gridX = 9, .gridY = 9}),
        TesterPoint({.side = kUp, .net = 9, .chnb = 5, .x = 20.0f, .y = 75.5f, .gridX = 6, .gridY = 7}),
    };
}

std::vector<POINT_DATA> ReportPoints() {
    using BoardFixture::ApsPoint;
    using BoardFixture::PointRecord;
    using BoardFixture::XY;
    // The first point names no pad half sizes and takes the defaults of ApsPoint. The Japanese
    // texts are spelled as code page 932 bytes, so they do not depend on the encoding of this
    // source file.
    return {
        PointRecord(ApsPoint({.x = 100, .y = 200, .chnb = 5, .net = 3, .side = kDown, .shape = 0x202, .name = "R1-1"}),
                    {.contents = "10K", .fixture = XY{1, 2}}),
        PointRecord(ApsPoint({.x = -12.5f, .y = 50, .chnb = -1, .net = 7, .side = kUp, .padHalfWidth = 20,
                              .padHalfHeight = 8, .shape = BoardRecords::ShapeRectangle}),
                    {.fixture = XY{4.5f, 6}}),
        PointRecord(ApsPoint({.x = 300.25f, .y = 75.5f, .chnb = 12, .net = -1, .side = kDown, .padHalfWidth = 15,
                              .padHalfHeight = 15, .shape = BoardRecords::ShapeCircle,
                              .name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"}),
                    {.contents = "X", .fixture = XY{10, 3}}),
        PointRecord(ApsPoint({.x = 150, .y = 250, .chnb = 6, .net = 3, .side = kUp, .padHalfWidth = 12,
                              .padHalfHeight = 6, .shape = BoardRecords::ShapeRoundedRectangle,
                              .name = "\x83\x65\x83\x58\x83\x67"}),
                    {.contents = "\x8A\xEE\x94\xC2", .fixture = XY{7, 9}}),
        PointRecord(ApsPoint({.x = 20, .y = 30, .chnb = 8, .net = 7, .side = kBoth, .padHalfWidth = 5,
                              .padHalfHeight = 5, .shape = BoardRecords::ShapeRectangleAlt, .name = "TP1"}),
                    {.fixture = XY{0, 0}}),
    };
}

BoardRecords::POINT_FILE_HEADER ReportHeader() {
    // These limits are typed in, not computed from ReportPoints(): X from its points 1 and 2, Y
    // from its points 4 and 3. Moving one of those points means changing them too.
    return BoardFixture::PointFileHeader({.minX = -12.5f, .minY = 30, .maxX = 300.25f, .maxY = 250});
}

std::vector<BoardRecords::IMAGE_OBJ_DATA> ReportTopImage() {
    using namespace BoardFixture;
    constexpr std::uint8_t listed = BoardRecords::ImageFlagNoTestPoint;
    // Built as a flash and turned into a vertex through Kind; it shares position, net and flag
    // with the first record, so a reader has to look at the kind to tell them apart.
    BoardRecords::IMAGE_OBJ_DATA vertex = Flash({.x = 100, .y = 200, .net = 3, .flags = listed});
    vertex.Kind = BoardRecords::ImageKindPolygonVertex;
    return {
        Flash({.x = 100, .y = 200, .halfX = 10, .net = 3, .flags = listed}),
        Flash({.x = 100, .y = 200, .halfX = 10, .net = 3}),
        Line({.from = {-12.5f, 50}, .to = {20, 30}, .halfWidth = 4, .net = 7}),
        vertex,
        Flash({.x = 400, .y = 400, .net = 99, .flags = listed}),
        Flash({.x = 300.25f, .y = 75.5f, .halfX = 6, .halfY = 3, .shape = BoardRecords::ShapeRectangle, .net = -1,
               .flags = listed}),
        Flash({.x = 10, .y = 10, .net = 2147483647, .flags = listed}),
    };
}

std::vector<BoardRecords::IMAGE_OBJ_DATA> ReportBottomImage() {
    using namespace BoardFixture;
    // 0x11 is the flag 0x10 with bit 0 set as well, so the flag has to be tested as a bit and not
    // by comparing the whole value.
    return {
        Flash({.x = 150, .y = 250, .halfX = 12, .halfY = 6, .shape = BoardRecords::ShapeRoundedRectangle, .net = 3,
               .flags = 0x11}),
        Line({.from = {150, 250}, .to = {100, 200}, .halfWidth = 5, .net = 3, .shape = BoardRecords::ShapeRectangleAlt}),
    };
}

AnsiString ShortName() { return "P1"; }

AnsiString LongName() {
    std::string name = "SIXTY_THREE_BYTES_";
    // The 18 characters above are filled up with 45 times '3' to exactly 63 bytes.
    name.resize(63, '3');
    return AnsiString(name.c_str());
}

AnsiString JapaneseName() { return "\x83\x65\x83\x58\x83\x67\x8A\xEE\x94\xC2"; }

UniversalTest::WriterResult RunWriter(UniversalWriter writer, const AnsiString& fileName) {
    return RunWriter(writer, fileName, Points());
}

UniversalTest::WriterResult RunWriter(UniversalWriter writer, const AnsiString& fileName,
                                      std::vector<POINT_DATA> points) {
    // What the writer leaves in this header is lost on return; a test that wants to see it calls
    // the overload below.
    BoardRecords::POINT_FILE_HEADER header;
    return RunWriter(writer, fileName, std::move(points), header);
}

UniversalTest::WriterResult RunWriter(UniversalWriter writer, const AnsiString& fileName,
                                      std::vector<POINT_DATA> points, BoardRecords::POINT_FILE_HEADER& header) {
    // The object needs a name: it then lives until the writer has returned, while a temporary
    // would end with this statement.
    const FixedZone utc("UTC0");
    Platform::CurrentManualClock()->SetWallTime(MadeAt);
    if (!DirectoryExists(SaveFolder)) ForceDirectories(SaveFolder);
    // points is this call's own copy, so whatever the writer does to the array does not reach the
    // caller's vector.
    return writer(SaveFolder, fileName, static_cast<int>(points.size()), header, points.data(), 0, 0, 0, 0);
}

UniversalTest::RecordFile RecordFileOf(const std::vector<POINT_DATA>& points, std::int32_t blockCount) {
    UniversalTest::RecordFile file;
    // Both calls work on the same header and records, and ordering needs the collected records.
    // The block count is set last, so the caller's number stands whatever they put in the header.
    UniversalTest::CollectRecords(static_cast<int>(points.size()), points.data(), file.header, file.records);
    UniversalTest::OrderRecords(file.header, file.records);
    file.header.BlockCount = blockCount;
    return file;
}

const std::vector<TesterOutput>& Testers() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. "TEST.HEX" has no star: its name is the same for each program, and only the folder
    // tells two programs apart.
    static const std::vector<TesterOutput> testers = {
        {"ATG A2000", TesterAtgA2000, {"*.REF", "*.NET", "*.ZUO", "*T.ZUO"}, true},
        {"ATG A1000", TesterAtgA1000, {"*.REF", "*.NET", "*.ZUO", "*T.ZUO"}, true},
        {"MANIA", TesterMania, {"*.SMT", "*.BIN"}, false},
        {"CircuitLine", TesterCircuitLine, {"TEST.HEX"}, false},
        {"TERENIX", TesterTerenix, {"*.TXT"}, true},
        {"LM", TesterLm, {"*.UDL"}, true},
        {"ECT", TesterEct, {"*.XY"}, true},
    };
    return testers;
}

AnsiString FileOf(const char* pattern, const AnsiString& name) {
    std::string file = pattern;
    // Only the first star is replaced: "*T.ZUO" with the name "P1" gives "P1T.ZUO", and a pattern
    // without a star comes back unchanged.
    if (const auto star = file.find('*'); star != std::string::npos) file.replace(star, 1, name.str());
    return AnsiString(file.c_str());
}

bool TesterFileExists(const AnsiString& fileName, const AnsiString& file) {
    return FileExists(AnsiString(SaveFolder) + "\\" + fileName + "\\" + file);
}

std::string WrittenFile(const AnsiString& fileName, const AnsiString& file) {
    std::string bytes;
    // A missing file and an empty one both give an empty string; a test that must tell them apart
    // asks TesterFileExists.
    if (TesterFileExists(fileName, file))
        Platform::ReadWholeFile(AnsiString(SaveFolder) + "\\" + fileName + "\\" + file, bytes);
    return bytes;
}

std::string ExpectedFile(const std::string& name) {
    // Binary mode keeps line ends as they are stored, so the comparison with a written file is
    // byte for byte.
    std::ifstream in(std::string(WQ_TESTS_DIR "/station/output/expected/") + name, std::ios::binary);
    // Throwing keeps a misspelled name from passing as an empty expected file, which would match
    // the empty result of WrittenFile for a file never written.
    if (!in) throw std::runtime_error("no expected file " + name);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ExpectedHexFile(const std::string& name) {
    try {
        return BytesOfHexText(ExpectedFile(name + ".hex"));
    } catch (const std::runtime_error& e) {
        // Puts the file's name before the reason, as an error in the hexadecimal text need not say
        // which file it came from. A missing file comes through here as well and then names itself
        // twice.
        throw std::runtime_error(name + ".hex: " + e.what());
    }
}

}  // namespace TesterFixture
