// The layer input list "LayerIn1.ini" that the converter library leaves in a
// board it made: its first line tells whether the board came from an object
// file, which decides ObjBoard and the popup's display-layer items.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/MainWindow.h"

namespace {

constexpr int kMostLineLength = 249;
constexpr int kMostValueLength = 250;
constexpr char kObjectFileKey[] = "Obj_File_path:";
constexpr char kObjectFileExtension[] = ".OBJ";
constexpr int kExtensionLength = 4;

bool EndsWithObjectExtension(const AnsiString& text) {
    return text.Length() > kExtensionLength &&
           text.SubString(text.Length() - kExtensionLength + 1, kExtensionLength).UpperCase() == kObjectFileExtension;
}

// "Obj_File_path: <path>" names an object file; a word after the path is
// dropped. The key is compared as written.
bool NamesObjectFile(const AnsiString& firstLine) {
    const AnsiString line = firstLine.SubString(1, kMostLineLength).Trim();
    const int blank = line.Pos(" ");
    const AnsiString key = blank > 0 ? line.SubString(1, blank - 1) : line;
    AnsiString value = blank > 0 ? line.SubString(blank + 1, line.Length()).Trim().SubString(1, kMostValueLength) : "";
    if (value.Length() > kExtensionLength && !EndsWithObjectExtension(value) && value.Pos(" ") > 0)
        value = value.SubString(1, value.Pos(" ") - 1);
    return key == kObjectFileKey && EndsWithObjectExtension(value);
}

bool BoardFromObjectFile(const AnsiString& path) {
    Platform::TextReader reader;
    if (!FileExists(path) || !reader.Open(path)) return false;
    AnsiString line;
    return reader.ReadLine(line) && NamesObjectFile(line);
}

}  // namespace

void TForm2::UpdateLayerMenu() {
    ObjBoard = BoardFromObjectFile(BoardFilePath("LayerIn1.ini"));
    // The display-layer commands belong to the base edition only.
    const bool offered = ObjBoard && TheMainWindow() && TheMainWindow()->IsBaseEdition();
    for (TMenuItem* item :
         {DeleteDisplayLayer, SeparateDisplayLayer, MergeDisplayLayer, ReloadDisplayLayer, AdjustDisplayLayer})
        item->Visible = offered;
}
