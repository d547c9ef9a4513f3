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
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace TesterFixture;
using namespace UniversalTest;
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

// WriteTesterFiles alone. Files of the run: a new one, an old one of the
// run's own (deleted first), one updated in place over its old bytes, one
// updated in place that is new, and a last one.
struct FilesPartWay {
    std::vector<TesterFile> files = {{"NEW.DAT", "new"},
                                     {"OLD.DAT", "old made again"},
                                     {"KEPT.DAT", "kept made again", true},
                                     {"FRESH.DAT", "fresh", true},
                                     {"LAST.DAT", "last"}};
    BoardFixture::BoardFolder out = BoardFixture::NewBoardFolder("OUT");

    FilesPartWay() {
        std::ofstream(out.native + "/OLD.DAT") << "old";
        std::ofstream(out.native + "/KEPT.DAT") << "kept";
    }
    ~FilesPartWay() {
        ::chmod((out.native + "/KEPT.DAT").c_str(), 0644);
        fs::remove_all(out.native);
    }
    // Every file and folder in the folder with its bytes ("/" for a folder).
    std::map<std::string, std::string> Left() const {
        std::map<std::string, std::string> left;
        for (const auto& entry : fs::directory_iterator(out.native)) {
            std::ifstream in(entry.path());
            left[entry.path().filename().string()] =
                entry.is_directory() ? "/" : std::string(std::istreambuf_iterator<char>(in), {});
        }
        return left;
    }
};

TEST(TesterFiles, AllArePutInPlaceTogether) {
    const FilesPartWay run;
    const TesterFile* failed = nullptr;
    ASSERT_TRUE(WriteTesterFiles(run.out.windows, run.files, &failed));
    EXPECT_EQ(failed, nullptr);
    EXPECT_EQ(run.Left(), (std::map<std::string, std::string>{{"NEW.DAT", "new"},
                                                             {"OLD.DAT", "old made again"},
                                                             {"KEPT.DAT", "kept made again"},
                                                             {"FRESH.DAT", "fresh"},
                                                             {"LAST.DAT", "last"}}));
}

TEST(TesterFiles, AFailurePartWayTakesBackWhatWasPutInPlace) {
    struct Case {
        const char* what;
        std::function<void(const FilesPartWay& run)> prepare;
        std::size_t failedAt;
        std::map<std::string, std::string> left;
    };
    std::vector<Case> cases = {
        // Every temporary file is written; the last rename fails.
        {"the last name is a folder",
         [](const FilesPartWay& run) { fs::create_directories(run.out.native + "/LAST.DAT/busy"); }, 4,
         {{"KEPT.DAT", "kept"}, {"LAST.DAT", "/"}}},
    };
    // A read-only file stops everyone but the superuser.
    if (::geteuid() != 0)
        cases.push_back({"a file to update in place is read-only",
                         [](const FilesPartWay& run) { ::chmod((run.out.native + "/KEPT.DAT").c_str(), 0444); }, 2,
                         {{"KEPT.DAT", "kept"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FilesPartWay run;
        c.prepare(run);
        const TesterFile* failed = nullptr;
        EXPECT_FALSE(WriteTesterFiles(run.out.windows, run.files, &failed));
        EXPECT_EQ(failed, &run.files[c.failedAt]);
        EXPECT_EQ(run.Left(), c.left) << "no new file, no temporary file, the updated file as it was";
    }
}

}  // namespace
