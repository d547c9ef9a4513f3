#include "station/import/CadReaderCall.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/system/program/DynLoad.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/import/BoardBox.h"
#include "station/import/RdCadBinding.h"

namespace {

void ShowCadReaderError(const TForm2& form, const AnsiString& text) {
    MessageBox(form.Handle, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

void ShowLibraryError(const TForm2& form) { ShowCadReaderError(form, "QzRdCad.Dll  Error..."); }

// The library copies both texts into buffers of fixed size: a longer text is
// refused before the library is loaded, never cut into another path.
bool FitsTheLibrary(const TForm2& form, const AnsiString& path, const AnsiString& mode) {
    if (path.Length() >= kRdCadPathSize) {
        ShowCadReaderError(form, AnsiString("The board folder's path is too long for the CAD reader (") +
                                     AnsiString(kRdCadPathSize - 1) + " characters at most):\n" + path);
        return false;
    }
    if (mode.Length() >= kRdCadModeSize) {
        ShowCadReaderError(form, "The CAD reader's mode text is too long: " + mode);
        return false;
    }
    return true;
}

}  // namespace

AnsiString CadReaderModeText() {
    const MainWindowSeam* mainWindow = TheMainWindow();
    const bool english = mainWindow && mainWindow->EnglishCaptionsShown();
    return AnsiString(english ? "English_" : "Chinese_") + "non-Debug";
}

void RunCadReader(TForm2& form) {
    const AnsiString path = form.BoardFolder + "\\PartsW.QRN";
    const AnsiString mode = CadReaderModeText();
    if (!FitsTheLibrary(form, path, mode)) return;

    HMODULE library = LoadLibraryA(kRdCadLibrary);
    if (!library) {
        ShowLibraryError(form);
        return;
    }
    // The library reads the parts from the file: changes still in memory go
    // there first, and a save that failed keeps them from being replaced.
    if (form.PartsPoints && form.PartsChanged &&
        !form.SavePointFile(form.PartsHeader, form.PartsCount, form.PartsPoints, PointSets::Parts, "")) {
        FreeLibrary(library);
        return;
    }
    const auto rdCad = reinterpret_cast<RdCadFunction>(GetProcAddress(library, kRdCadExport));
    if (!rdCad) {
        FreeLibrary(library);
        ShowLibraryError(form);
        return;
    }
    const BoardBox board = BoardLayerBox(form).value_or(BoardBox{});
    const std::int32_t result = rdCad(path.c_str(), board.maxX, board.maxY, board.minX, board.minY, mode.c_str());
    if (result > 0) {
        form.ReloadPointData(PointSets::Parts);
        form.Fresh2Click(form.Fresh2);
    }
    FreeLibrary(library);
}
