/*
 * Lets the user pick a tester company, its type and the Forever options, and puts the choice on
 * the active board window. Creating the form resets the board's tester code, and OKBitBtnClick is
 * what sets it again. FormShow loads the stored options and then runs the company click, which
 * fills the type list and enables the Forever controls. OK turns the two list positions into a
 * tester code, copies the options to the board and stores them in the registry.
 */
#include "station/output/TesterTypeForm.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/UniversalDialogs.h"
#include "station/output/UniversalWriters.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/MessageRows.h"

#include <utility>

namespace {

constexpr char kOptionsKey[] = "SOFTWARE\\Corvane\\WQZ730\\Universal";
constexpr char kFileNameValue[] = "ForeverFileName";
// Both heights allow 40 for each type: two types for ATG, four for TECNOST.
constexpr int kTypeListHeightAtg = 80;
constexpr int kTypeListHeightTecnost = 160;

// Rows of the message table.
constexpr int kFormRow = 650;
constexpr int kCompanyRow = 651;
constexpr int kTypeRow = 652;

// A name's position is the company number that TesterCodeOf switches on: "CircuitLine" at index 2
// gives TesterCircuitLine. Inserting or moving a name means renumbering the cases with it.
const char* const kCompanies[] = {"ATG", "MANIA", "CircuitLine", "LM", "TECNOST", "TERENIX", "Corvane",
                                  "Everett Charles (ECT)", "Forever"};
const char* const kAtgTypes[] = {"A2000", "A1000"};
const char* const kTecnostTypes[] = {"WPV680/SD", "WPV680/DD", "WPV6800/SD", "WPV6800/DD"};

// The tester code of a company and type; `current` when the type is not one
// of the company's.
std::uint32_t TesterCodeOf(int company, int type, std::uint32_t current) {
    switch (company) {
    case TTesterTypeForm::CompanyAtg:
        return type == 0 ? TesterAtgA2000 : type == 1 ? TesterAtgA1000 : current;
    case 1: return TesterMania;
    case 2: return TesterCircuitLine;
    case 3: return TesterLm;
    case TTesterTypeForm::CompanyTecnost:
        // The type's position is added to the first TECNOST code, so the four codes must follow
        // one another in the order of kTecnostTypes: "WPV6800/SD" at index 2 gives the first code
        // plus 2. The range test keeps -1, no selection, out of the sum.
        return type >= 0 && type <= 3 ? TesterTecnostWpv680Sd + static_cast<std::uint32_t>(type) : current;
    case 5: return TesterTerenix;
    case 6: return TesterCorvane;
    case 7: return TesterEct;
    case TTesterTypeForm::CompanyForever: return TesterForever;
    default: return current;
    }
}

// A disabled box counts as off whatever its tick, so a tick can be kept while it has no effect.
bool EnabledAndChecked(const TCheckBox* box) { return box->Enabled && box->Checked; }

}  // namespace

TTesterTypeForm::TTesterTypeForm(TComponent* owner) : TForm(owner) {
    // FormCreate fills RadioGroup1, so the layout has to be built before it runs.
    BuildLayout();
    FormCreate(this);
}

void TTesterTypeForm::FormCreate(TObject*) {
    if (TForm2* board = ActiveBoardWindow()) board->TesterCode = TesterNone;
    for (const char* company : kCompanies) RadioGroup1->Items->Add(company);
    RadioGroup1->ItemIndex = 0;
}

void TTesterTypeForm::FormShow(TObject*) {
    OKBitBtn->Caption = MessageText(MessageRow::OkBitButton);
    CancelBitBtn->Caption = MessageText(MessageRow::CancelBitButton);
    Caption = MessageText(kFormRow);
    RadioGroup1->Caption = MessageText(kCompanyRow);
    RadioGroup2->Caption = MessageText(kTypeRow);
    LoadSaveOptions(false);
    // Called by hand so that the type list matches the company already selected. It follows the
    // loading because the Forever controls are enabled according to the loaded ticks.
    RadioGroup1Click(RadioGroup1);
}

// caFree makes the form delete itself once closed, so nothing may use it after that.
void TTesterTypeForm::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TTesterTypeForm::FormKeyPress(TObject*, char& Key) {
    UniversalDialogs::AnswerDialogKey(Key, OKBitBtn, CancelBitBtn);
}

void TTesterTypeForm::RadioGroup1Click(TObject*) {
    RadioGroup2->Items->Clear();
    const int company = RadioGroup1->ItemIndex;
    // `names` is taken by reference to keep its array type, which lets the loop run over tables of
    // different lengths.
    auto showTypes = [this](int height, auto& names) {
        RadioGroup2->Visible = true;
        RadioGroup2->Height = height;
        for (const char* name : names) RadioGroup2->Items->Add(name);
        RadioGroup2->ItemIndex = 0;
    };
    if (company == CompanyAtg) showTypes(kTypeListHeightAtg, kAtgTypes);
    else if (company == CompanyTecnost) showTypes(kTypeListHeightTecnost, kTecnostTypes);
    else RadioGroup2->Visible = false;
    ForeverPanel->Visible = company == CompanyForever;
    if (company == CompanyForever) {
        // Enabled before the update, since UpdateForeverControls reads a disabled box as unchecked
        // and would switch off everything below it.
        ForeverCheckBox->Enabled = true;
        UpdateForeverControls();
    }
}

void TTesterTypeForm::UpdateForeverControls() {
    const bool forever = EnabledAndChecked(ForeverCheckBox);
    MirrorCheckBox->Enabled = forever;
    GenAllPointCheckBox->Enabled = forever;
    UseDefFileCheckBox->Enabled = forever;
    // Read after UseDefFileCheckBox has its new Enabled state, so the chain works from the top
    // down. With the Forever box unticked, a ticked definition file box still leaves the name and
    // its button disabled.
    const bool definitionFile = EnabledAndChecked(UseDefFileCheckBox);
    FileNameEdit->Enabled = definitionFile;
    SelectButton->Enabled = definitionFile;
}

void TTesterTypeForm::SelectButtonClick(TObject*) {
    // The edit's Hint carries the full path, while its Text gets the bare file name. OK and the
    // registry use the Hint.
    const AnsiString current = FileNameEdit->Hint;
    OpenDialog1->InitialDir = ExtractFileDir(current);
    OpenDialog1->FileName = current;
    if (!OpenDialog1->Execute()) return;
    FileNameEdit->Hint = OpenDialog1->FileName;
    FileNameEdit->Text = ExtractFileName(OpenDialog1->FileName);
}

void TTesterTypeForm::OKBitBtnClick(TObject*) {
    // Without a board there is nothing to set: OK does nothing, and Cancel
    // leaves the dialog.
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    // The board's present code goes in as the fallback, so a selection without a code leaves it
    // unchanged.
    board->TesterCode = TesterCodeOf(RadioGroup1->ItemIndex, RadioGroup2->ItemIndex, board->TesterCode);
    board->ForeverDefFileName = FileNameEdit->Hint;
    // The Forever boxes can stay ticked while another company is selected, so the company is
    // tested as well and the four flags are false for any other tester.
    const bool forever = board->TesterCode == TesterForever;
    board->ForeverTwoPoint = forever && EnabledAndChecked(ForeverCheckBox);
    board->ForeverMirrorX = forever && EnabledAndChecked(MirrorCheckBox);
    board->ForeverUseDefFile = forever && EnabledAndChecked(UseDefFileCheckBox);
    board->ForeverGenAllPoint = forever && EnabledAndChecked(GenAllPointCheckBox);
    LoadSaveOptions(true);
    Close();
}

void TTesterTypeForm::CancelBitBtnClick(TObject*) { UniversalDialogs::CancelCommand(*this); }

void TTesterTypeForm::LoadSaveOptions(bool save) {
    TRegistry registry;
    // This hive belongs to the machine, so the options are shared by all its users and storing
    // them can fail for an account without the rights.
    registry.RootKey = HKEY_LOCAL_MACHINE;
    const std::pair<const char*, TCheckBox*> checks[] = {{"ForeverCheck", ForeverCheckBox},
                                                         {"MirrorCheck", MirrorCheckBox},
                                                         {"UseDefFileCheck", UseDefFileCheckBox},
                                                         {"GenAllPointCheck", GenAllPointCheckBox}};
    // Options that cannot be read or kept never stop the command; a value of
    // another kind is passed over.
    auto guarded = [](auto step) {
        try {
            step();
        } catch (const ERegistryException&) {
        }
    };
    bool opened = false;
    // `opened` stays false both when OpenKey returns false and when it throws, and then neither
    // loading nor saving goes on.
    guarded([&] { opened = registry.OpenKey(kOptionsKey, true); });
    if (!opened) return;
    if (save) {
        // One guard covers all the writes, so the first that throws ends the saving and leaves the
        // later values as they were. The plain tick is stored, even for a disabled box.
        guarded([&] {
            registry.WriteString(kFileNameValue, FileNameEdit->Hint);
            for (const auto& [name, box] : checks) registry.WriteBool(name, box->Checked);
        });
        return;
    }
    // When reading, each value has its own guard: one that is absent or of another kind leaves its
    // control as it was, and the next is still read.
    if (registry.ValueExists(kFileNameValue))
        guarded([&] { FileNameEdit->Hint = registry.ReadString(kFileNameValue); });
    for (const auto& [name, box] : checks)
        if (registry.ValueExists(name)) guarded([&, name = name, box = box] { box->Checked = registry.ReadBool(name); });
}
