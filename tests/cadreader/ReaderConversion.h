#pragma once
// One reader run through the import driver as the work window starts it,
// for the readers' tests: the file written under "C:\IMPORT", the driver
// called with the CAD type, what went to standard output and what was
// written; and the hand-made fixtures kept with LF line ends.
#include "tests/cadreader/IpcFixture.h"

#include <string>
#include <vector>

namespace CadReaderTest {

inline constexpr char kImportOutput[] = "C:\\IMPORT\\$TmpDat$.tmp";

struct ReaderRun {
    int result = 0;
    std::string console;
    bool written = false;
    std::string text;                    // the output file as written
    std::vector<RecordFields> records;   // its lines split into fields
};

ReaderRun RunReader(const char* cadType, const char* fileName, const std::string& bytes);

// The driver called with the entries given (entry 0 and the output added).
ReaderRun RunImport(const std::vector<std::string>& entries);

// The bytes of tests/cadreader/fixtures/<name>.
std::string ReadFixture(const std::string& name);

// The lines of a text export, each ended by CR LF as the CAD tools write them.
std::string CrLfText(const std::vector<std::string>& lines);

// Every LF preceded by CR.
std::string WithCrLf(const std::string& text);

// "X Y net layer name contents" of every record.
std::vector<std::string> Points(const ReaderRun& run);

// The text of one field of every record.
std::vector<std::string> FieldOf(const std::vector<RecordFields>& records, int field);

}  // namespace CadReaderTest
