// Test Program > Universal: the tester type dialog, the parameter dialog and
// the command, driven through their real controls by the scripted driver.
#include "station/output/TesterTypeForm.h"
#include "station/output/UnivTesterParaForm.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/SampleBoard.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/shell/Form1.h"
#include "wq_test_paths.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::POINT_DATA;
namespace fs = std::filesystem;

// ReadOption and the stored-options test both open this key under HKEY_LOCAL_MACHINE, and the type
// dialog loads and saves its boxes there. If the dialog's key moves, this path has to move with
// it.
constexpr char kOptionsKey[] = "SOFTWARE\\Corvane\\WQZ730\\Universal";
constexpr char kComplete[] = "Generate Test Program Complete";
constexpr char kFailure[] = "Generate Test Program Failure";

// Every test starts with a loaded three-point board whose window is the active one. The dialogs
// put their answers into fields of that window (TesterCode, the Forever flags, the grid shifts,
// the save path), so most checks read the window after the dialog has closed, not the form.
class UniversalCommandTest : public BoardWindowTest {
protected:
    // Points 1 and 2 share net 1 and point 3 is alone on net 2 but lies on both sides. The three
    // points here are the 3 that ShowActiveBoard insists on, so adding a point means changing both
    // places.
    void SetUp() override {
        BoardWindowTest::SetUp();
        Board board;
        board.aps = std::vector<POINT_DATA>{ApsPoint({.chnb = 1, .net = 1}), ApsPoint({.chnb = 2, .net = 1}),
                                            ApsPoint({.chnb = 3, .net = 2, .side = BoardRecords::PointSideBoth})};
        board.parts = std::vector<POINT_DATA>{};
        OpenWindow("BOARD1", board);
        ShowActiveBoard();
    }

    // The caption must hold the full board folder, because the parameter dialog takes its default
    // folder and file name from it. The helper is called from SetUp, so a failed ASSERT here makes
    // googletest skip the test body instead of running it on a half-opened board.
    void ShowActiveBoard() {
        window->Caption = window->BoardFolder;
        ASSERT_EQ(window->LoadApsData(), 3);
        Form1->Show();
        window->Show();
        Application->ProcessMessages();
        ASSERT_EQ(ActiveBoardWindow(), window);
    }

    // The dialog shown modally over the board window and answered; the
    // released form is freed afterwards.
    template <class Form>
    void Run(const char* name, std::function<void(Form&)> answer) {
        // The answer has to be registered before ShowModal, which returns only once the dialog is
        // closed; it therefore runs inside that call and must end by pressing a button or key that
        // closes the form. The cast is unchecked, so the name and the Form argument must belong
        // together, which the two wrappers below ensure.
        Script::expectModal(name, [answer](TForm& f) { answer(static_cast<Form&>(f)); });
        (new Form(window))->ShowModal();
        Application->ProcessMessages();
    }
    void RunTypeDialog(std::function<void(TTesterTypeForm&)> answer) { Run("TesterTypeForm", std::move(answer)); }
    void RunParaDialog(std::function<void(TUnivTesterParaForm&)> answer) {
        Run("UnivTesterParaForm", std::move(answer));
    }
};

std::vector<std::string> Items(const TRadioGroup* group) {
    std::vector<std::string> items;
    for (int i = 0; i < group->Items->Count; ++i) items.push_back((*group->Items)[i].str());
    return items;
}

// Opening with false means a check never creates the key it is looking for. When the key or the
// value is missing, the result is false and the caller's variable keeps what it held.
bool ReadOption(const char* name, bool& value) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (!registry.OpenKey(kOptionsKey, false) || !registry.ValueExists(name)) return false;
    value = registry.ReadBool(name);
    return true;
}

// Codes run on through the companies, and a company with types takes one code per type: ATG has 1
// and 2, the next three companies 3 to 5, TECNOST 6 to 9, the rest 10 to 13. Company 4 with type 2
// therefore gives 6 + 2 = 8. Where a type is needed but none is chosen the code is 0, while a
// company without types gets its code even with type -1.
TEST_F(UniversalCommandTest, CompanyAndTypeGiveTheTesterCode) {
    struct Case {
        int company;
        int type;                          // -1: none chosen
        std::uint32_t code;
        std::vector<std::string> types;    // empty: the type group is hidden
        // Two types give 80 and four give 160, so 40 for each entry. The 0 in the rows without
        // types is not compared, since the height is checked only when the group is shown.
        int typeHeight;
    };
    const std::vector<std::string> atg = {"A2000", "A1000"};
    const std::vector<std::string> tecnost = {"WPV680/SD", "WPV680/DD", "WPV6800/SD", "WPV6800/DD"};
    const std::vector<Case> cases = {
        {0, 0, 1, atg, 80},      {0, 1, 2, atg, 80},      {0, -1, 0, atg, 80},    {1, -1, 3, {}, 0},
        {2, -1, 4, {}, 0},       {3, -1, 5, {}, 0},       {4, 0, 6, tecnost, 160}, {4, 1, 7, tecnost, 160},
        {4, 2, 8, tecnost, 160}, {4, 3, 9, tecnost, 160}, {4, -1, 0, tecnost, 160}, {5, -1, 10, {}, 0},
        {6, -1, 11, {}, 0},      {7, -1, 12, {}, 0},      {8, -1, 13, {}, 0},
    };
    for (const Case& c : cases) {
        // 99 lies outside the codes 0 to 13, so the 0 seen inside the dialog can only have been
        // written while it was opening.
        window->TesterCode = 99;
        RunTypeDialog([&](TTesterTypeForm& f) {
            EXPECT_EQ(window->TesterCode, 0u) << "the code is 0 while the dialog is open";
            EXPECT_EQ(Items(f.RadioGroup1),
                      (std::vector<std::string>{"ATG", "MANIA", "CircuitLine", "LM", "TECNOST", "TERENIX", "Corvane",
                                                "Everett Charles (ECT)", "Forever"}));
            // Choosing the company refills the type group and puts its selection back to the first
            // entry. The type must therefore be set after the company; set earlier, it would be
            // lost.
            f.RadioGroup1->ItemIndex = c.company;
            EXPECT_EQ(f.RadioGroup2->Visible.get(), !c.types.empty()) << c.company;
            if (!c.types.empty()) {
                EXPECT_EQ(Items(f.RadioGroup2), c.types);
                EXPECT_EQ(f.RadioGroup2->Height.get(), c.typeHeight);
                EXPECT_EQ(f.RadioGroup2->ItemIndex.get(), 0);
            }
            EXPECT_EQ(f.ForeverPanel->Visible.get(), c.company == 8);
            f.RadioGroup2->ItemIndex = c.type;
            f.OKBitBtn->Click();
        });
        EXPECT_EQ(window->TesterCode, c.code) << "company " << c.company << " type " << c.type;
    }
}

TEST_F(UniversalCommandTest, TypeDialogShowsItsCaptionsFromTheMessageTable) {
    RunTypeDialog([](TTesterTypeForm& f) {
        EXPECT_EQ(Script::screenText(f), "Select Tester Type");
        EXPECT_EQ(f.RadioGroup1->Caption, "Company");
        EXPECT_EQ(f.RadioGroup2->Caption, "Type");
        EXPECT_EQ(Script::screenText(*f.OKBitBtn), "OK");
        EXPECT_EQ(Script::screenText(*f.CancelBitBtn), "Cancel");
        EXPECT_EQ(std::make_tuple(f.ClientWidth.get(), f.ClientHeight.get()), std::make_tuple(355, 302));
        f.CancelBitBtn->Click();
    });
}

// The board's flags combine three things: the box itself, ForeverCheckBox and the company. The
// saved options are the plain box states. In the third case X - Mirror stays checked after Forever
// is cleared, so the mirror flag is false on the board while MirrorCheck is stored as true.
TEST_F(UniversalCommandTest, ForeverFlagsAreSetOnlyForForeverAndTheBoxesAreSavedAlways) {
    struct Case {
        const char* what;
        int company;
        bool forever, mirror, definition, allPoints;        // clicked in this order
        bool twoPoint, mirrorX, useDef, genAll;              // the board's flags after OK
    };
    const std::vector<Case> cases = {
        {"Forever with every box", 8, true, true, true, true, true, true, true, true},
        {"Forever without the definition file", 8, true, true, false, false, true, true, false, false},
        {"Forever unchecked after X - Mirror", 8, false, true, true, true, false, false, false, false},
        {"another company", 1, true, true, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Starting from true shows that OK really writes false in the last two cases. The other
        // two flags are not preset; the first case leaves them true, which gives the second case
        // something to clear.
        window->ForeverMirrorX = window->ForeverTwoPoint = true;
        RunTypeDialog([&](TTesterTypeForm& f) {
            f.RadioGroup1->ItemIndex = 8;
            f.ForeverCheckBox->Checked = true;
            f.MirrorCheckBox->Checked = c.mirror;
            f.UseDefFileCheckBox->Checked = c.definition;
            f.GenAllPointCheckBox->Checked = c.allPoints;
            // Forever is switched on first and gets its final state only after the other boxes are
            // set, so the third case has checked boxes under an unchecked Forever. The company
            // changes last for the same reason: the fourth case keeps its boxes from company 8.
            f.ForeverCheckBox->Checked = c.forever;
            // The edit keeps the full path in Hint and shows only the file name in Text. OK reads
            // the Hint, so setting Text here would not give the board its path.
            f.FileNameEdit->Hint = "C:\\UGO\\BOARD.UGO";
            f.RadioGroup1->ItemIndex = c.company;
            f.OKBitBtn->Click();
        });
        EXPECT_EQ(std::make_tuple(window->ForeverTwoPoint, window->ForeverMirrorX, window->ForeverUseDefFile,
                                  window->ForeverGenAllPoint),
                  std::make_tuple(c.twoPoint, c.mirrorX, c.useDef, c.genAll))
            << c.what;
        // Unlike the four flags, the path reaches the board in every case, even with Forever
        // unchecked or another company chosen.
        EXPECT_EQ(window->ForeverDefFileName, "C:\\UGO\\BOARD.UGO") << c.what;
        // Both variables start as the opposite of what is expected, so a value that was not read
        // cannot pass the comparison.
        bool forever = !c.forever, mirror = !c.mirror;
        EXPECT_TRUE(ReadOption("ForeverCheck", forever) && ReadOption("MirrorCheck", mirror)) << c.what;
        EXPECT_EQ(std::make_tuple(forever, mirror), std::make_tuple(c.forever, c.mirror)) << c.what;
    }
}

// There are two levels of control. ForeverCheckBox enables the mirror, all-points and definition
// boxes; the name edit and the Select button need ForeverCheckBox and UseDefFileCheckBox together.
TEST_F(UniversalCommandTest, ForeverBoxesFollowTheirControllingBoxes) {
    RunTypeDialog([](TTesterTypeForm& f) {
        f.RadioGroup1->ItemIndex = 8;
        auto enabled = [&f] {
            return std::make_tuple(f.MirrorCheckBox->Enabled.get(), f.GenAllPointCheckBox->Enabled.get(),
                                   f.UseDefFileCheckBox->Enabled.get(), f.FileNameEdit->Enabled.get(),
                                   f.SelectButton->Enabled.get());
        };
        EXPECT_TRUE(f.ForeverCheckBox->Enabled);
        // This starting state depends on no ForeverCheck being stored, because the dialog loads
        // its boxes from the registry when it opens.
        EXPECT_EQ(enabled(), std::make_tuple(false, false, false, false, false));
        f.ForeverCheckBox->Checked = true;
        EXPECT_EQ(enabled(), std::make_tuple(true, true, true, false, false));
        f.UseDefFileCheckBox->Checked = true;
        EXPECT_EQ(enabled(), std::make_tuple(true, true, true, true, true));
        // Clearing the top box must disable all five controls at once, including the two that were
        // enabled through UseDefFileCheckBox.
        f.ForeverCheckBox->Checked = false;
        EXPECT_EQ(enabled(), std::make_tuple(false, false, false, false, false));
        f.CancelBitBtn->Click();
    });
}

TEST_F(UniversalCommandTest, StoredOptionsAreShownAndSelectTakesANewDefinitionFile) {
    {
        // The inner scope ends this object, and with it the open key, before the dialog reads the
        // options.
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(registry.OpenKey(kOptionsKey, true));
        registry.WriteString("ForeverFileName", "C:\\UGO\\OLD.UGO");
        registry.WriteBool("ForeverCheck", true);
        registry.WriteBool("UseDefFileCheck", true);
        registry.WriteString("MirrorCheck", "not a bool");   // passed over
    }
    RunTypeDialog([](TTesterTypeForm& f) {
        f.RadioGroup1->ItemIndex = 8;
        EXPECT_TRUE(f.ForeverCheckBox->Checked);
        EXPECT_TRUE(f.UseDefFileCheckBox->Checked);
        EXPECT_FALSE(f.MirrorCheckBox->Checked);
        EXPECT_EQ(f.FileNameEdit->Hint, "C:\\UGO\\OLD.UGO");
        EXPECT_EQ(f.FileNameEdit->Text, "") << "a stored path shows after the next Select";
        // The file dialog runs inside the Select click, so its answer has to be waiting first. It
        // opens on the stored path taken from Hint, and returning true stands for pressing Open.
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
            EXPECT_EQ(d.FileName, "C:\\UGO\\OLD.UGO");
            EXPECT_EQ(d.Filter, "*.UGO|*.UGO");
            d.FileName = "C:\\UGO\\NEW.UGO";
            return true;
        });
        std::filesystem::create_directories(Platform::NativePath("C:\\UGO"));
        std::ofstream(Platform::NativePath("C:\\UGO") + "/NEW.UGO") << "definition";
        f.SelectButton->Click();
        EXPECT_EQ(f.FileNameEdit->Hint, "C:\\UGO\\NEW.UGO");
        EXPECT_EQ(f.FileNameEdit->Text, "NEW.UGO");
        f.CancelBitBtn->Click();
    });
    // By now the form held NEW.UGO, so finding OLD.UGO here shows that Select changes only the
    // form and that the registry is written by OK alone.
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey(kOptionsKey, false));
    EXPECT_EQ(registry.ReadString("ForeverFileName"), "C:\\UGO\\OLD.UGO") << "Cancel saves nothing";
}

// Enter acts as OK and Escape as Cancel while the focus is in another control. In the type dialog
// Escape leaves 0 because opening had already cleared the code; the parameter dialog clears it on
// cancel, so a nonzero code is set before each run to make the difference visible.
TEST_F(UniversalCommandTest, EnterAndEscapeAnswerBothDialogs) {
    RunTypeDialog([](TTesterTypeForm& f) {
        f.RadioGroup1->ItemIndex = 6;
        Script::pressKey(f.RadioGroup1, VK_RETURN);
    });
    EXPECT_EQ(window->TesterCode, static_cast<std::uint32_t>(TesterCorvane));
    RunTypeDialog([](TTesterTypeForm& f) { Script::pressKey(f.RadioGroup1, VK_ESCAPE); });
    EXPECT_EQ(window->TesterCode, 0u);

    window->TesterCode = TesterCorvane;
    RunParaDialog([](TUnivTesterParaForm& f) { Script::pressKey(f.Edit6, VK_ESCAPE); });
    EXPECT_EQ(window->TesterCode, 0u);
    window->TesterCode = TesterCorvane;
    RunParaDialog([](TUnivTesterParaForm& f) {
        f.Edit6->Text = "PROG";
        Script::pressKey(f.Edit6, VK_RETURN);
    });
    EXPECT_EQ(window->TesterCode, static_cast<std::uint32_t>(TesterCorvane));
    EXPECT_EQ(window->UnivFileName, "PROG");
}

// The caption is split at its last backslash, and a folder that is only the drive root keeps its
// backslash. The name then loses its last extension: A.B.C becomes A.B. When the same extension is
// repeated all of it goes, so B.v2.v2 becomes B, but a name that is nothing except an extension,
// such as .v2, is kept whole.
TEST_F(UniversalCommandTest, ParameterDialogShowsTheBoardsFolderAndName) {
    struct Case {
        const char* caption;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\DATA\\BOARD1", "C:\\DATA", "BOARD1"},
        {"C:\\DATA\\B.v2", "C:\\DATA", "B"},
        {"C:\\DATA\\A.B.C", "C:\\DATA", "A.B"},
        {"C:\\DATA\\B.v2.v2", "C:\\DATA", "B"},
        {"C:\\DATA\\.v2", "C:\\DATA", ".v2"},
        {"C:\\BOARD1", "C:\\", "BOARD1"},
    };
    // Two of the board's shifts are made nonzero to show that the edits open at 0 and do not take
    // over earlier values.
    window->DownXGridShift = window->UpYGridShift = 4;
    for (const Case& c : cases) {
        window->Caption = c.caption;
        RunParaDialog([&](TUnivTesterParaForm& f) {
            EXPECT_EQ(f.Edit5->Text, c.folder) << c.caption;
            EXPECT_EQ(f.Edit6->Text, c.name) << c.caption;
            for (TEdit* shift : {f.Edit1, f.Edit2, f.Edit3, f.Edit4}) EXPECT_EQ(shift->Text, "0");
            f.CancelBitBtn->Click();
        });
    }
    RunParaDialog([](TUnivTesterParaForm& f) {
        EXPECT_EQ(Script::screenText(f), "Universal Test Program Parameter Setup");
        EXPECT_EQ(f.GroupBox1->Caption, "The Grid Number of Shift from Center");
        EXPECT_EQ(Script::screenText(*f.Label3), "Top Side X Grid Shift : ");
        EXPECT_EQ(f.GroupBox2->Caption, "Save Directory : ");
        EXPECT_EQ(Script::screenText(*f.BrowseButton), "Browse");
        EXPECT_EQ(f.GroupBox3->Caption, "Save File : ");
        EXPECT_EQ(std::make_tuple(f.ClientWidth.get(), f.ClientHeight.get()), std::make_tuple(443, 225));
        f.CancelBitBtn->Click();
    });
}

TEST_F(UniversalCommandTest, ShiftsFolderAndOutputPath) {
    struct Case {
        const char* shifts[4];
        const char* folder;
        float down[2], up[2];
        const char* output;
    };
    // The numbers are exact in binary floating point, so comparing them for equality is sound. The
    // second row also shows that empty edits overwrite the 1.5, 2 and 0.25 left by the first.
    const Case cases[] = {
        {{"1.5", "", "2", "0.25"}, "C:\\OUT\\", {1.5f, 0}, {2, 0.25f}, "C:\\OUT\\PROG"},
        {{"", "", "", ""}, "C:\\NEW\\DEEP", {0, 0}, {0, 0}, "C:\\NEW\\DEEP\\PROG"},
    };
    for (const Case& c : cases) {
        window->TesterCode = TesterCorvane;
        RunParaDialog([&](TUnivTesterParaForm& f) {
            TEdit* edits[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4};
            for (int i = 0; i < 4; ++i) edits[i]->Text = c.shifts[i];
            f.Edit5->Text = c.folder;
            f.Edit6->Text = "PROG";
            f.OKBitBtn->Click();
        });
        EXPECT_EQ(std::make_tuple(window->DownXGridShift, window->DownYGridShift, window->UpXGridShift,
                                  window->UpYGridShift),
                  std::make_tuple(c.down[0], c.down[1], c.up[0], c.up[1]))
            << c.folder;
        EXPECT_EQ(window->UnivSaveDir, c.folder);
        EXPECT_EQ(window->UnivFileName, "PROG");
        EXPECT_EQ(window->UnivOutputPath, c.output);
        // OK creates the folder itself, including missing parents as in C:\NEW\DEEP.
        EXPECT_TRUE(DirectoryExists(c.folder)) << c.folder;
        // A code that survives the dialog is what tells acceptance from cancelling, which sets it
        // to 0.
        EXPECT_EQ(window->TesterCode, static_cast<std::uint32_t>(TesterCorvane));
    }
}

// Of the typed "-1a.5+e7" only 1, the point, 5 and 7 get through, hence 1.57. The filter works on
// key presses, so text assigned directly, as the other tests do, goes around it; a minus sign
// cannot be typed, so neither can a negative shift.
TEST_F(UniversalCommandTest, ShiftEditsTakeDigitsAndPointOnly) {
    RunParaDialog([](TUnivTesterParaForm& f) {
        for (TEdit* shift : {f.Edit1, f.Edit4}) {
            shift->Text = "";
            Script::typeText(shift, "-1a.5+e7");
            EXPECT_EQ(shift->Text, "1.57");
        }
        f.Edit6->Text = "";
        Script::typeText(f.Edit6, "A-1");
        EXPECT_EQ(f.Edit6->Text, "A-1") << "the file name takes any key";
        f.CancelBitBtn->Click();
    });
}

// The edits are read in order and each shift is stored as soon as it converts. Edit1 gives 2, then
// the lone point in Edit2 stops the run, so down Y and up X keep 7 and 8 and the save folder is
// not reached. A point passes the key filter, so this input can really be typed.
TEST_F(UniversalCommandTest, AShiftThatIsNoNumberKeepsTheDialogOpen) {
    window->DownYGridShift = 7;
    window->UpXGridShift = 8;
    window->UnivSaveDir = "C:\\BEFORE";
    RunParaDialog([this](TUnivTesterParaForm& f) {
        f.Edit1->Text = "2";
        f.Edit2->Text = ".";
        f.Edit5->Text = "C:\\OUT";
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
            EXPECT_FALSE(call.text.IsEmpty());
        });
        Script::clickAt(f.OKBitBtn, 10, 10);
        EXPECT_EQ(f.ModalResult.get(), mrNone) << "the dialog stays open";
        EXPECT_EQ(std::make_tuple(window->DownXGridShift, window->DownYGridShift, window->UpXGridShift),
                  std::make_tuple(2.0f, 7.0f, 8.0f));
        EXPECT_EQ(window->UnivSaveDir, "C:\\BEFORE");
        f.CancelBitBtn->Click();
    });
}

// Folder and name may each have up to 63 characters, and both sides of the limit are tried: 64 is
// refused, 63 accepted. The last row, with both at the limit, makes an output path of 63 + 1 + 63
// = 127 characters.
TEST_F(UniversalCommandTest, FolderOrNameThatCannotBeUsedIsRefusedBeforeAnythingIsMade) {
    struct Case {
        std::string folder;
        std::string name;
        const char* message;   // empty: accepted
    };
    // Three characters of drive and backslash plus 61 letters make 64, one over the limit; the
    // last row cuts it back to 63.
    const std::string longFolder = "C:\\" + std::string(61, 'F');   // 64 characters
    const std::vector<Case> cases = {
        {longFolder, "PROG", "The save folder is too long: 63 characters at most."},
        {"C:\\OUT", std::string(64, 'N'), "The file name is too long: 63 characters at most."},
        {"C:\\OUT", "A\\B", "The file name must be one plain name, without \\, /, : or \"..\"."},
        {"C:\\OUT", "..", "The file name must be one plain name, without \\, /, : or \"..\"."},
        {longFolder.substr(0, 63), std::string(63, 'N'), ""},
    };
    for (const Case& c : cases) {
        window->TesterCode = TesterCorvane;
        // A refusal must leave the board's earlier file name alone, so the value set here has to
        // come back unchanged in those cases.
        window->UnivFileName = "BEFORE";
        RunParaDialog([&](TUnivTesterParaForm& f) {
            f.Edit5->Text = c.folder.c_str();
            f.Edit6->Text = c.name.c_str();
            if (*c.message) BoardFixture::ExpectBox(c.message, "Error Message");
            f.OKBitBtn->Click();
            // A refused dialog is still open and has to be cancelled, or ShowModal would not
            // return. An accepted one was already closed by OK.
            if (*c.message) {
                EXPECT_EQ(f.ModalResult.get(), mrNone) << c.message;
                f.CancelBitBtn->Click();
            }
        });
        const bool accepted = !*c.message;
        // The refused rows show the order of work: the checks come before the folder is created,
        // so a bad name leaves no empty C:\OUT behind.
        EXPECT_EQ(DirectoryExists(c.folder.c_str()), accepted) << c.folder;
        EXPECT_EQ(window->UnivFileName, accepted ? AnsiString(c.name.c_str()) : AnsiString("BEFORE")) << c.message;
    }
}

TEST_F(UniversalCommandTest, AFolderThatCannotBeMadeClearsTheCode) {
    // A plain file named FILE stands where a folder is needed, so C:\FILE\SUB cannot be created.
    std::ofstream(Platform::NativePath("C:\\") + "/FILE") << "in the way";
    window->TesterCode = TesterCorvane;
    RunParaDialog([](TUnivTesterParaForm& f) {
        f.Edit5->Text = "C:\\FILE\\SUB";
        f.Edit6->Text = "PROG";
        BoardFixture::ExpectBox("Can not Create Directory\nTest Program Can't Output", "Error Message");
        f.OKBitBtn->Click();
    });
    // A folder that cannot be made is handled differently from refused input: after the box the
    // dialog closes without a Cancel, and the code 0 tells the command to stop. The output path
    // was already set before the attempt, so it must not be read as proof that the folder exists.
    EXPECT_EQ(window->TesterCode, 0u);
    EXPECT_EQ(window->UnivOutputPath, "C:\\FILE\\SUB\\PROG");
}

// The browser gets the drive as its root and the typed folder as its start, but only if that
// folder exists. For C:\MISSING the start is empty while the root is still C:\. A cancelled
// browser leaves the edit as typed.
TEST_F(UniversalCommandTest, BrowseStartsAtTheTypedFolderOnItsDrive) {
    fs::create_directories(Platform::NativePath("C:\\") + "/OUT");
    // The current directory belongs to the whole process, so it is put back at the end; otherwise
    // later tests would run from C:\OUT. The folder has to exist before it can be entered.
    const fs::path saved = fs::current_path();
    fs::current_path(Platform::NativePath("C:\\OUT"));
    RunParaDialog([](TUnivTesterParaForm& f) {
        struct Step {
            const char* typed;
            const char* start;
            const char* chosen;   // null: cancelled
            const char* after;
        };
        const Step steps[] = {
            {"C:\\OUT", "C:\\OUT", "C:\\OTHER", "C:\\OTHER"},
            {"C:\\MISSING", "", "C:\\OUT", "C:\\OUT"},
            {"C:\\OUT", "C:\\OUT", nullptr, "C:\\OUT"},
        };
        for (const Step& s : steps) {
            f.Edit5->Text = s.typed;
            Script::Expect<Script::FolderCall>(
                Script::kFolderDialog, "",
                [s](Script::FolderCall& call) {
                    EXPECT_EQ(call.caption, "Save Directory : ");
                    EXPECT_EQ(call.root, "C:\\") << "the drive of the typed folder, else of the current one";
                    EXPECT_EQ(call.directory, s.start);
                    // Accepting and choosing are separate fields: the cancelled step leaves the
                    // directory alone and only reports that nothing was accepted.
                    call.accepted = s.chosen != nullptr;
                    if (s.chosen) call.directory = s.chosen;
                },
                "the save folder browser");
            f.BrowseButton->Click();
            EXPECT_EQ(f.Edit5->Text, s.after) << s.typed;
        }
        f.CancelBitBtn->Click();
    });
    fs::current_path(saved);
}

// Without a board window OK does nothing (the dialog stays) and Cancel
// leaves it.
TEST_F(UniversalCommandTest, WithoutABoardWindowOkDoesNothingAndCancelLeaves) {
    // The pointer is cleared at once because the fixture keeps it as a member, and it would
    // otherwise refer to a deleted form. Run cannot be used here, since it makes that window the
    // owner of the dialog; Form1 owns both dialogs instead.
    delete window;
    window = nullptr;
    ASSERT_EQ(ActiveBoardWindow(), nullptr);
    Script::expectModal("TesterTypeForm", [](TForm& f) {
        auto& form = static_cast<TTesterTypeForm&>(f);
        form.OKBitBtn->Click();
        EXPECT_EQ(form.ModalResult, mrNone) << "OK leaves the dialog open";
        form.CancelBitBtn->Click();
        EXPECT_NE(form.ModalResult, mrNone);
    });
    (new TTesterTypeForm(Form1))->ShowModal();
    Script::expectModal("UnivTesterParaForm", [](TForm& f) {
        auto& form = static_cast<TUnivTesterParaForm&>(f);
        // The default folder comes from the board window's caption, so without a window the edit
        // is empty.
        EXPECT_EQ(form.Edit5->Text, "");
        form.Edit5->Text = "C:\\NOBOARD";
        form.OKBitBtn->Click();
        EXPECT_EQ(form.ModalResult, mrNone) << "OK leaves the dialog open";
        form.CancelBitBtn->Click();
        EXPECT_NE(form.ModalResult, mrNone);
    });
    (new TUnivTesterParaForm(Form1))->ShowModal();
    Application->ProcessMessages();
    // These last checks show that OK gives up before any side effect: no folder is created and no
    // option is stored.
    EXPECT_FALSE(DirectoryExists("C:\\NOBOARD"));
    bool forever = false;
    EXPECT_FALSE(ReadOption("ForeverCheck", forever)) << "no options saved";
}

// The command as a user runs it: tester type, parameters, the result box.
class UniversalRunTest : public UniversalCommandTest {
protected:
    // Both answers are queued before the command runs, in the order it opens the dialogs. The type
    // stays at its first entry and the file name at the board's own name, so company 4 means code
    // 6 and the output is named BOARD1.
    void Choose(int company, const char* folder = "C:\\OUT") {
        Script::expectModal("TesterTypeForm", [company](TForm& f) {
            auto& form = static_cast<TTesterTypeForm&>(f);
            form.RadioGroup1->ItemIndex = company;
            form.OKBitBtn->Click();
        });
        Script::expectModal("UnivTesterParaForm", [folder](TForm& f) {
            auto& form = static_cast<TUnivTesterParaForm&>(f);
            form.Edit5->Text = folder;
            form.OKBitBtn->Click();
        });
    }
};

TEST_F(UniversalRunTest, CorvaneOnTheSampleBoardWritesBothFilesAndSaysComplete) {
    // The small fixture board is replaced by a copy of the DEMO sample on the test's C: drive, so
    // the writer works on a full set of board files and the sample itself stays unchanged.
    delete window;
    const fs::path target = fs::path(Platform::DriveRoot('C')) / "DEMO";
    fs::copy(WQ_SAMPLES_DIR "/DEMO", target, fs::copy_options::recursive);
    window = new TForm2(Form1);
    window->BoardFolder = "C:\\DEMO";
    window->LayerList->LoadFromFile("C:\\DEMO\\LayerName.QRN");
    window->Caption = window->BoardFolder;
    const int points = window->LoadApsData();
    ASSERT_EQ(points, static_cast<int>(SampleBoard::DemoBoard().aps->size()));
    Form1->Show();
    window->Show();
    Application->ProcessMessages();

    Choose(6);
    Script::expectMessageBox(IDOK, kComplete);
    window->Universal_ItemClick(nullptr);
    // The text file goes straight into the save folder, while the sub-folder is named after the
    // board. The header read back below names DEMO as its record file.
    EXPECT_TRUE(FileExists("C:\\OUT\\TESTPGM.TXT"));
    EXPECT_TRUE(DirectoryExists("C:\\OUT\\DEMO")) << "the sub-folder takes the board's name";
    UNIV_TEST_HEADER header;
    std::vector<UNIV_TEST_RECORD> records;
    ASSERT_TRUE(ReadUniversalTestFile("C:\\OUT", header, records));
    int expected = 0;
    for (int i = 0; i < points; ++i) {
        const auto& p = window->ApsPoints[i];
        // Side + 1 serves as a two-bit mask, one bit for each side, and the set bits are counted.
        // Side 0 gives 1 and Side 1 gives 2, one test point each; Side 2 gives 3, which counts
        // twice. Points whose State is not 0 are left out.
        if (p.State == 0) expected += ((p.Side + 1) & 1) + (((p.Side + 1) & 2) >> 1);
    }
    // Without this check an empty sample would pass as 0 equal to 0.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(header.TotalPoints, expected);
    EXPECT_STREQ(header.RecordFileName, "DEMO");
}

// The type dialog's code 0 ends the command at once: no parameter dialog and no result box are
// scripted here.
TEST_F(UniversalRunTest, CancelInTheTypeDialogEndsTheCommandSilently) {
    Script::expectModal("TesterTypeForm", [](TForm& f) { static_cast<TTesterTypeForm&>(f).CancelBitBtn->Click(); });
    window->Universal_ItemClick(nullptr);
    EXPECT_EQ(window->TesterCode, 0u);
}

// The dialog opens on company 0, which needs a type, so removing the selection gives code 0
// although OK was pressed. The command treats this just like Cancel.
TEST_F(UniversalRunTest, AnInvalidTypeEndsTheCommandSilently) {
    Script::expectModal("TesterTypeForm", [](TForm& f) {
        auto& form = static_cast<TTesterTypeForm&>(f);
        form.RadioGroup2->ItemIndex = -1;
        form.OKBitBtn->Click();
    });
    window->Universal_ItemClick(nullptr);
    EXPECT_EQ(window->TesterCode, 0u);
}

// Once a tester has been chosen, cancelling is no longer silent: the parameter dialog sets the
// code back to 0 and the command reports failure. The typed folder must not appear, because only
// OK creates it.
TEST_F(UniversalRunTest, CancelInTheParameterDialogWritesNothingAndSaysFailure) {
    Script::expectModal("TesterTypeForm", [](TForm& f) {
        auto& form = static_cast<TTesterTypeForm&>(f);
        form.RadioGroup1->ItemIndex = 6;
        form.OKBitBtn->Click();
    });
    Script::expectModal("UnivTesterParaForm", [](TForm& f) {
        auto& form = static_cast<TUnivTesterParaForm&>(f);
        form.Edit5->Text = "C:\\OUT";
        form.CancelBitBtn->Click();
    });
    Script::expectMessageBox(IDOK, kFailure);
    window->Universal_ItemClick(nullptr);
    EXPECT_FALSE(FileExists("C:\\OUT\\TEST_OUT.BIN"));
    EXPECT_FALSE(DirectoryExists("C:\\OUT"));
}

TEST_F(UniversalRunTest, ForeverWritesItsFileIntoTheSubFolderAndSaysComplete) {
    Choose(8);
    Script::expectMessageBox(IDOK, kComplete);
    window->Universal_ItemClick(nullptr);
    EXPECT_EQ(window->TesterCode, static_cast<std::uint32_t>(TesterForever));
    EXPECT_TRUE(FileExists("C:\\OUT\\BOARD1\\BOARD1.FAT"));
}

// The writer refuses without a box of its own; the command shows why, then
// the outcome.
TEST_F(UniversalRunTest, ATecnostRefusalIsShownBeforeTheFailure) {
    // The two boxes below are queued in the order the user sees them, first the reason and then
    // the outcome.
    Choose(4);   // WPV680/SD: the save folder holds no user disk
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, " FILE < UDIR > Read Open Error !!");
        EXPECT_EQ(box.caption, "Warning");
    });
    Script::expectMessageBox(IDOK, kFailure);
    window->Universal_ItemClick(nullptr);
    // A writer that refuses leaves the code in place, unlike a cancelled dialog, so a nonzero code
    // alone does not mean that files were written.
    EXPECT_EQ(window->TesterCode, static_cast<std::uint32_t>(TesterTecnostWpv680Sd));
    EXPECT_FALSE(DirectoryExists("C:\\OUT\\WPV68US"));
}

TEST_F(UniversalRunTest, AtgWritesItsFourFilesIntoTheSubFolderAndSaysComplete) {
    Choose(0);
    Script::expectMessageBox(IDOK, kComplete);
    window->Universal_ItemClick(nullptr);
    EXPECT_EQ(window->TesterCode, static_cast<std::uint32_t>(TesterAtgA2000));
    // Three files take the board's name with different extensions; the fourth adds a T to the
    // name, because it shares .ZUO with the third.
    for (const char* file : {"BOARD1.REF", "BOARD1.NET", "BOARD1.ZUO", "BOARD1T.ZUO"})
        EXPECT_TRUE(FileExists(AnsiString("C:\\OUT\\BOARD1\\") + file)) << file;
}

}  // namespace
