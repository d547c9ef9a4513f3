/*
 * Runs the main window's shared open dialog and copies out the choice; a missing window or a
 * cancel leaves `chosen` as it was.
 */
#include "station/import/InputDialog.h"

#include "platform/dialogs/FileDialogs.h"
#include "station/common/MainWindow.h"

bool AskInputFiles(const AnsiString& folder, const AnsiString& title, const AnsiString& filter, ChosenInput& chosen) {
    TOpenDialog* dialog = TheMainWindow() ? TheMainWindow()->DataInputDialog() : nullptr;
    if (!dialog) return false;
    dialog->FileName = "";
    dialog->InitialDir = folder;
    dialog->Title = title;
    dialog->Filter = filter;
    if (!dialog->Execute()) return false;
    chosen.first = dialog->FileName;
    // Strings counts from 0, so 1 is the second file.
    chosen.second = dialog->Files->Count >= 2 ? dialog->Files->Strings[1] : AnsiString();
    chosen.filterIndex = dialog->FilterIndex;
    return true;
}
