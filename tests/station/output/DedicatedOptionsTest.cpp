// The dedicated options on a board window: the window's choices go into the
// dialog, the confirmed choices come back, Cancel leaves the window as it was.
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/ListView.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "station/output/DedicatedOptions.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because an ofstream does not make missing directories and
// would fail without a word. The path is given in Windows form and translated, so tests can keep
// the names the program itself uses.
void MakeFile(const AnsiString& windowsPath) {
    const fs::path native = Platform::NativePath(windowsPath);
    fs::create_directories(native.parent_path());
    std::ofstream(native) << "x";
}

// Each test runs the dialog through Run and then, when it was confirmed, copies the choices to the
// window with the two Take functions. The fixture keeps the confirmed dialog alive in between,
// because those functions read its controls.
class DedicatedOptionsTest : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        Form1->ProgramFolder = "C:\\WQZ";
        window = new TForm2(Form1);
        // The last folder of the caption is the board's name: the dialog is expected to show
        // PANEL7.
        window->Caption = "C:\\QRNDATA\\PANEL7";
    }

    void TearDown() override {
        // The window owns the dialog, and an owner frees its components. The dialog therefore has
        // to go before the base teardown; deleting it later could free it twice.
        delete dialog;
        dialog = nullptr;
        BoardWindowTest::TearDown();
    }

    // Runs the options on the board window; `inside` sees the dialog shown.
    // True when confirmed: `dialog` then holds the dialog.
    bool Run(std::function<void(TTPForm&)> inside) {
        // Frees the dialog of an earlier Run in the same test before the pointer is overwritten.
        // On the first call the pointer is null and the delete does nothing.
        delete dialog;
        // The answer must be registered before the dialog is shown, since ShowDedicatedOptions
        // returns only when `inside` has clicked OK or Cancel. `inside` is copied into the
        // handler.
        Script::expectModal("TPForm", [inside](TForm& f) { inside(static_cast<TTPForm&>(f)); });
        dialog = ShowDedicatedOptions(window);
        return dialog != nullptr;
    }

    TTPForm* dialog = nullptr;
};

TEST_F(DedicatedOptionsTest, TheWindowsChoicesFillTheDialogAndTheConfirmedOnesComeBack) {
    window->TesterCompany = "UTRON";
    window->AutoView = true;
    // Indexes count from zero: 1 shows as "Format 2", and the pin code index 2 shows as "C code".
    window->FormatIndex = 1;
    window->PinCodeIndex = 2;
    window->FilledEmptyChannel = true;
    window->StartChnbNo = 5;
    MakeFile("C:\\OS2000\\X.UGO");

    ASSERT_TRUE(Run([](TTPForm& d) {
        EXPECT_EQ(d.Caption.get(), "Test Porgram...");
        EXPECT_EQ(d.BoardNameEdit->Text.get(), "PANEL7");
        EXPECT_EQ(d.ErrorCaption, "Error Message");
        EXPECT_EQ(d.InfoCaption, "Message...");
        EXPECT_EQ(d.NoTcrText, "TCR File not selected.");
        EXPECT_EQ(d.ComboBox1->Text.get(), "UTRON");
        EXPECT_EQ(d.ComboBox3->Text.get(), "Format 2");
        EXPECT_EQ(d.ComboBox2->Text.get(), "C code");
        EXPECT_TRUE(d.AutoView1->Checked.get());
        EXPECT_TRUE(d.FilledEmptyBox->Checked.get());
        EXPECT_EQ(d.StartChnbNo->Text.get(), "5");

        // The brand goes in before the FOREVER boxes are checked, because those options count only
        // while their boxes are enabled.
        d.ComboBox1->Text = "FOREVER";
        d.ComboBox2->Text = "D code";
        d.ComboBox4->Text = "250V";
        d.ComboBox5->Text = "6M";
        d.ComboBox6->Text = "25";
        // The largest signed 32-bit value, to show that the start channel makes the trip through
        // text and back unchanged.
        d.StartChnbNo->Text = "2147483647";
        for (TCheckBox* box : {d.ForeverCheckBox, d.MirrorCheckBox, d.GenAllPointCheckBox, d.UseDefFileCheckBox})
            box->Checked = true;
        // Scripted before the click on SelectButton, which opens this dialog and waits for its
        // answer.
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& open) {
            open.FileName = "C:\\OS2000\\X.UGO";
            return true;
        });
        d.SelectButton->Click();
        d.OKBtn->Click();
    }));
    EXPECT_EQ(dialog->Owner.get(), window);
    TakeDedicatedChoices(window, *dialog);
    TakeDedicatedOutputChoices(window, *dialog);

    EXPECT_EQ(window->TesterCompany, "FOREVER");
    EXPECT_EQ(window->ForeverDefFileName, "C:\\OS2000\\X.UGO");
    EXPECT_TRUE(window->ForeverTwoPoint);
    EXPECT_TRUE(window->ForeverMirrorX);
    EXPECT_TRUE(window->ForeverUseDefFile);
    EXPECT_TRUE(window->ForeverGenAllPoint);
    EXPECT_TRUE(window->FilledEmptyChannel);
    EXPECT_EQ(window->StartChnbNo, 2147483647);
    EXPECT_TRUE(window->AutoView);
    EXPECT_EQ(window->PinCodeIndex, 3);
    EXPECT_EQ(window->FormatIndex, 1);
    // These three come back as list positions, not as the text shown: "250V" gives 5, "6M" gives 5
    // and "25" gives 1.
    EXPECT_EQ(window->VoltIndex, 5);
    EXPECT_EQ(window->ImpedIndex, 5);
    EXPECT_EQ(window->OpenImpedIndex, 1);
}

// A FOREVER option comes back only for FOREVER and only where its box is
// enabled and checked.
TEST_F(DedicatedOptionsTest, ForeverOptionsComeBackOnlyWhereTheyApply) {
    struct Case {
        const char* brand;
        bool twoPoint;
        const char* company;
    };
    const Case cases[] = {
        {"FOREVER", true, "FOREVER"},
        {"FOREVER", false, "FOREVER"},
        {"TTI   ( TTU )", true, "TTI   ( TTU )"},
    };
    // The window is not reset between cases. The first one leaves both flags true, so the false
    // values expected afterwards show that the Take functions also clear flags.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + (c.twoPoint ? " two-point" : ""));
        ASSERT_TRUE(Run([&](TTPForm& d) {
            d.ComboBox1->Text = "FOREVER";
            d.ForeverCheckBox->Checked = true;
            d.MirrorCheckBox->Checked = true;
            // Changed only after the mirror box was checked: with two-point off, the mirror option
            // must not come back either.
            d.ForeverCheckBox->Checked = c.twoPoint;
            // The brand is set last, so in the TTI case boxes checked under FOREVER are left
            // behind and must not count.
            d.ComboBox1->Text = c.brand;
            d.OKBtn->Click();
        }));
        TakeDedicatedChoices(window, *dialog);
        TakeDedicatedOutputChoices(window, *dialog);
        const bool on = c.twoPoint && std::string(c.brand) == "FOREVER";
        EXPECT_EQ(window->TesterCompany, c.company);
        EXPECT_EQ(window->ForeverTwoPoint, on);
        EXPECT_EQ(window->ForeverMirrorX, on);
        EXPECT_FALSE(window->ForeverUseDefFile);
        EXPECT_FALSE(window->ForeverGenAllPoint);
    }
}

TEST_F(DedicatedOptionsTest, CancelTakesNothingBack) {
    window->TesterCompany = "KYOEI";
    window->StartChnbNo = 9;
    // Run returns false because no dialog came back, so there is nothing to hand to the Take
    // functions. The checks below show that showing the dialog did not itself change the window.
    EXPECT_FALSE(Run([](TTPForm& d) {
        d.ComboBox1->Text = "READ";
        d.StartChnbNo->Text = "3";
        d.CancelBtn->Click();
    }));
    EXPECT_EQ(window->TesterCompany, "KYOEI");
    EXPECT_EQ(window->StartChnbNo, 9);
}

TEST_F(DedicatedOptionsTest, AChannelMapIsPickedByButtonOrDoubleClick) {
    for (const char* name : {"b.tcr", "A.TCR", "c.txt"}) MakeFile(AnsiString("C:\\WQZ\\TCRT\\") + name);
    // A folder whose name ends in .TCR must stay out of the list, just like c.txt.
    fs::create_directories(Platform::NativePath("C:\\WQZ\\TCRT") + "/D.TCR");

    ASSERT_TRUE(Run([](TTPForm& d) {
        std::vector<std::string> names;
        for (int i = 0; i < d.ListView2->Items->Count; ++i) {
            TListItem* item = d.ListView2->Items->Item[i];
            names.push_back(item->Caption.get().str());
            EXPECT_EQ((*item->SubItems)[0], "C:\\WQZ\\TCRT\\");
        }
        // The extension matches in either case, and A.TCR comes first although b.tcr was made
        // before it.
        EXPECT_EQ(names, (std::vector<std::string>{"A.TCR", "b.tcr"}));

        d.ComboBox1->Text = "SINK";
        d.SpeedButton2->Click();   // nothing selected: nothing taken
        EXPECT_EQ(d.Edit3->Text.get(), "");
        d.ListView2->Selected = d.ListView2->Items->Item[1];
        d.SpeedButton2->Click();
        EXPECT_EQ(d.Edit3->Text.get(), "C:\\WQZ\\TCRT\\b.tcr");
        EXPECT_EQ(d.Edit3->Hint.get(), "C:\\WQZ\\TCRT\\b.tcr");
        EXPECT_EQ(d.ActiveControl.get(), d.Edit3);
        d.ListView2->Selected = d.ListView2->Items->Item[0];
        // The double click replaces the earlier pick without any click on the button.
        d.ListView2->DblClick();
        EXPECT_EQ(d.Edit3->Text.get(), "C:\\WQZ\\TCRT\\A.TCR");
        d.OKBtn->Click();
    }));
    TakeDedicatedChoices(window, *dialog);
    TakeDedicatedOutputChoices(window, *dialog);
    EXPECT_EQ(window->TcrFileName, "C:\\WQZ\\TCRT\\A.TCR");
    EXPECT_EQ(window->TesterCompany, "SINK");
}

}  // namespace
