/*
 * Runs the LM-OBJ conversion from a known start and turns its log into plain strings. The
 * conversion state is global, so SetUp and TearDown clear it on both sides of a test, and Convert
 * clears it again so that one test can convert several times. SetUp also makes the window whose
 * Rich1 holds the log; LogTexts reads it there and needs the window to be alive.
 */
#include "LmObjTestSupport.h"

#include "converter/LayerSlots.h"
#include "converter/LmObjConvert.h"
#include "converter/entry/MainForm.h"

#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "tests/support/NativeFile.h"
#include "wq_test_paths.h"

namespace ConverterTest {

namespace fs = std::filesystem;

namespace {
void ClearModes() {
    SelectMode = ReloadMode = false;
    LayerSelectList.clear();
}
}  // namespace

void PutObjFixture(const char* name, const AnsiString& path) {
    Touch(path, ReadNative(fs::path(WQ_CONVERTER_FIXTURES) / name));
}

void LmObjTest::SetUp() {
    ConverterFixture::SetUp();
    ResetConversionState();
    ResetLmObjState();
    JobTypeName = "OBJ#1";
    ClearModes();
    MainForm = new TMainForm(nullptr);
}

void LmObjTest::TearDown() {
    FreeAndNil(MainForm);
    ResetConversionState();
    ResetLmObjState();
    ClearModes();
    ConverterFixture::TearDown();
}

int LmObjTest::Convert(const AnsiString& input, const AnsiString& job) {
    ResetConversionState();
    ResetLmObjState();
    return ConvertLmObj(input, job);
}

std::vector<std::string> LmObjTest::LogTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : Script::screenRuns(*MainForm->Rich1)) {
        std::string text;
        // Only yellow and aqua are marked, so a run of another colour enters as bare text.
        for (const Script::ScreenRun& run : line)
            text += (run.color == clYellow ? "[yellow]" : run.color == clAqua ? "[aqua]" : "") + run.text;
        texts.push_back(text);
    }
    return texts;
}

bool LmObjTest::Exists(const AnsiString& path) { return fs::exists(Native(path)); }

}  // namespace ConverterTest
