/*
 * Fills the dedicated generator's options dialog from the board window, runs it modally and copies
 * confirmed choices back. The caller first gets the dialog from ShowDedicatedOptions, then passes
 * it to the two Take functions, which read its controls and index fields, so it must stay alive
 * until both have run. The board window holds the choices between runs, and the next dialog starts
 * from them.
 */
#include "station/output/DedicatedOptions.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/ListView.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "station/document/Form2.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

namespace {

constexpr int kNoTcrFileRow = 165;

// One entry per channel-map file of the program's TCRT folder, its name
// matched without regard to case.
void ListChannelMaps(TListView* list) {
    // Without a main window there is no program folder to search, and the list stays empty.
    if (!TheMainWindow()) return;
    const AnsiString folder = TheMainWindow()->ProgramFolderPath() + "\\TCRT\\";
    TSearchRec found;
    // A non-zero result means nothing was found, so there is no search to close; FindClose belongs
    // only to the path where FindFirst succeeded.
    if (FindFirst(folder + "*.TCR", 0, found) != 0) return;
    do {
        TListItem* item = list->Items->Add();
        item->Caption = found.Name;
        // The folder keeps its trailing backslash, so this text followed by the caption is the
        // file's full path.
        item->SubItems->Add(folder);
    } while (FindNext(found) == 0);
    FindClose(found);
}

}  // namespace

TTPForm* ShowDedicatedOptions(TForm2* board) {
    auto* dialog = new TTPForm(board);
    TTPForm& form = *dialog;
    form.BoardFolder = board->Caption;
    ListChannelMaps(form.ListView2);
    form.ErrorCaption = MessageText(MessageRow::ErrorCaption);
    form.InfoCaption = MessageText(MessageRow::MessageCaption);
    form.NoTcrText = MessageText(kNoTcrFileRow);
    TTPForm::PutListText(form.ComboBox1, board->TesterCompany);
    form.AutoView1->Checked = board->AutoView;
    form.ComboBox3->ItemIndex = board->FormatIndex;
    form.ComboBox2->ItemIndex = board->PinCodeIndex;
    form.FilledEmptyBox->Checked = board->FilledEmptyChannel;
    form.StartChnbNo->Text = IntToStr(board->StartChnbNo);
    form.Caption = MessageText(MessageRow::TestProgram);
    // Both mrOk and a Tag of 1 are needed; any other ending deletes the dialog here, so a caller
    // owns only a non-null result.
    if (form.ShowModal() == mrOk && form.Tag == 1) return dialog;
    delete dialog;
    return nullptr;
}

void TakeDedicatedChoices(TForm2* board, const TTPForm& dialog) {
    board->ForeverDefFileName = dialog.FileNameEdit->Hint;
    board->ForeverTwoPoint = dialog.ForeverOptionOn(dialog.ForeverCheckBox);
    board->ForeverMirrorX = dialog.ForeverOptionOn(dialog.MirrorCheckBox);
    board->ForeverUseDefFile = dialog.ForeverOptionOn(dialog.UseDefFileCheckBox);
    board->ForeverGenAllPoint = dialog.ForeverOptionOn(dialog.GenAllPointCheckBox);
    board->FilledEmptyChannel = dialog.FilledEmptyBox->Checked;
    // Zero is the start channel unless StartChannel puts another value in, because its result is
    // not looked at here.
    int startChannel = 0;
    TTPForm::StartChannel(dialog.StartChnbNo->Text, startChannel);
    board->StartChnbNo = startChannel;
    // BrandIndex must be a valid position in ComboBox1's list. The name is kept in upper case, and
    // ShowDedicatedOptions offers it again through PutListText.
    board->TesterCompany = (*dialog.ComboBox1->Items)[dialog.BrandIndex].UpperCase();
}

void TakeDedicatedOutputChoices(TForm2* board, const TTPForm& dialog) {
    board->AutoView = dialog.AutoView1->Checked;
    board->TcrFileName = dialog.Edit3->Text;
    board->PinCodeIndex = dialog.PinCodeIndex;
    board->FormatIndex = dialog.FormatIndex;
    board->VoltIndex = dialog.VoltIndex;
    board->ImpedIndex = dialog.ImpedIndex;
    board->OpenImpedIndex = dialog.OpenImpedIndex;
}
