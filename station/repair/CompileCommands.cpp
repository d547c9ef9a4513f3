// The compile command and the link command of the board window.
#include "station/repair/CompileCommands.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/MessageRows.h"
#include "station/common/RenderOptions.h"
#include "station/document/Form2.h"
#include "station/repair/CompileForm.h"

#include <memory>

namespace {

constexpr char LinkQuestion[] = "APS Data <-> Parts Data Compile...\nParts Data Net -> APS Data Net ???";

}  // namespace

bool PartsAdvanceDue(const TForm2& board) {
    return PartsDataShown() && FileExists(board.BoardFolder + "\\" + BoardRecords::IctGridFileName);
}

void TForm2::Compile1Click(TObject*) {
    // Only the shown side's flag is dropped. Side 0 counts as bottom here, as it does in the
    // compile run, which takes Side > 0 as top.
    if (Side <= 0) BottomHomeCached = false;
    else TopHomeCached = false;
    {
        // This block frees the dialog before the board is refreshed; the dialog's destructor also
        // clears CompileForm and the compile channel.
        std::unique_ptr<TCompileForm> dialog(new TCompileForm(this));
        CompileForm = dialog.get();
        // The command's own caption, from the message table when the window was shown.
        dialog->Caption = Compile1->Caption;
        // The compile runs inside this call, from the dialog's activation.
        dialog->ShowModal();
    }
    Fresh2Click(Fresh2);
    if (PartsAdvanceDue(*this)) PartsAdvance1Click(nullptr);
}

int TForm2::CompileData(PointSets which) {
    // Count and array must come from the same set, since the run walks count entries of the array.
    if (which == PointSets::Parts) return RunCompile(PartsCount, PartsPoints, PointSets::Parts);
    return RunCompile(ApsCount, ApsPoints, PointSets::Aps);
}

int TForm2::RunCompile(int count, POINT_DATA* points, PointSets which) {
    return CompilePointNets(count, points, which);
}

void TForm2::CompileApsParts1Click(TObject*) {
    // No is the default button. Yes links with true, No with false, as the compile dialog does
    // after compiling both sets; Cancel links nothing.
    const int answer = MessageBox(Handle, LinkQuestion, MessageText(MessageRow::MessageCaption).c_str(),
                                  MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer == IDYES) CompileApsParts(true);
    else if (answer == IDNO) CompileApsParts(false);
}
