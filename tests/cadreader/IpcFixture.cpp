/*
 * Builds fixed-column record lines, converts them as a file through the import driver and splits
 * the output back into fields. ConvertIpc ties the steps together: it writes the bytes, runs the
 * driver and reads the output only after success. Its file names are the same in each call, so
 * conversions must not overlap.
 */
#include "tests/cadreader/IpcFixture.h"

#include "cadreader/import/CadImport.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace CadReaderTest {

std::string IpcLine(const IpcRecord& r) {
    std::string line(72, ' ');
    // Columns count from 1, string positions from 0. An empty text leaves its blanks, and a text
    // longer than its field runs into the next columns.
    const auto put = [&line](int column, const std::string& text) { line.replace(column - 1, text.size(), text); };
    put(1, r.kind);
    put(4, r.net);
    put(21, r.reference);
    put(33, r.hole);
    put(38, "PA");
    put(40, r.access);
    put(42, "X");
    put(43, r.x);
    put(50, "Y");
    put(51, r.y);
    put(58, "X");
    put(59, r.sizeX);
    put(63, "Y");
    put(64, r.sizeY);
    put(68, "R");
    put(69, r.rotation);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string IpcFile(const std::vector<std::string>& lines, const char* lineEnd) {
    std::string file;
    for (const std::string& line : lines) file += line + lineEnd;
    return file;
}

AnsiString WriteImportFile(const char* name, const std::string& bytes) {
    EXPECT_TRUE(ForceDirectories("C:\\IMPORT"));
    const AnsiString path = AnsiString("C:\\IMPORT\\") + name;
    EXPECT_TRUE(Platform::WriteFileAtomically(path, bytes));
    return path;
}

std::vector<RecordFields> ConvertIpc(const std::string& bytes, int* result) {
    const AnsiString input = WriteImportFile("BOARD.IPC", bytes);
    const AnsiString output = "C:\\IMPORT\\$TmpDat$.tmp";
    const char* arguments[] = {"", "IPCD", input.c_str(), output.c_str()};
    const int converted = QzRdCad::RunCadImport(4, arguments);
    // Set before the failure return, so a caller can tell a failed run from one without records.
    if (result) *result = converted;
    if (converted != 1) return {};
    return ReadRecordLines(output);
}

std::vector<RecordFields> ReadRecordLines(const AnsiString& path) {
    std::string bytes;
    EXPECT_TRUE(Platform::ReadWholeFile(path, bytes)) << path;
    std::vector<RecordFields> records;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.ends_with('\r')) << "a record line ends with CR LF: " << line;
        std::istringstream words(line);
        RecordFields fields;
        // Extraction skips white space, which keeps the CR out of the last field; a blank inside a
        // name would split it and upset the count of nine.
        for (std::string word; words >> word;) fields.push_back(word);
        EXPECT_EQ(fields.size(), 9u) << line;
        records.push_back(fields);
    }
    return records;
}

}  // namespace CadReaderTest
