// Every caption of the converter's import window shows whole: as the window
// opens, and with the titles, the header's labels and values and the status
// line an IPC-D-356A import gives it. The converter speaks one language.
#include "Ipc356TestSupport.h"

#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/testing/ClippedCaptions.h"

namespace {

using namespace ConverterTest;
using Platform::Testing::ClippedCaptionReport;

TEST_F(ConverterFixture, TheImportWindowShowsItsDesignCaptionsWhole) {
    CancelDialog();
    MainForm = new TMainForm(Application);
    MainForm->ShowModal();
    EXPECT_EQ(ClippedCaptionReport(*MainForm), "");
    FreeAndNil(MainForm);
}

TEST_F(Ipc356Test, TheImportWindowShowsAnImportsCaptionsWhole) {
    FreeAndNil(MainForm);
    PutFixture("BOARD.356");
    // The window as the finishing box finds it: every text of the job set.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall&) {
        ASSERT_NE(MainForm, nullptr);
        EXPECT_EQ(ClippedCaptionReport(*MainForm), "");
    });
    EXPECT_EQ(CallExport({"IPC_D_356A", kInput, "", kJob, ""}).result, 1);
}

}  // namespace
