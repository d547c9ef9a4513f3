// The station's importers of outside files: the board window's Input
// command for each filter of its dialog, the ATG-ATF panel road, the
// Fabmaster ASC set's board text and the ZPC931 INI editor's file. Each run
// starts from the same sound board, and an import that leaves the APS file
// as it was must leave the whole board folder as it was.
#include "tests/fuzz/FuzzEntries.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "station/document/Form2.h"
#include "station/import/SelLoadSideForm.h"
#include "station/import/SelectApsDataUnitForm.h"
#include "station/output/Zpc931IniText.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "tests/fuzz/FuzzAnswers.h"
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using FuzzFiles::Bytes;

namespace {

// The files of one filter's input, in the order they are cut from it; the
// first `chosen` of them are chosen in the dialog, the rest lie beside them.
struct ApsInput {
    int filterIndex;
    std::vector<const char*> names;
    std::size_t chosen;
    // The name of a file that comes alone (no marker), when it differs.
    const char* alone = nullptr;
};

const ApsInput kApsInputs[] = {
    {1, {"BOARD.TOP", "BOARD.BOT"}, 2},
    {2, {"BOARD.TNS", "BOARD.BNS"}, 2},
    // Two coordinate files, one per side, or a reference list alone.
    {3, {"TOP.ZUO", "BOT.ZUO"}, 2, "BOARD.REF"},
    {4, {"BOARD.UDL"}, 1},
    {5, {"BOARD.PIN"}, 1},
    {6, {"BOARD.$RI"}, 1},
    {7, {"TOP.DSP", "BOT.DSP"}, 2},
    {8, {"BOARD.UDL"}, 1},
    {9, {"BOARD.UDL"}, 1},
    {10, {"BOARD.AN2"}, 1},
    {11, {"BOARD.LES"}, 1},
    {12, {"TOP.SPD", "BOT.SPD"}, 2},
    {13, {"BOARD.FAT"}, 1},
    {14, {"BOARD.FAT"}, 1},
    {15, {"BOARD.QRN"}, 1},
    {16, {"BOARD.IPC"}, 1},
    // The point list is chosen; its net and side files lie beside it.
    {17, {"BOARD.HLS", "BOARD.NET", "BOARD.SDE"}, 1},
    {18, {"BOARD.QZN"}, 1},
    {19, {"TOP.MAP", "BOT.MAP"}, 2},
};

constexpr char kApsFile[] = "ApsW.QRN";
constexpr int kAtgAtfFilter = 11;

// The dialogs an import may show, answered as the tests answer them.
void AnswerImportForms() {
    static const bool answered = [] {
        FuzzAnswers::AnswerForm("SelLoadSideForm", [](TForm& form) {
            auto& side = static_cast<TSelLoadSideForm&>(form);
            side.BothRBtn->Checked = true;
            side.OkBtn->Click();
        });
        FuzzAnswers::AnswerForm("SelectApsDataUnitForm",
                                [](TForm& form) { static_cast<TSelectApsDataUnitForm&>(form).OkBtn->Click(); });
        return true;
    }();
    (void)answered;
}

using FolderBytes = std::map<std::string, std::string>;

FolderBytes Snapshot(const std::string& folder) {
    FolderBytes files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in),
                                                                std::istreambuf_iterator<char>()};
    }
    return files;
}

// Runs the Input command on the sound board with the input as the filter's
// files; false when the import left the APS file as it was.
bool RunInput(int filterIndex, std::string_view input) {
    AnswerImportForms();
    TForm2& window = FuzzBoard::OpenSoundBoard();
    const std::string& board = FuzzBoard::BoardFolder();
    const ApsInput& format = kApsInputs[filterIndex - 1];
    const AnsiString folder = FuzzFiles::EmptyFolder(FuzzFiles::kInputFolder);
    const std::vector<std::string_view> files = FuzzFiles::Cut(input, format.names.size());
    std::vector<AnsiString> chosen;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const char* name = files.size() == 1 && format.alone ? format.alone : format.names[i];
        const AnsiString path = FuzzFiles::Put(folder, name, files[i]);
        if (i < format.chosen) chosen.push_back(path);
    }
    const FolderBytes before = Snapshot(board);
    FuzzAnswers::ChooseFiles(chosen, filterIndex);
    window.InputData(PointSets::Aps);
    FuzzAnswers::ForgetChoice();
    const FolderBytes after = Snapshot(board);
    const bool imported = after.count(kApsFile) && after.at(kApsFile) != before.at(kApsFile);
    if (!imported && after != before) {
        std::fprintf(stderr, "an import with filter %d that failed changed the board folder\n", filterIndex);
        std::abort();
    }
    FuzzBoard::Trace("filter " + std::to_string(filterIndex) + (imported ? ": imported, " : ": not imported, ") +
                     std::to_string(window.ApsCount) + " APS points");
    FuzzBoard::CheckNoTemporaryFiles("the Input command");
    return imported;
}

}  // namespace

int FuzzApsImport(int filterIndex, const std::uint8_t* data, std::size_t size) {
    RunInput(filterIndex, Bytes(data, size));
    return 0;
}

int FuzzAtgAtf(const std::uint8_t* data, std::size_t size) {
    if (!RunInput(kAtgAtfFilter, Bytes(data, size))) return 0;
    // Positions typed relative to a panel, on the panels the import laid out.
    TForm2& window = FuzzBoard::Window();
    for (const char* query : {"1+100+200", "2+100+200*300/400", "3+5000+0", "9+0+0"})
        FuzzBoard::RunCommand([&] { window.KeyInLocate(query, KeyInModes::PanelDistance); });
    return 0;
}

int FuzzAscBoardText(const std::uint8_t* data, std::size_t size) {
    static const char* const kSet[] = {"format.asc", "nets.asc", "pins.asc", "nails.asc"};
    FuzzBoard::ScratchFolder();
    // The set's folder names the board text "BOARD.brd".
    FuzzFiles::EmptyFolder("ASC");
    const AnsiString folder = FuzzFiles::EmptyFolder("ASC\\BOARD");
    const std::vector<std::string_view> files = FuzzFiles::Cut(Bytes(data, size), std::size(kSet));
    for (std::size_t i = 0; i < files.size(); ++i) FuzzFiles::Put(folder, kSet[i], files[i]);
    Form1->ConvertAscToBoardText(folder + "\\" + kSet[0]);
    return 0;
}

int FuzzZpc931Ini(const std::uint8_t* data, std::size_t size) {
    FuzzBoard::ScratchFolder();
    FuzzFiles::EmptyFolder("MERVEL\\OUTEST.REF");
    FuzzFiles::Put(Zpc931Ini::kFolder, "Zpc931.INI", Bytes(data, size));
    // The editor loads the file when it is shown and is left by Escape.
    FuzzBoard::Window().EditZpc931iniClick(nullptr);
    return 0;
}
