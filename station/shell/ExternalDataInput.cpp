// File > Open(External): the converter library turns an outside image or
// netlist into a job folder, which then opens as the board; a Fabmaster ASC
// set also leaves a board text beside it.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/program/DynLoad.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"
#include "station/import/AscBoardText.h"
#include "station/import/Ext2QrnBinding.h"
#include "station/shell/Form1.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr int kTexts = 5;
constexpr int kInputText = 3, kJobText = 4;
constexpr char kLibraryError[] = "Ext2QrnD.Dll  Error...";

std::optional<std::string> SetFile(const AnsiString& folder, const char* name) {
    const AnsiString path = folder + name;
    std::string bytes;
    if (!FileExists(path) || !Platform::ReadWholeFile(path, bytes)) return std::nullopt;
    return bytes;
}

// Paths outside the drive roots are native, with "/" between their names.
constexpr char kSeparators[] = "\\/";

// The folder up to and with its last separator, empty when there is none.
AnsiString FolderOf(const AnsiString& path) { return path.SubString(1, path.LastDelimiter(kSeparators)); }

}  // namespace

void TForm1::ConvertAscToBoardText(const AnsiString& path) {
    const AnsiString folder = FolderOf(path);
    // The board text is named after the set's folder; a set at a drive root has none.
    const AnsiString folderName = folder.SubString(1, folder.Length() - 1);
    const AnsiString name =
        folderName.SubString(folderName.LastDelimiter(AnsiString(kSeparators) + ":") + 1, folderName.Length());
    if (name.IsEmpty()) return;
    const AscSet set{SetFile(folder, "format.asc"), SetFile(folder, "nets.asc"), SetFile(folder, "pins.asc"),
                     SetFile(folder, "nails.asc")};
    const AnsiString output = folder + name + ".brd";
    if (!Platform::WriteFileAtomically(output, AscBoardText(set))) ShowFileErrorBox(Handle, output);
}

void TForm1::InputGerber1Click(TObject*) {
    std::array<std::array<char, kExt2QrnTextSize>, kTexts> texts{};
    HMODULE library = LoadLibraryA(kExt2QrnLibrary);
    const auto convert = library ? reinterpret_cast<Ext2QrnFunction>(GetProcAddress(library, kExt2QrnExport))
                                 : nullptr;
    if (!convert) {
        if (library) FreeLibrary(library);
        MessageBox(Handle, kLibraryError, MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    const std::int32_t result =
        convert(texts[0].data(), texts[1].data(), texts[2].data(), texts[kInputText].data(), texts[kJobText].data());
    // A text the library filled to the end has no terminating zero of its own.
    for (auto& text : texts) text.back() = '\0';
    const AnsiString input(texts[kInputText].data());
    const AnsiString job(texts[kJobText].data());
    if (result > 0 && !job.IsEmpty() && DirectoryExists(job)) {
        const AnsiString inputFolder = FolderOf(input);
        if (!inputFolder.IsEmpty() && DirectoryExists(inputFolder) && input.str().find(".asc") != std::string::npos)
            ConvertAscToBoardText(input);
        BoardPath = job;
        OpenBoard();
    }
    FreeLibrary(library);
}
