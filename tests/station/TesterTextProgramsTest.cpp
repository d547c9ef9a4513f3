// The ATG, TERENIX, LM and ECT writers on the tester fixture: every file byte
// for byte against the files worked out by hand, under each of the fixture's
// names; a board without records; and the failures, which leave no file.
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/BoardFixture.h"
#include "tests/station/support/TesterFixture.h"

#include "platform/system/Paths.h"
#include "platform/system/SysFiles.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace TesterFixture;
using namespace UniversalTest;
namespace fs = std::filesystem;

struct TesterOutput {
    const char* tester;
    std::uint32_t code;
    std::vector<const char*> suffixes;  // each file is the program's name and one of these
};

const std::vector<TesterOutput>& Testers() {
    static const std::vector<TesterOutput> testers = {
        {"ATG A2000", TesterAtgA2000, {".REF", ".NET", ".ZUO", "T.ZUO"}},
        {"ATG A1000", TesterAtgA1000, {".REF", ".NET", ".ZUO", "T.ZUO"}},
        {"TERENIX", TesterTerenix, {".TXT"}},
        {"LM", TesterLm, {".UDL"}},
        {"ECT", TesterEct, {".XY"}},
    };
    return testers;
}

// The expected file for another name: only ATG's two name lines carry it.
std::string ExpectedUnder(const AnsiString& name, const char* suffix) {
    std::string bytes = ExpectedFile(std::string("P1") + suffix);
    for (const std::string tag : {"#REFERENCE ", "#NET "}) {
        const std::string line = tag + "P1\r\n";
        const auto at = bytes.find(line);
        if (at != std::string::npos) bytes.replace(at, line.size(), tag + name.str() + "\r\n");
    }
    return bytes;
}

TEST(TesterTextPrograms, EveryFileMatchesTheFilesWorkedOutByHandUnderEachName) {
    const CodePageScope japanese(932);
    for (const AnsiString& name : {ShortName(), LongName(), JapaneseName()}) {
        for (const TesterOutput& t : Testers()) {
            ASSERT_EQ(RunWriter(UniversalWriterOf(t.code), name), Written) << t.tester << " " << name.c_str();
            for (const char* suffix : t.suffixes)
                EXPECT_EQ(WrittenFile(name, name + suffix), ExpectedUnder(name, suffix))
                    << t.tester << ": " << name.c_str() << suffix;
        }
    }
    // On disk the Japanese name is UTF-8, for the folder and every file.
    const fs::path folder = fs::path(Platform::DriveRoot('C')) / "OUT" / "テスト基板";
    for (const char* file : {"テスト基板.REF", "テスト基板T.ZUO", "テスト基板.TXT", "テスト基板.UDL", "テスト基板.XY"})
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
}

TEST(TesterTextPrograms, WithoutRecordsEveryFileIsMadeEmpty) {
    std::vector<BoardRecords::POINT_DATA> points = Points();
    for (auto& p : points) p.State = BoardRecords::PointStateDeleted;
    for (const TesterOutput& t : Testers()) {
        ASSERT_EQ(RunWriter(UniversalWriterOf(t.code), "P1", points), NothingToWrite) << t.tester;
        for (const char* suffix : t.suffixes) {
            EXPECT_TRUE(TesterFileExists("P1", AnsiString("P1") + suffix)) << t.tester << suffix;
            EXPECT_EQ(WrittenFile("P1", AnsiString("P1") + suffix), "") << t.tester << suffix;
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
        for (const char* suffix : t.suffixes)
            if (file == std::string("P1") + suffix) found.push_back(entry.path().string());
    }
    return found;
}

TEST(TesterTextPrograms, FailuresReturnMinusOneAndLeaveNoFile) {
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
             fs::create_directories(out + "/P1/P1" + t.suffixes.back() + "/busy");
             std::ofstream(out + "/P1/P1" + t.suffixes.front()) << "an older program";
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
                                                points.data(), 0, 0, 0, 0),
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
