// The export as the station calls it: the library loaded by its Windows
// name, the export looked up by name, five buffers of 128 bytes.
#include "ConverterTestSupport.h"

#include "converter/entry/MainForm.h"

#include "platform/script/Script.h"
#include "platform/system/program/DynLoad.h"

#include <fstream>

namespace {

using ConverterTest::CallExport;
using ConverterTest::CancelDialog;
using ConverterTest::ConverterFixture;
using ConverterTest::ExpectFinished;
using ConverterTest::ExportFunction;
using ConverterTest::ExportResultTexts;
using ConverterTest::RecordingConverters;
using ConverterTest::Touch;

// A failed ASSERT in SetUp skips the test body but still runs TearDown, so the module pointer
// starts as null and is tested before the library is released.
class ExportLoadOwnProcess : public ConverterFixture {
protected:
    void SetUp() override {
        ConverterFixture::SetUp();
        module = LoadLibraryA("Ext2QrnD.dll");
        ASSERT_NE(module, nullptr);
        // The cast is unchecked: ExportFunction must match the real signature, five char pointers
        // and a 32-bit result.
        call = reinterpret_cast<ExportFunction>(GetProcAddress(module, "LmExt2Qrn"));
        ASSERT_NE(call, nullptr);
    }
    void TearDown() override {
        if (module) {
            EXPECT_TRUE(FreeLibrary(module));
        }
        ConverterFixture::TearDown();
    }
    HMODULE module = nullptr;
    ExportFunction call = nullptr;
};

// Callers find the variable under its leading underscore, and the plain name must stay absent from
// the export table.
TEST_F(ExportLoadOwnProcess, TheWindowVariableIsExportedByItsDecoratedName) {
    EXPECT_NE(GetProcAddress(module, "_MainForm"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "MainForm"), nullptr);
}

// Both calls cancel the dialog. The first starts with empty buffers, the second with filled ones,
// so only the second shows that old text is cleared.
TEST_F(ExportLoadOwnProcess, ACancelledDialogReturnsZeroAndEmptiesTheLastTwoBuffers) {
    CancelDialog();
    const ExportResultTexts empty = CallExport({"", "", "", "", ""}, call);
    EXPECT_EQ(empty.result, 0);
    EXPECT_EQ(empty.fourth, "");
    EXPECT_EQ(empty.fifth, "");
    EXPECT_EQ(MainForm, nullptr) << "the window is freed";

    // A folder text in the fourth and a file name in the fifth are emptied too.
    CancelDialog();
    const ExportResultTexts named = CallExport({"", "", "", "C:\\MERVEL\\PCB", "C:\\WORK\\RET.TXT"}, call);
    EXPECT_EQ(named.result, 0);
    EXPECT_EQ(named.fourth, "");
    EXPECT_EQ(named.fifth, "");
}

// With "IGI" in the first text and the input in the second, no dialog answer is queued. The folder
// goes in as the fourth text but comes back in the fifth, while the fourth returns the input path.
TEST_F(ExportLoadOwnProcess, ATypeKeyInTheFirstTextNamesTheReturnPathFile) {
    RecordingConverters converters;
    Touch("C:\\DATA\\BOARD.IPC");
    ExpectFinished("Igi To Qrn");
    const ExportResultTexts out = CallExport({"IGI", "C:\\DATA\\BOARD.IPC", "", "C:\\MERVEL\\PCB\\JOB7", ""}, call);
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.fourth, "C:\\DATA\\BOARD.IPC");
    EXPECT_EQ(out.fifth, "C:\\MERVEL\\PCB\\JOB7");
    // IGI input reaches the IpcNtd converter with variant 0 and a net offset of 0.
    EXPECT_EQ(converters.calls, (std::vector<std::string>{"IpcNtd C:\\DATA\\BOARD.IPC C:\\MERVEL\\PCB\\JOB7 0 offset 0"}));
    // The key went into the fifth text, which is no ".TXT" name: the default file.
    std::ifstream file(work / "ReturnPath.Txt", std::ios::binary);
    // The file lies in the fixture's current folder and holds the job folder, closed by CR LF.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "C:\\MERVEL\\PCB\\JOB7\r\n");
}

// Each of the five texts in turn fills its buffer to the last byte, leaving no terminator.
TEST_F(ExportLoadOwnProcess, ATextWithNoEndInItsBufferIsRefusedWithoutReadingOrWritingPastIt) {
    for (int index = 0; index < 5; ++index) {
        // The last two texts start filled, so finding them empty afterwards proves that the
        // refusal clears them.
        std::array<std::string, 5> texts{"", "", "", "C:\\OLD", "C:\\OLD.TXT"};
        texts[static_cast<std::size_t>(index)] = std::string(kArgTextSize, 'A');
        const ExportResultTexts out = CallExport(texts, call);
        EXPECT_EQ(out.result, -1) << index;
        EXPECT_EQ(out.fourth, "") << index;
        EXPECT_EQ(out.fifth, "") << index;
    }
    // An empty record shows that the refusal comes before a form puts anything on the screen.
    EXPECT_TRUE(Script::recordedTexts().empty()) << "no window was shown";
}

}  // namespace
