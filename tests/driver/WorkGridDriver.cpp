// work_grid_driver BOARD_FOLDER
//
// The CAD reader library's work window for a board, as RdCad shows it, with
// its grid filled with a dozen part pins once the file dialog shown at start
// was answered (reading a chosen file into the grid is not this program's
// business). After each grid command the user runs (sort, unsort, a unit,
// a mode, deleting rows) a line tells what the grid then holds:
//   after pop1Sort: unit mill; Item 6,...; Parts/Pins C1.1,...; Xval 100.0,...
// The window runs until the user leaves it; the result is printed as
// "work window returned N". BOARD_FOLDER is a native folder or a Windows path.
#include "cadreader/entry/CallState.h"
#include "cadreader/work/WorkForm.h"
#include "platform/app/AppHost.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/Paths.h"
#include "tests/cadreader/WorkGridFill.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

using CadReaderTest::PinRow;

namespace {

const std::vector<PinRow> kPins = {
    {"U10.1", "VCC", "1000.0", "500.0", "12.0", "30.0", "3"},
    {"R2.1", "GND", "250.0", "125.0", "20.0", "20.0", "1"},
    {"C1.2", "N5", "100.0", "2540.0", "15.0", "10.0", "5"},
    {"R10.1", "N7", "1200.0", "300.0", "20.0", "20.0", "7"},
    {"U2.3", "N2", "640.0", "880.0", "12.0", "30.0", "2"},
    {"C1.1", "GND", "100.0", "2440.0", "15.0", "10.0", "1"},
    {"R1.1", "N2", "200.0", "125.0", "20.0", "20.0", "2"},
    {"U2.10", "N9", "760.0", "880.0", "12.0", "30.0", "9"},
    {"J1.1", "VCC", "39.4", "39.4", "30.0", "30.0", "3"},
    {"R2.2", "N7", "250.0", "225.0", "20.0", "20.0", "7"},
    {"TP3", "N5", "1500.0", "1500.0", "25.0", "25.0", "5", "1", "0"},
    {"C10.1", "N9", "1800.0", "600.0", "15.0", "10.0", "9"},
};

std::string Joined(TfrmWork& work, int column) {
    std::string text;
    for (const AnsiString& cell : CadReaderTest::ColumnTexts(work, column))
        text += (text.empty() ? "" : ",") + cell.str();
    return text;
}

// What the grid holds, by the titles of its columns.
void PrintGrid(TfrmWork& work, const char* command) {
    std::string line = std::string("after ") + command + ": unit " + work.labUnitCap->Caption.get().str();
    for (int col = 0; col < work.StrGrid->ColCount; ++col) {
        const AnsiString& title = work.StrGrid->Cells[col][0];
        if (title == "Item" || title == "Parts/Pins" || title == "Xval") line += "; " + title.str() + " " + Joined(work, col);
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void Report(TfrmWork& work, TMenuItem* item) {
    item->OnClick = [&work, item, run = item->OnClick](TObject* sender) {
        run(sender);
        PrintGrid(work, item->Name.c_str());
    };
}

AnsiString PartsPathOf(const std::string& folder) {
    const bool windowsPath = folder.size() > 1 && folder[1] == ':';
    const AnsiString board =
        windowsPath ? AnsiString(folder) : Platform::WindowsPath(std::filesystem::absolute(folder).lexically_normal().string());
    return board + "\\PartsW.QRN";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BOARD_FOLDER\n", argv[0]);
        return 2;
    }
    static int appArgc = 1;
    Platform::CreateApplicationObject(appArgc, argv);
    QzRdCad::ResetCallState();
    QzRdCad::PartsFilePath = PartsPathOf(argv[1]);
    QzRdCad::TakeModeText("English_non-Debug");
    auto* work = new TfrmWork(Application);
    work->OnShow = [work, show = work->OnShow](TObject* sender) {
        show(sender);
        CadReaderTest::FillWorkGrid(*work, kPins);
        PrintGrid(*work, "loading");
    };
    for (TMenuItem* item : {work->pop1Sort, work->pop1UnSort, work->mill1, work->inch1, work->mm1, work->pop1Modify,
                            work->pop1Delete, work->pop1DelRow})
        Report(*work, item);
    work->ShowModal();
    delete work;
    std::printf("work window returned %d\n", QzRdCad::RdCadResult);
    std::fflush(stdout);
    Platform::DestroyApplicationObject();
    return 0;
}
