#pragma once
// What the converter library's tests share: a fixture with a screen of
// 1024 x 768 and a current folder of its own, calls of the export with
// buffers of exactly the callers' size, the open dialog's answers, and
// converters that record their calls.
#include "converter/entry/ConverterState.h"
#include "converter/entry/Export.h"
#include "converter/job/Converters.h"

#include "platform/system/text/AnsiString.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ConverterTest {

using ExportFunction = std::int32_t (*)(char*, char*, char*, char*, char*);

struct ExportResultTexts {
    int result = 0;
    std::string fourth;
    std::string fifth;
};

// Calls the export with five buffers of kArgTextSize bytes filled from the texts.
ExportResultTexts CallExport(const std::array<std::string, 5>& texts, ExportFunction call = LmExt2Qrn);

// The next open dialog chooses this file under this filter, or is cancelled.
void ChooseFile(const AnsiString& path, int filterIndex);
void CancelDialog();
// The success box of a type, answered with OK.
void ExpectFinished(const char* caption);

std::string Native(const AnsiString& windowsPath);
// Writes a file of these bytes, making its folders.
void Touch(const AnsiString& windowsPath, const std::string& bytes = "x");
// A layer folder whose image file has this many bytes.
void MakeLayer(const AnsiString& layerFolder, std::size_t imageSize);
std::string ReadFile(const AnsiString& windowsPath);

// Every converter records its call ("IpcNtd <input> <output> <variant>"...)
// and returns `result`.
struct RecordingConverters {
    RecordingConverters();
    std::vector<std::string> calls;
    int result = 1;
    int resets = 0;
};

class ConverterFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The process's current folder for this test (outside the drive roots).
    std::filesystem::path work;

private:
    std::filesystem::path saved_;
};

}  // namespace ConverterTest
