/*
 * Asks for the four grid shifts, the save folder and the program name of a universal test, and
 * stores them in the active board window. FormShow fills the controls, taking folder and name from
 * the board's caption. OK converts the shifts first, then checks the names, creates the folder if
 * needed and sets the output path. No test file is written here; the results are left in the
 * board's fields.
 */
#include "station/output/UnivTesterParaForm.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/FolderDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "station/document/Form2.h"
#include "station/output/UniversalDialogs.h"
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

#include <utility>

namespace {

// Backspace reaches the key handler as a character, so the filter on the shift boxes has to let it
// through.
constexpr char kBackspace = 8;

// Rows of the message table.
constexpr int kParameterSetupRow = 641;
constexpr int kShiftGroupRow = 642;
// The first of four rows in sequence, 643 to 646, one for each shift label.
constexpr int kFirstShiftLabelRow = 643;
constexpr int kSaveFolderRow = 647;
constexpr int kBrowseRow = 648;
constexpr int kSaveFileRow = 649;
constexpr int kCannotCreateFolderRow = 838;

// The last component of a board folder, cut before its extension where the
// extension does not start the name: "B.v2" gives "B", ".v2" stays.
AnsiString ProgramNameOf(const AnsiString& boardFolder) {
    AnsiString name = ExtractFileName(boardFolder);
    const AnsiString extension = ExtractFileExt(name);
    if (!extension.IsEmpty()) {
        // Pos counts from 1 and gives 0 when nothing is found. In "B.v2" the extension ".v2"
        // stands at 2, so one character is kept.
        const int at = name.Pos(extension);
        if (at > 1) name = name.SubString(1, at - 1);
    }
    return name;
}

AnsiString DriveRootOf(const AnsiString& path) {
    const AnsiString drive = ExtractFileDrive(path);
    // "D:\Boards" gives "D:\". A path without a drive stays empty, as a lone backslash would name
    // the root of the current drive.
    return drive.IsEmpty() ? drive : drive + "\\";
}

}  // namespace

TUnivTesterParaForm::TUnivTesterParaForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TUnivTesterParaForm::FormShow(TObject*) {
    OKBitBtn->Caption = MessageText(MessageRow::OkBitButton);
    CancelBitBtn->Caption = MessageText(MessageRow::CancelBitButton);
    Caption = MessageText(kParameterSetupRow);
    GroupBox1->Caption = MessageText(kShiftGroupRow);
    TLabel* labels[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) labels[i]->Caption = MessageText(kFirstShiftLabelRow + i);
    GroupBox2->Caption = MessageText(kSaveFolderRow);
    BrowseButton->Caption = MessageText(kBrowseRow);
    GroupBox3->Caption = MessageText(kSaveFileRow);
    // The shifts the board already holds are not shown, so OK without any typing sets all four to
    // 0.
    for (TEdit* shift : {Edit1, Edit2, Edit3, Edit4}) shift->Text = "0";
    // The board window's caption is its folder.
    if (TForm2* board = ActiveBoardWindow()) {
        const AnsiString boardFolder = board->Caption;
        // A caption of "D:\Boards\B.v2" gives the folder "D:\Boards" and the name "B".
        Edit5->Text = ExtractFileDir(boardFolder);
        Edit6->Text = ProgramNameOf(boardFolder);
    }
}

// The form is freed once it closes, so it must be created with new and not used afterwards.
void TUnivTesterParaForm::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TUnivTesterParaForm::FormKeyPress(TObject*, char& Key) {
    UniversalDialogs::AnswerDialogKey(Key, OKBitBtn, CancelBitBtn);
}

void TUnivTesterParaForm::Edit1KeyPress(TObject*, char& Key) {
    // A minus sign is dropped, so no negative shift can be typed. The form of the number is not
    // checked: "1.2.3" passes here and is refused by the conversion in OK.
    const bool passes = (Key >= '0' && Key <= '9') || Key == '.' || Key == kBackspace;
    if (!passes) Key = 0;
}

void TUnivTesterParaForm::BrowseButtonClick(TObject*) {
    AnsiString folder;
    AnsiString root = DriveRootOf(GetCurrentDir());
    // An existing folder in the box is where browsing starts, on its own drive; otherwise the
    // current directory's drive is used.
    if (DirectoryExists(Edit5->Text)) {
        folder = Edit5->Text;
        root = DriveRootOf(folder);
    }
    if (SelectDirectory(GroupBox2->Caption, root, folder) && !folder.IsEmpty()) Edit5->Text = folder;
}

void TUnivTesterParaForm::OKBitBtnClick(TObject*) {
    // Without a board there is nothing to set: OK does nothing, and Cancel
    // leaves the dialog.
    TForm2* board = ActiveBoardWindow();
    if (!board) return;
    // A text that is no number raises the conversion error and keeps the
    // dialog open; the shifts before it are taken.
    const std::pair<TEdit*, float*> shifts[] = {{Edit1, &board->DownXGridShift},
                                                {Edit2, &board->DownYGridShift},
                                                {Edit3, &board->UpXGridShift},
                                                {Edit4, &board->UpYGridShift}};
    for (const auto& [edit, shift] : shifts) {
        // An emptied box counts as 0, since StrToFloat would raise on an empty text.
        const AnsiString text = edit->Text;
        *shift = text.IsEmpty() ? 0.0f : static_cast<float>(StrToFloat(text));
    }
    const AnsiString folder = Edit5->Text;
    const AnsiString name = Edit6->Text;
    const AnsiString problem = UniversalNameProblem(folder, name);
    // An empty problem text means both names are usable. Otherwise the dialog stays open for a
    // correction; the shifts are already stored by then, the folder and name are not.
    if (!problem.IsEmpty()) {
        MessageBox(Handle, problem.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    board->UnivSaveDir = folder;
    board->UnivFileName = name;
    // MakeFolders is tried only for a folder that does not exist, and having no main window counts
    // as a failure to create it.
    if (!DirectoryExists(folder) && !(TheMainWindow() && TheMainWindow()->MakeFolders(folder))) {
        const AnsiString text = MessageText(kCannotCreateFolderRow) + "\nTest Program Can't Output";
        MessageBox(Handle, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
        // The failure is passed on through the tester code; the dialog still closes, so the user
        // is not asked for another folder.
        board->TesterCode = TesterNone;
    }
    // "D:\Out" and "D:\Out\" both give "D:\Out\B" for the name "B".
    board->UnivOutputPath = IncludeTrailingBackslash(folder) + name;
    Close();
}

void TUnivTesterParaForm::CancelBitBtnClick(TObject*) { UniversalDialogs::CancelCommand(*this); }
