/*
 * Drives the CAD import the way a command line would and gathers its outcome for comparison as
 * plain strings. RunReader puts the bytes on disk and passes the path to RunImport, which clears
 * the old output, captures the console around the call and reads back what was written. The
 * remaining functions prepare input bytes or pick fields out of the records.
 */
#include "tests/cadreader/ReaderConversion.h"

#include "cadreader/import/CadImport.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "wq_test_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace CadReaderTest {

ReaderRun RunReader(const char* cadType, const char* fileName, const std::string& bytes) {
    return RunImport({cadType, WriteImportFile(fileName, bytes).str()});
}

ReaderRun RunImport(const std::vector<std::string>& entries) {
    // Output left by an earlier run would make this one look as if it had written a file.
    if (FileExists(kImportOutput)) DeleteFile(kImportOutput);
    // The empty entry fills the program name's place; the other pointers borrow from entries,
    // which outlives the call.
    std::vector<const char*> arguments{""};
    for (const std::string& entry : entries) arguments.push_back(entry.c_str());
    arguments.push_back(kImportOutput);
    ReaderRun run;
    ::testing::internal::CaptureStdout();
    run.result = QzRdCad::RunCadImport(static_cast<int>(arguments.size()), arguments.data());
    run.console = ::testing::internal::GetCapturedStdout();
    run.written = FileExists(kImportOutput);
    if (run.written) {
        EXPECT_TRUE(Platform::ReadWholeFile(kImportOutput, run.text));
        run.records = ReadRecordLines(kImportOutput);
    }
    return run;
}

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(WQ_CADREADER_FIXTURES "/") + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string CrLfText(const std::vector<std::string>& lines) { return IpcFile(lines, "\r\n"); }

std::string WithCrLf(const std::string& text) {
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        // Expects bare LF ends: a CR already there would be doubled.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

std::vector<std::string> Points(const ReaderRun& run) {
    std::vector<std::string> points;
    // Fields 2 and 3 are left out, and at() throws on a record that is too short.
    for (const RecordFields& r : run.records)
        points.push_back(r.at(0) + " " + r.at(1) + " " + r.at(4) + " " + r.at(5) + " " + r.at(6) + " " + r.at(7));
    return points;
}

std::vector<std::string> FieldOf(const std::vector<RecordFields>& records, int field) {
    std::vector<std::string> values;
    for (const RecordFields& r : records) values.push_back(r.at(static_cast<std::size_t>(field)));
    return values;
}

}  // namespace CadReaderTest
