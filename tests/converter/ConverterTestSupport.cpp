/*
 * Drives the converter library for the tests and stands in for the people and converters around
 * it. The fixture restores the converter table, sets the screen size and moves into a work folder,
 * then puts folder and table back at the end. Within a test, dialog answers and message boxes are
 * queued before the export is called, because the library consumes them during that call.
 * Recording converters replace entries of the shared table, so they must be created after the
 * fixture's set-up. The file helpers take Windows paths and map them to native ones before
 * touching the disk.
 */
#include "ConverterTestSupport.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/TestEnvironment.h"

#include <cstring>
#include <fstream>
#include <memory>

namespace ConverterTest {

namespace fs = std::filesystem;

// Only the fourth and fifth buffers are read back, as these carry the results.
ExportResultTexts CallExport(const std::array<std::string, 5>& texts, ExportFunction call) {
    // Exactly the callers' size, so that a write past a buffer is caught.
    std::array<std::unique_ptr<char[]>, 5> buffers;
    for (std::size_t i = 0; i < 5; ++i) {
        buffers[i] = std::make_unique<char[]>(kArgTextSize);
        std::memset(buffers[i].get(), 0, kArgTextSize);
        // A text of kArgTextSize or more characters fills its buffer with no terminator left,
        // which is how a test makes an unterminated argument.
        std::memcpy(buffers[i].get(), texts[i].data(), std::min<std::size_t>(texts[i].size(), kArgTextSize));
    }
    ExportResultTexts out;
    out.result = call(buffers[0].get(), buffers[1].get(), buffers[2].get(), buffers[3].get(), buffers[4].get());
    // The bounded length keeps the read inside the buffer even when the export leaves no
    // terminator.
    out.fourth.assign(buffers[3].get(), strnlen(buffers[3].get(), kArgTextSize));
    out.fifth.assign(buffers[4].get(), strnlen(buffers[4].get(), kArgTextSize));
    return out;
}

void ChooseFile(const AnsiString& path, int filterIndex) {
    // The path is captured by value because the answer runs later, when the dialog opens.
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [path, filterIndex](TOpenDialog& d) {
        d.FileName = path;
        d.FilterIndex = filterIndex;
        return true;
    });
}

void CancelDialog() {
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog&) { return false; });
}

void ExpectFinished(const char* caption) {
    // Only the pointer is captured, so the caption must live until the box is shown; string
    // literals do.
    Script::expectMessageBox(IDOK, [caption](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "QRN Data Generate Finish !!  ");
        EXPECT_EQ(box.caption, caption);
    });
}

std::string Native(const AnsiString& windowsPath) { return Platform::NativePath(windowsPath); }

void Touch(const AnsiString& windowsPath, const std::string& bytes) {
    const fs::path p = Native(windowsPath);
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on disk when the
    // function returns.
    std::ofstream(p, std::ios::binary) << bytes;
}

void MakeLayer(const AnsiString& layerFolder, std::size_t imageSize) {
    Touch(layerFolder + "\\QRNW.QZL", std::string(imageSize, '\0'));
}

std::string ReadFile(const AnsiString& windowsPath) {
    std::ifstream in(Native(windowsPath), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

RecordingConverters::RecordingConverters() {
    ConverterTable& table = Converters();
    // The entries capture this object, so it must outlive every call through the table and must
    // not be moved.
    table.ResetLmObj = [this] { ++resets; };
    table.ConvertLmObj = [this](const AnsiString& input, const AnsiString& folder) {
        calls.push_back("LmObj " + input.str() + " " + folder.str());
        return result;
    };
    table.ConvertIpcNtd = [this](const AnsiString& input, const AnsiString& output, int variant) {
        // The global net offset is read at the time of the call, which shows what a converter
        // would have seen.
        calls.push_back("IpcNtd " + input.str() + " " + output.str() + " " + std::to_string(variant) + " offset " +
                        std::to_string(NetNumberOffset));
        return result;
    };
    table.ConvertIpc356 = [this](const AnsiString& input, const AnsiString& output) {
        calls.push_back("Ipc356 " + input.str() + " " + output.str());
        return result;
    };
    table.ConvertFabmasterParts = [this] {
        calls.push_back("Fabmaster");
        return result;
    };
}

void ConverterFixture::SetUp() {
    RestoreConverters();
    Screen->SetSizeForTests(1024, 768);
    work = fs::path(Platform::Testing::TestFolder()) / "work";
    fs::create_directories(work);
    // The old folder is saved before the change, because TearDown has nothing else to return to.
    saved_ = fs::current_path();
    fs::current_path(work);
}

void ConverterFixture::TearDown() {
    fs::current_path(saved_);
    RestoreConverters();
}

}  // namespace ConverterTest
