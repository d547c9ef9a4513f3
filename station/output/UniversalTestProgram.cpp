/*
 * Checks the names, collects and orders the records, then writes the binary record file and the
 * text report from the same header and records. The header is filled in stages: counts and
 * channels while collecting, net counts while ordering, names and block fields last. All of this
 * must be done before the bytes are made.
 */
#include "platform/system/files/AtomicFile.h"
#include "platform/system/types/Clock.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "station/output/UniversalRecordOrder.h"
#include "station/output/UniversalReport.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"

#include <cstring>
#include <new>
#include <string>

using UniversalTest::AdaptorName;
using UniversalTest::CollectRecords;
using UniversalTest::Failed;
using UniversalTest::NameBufferSize;
using UniversalTest::OrderRecords;
using UniversalTest::RecordFileName;
using UniversalTest::ReportFileName;
using UniversalTest::ReportText;
using UniversalTest::TesterFolder;
using UniversalTest::Written;

namespace {

constexpr int kLongestName = NameBufferSize - 1;

// The header's text fields: NUL-padded, never past their last byte.
void CopyName(char (&field)[64], const char* text) {
    // At most 63 characters are copied over the zeros, so the last byte stays NUL.
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
}

// The structs go out just as they lie in memory, so their layout is the file format. Two records
// give 248 + 2 * 64 = 376 bytes.
std::string FileBytes(const UNIV_TEST_HEADER& header, const std::vector<UNIV_TEST_RECORD>& records) {
    std::string bytes(sizeof header + records.size() * sizeof(UNIV_TEST_RECORD), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    if (!records.empty()) std::memcpy(bytes.data() + sizeof header, records.data(), records.size() * sizeof records[0]);
    return bytes;
}

}  // namespace

// An empty text gives no message here; WriteUniversalTestProgram tests for it separately.
AnsiString UniversalNameProblem(const AnsiString& saveDir, const AnsiString& fileName) {
    if (saveDir.Length() > kLongestName) return "The save folder is too long: 63 characters at most.";
    if (fileName.Length() > kLongestName) return "The file name is too long: 63 characters at most.";
    // The file name becomes a folder of its own below the save folder.
    if (!fileName.IsEmpty() && !Platform::IsPlainComponent(fileName))
        return "The file name must be one plain name, without \\, /, : or \"..\".";
    return "";
}

int WriteUniversalTestProgram(const AnsiString& saveDir, const AnsiString& fileName, int count,
                              BoardRecords::POINT_FILE_HEADER& apsHeader, BoardRecords::POINT_DATA* points, float,
                              float, float, float) {
    if (saveDir.IsEmpty() || fileName.IsEmpty() || !UniversalNameProblem(saveDir, fileName).IsEmpty())
        return Failed;
    // The save folder itself is not created, only the folder below it.
    if (!DirectoryExists(saveDir)) return Failed;
    // Without points both files are still written, with a header and no records, and the result is
    // Written.
    if (!points) count = 0;

    UNIV_TEST_HEADER header;
    std::vector<UNIV_TEST_RECORD> records;
    try {
        CollectRecords(count, points, header, records);
    } catch (const std::bad_alloc&) {
        return Failed;
    }
    // Also sets the Work flags back to 0, the value the file must hold.
    OrderRecords(header, records);
    CopyName(header.RecordFileName, fileName.c_str());
    CopyName(header.AdaptorName, AdaptorName);
    header.BlockCount = apsHeader.BlockCount;
    header.BlockWord = apsHeader.BlockWord;

    // The tester's own files go into a folder named after the program, one level down.
    const AnsiString folder = TesterFolder(saveDir, fileName);
    if (!DirectoryExists(folder)) CreateDir(folder);
    // This second look decides, not the result of CreateDir, so a folder left by an earlier run
    // serves as well as a new one.
    if (!DirectoryExists(folder)) return Failed;

    if (!Platform::WriteFileAtomically(saveDir + "\\" + RecordFileName, FileBytes(header, records))) return Failed;
    const std::string report = ReportText(header, records, Platform::WallTime());
    // When this fails, the new record file is already in place.
    if (!Platform::WriteFileAtomically(saveDir + "\\" + ReportFileName, report)) return Failed;
    return Written;
}
