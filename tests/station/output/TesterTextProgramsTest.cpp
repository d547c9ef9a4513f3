// The ATG, TERENIX, LM and ECT writers on the tester fixture: every file byte
// for byte against the files worked out by hand, under each of the fixture's
// names.
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"
#include "tests/platform/CodePageScope.h"
#include "tests/station/support/TesterFixture.h"

#include "platform/system/files/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using TesterFixture::ExpectedFile;
using TesterFixture::FileOf;
using TesterFixture::JapaneseName;
using TesterFixture::LongName;
using TesterFixture::RunWriter;
using TesterFixture::ShortName;
using TesterFixture::TesterOutput;
using TesterFixture::Testers;
using TesterFixture::WrittenFile;
using UniversalTest::Written;
namespace fs = std::filesystem;

// The expected file for another name: only ATG's two name lines carry it.
std::string ExpectedUnder(const AnsiString& name, const char* pattern) {
    std::string bytes = ExpectedFile(FileOf(pattern, "P1").str());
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
            if (!t.text) continue;
            ASSERT_EQ(RunWriter(UniversalWriterOf(t.code), name).code, Written) << t.tester << " " << name.c_str();
            for (const char* pattern : t.files)
                EXPECT_EQ(WrittenFile(name, FileOf(pattern, name)), ExpectedUnder(name, pattern))
                    << t.tester << ": " << FileOf(pattern, name).c_str();
        }
    }
    // On disk the Japanese name is UTF-8, for the folder and every file.
    const fs::path folder = fs::path(Platform::DriveRoot('C')) / "OUT" / "テスト基板";
    for (const char* file : {"テスト基板.REF", "テスト基板T.ZUO", "テスト基板.TXT", "テスト基板.UDL", "テスト基板.XY"})
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
}

}  // namespace
