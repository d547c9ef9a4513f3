// Calls of the board window into the working-file and menu Parts that are
// not built yet. Each replaces nothing it does not do: nothing is loaded, so
// there is nothing to free or close, and a save reports that it wrote nothing.
#include "station/document/Form2.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"

// Until the point file writer exists a changed set cannot be saved: say so
// and keep the changed flags, so that the caller keeps the data.
bool TForm2::SaveAllPointFiles() {
    if (!ApsChanged && !PartsChanged) return true;
    const AnsiString text = MessageText(9) + "\n" + BoardFolder;
    MessageBox(Handle, text.c_str(), MessageText(10).c_str(), MB_OK | MB_ICONERROR);
    return false;
}

void TForm2::FreeApsData() {}
void TForm2::FreePartsData() {}
void TForm2::CloseGerberImage(int) {}
void TForm2::ShowCursorInfo(int, const AnsiString&, float, float, std::uint8_t) {}

// The menus of this edition: items hidden and disabled, shortcuts moved. The
// board window's menus do not exist yet.
void TForm2::ApplyEditionMenus() {}
