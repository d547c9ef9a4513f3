// What every tester writer does alike, on the tester fixture: a board
// without records makes each of the tester's files empty, and a failure
// returns -1 and leaves none of them, nor a temporary file.
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"
#include "support/BoardFixture.h"
#include "tests/station/support/TesterFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using TesterFixture::FileOf;
using TesterFixture::Points;
using TesterFixture::RunWriter;
using TesterFixture::SaveFolder;
using TesterFixture::TesterFileExists;
using TesterFixture::TesterOutput;
using TesterFixture::Testers;
using TesterFixture::WrittenFile;
using UniversalTest::Failed;
using UniversalTest::NothingToWrite;
using UniversalTest::RecordFileName;
using UniversalTest::ReportFileName;
namespace fs = std::filesystem;

TEST(TesterPrograms, WithoutRecordsEveryFileIsMadeEmpty) {
    std::vector<BoardRecords::POINT_DATA> points = Points();
    for (auto& p : points) p.State = BoardRecords::PointStateDeleted;
    for (const TesterOutput& t : Testers()) {
        ASSERT_EQ(RunWriter(UniversalWriterOf(t.code), "P1", points).code, NothingToWrite) << t.tester;
        for (const char* pattern : t.files) {
            EXPECT_TRUE(TesterFileExists("P1", FileOf(pattern, "P1"))) << t.tester << ": " << pattern;
            EXPECT_EQ(WrittenFile("P1", FileOf(pattern, "P1")), "") << t.tester << ": " << pattern;
        }
    }
}

// The files of a failed run: none of the tester's names is left anywhere
// below the save folder, and no temporary file either.
std::vector<std::string> Leftovers(const std::string& saveFolder, const TesterOutput& t) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(saveFolder)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_directory() || file == RecordFileName || file == ReportFileName) continue;
        if (file.front() == '.') found.push_back(entry.path().string());
        for (const char* pattern : t.files)
            if (file == FileOf(pattern, "P1").str()) found.push_back(entry.path().string());
    }
    return found;
}

TEST(TesterPrograms, FailuresReturnMinusOneAndLeaveNoFile) {
    struct Case {
        const char* what;
        AnsiString folder;
        AnsiString name;
        std::function<void(const std::string& out, const TesterOutput& t)> prepare;
    };
    const auto nothing = [](const std::string&, const TesterOutput&) {};
    std::vector<Case> cases = {
        {"empty folder", "", "P1", nothing},
        {"empty name", SaveFolder, "", nothing},
        {"missing folder", "C:\\OUT\\MISSING", "P1", nothing},
        {"record file failing: the sub-folder blocked by a file", SaveFolder, "P1",
         [](const std::string& out, const TesterOutput&) { std::ofstream(out + "/P1") << "in the way"; }},
        {"record file failing: a name of 64 bytes", SaveFolder, AnsiString(std::string(64, 'N').c_str()), nothing},
        // The last file cannot be put in place; the earlier ones and an old
        // file of the first name from an earlier run must not stay.
        {"an output that cannot be created", SaveFolder, "P1",
         [](const std::string& out, const TesterOutput& t) {
             fs::create_directories(out + "/P1/" + FileOf(t.files.back(), "P1").str() + "/busy");
             std::ofstream(out + "/P1/" + FileOf(t.files.front(), "P1").str()) << "an older program";
         }},
    };
    // A read-only folder stops everyone but the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a read-only sub-folder", SaveFolder, "P1", [](const std::string& out, const TesterOutput&) {
                             fs::create_directories(out + "/P1");
                             ::chmod((out + "/P1").c_str(), 0555);
                         }});
    for (const TesterOutput& t : Testers()) {
        for (const Case& c : cases) {
            const BoardFixture::BoardFolder out = BoardFixture::NewBoardFolder("OUT");
            c.prepare(out.native, t);
            std::vector<BoardRecords::POINT_DATA> points = Points();
            BoardRecords::POINT_FILE_HEADER header;
            EXPECT_EQ(UniversalWriterOf(t.code)(c.folder, c.name, static_cast<int>(points.size()), header,
                                                points.data(), 0, 0, 0, 0)
                          .code,
                      Failed)
                << t.tester << ": " << c.what;
            EXPECT_EQ(Leftovers(out.native, t), std::vector<std::string>{}) << t.tester << ": " << c.what;
            EXPECT_FALSE(fs::exists(out.native + "/MISSING")) << t.tester << ": " << c.what;
            ::chmod((out.native + "/P1").c_str(), 0755);
            fs::remove_all(out.native);
        }
    }
}

}  // namespace
