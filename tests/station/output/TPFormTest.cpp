// The dedicated options dialog driven through the scripted driver: the
// brand and list changes, the start channel, the refusals of OK and the
// settings it keeps in the registry.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/ListView.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "station/output/TPForm.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shows the options dialog modally and works its controls from a scripted function, then checks
// the modal result and the values under one registry key. A test may first store values there,
// Show builds a new dialog and runs the function inside it, and the key is read back afterwards.
// Each Show starts with a new dialog, so the registry is what carries settings from one to the
// next. Message boxes and file dialogs have to be queued before the click that opens them.
constexpr char kKey[] = "SOFTWARE\\Corvane\\WQZ730\\Dedicate";

std::vector<std::string> Entries(const TComboBox* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->Items->Count; ++i) out.push_back((*list->Items)[i].str());
    return out;
}

// Setting Text runs the dialog's change handling at once, so the tests can read indexes and
// enabled states on the next line.
void Pick(TComboBox* list, const char* text) { list->Text = text; }

// The settings key, opened (and made) for a test to fill or to read.
class DedicateKey {
public:
    DedicateKey() {
        registry.RootKey = HKEY_LOCAL_MACHINE;
        EXPECT_TRUE(registry.OpenKey(kKey, true));
    }
    TRegistry registry;
};

// The temporary keeps the key open until the end of the statement, long enough for the write.
void StoreText(const char* name, const char* value) { DedicateKey().registry.WriteString(name, value); }

void StoreFlag(const char* name, bool value) { DedicateKey().registry.WriteBool(name, value); }

void ExpectStoredTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    DedicateKey key;
    for (const auto& [name, value] : texts) EXPECT_EQ(key.registry.ReadString(name), value) << name;
}

// The content does not matter, as the tests need the file merely to exist. The temporary stream
// closes it before the function returns.
void MakeFile(const AnsiString& windowsPath) {
    const std::filesystem::path native = Platform::NativePath(windowsPath);
    std::filesystem::create_directories(native.parent_path());
    std::ofstream(native) << "x";
}

class TPFormTest : public ::testing::Test {
protected:
    // Shows a new dialog filled as the generator fills it on a new board
    // window; `inside` sees it shown and closes it. The dialog's result.
    int Show(std::function<void(TTPForm&)> inside) {
        // The member keeps the dialog alive after ShowModal returns, so a test can still read its
        // Tag; the next Show replaces it.
        form = std::make_unique<TTPForm>(nullptr);
        form->BoardFolder = "C:\\QRNDATA\\BOARD1";
        form->StartChnbNo->Text = "0";
        // Has to be queued before ShowModal, which runs it while the dialog is shown. ShowModal
        // does not return before that, so callers may capture their locals by reference.
        Script::expectModal("TPForm", [inside](TForm& f) { inside(static_cast<TTPForm&>(f)); });
        return form->ShowModal();
    }

    std::unique_ptr<TTPForm> form;
};

// The dialog is cancelled, yet the key holds eleven values afterwards: the eight texts, Side,
// AutoView and FilledEmpty.
TEST_F(TPFormTest, FirstRunShowsTheDefaultsAndStoresTheElevenValues) {
    EXPECT_EQ(Show([](TTPForm& d) {
                  // Tag is -1 until OK accepts the settings, which sets it to 1.
                  EXPECT_EQ(d.Tag, -1);
                  EXPECT_EQ(d.BoardNameEdit->Text.get(), "BOARD1");
                  EXPECT_EQ(d.ComboBox1->Text.get(), "CORVANE");
                  EXPECT_EQ(d.SideGroup->ItemIndex.get(), SideBoth);
                  EXPECT_EQ(d.ComboBox3->Text.get(), "Format 1");
                  EXPECT_EQ(d.ComboBox2->Text.get(), "A code");
                  EXPECT_EQ(d.ComboBox4->Text.get(), "150V");
                  EXPECT_EQ(d.ComboBox5->Text.get(), "3M");
                  EXPECT_EQ(d.ComboBox6->Text.get(), "100");
                  EXPECT_FALSE(d.AutoView1->Checked.get());
                  EXPECT_FALSE(d.FilledEmptyBox->Checked.get());
                  EXPECT_FALSE(d.StartChnbNo->Enabled.get());
                  EXPECT_EQ(d.StartChnbNo->Text.get(), "0");
                  EXPECT_EQ(d.BrandIndex, BrandCorvane);
                  EXPECT_EQ(d.FormatIndex, 0);
                  EXPECT_EQ(d.PinCodeIndex, 0);
                  EXPECT_EQ(d.VoltIndex, 3);
                  EXPECT_EQ(d.ImpedIndex, 3);
                  EXPECT_EQ(d.OpenImpedIndex, 3);
                  d.CancelBtn->Click();
              }),
              mrCancel);

    DedicateKey key;
    ExpectStoredTexts({
        {"Company", "CORVANE"}, {"Format", "Format 1"}, {"PinCode", "A code"}, {"TCR", ""},
        {"Volt", "150V"},       {"Imped", "3M"},        {"OpenImped", "100"},  {"StartChnbNo", "0"},
    });
    TRegistry& registry = key.registry;
    EXPECT_EQ(registry.ReadInteger("Side"), 2);
    EXPECT_FALSE(registry.ReadBool("AutoView"));
    EXPECT_FALSE(registry.ReadBool("FilledEmpty"));
    // The five values of the FOREVER options are not written on a first run; an accepted OK brings
    // the total to sixteen.
    for (const char* name : {"ForeverFileName", "ForeverCheck", "MirrorCheck", "UseDefFileCheck", "GenAllPointCheck"})
        EXPECT_FALSE(registry.ValueExists(name)) << name;
}

// Each brand enables its controls; UTRON and FOREVER here with "Format 1".
TEST_F(TPFormTest, EachBrandEnablesItsControls) {
    // The flags are the expected enabled states in the order they are checked below: list is
    // ListView2, pick is SpeedButton2 and tcr is Edit3.
    struct Row {
        const char* text;
        int brand;
        bool list, pick, pinCode, tcr, autoView, format, forever;
    };
    const Row rows[] = {
        {"CORVANE", BrandCorvane, 0, 0, 0, 0, 1, 1, 0},
        {"SINK", BrandSink, 1, 1, 1, 1, 0, 0, 0},
        {"UTRON", BrandUtron, 1, 1, 0, 1, 0, 1, 0},
        {"KYOEI", BrandKyoei, 0, 0, 0, 0, 1, 0, 0},
        {"TAIYO", BrandTaiyo, 0, 0, 0, 0, 1, 0, 0},
        {"FOREVER", BrandForever, 0, 1, 0, 1, 0, 1, 1},
        {"MASON", BrandMason, 0, 0, 0, 0, 1, 0, 0},
        {"TTI   ( TTU )", BrandTti, 0, 0, 0, 0, 1, 0, 0},
        {"PANTECH", BrandPantech, 0, 0, 0, 0, 1, 0, 0},
        {"READ", BrandRead, 0, 0, 0, 0, 1, 1, 0},
        // A text that names no brand: CORVANE's index, KYOEI's controls.
        {"NOBRAND", BrandCorvane, 0, 0, 0, 0, 1, 0, 0},
    };
    // All rows run in one dialog, so each brand must also undo the one before it: KYOEI has to
    // turn off the list, the button and Edit3 that UTRON enabled.
    Show([&](TTPForm& d) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.text);
            Pick(d.ComboBox1, r.text);
            EXPECT_EQ(d.BrandIndex, r.brand);
            // NOBRAND shares CORVANE's index, so its text has to change to CORVANE; the other
            // brands keep the text picked.
            EXPECT_EQ(d.ComboBox1->Text.get(), r.brand == BrandCorvane ? "CORVANE" : r.text);
            EXPECT_EQ(d.ListView2->Enabled.get(), r.list);
            EXPECT_EQ(d.SpeedButton2->Enabled.get(), r.pick);
            EXPECT_EQ(d.ComboBox2->Enabled.get(), r.pinCode);
            EXPECT_EQ(d.Edit3->Enabled.get(), r.tcr);
            EXPECT_EQ(d.AutoView1->Enabled.get(), r.autoView);
            EXPECT_EQ(d.ComboBox3->Enabled.get(), r.format);
            EXPECT_EQ(d.ForeverCheckBox->Enabled.get(), r.forever);
            EXPECT_TRUE(d.ListView2->Visible.get());
            EXPECT_FALSE(d.Panel2->Visible.get());
        }
        d.CancelBtn->Click();
    });
}

TEST_F(TPFormTest, SecondFormatShowsTheVoltPanelAndTheVoltageRefillsImped) {
    Show([](TTPForm& d) {
        // Each round goes to the second format and back, so the switch must work both ways:
        // ComboBox2 and Edit3 trade their enabled states each time.
        for (const char* brand : {"UTRON", "FOREVER"}) {
            SCOPED_TRACE(brand);
            Pick(d.ComboBox1, brand);
            Pick(d.ComboBox3, "Format 2");
            EXPECT_EQ(d.FormatIndex, 1);
            EXPECT_FALSE(d.ListView2->Visible.get());
            EXPECT_TRUE(d.Panel2->Visible.get());
            EXPECT_TRUE(d.ComboBox2->Enabled.get());
            EXPECT_TRUE(d.AutoView1->Enabled.get());
            EXPECT_FALSE(d.Edit3->Enabled.get());
            EXPECT_FALSE(d.SpeedButton2->Enabled.get());
            Pick(d.ComboBox3, "Format 1");
            EXPECT_TRUE(d.ListView2->Visible.get());
            EXPECT_FALSE(d.Panel2->Visible.get());
            EXPECT_FALSE(d.ComboBox2->Enabled.get());
            EXPECT_TRUE(d.Edit3->Enabled.get());
        }

        // A format that is no entry falls back to the first.
        Pick(d.ComboBox3, "Format 7");
        EXPECT_EQ(d.ComboBox3->Text.get(), "Format 1");
        EXPECT_EQ(d.FormatIndex, 0);

        // No resistance can be chosen at 100V, so the list is disabled and its index is 0.
        Pick(d.ComboBox4, "100V");
        EXPECT_FALSE(d.ComboBox5->Enabled.get());
        EXPECT_EQ(d.ImpedIndex, 0);
        // The new voltage refills the list and chooses 4M at index 3. The entries then rise by 1M,
        // which puts 9M at 3 + 5 = 8.
        Pick(d.ComboBox4, "250V");
        EXPECT_TRUE(d.ComboBox5->Enabled.get());
        EXPECT_EQ(d.ComboBox5->Items->Count, 11);
        EXPECT_EQ(d.ComboBox5->Text.get(), "4M");
        EXPECT_EQ(d.ImpedIndex, 3);
        EXPECT_EQ(d.VoltIndex, 5);
        Pick(d.ComboBox5, "9M");
        EXPECT_EQ(d.ImpedIndex, 8);
        d.CancelBtn->Click();
    });
}

TEST_F(TPFormTest, OpenResistanceSecondEntryFollowsTheBrand) {
    Show([](TTPForm& d) {
        // The choice is held by its index, not its text: entry 1 shows 20, then 25 under FOREVER,
        // then 20 under UTRON. Looking up the old text 20 in FOREVER's list would find nothing.
        Pick(d.ComboBox6, "20");
        EXPECT_EQ(d.OpenImpedIndex, 1);
        Pick(d.ComboBox1, "FOREVER");
        EXPECT_EQ(Entries(d.ComboBox6),
                  (std::vector<std::string>{"10", "25", "50", "100", "250", "500", "1K", "2K", "5K", "10K"}));
        EXPECT_EQ(d.ComboBox6->Text.get(), "25");   // the chosen entry shows its new value
        EXPECT_EQ(d.OpenImpedIndex, 1);
        Pick(d.ComboBox1, "UTRON");
        EXPECT_EQ((*d.ComboBox6->Items)[1], "20");
        EXPECT_EQ(d.ComboBox6->Text.get(), "20");
        d.CancelBtn->Click();
    });
}

TEST_F(TPFormTest, StartChannelKeepsItsLeadingDigits) {
    Show([](TTPForm& d) {
        d.FilledEmptyBox->Checked = true;
        EXPECT_TRUE(d.StartChnbNo->Enabled.get());
        // Reading stops at the first character that is no digit, so 12a4 gives 12, while x and -5
        // start with none and give 0. Blanks around the 7 are dropped, and 0042 keeps its zeros,
        // so the result stays text and is not printed anew from a number.
        const std::pair<const char*, const char*> cases[] = {
            {"12a4", "12"}, {"x", "0"}, {"  7 ", "7"}, {"", "0"}, {"-5", "0"}, {"0042", "0042"},
        };
        for (const auto& [typed, kept] : cases) {
            d.StartChnbNo->Text = typed;
            EXPECT_EQ(d.StartChnbNo->Text.get(), kept) << typed;
        }
        d.FilledEmptyBox->Checked = false;
        EXPECT_FALSE(d.StartChnbNo->Enabled.get());
        d.CancelBtn->Click();
    });
}

TEST_F(TPFormTest, OkRefusesAStartChannelBeyondThirtyTwoBits) {
    EXPECT_EQ(Show([](TTPForm& d) {
                  // 2147483648 is 2^31, one more than a signed 32-bit number holds. It consists of
                  // digits alone, so the edit keeps it and the refusal is left to OK. The test
                  // does not tick FilledEmptyBox; the range is checked even so.
                  d.StartChnbNo->Text = "2147483648";
                  BoardFixture::ExpectBox("Start Chnb No. out of range", "Error Message");
                  d.OKBtn->Click();
                  EXPECT_EQ(d.Tag, -1);
                  // With mrNone the dialog stays open after the refusal, so the value can be
                  // corrected and OK clicked again.
                  EXPECT_EQ(d.ModalResult.get(), mrNone);
                  d.StartChnbNo->Text = "2147483647";
                  d.OKBtn->Click();
              }),
              mrOk);
    EXPECT_EQ(form->Tag, 1);
}

// SINK, and UTRON with "Format 1", read a channel-map file: OK wants one.
TEST_F(TPFormTest, OkRefusesAMissingChannelMap) {
    struct Case {
        const char* brand;
        const char* format;
        const char* tcr;
        bool refused;
    };
    // A path that ends in a backslash names no file and is refused. C:\A passes although the test
    // makes no such file, so here the text decides and not the disk. UTRON needs the map with the
    // first format but not the second, SINK with both.
    const Case cases[] = {
        {"SINK", "Format 1", "C:\\", true},   {"SINK", "Format 2", "", true},
        {"UTRON", "Format 1", "C:\\", true},  {"UTRON", "Format 2", "", false},
        {"SINK", "Format 1", "C:\\A", false}, {"CORVANE", "Format 1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.format + " \"" + c.tcr + "\"");
        EXPECT_EQ(Show([&](TTPForm& d) {
                      Pick(d.ComboBox1, c.brand);
                      Pick(d.ComboBox3, c.format);
                      d.Edit3->Text = c.tcr;
                      // A refused dialog is still open, so Cancel has to end it; that is why these
                      // cases expect mrCancel.
                      if (c.refused) {
                          BoardFixture::ExpectBox("TCR File not selected.", "Error Message");
                          d.OKBtn->Click();
                          EXPECT_EQ(d.Tag, -1);
                          EXPECT_EQ(d.ModalResult.get(), mrNone);
                          d.CancelBtn->Click();
                      } else {
                          d.OKBtn->Click();
                      }
                  }),
                  c.refused ? mrCancel : mrOk);
    }
}

TEST_F(TPFormTest, ForeverDefinitionFileMustBeSelectedAndExist) {
    const AnsiString definition = "C:\\OS2000\\DATA\\BOARD.UGO";
    // The stored file really exists, so the first refusal below comes from the empty file name box
    // and not from a missing file.
    MakeFile(definition);
    StoreText("Company", "FOREVER");
    StoreText("ForeverFileName", definition.c_str());
    StoreFlag("ForeverCheck", true);
    StoreFlag("UseDefFileCheck", true);

    const AnsiString noFile = " Forever File not selected ... ";
    EXPECT_EQ(Show([&](TTPForm& d) {
                  EXPECT_TRUE(d.ForeverCheckBox->Checked.get());
                  EXPECT_TRUE(d.FileNameEdit->Enabled.get());
                  // Hint carries the full path, while Text gets just the file name, and only once
                  // the file is chosen with SelectButton.
                  EXPECT_EQ(d.FileNameEdit->Hint.get(), definition);
                  EXPECT_EQ(d.FileNameEdit->Text.get(), "");   // restored, not chosen again
                  BoardFixture::ExpectBox(noFile, "Error Message");
                  d.OKBtn->Click();
                  EXPECT_EQ(d.Tag, -1);

                  // The open dialog starts at the kept path; the chosen file is then deleted.
                  Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [&](TOpenDialog& open) {
                      EXPECT_EQ(open.FileName, definition);
                      // Accepts the dialog with the path it already shows.
                      return true;
                  });
                  d.SelectButton->Click();
                  EXPECT_EQ(d.FileNameEdit->Text.get(), "BOARD.UGO");
                  // Now a file is chosen but gone from the disk, which OK refuses with the same
                  // message.
                  ASSERT_TRUE(DeleteFile(definition));
                  BoardFixture::ExpectBox(noFile, "Error Message");
                  d.OKBtn->Click();
                  EXPECT_EQ(d.Tag, -1);

                  // Without the definition file the choice is accepted.
                  d.UseDefFileCheckBox->Checked = false;
                  EXPECT_FALSE(d.FileNameEdit->Enabled.get());
                  EXPECT_FALSE(d.SelectButton->Enabled.get());
                  d.OKBtn->Click();
              }),
              mrOk);
}

TEST_F(TPFormTest, ForeverOptionsFollowTheTwoPointBox) {
    Show([](TTPForm& d) {
        Pick(d.ComboBox1, "FOREVER");
        EXPECT_FALSE(d.MirrorCheckBox->Enabled.get());
        // The options open in two steps: this box enables the other three, and UseDefFileCheckBox
        // must be ticked as well before SelectButton and FileNameEdit follow.
        d.ForeverCheckBox->Checked = true;
        for (TCheckBox* box : {d.MirrorCheckBox, d.GenAllPointCheckBox, d.UseDefFileCheckBox})
            EXPECT_TRUE(box->Enabled.get());
        EXPECT_FALSE(d.SelectButton->Enabled.get());
        d.UseDefFileCheckBox->Checked = true;
        EXPECT_TRUE(d.SelectButton->Enabled.get());
        EXPECT_TRUE(d.FileNameEdit->Enabled.get());
        // Another brand disables the two-point box, and with it the rest.
        Pick(d.ComboBox1, "MASON");
        for (TCheckBox* box : {d.ForeverCheckBox, d.MirrorCheckBox, d.GenAllPointCheckBox, d.UseDefFileCheckBox})
            EXPECT_FALSE(box->Enabled.get());
        // UseDefFileCheckBox was not unticked by the test, so its being disabled is enough to
        // close the button.
        EXPECT_FALSE(d.SelectButton->Enabled.get());
        d.CancelBtn->Click();
    });
}

// Every index follows the text its list shows after loading, whatever the
// brand; a stored resistance stays when its voltage offers it.
TEST_F(TPFormTest, StoredTextsGiveTheirIndexes) {
    struct Case {
        const char* brand;
        const char* volt;
        const char* imped;
        const char* openImped;
        int voltIndex, impedIndex, openImpedIndex;
        const char* shownImped;
    };
    // 7M at 250V is index 6, as 4M stands at 3. 25 is an entry for FOREVER but not for UTRON, so
    // its index 1 needs the list adapted to the brand before the stored text is looked up. At 100V
    // and 9V the text 7M stays in view while its index is 0.
    const Case cases[] = {
        {"CORVANE", "250V", "7M", "500", 5, 6, 5, "7M"},
        {"UTRON", "250V", "7M", "500", 5, 6, 5, "7M"},
        {"FOREVER", "200V", "5M", "25", 4, 4, 1, "5M"},
        {"UTRON", "200V", "500K", "2K", 4, 3, 7, "4M"},   // not offered at 200V: the list's own choice
        {"CORVANE", "100V", "7M", "10K", 2, 0, 9, "7M"},  // no resistance at 100V
        {"READ", "9V", "7M", "77", 0, 0, 0, "7M"},        // texts that are no entries show the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.volt + " " + c.imped);
        // The six texts the checks depend on are stored anew in each round, so nothing the dialog
        // of the round before wrote can reach them.
        StoreText("Company", c.brand);
        StoreText("Format", "Format 2");
        StoreText("Volt", c.volt);
        StoreText("Imped", c.imped);
        StoreText("OpenImped", c.openImped);
        StoreText("PinCode", "F code");
        Show([&](TTPForm& d) {
            EXPECT_EQ(d.ComboBox1->Text.get(), c.brand);
            EXPECT_EQ(d.FormatIndex, 1);
            EXPECT_EQ(d.PinCodeIndex, 5);
            EXPECT_EQ(d.VoltIndex, c.voltIndex);
            EXPECT_EQ(d.ImpedIndex, c.impedIndex);
            EXPECT_EQ(d.OpenImpedIndex, c.openImpedIndex);
            EXPECT_EQ(d.ComboBox5->Text.get(), c.shownImped);
            // Comparing with the entry at the index also covers texts that are no entries: for a
            // stored 9V the list must show its first voltage.
            EXPECT_EQ(d.ComboBox4->Text.get(), (*d.ComboBox4->Items)[c.voltIndex]);
            EXPECT_EQ(d.ComboBox6->Text.get(), (*d.ComboBox6->Items)[c.openImpedIndex]);
            d.CancelBtn->Click();
        });
    }
}

TEST_F(TPFormTest, OkStoresAllSixteenValuesAndTheNextShowRestoresThem) {
    // OK refuses a definition file that does not exist, so it has to be made first.
    MakeFile("C:\\OS2000\\DATA\\B.UGO");
    EXPECT_EQ(Show([](TTPForm& d) {
                  d.SideGroup->ItemIndex = SideUp;
                  Pick(d.ComboBox1, "FOREVER");
                  Pick(d.ComboBox3, "Format 2");
                  Pick(d.ComboBox2, "C code");
                  // The voltage goes before the resistance, because picking it refills the
                  // resistance list and may choose another entry.
                  Pick(d.ComboBox4, "200V");
                  Pick(d.ComboBox5, "5M");
                  Pick(d.ComboBox6, "1K");
                  d.AutoView1->Checked = true;
                  d.FilledEmptyBox->Checked = true;
                  d.StartChnbNo->Text = "17";
                  d.ForeverCheckBox->Checked = true;
                  d.MirrorCheckBox->Checked = true;
                  d.UseDefFileCheckBox->Checked = true;
                  Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& open) {
                      open.FileName = "C:\\OS2000\\DATA\\B.UGO";
                      return true;
                  });
                  d.SelectButton->Click();
                  d.OKBtn->Click();
              }),
              mrOk);

    ExpectStoredTexts({
        {"Company", "FOREVER"}, {"Format", "Format 2"},   {"PinCode", "C code"},
        {"Volt", "200V"},       {"Imped", "5M"},           {"OpenImped", "1K"},
        {"StartChnbNo", "17"},  {"ForeverFileName", "C:\\OS2000\\DATA\\B.UGO"},
    });
    DedicateKey key;
    TRegistry& registry = key.registry;
    // The item index is stored as it is: 1 for SideUp here, 2 for SideBoth on a first run.
    EXPECT_EQ(registry.ReadInteger("Side"), 1);
    for (const char* name : {"AutoView", "FilledEmpty", "ForeverCheck", "MirrorCheck", "UseDefFileCheck"})
        EXPECT_TRUE(registry.ReadBool(name)) << name;
    EXPECT_FALSE(registry.ReadBool("GenAllPointCheck"));

    // This is a new dialog, so what it shows comes from the registry. Show puts 0 in StartChnbNo
    // beforehand, and the 17 seen below means that loading replaces it.
    Show([](TTPForm& d) {
        EXPECT_EQ(d.SideGroup->ItemIndex.get(), SideUp);
        EXPECT_EQ(d.BrandIndex, BrandForever);
        EXPECT_TRUE(d.Panel2->Visible.get());
        EXPECT_EQ(d.PinCodeIndex, 2);
        EXPECT_EQ(d.ComboBox5->Text.get(), "5M");
        // 5M follows 4M, which stands at index 3 in the 200V list.
        EXPECT_EQ(d.ImpedIndex, 4);
        EXPECT_EQ(d.ComboBox6->Text.get(), "1K");
        EXPECT_TRUE(d.AutoView1->Checked.get());
        EXPECT_TRUE(d.StartChnbNo->Enabled.get());
        EXPECT_EQ(d.StartChnbNo->Text.get(), "17");
        EXPECT_TRUE(d.MirrorCheckBox->Checked.get());
        EXPECT_EQ(d.FileNameEdit->Hint.get(), "C:\\OS2000\\DATA\\B.UGO");
        d.CancelBtn->Click();
    });
}

TEST_F(TPFormTest, StoredValuesOfAnotherTypeAreReplacedFromTheControls) {
    {
        DedicateKey key;
        // Side and ForeverCheck are stored as text and Company as a number, each the wrong type
        // for its setting. Loading must fall back to the defaults instead of failing.
        key.registry.WriteString("Side", "both");
        key.registry.WriteInteger("Company", 5);
        key.registry.WriteString("ForeverCheck", "yes");
    }
    Show([](TTPForm& d) {
        EXPECT_EQ(d.SideGroup->ItemIndex.get(), SideBoth);
        EXPECT_EQ(d.ComboBox1->Text.get(), "CORVANE");
        EXPECT_FALSE(d.ForeverCheckBox->Checked.get());
        d.CancelBtn->Click();
    });
    // The dialog was cancelled, yet the mismatched values are replaced: Side is a number again, 2
    // for both sides, and Company is text.
    EXPECT_EQ(DedicateKey().registry.ReadInteger("Side"), 2);
    ExpectStoredTexts({{"Company", "CORVANE"}});
}

}  // namespace
