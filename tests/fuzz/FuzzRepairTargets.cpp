// The repair key-in's files: the testers' error reports and key-in lists
// loaded by the Key In window, the board's key-in notes and its panel data
// file, each on the sound board with its APS points to locate.
#include "tests/fuzz/FuzzEntries.h"

#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzFiles.h"

#include <string>

using FuzzFiles::Bytes;

namespace {

// The lines of a loaded list that are located in turn.
constexpr int kLocatedLines = 4;

}  // namespace

int FuzzErrorReport(int fileType, const std::uint8_t* data, std::size_t size) {
    TForm2& window = FuzzBoard::OpenSoundBoard();
    const AnsiString folder = FuzzFiles::EmptyFolder("REPORTS");
    KeyInForm->LoadErrorFile(fileType, FuzzFiles::Put(folder, "REPORT.TXT", Bytes(data, size)));
    FuzzBoard::Trace(std::to_string(KeyInForm->RichEdit1->Lines->GetCount()) + " key-in lines");
    // The board window's Down key: the next line of the list, located.
    for (int line = 0; line < kLocatedLines; ++line)
        FuzzBoard::RunCommand([&] { window.ShiftUp2Click(window.Space1); });
    return 0;
}

int FuzzKeyInNotes(const std::uint8_t* data, std::size_t size) {
    TForm2& window = FuzzBoard::OpenSoundBoard();
    FuzzBoard::Put("KeyInNoteData.dat", Bytes(data, size));
    Form1->LoadKeyInNotes(&window);
    return 0;
}

int FuzzPanelData(const std::uint8_t* data, std::size_t size) {
    TForm2& window = FuzzBoard::OpenSoundBoard();
    FuzzBoard::Put("Panel_Data.ini", Bytes(data, size));
    for (const char* query : {"100+200", "2+100+200*300/400", "3+1300+200", "12+0+0"})
        FuzzBoard::RunCommand([&] { window.KeyInLocate(query, KeyInModes::PanelDistance); });
    return 0;
}
