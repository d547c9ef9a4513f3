#pragma once
// The writers of the universal tester types, one per tester code, with the
// signature they share: save folder, file name, APS point count, header and
// array, the down X and Y and up X and Y grid shifts. Each returns
// UniversalTest::Written, NothingToWrite or Failed, with the boxes that the
// command is to show.
//
// Below the table of writers lie the steps they share: the common start (the
// record file written and read back), the walk over the records net by net,
// and the tester's files written all together or not at all.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"
#include "station/output/TesterNotice.h"
#include "station/output/UniversalTestFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UniversalTest {

// What a writer did: Written, NothingToWrite or Failed, and what the command
// that ran it is to tell the user, in order.
struct WriterResult {
    int code = Failed;
    std::vector<TesterNotice> notices;
};

}  // namespace UniversalTest

using UniversalWriterFunction = UniversalTest::WriterResult(const AnsiString& saveDir, const AnsiString& fileName,
                                                            int count, BoardRecords::POINT_FILE_HEADER& header,
                                                            BoardRecords::POINT_DATA* points, float downXShift,
                                                            float downYShift, float upXShift, float upYShift);
using UniversalWriter = UniversalWriterFunction*;

// Tester codes 1 to 13; 0 is none.
enum UniversalTesterCode : std::uint32_t {
    TesterNone = 0,
    TesterAtgA2000 = 1,
    TesterAtgA1000 = 2,
    TesterMania = 3,
    TesterCircuitLine = 4,
    TesterLm = 5,
    TesterTecnostWpv680Sd = 6,
    TesterTecnostWpv680Dd = 7,
    TesterTecnostWpv6800Sd = 8,
    TesterTecnostWpv6800Dd = 9,
    TesterTerenix = 10,
    TesterCorvane = 11,
    TesterEct = 12,
    TesterForever = 13,
};

// The writer of a code; null for 0 and for codes above 13.
UniversalWriter UniversalWriterOf(std::uint32_t code);

UniversalWriterFunction WriteAtgProgram;
UniversalWriterFunction WriteAtgA1000Program;
UniversalWriterFunction WriteManiaProgram;
UniversalWriterFunction WriteCircuitLineProgram;
UniversalWriterFunction WriteLmProgram;
UniversalWriterFunction WriteTecnostWpv680SdProgram;
UniversalWriterFunction WriteTecnostWpv680DdProgram;
UniversalWriterFunction WriteTecnostWpv6800SdProgram;
UniversalWriterFunction WriteTecnostWpv6800DdProgram;
UniversalWriterFunction WriteTerenixProgram;
// Corvane: the universal test file alone (WriteUniversalTestProgram).
UniversalWriterFunction WriteCorvaneProgram;
UniversalWriterFunction WriteEctProgram;
UniversalWriterFunction WriteForeverProgram;

namespace UniversalTest {

// A writer's arguments, as they came, for the steps below.
struct WriterArguments {
    const AnsiString& saveDir;
    const AnsiString& fileName;
    int count;
    BoardRecords::POINT_FILE_HEADER& header;
    BoardRecords::POINT_DATA* points;
    float downXShift;
    float downYShift;
    float upXShift;
    float upYShift;
};

// "TEST_OUT.BIN" as a tester writer reads it back.
struct RecordFile {
    UNIV_TEST_HEADER header;
    std::vector<UNIV_TEST_RECORD> records;
};

// The common start of the tester writers: the save folder and the file name
// must not be empty and the folder must exist; WriteUniversalTestProgram runs
// with the same arguments and its file is read back into `file`. Written when
// the records are ready; otherwise the writer's own result: that of
// WriteUniversalTestProgram when it is below 1, else Failed.
int ReadBackRecordFile(const WriterArguments& args, RecordFile& file);

// <save folder>\<file name>: the folder of the tester's own files, made by
// WriteUniversalTestProgram.
AnsiString TesterFolder(const AnsiString& saveDir, const AnsiString& fileName);

// The net walk of the tester writers: for each record k in file order that is
// not done, every record from k on with k's net, in file order, then marked
// done (work flag 1). The work flags are cleared first. `record` is given the
// net counter n (1 for the first net, then 2, 3, ...) and whether the record
// opens its net; `endOfNet`, when given, follows the last record of each net.
using NetRecordStep = std::function<void(const UNIV_TEST_RECORD& record, std::uint32_t n, bool opensNet)>;
using NetEndStep = std::function<void(std::uint32_t n)>;
void ForEachNet(std::vector<UNIV_TEST_RECORD>& records, const NetRecordStep& record,
                const NetEndStep& endOfNet = nullptr);

// Text as the C library writes it in text mode: each "\n" becomes CR LF.
std::string TextModeBytes(std::string_view text);

// One file of a tester: its name in the tester's folder and its whole bytes.
struct TesterFile {
    AnsiString name;
    std::string bytes;
    // A file of the tester's own that the run rewrites (a user disk's
    // directory and board files): an old one is not deleted first, one that
    // is read-only is not replaced, and when the run fails the old bytes stay.
    bool updatedInPlace = false;
    // What the user is told when this file cannot be put in place.
    std::optional<TesterNotice> notWritten;
};

// Puts the files into the folder together. Old files of these names (but
// those updated in place) are deleted first, so that a failed run leaves
// none of them and never half a file; each new file goes through a
// temporary file and all are put in place only when all were written. When
// one cannot be put in place, those put there before go again and an
// updated one gets its old bytes back. True when every file is in place;
// otherwise `failed`, when given, names the file that stopped it.
bool WriteTesterFiles(const AnsiString& folder, const std::vector<TesterFile>& files,
                      const TesterFile** failed = nullptr);

// A tester's files made from the records read back. A tester that cannot
// take the records refuses them: none of its files is left and the writer
// fails, with the reason when there is one.
struct TesterFiles {
    TesterFiles(std::vector<TesterFile> made) : files(std::move(made)) {}
    void Refuse(std::optional<TesterNotice> why = std::nullopt);

    std::vector<TesterFile> files;
    bool refused = false;
    // For the command, in order, whatever the outcome.
    std::vector<TesterNotice> notices;
    // The files' folder when it is not the tester's own <save folder>\<file name>.
    std::optional<AnsiString> folder;
    // A board without records still gets these files, and is Written.
    bool madeWithoutRecords = false;
};
using TesterFilesBuilder = std::function<TesterFiles(RecordFile& file)>;

// The whole writer of a tester: the common start, the files that `build`
// makes, written together. Without records every file is still made, empty
// (unless the builder makes them whole), and the result is NothingToWrite;
// Written when the files are in place; Failed when one could not be written
// (with that file's notice) or the records were refused (none of them is
// left, and the refusal goes to the command).
WriterResult WriteTesterProgram(const WriterArguments& args, const TesterFilesBuilder& build);

}  // namespace UniversalTest
