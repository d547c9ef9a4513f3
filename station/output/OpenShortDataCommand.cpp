// Test > Generate Test Data: the open test data of every net's part pins,
// then the short test data of the adjacent nets that "Adjacent.bin" lists,
// per side, into the board folder. Each file is written whole or not at all.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/ProgressBar.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/OpenShortData.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace {

using OpenShortData::ADJACENT_RECORD;
using OpenShortData::AdjacentFile;
using OpenShortData::AdjacentRead;
using OpenShortData::POINT_DATA;
using OpenShortData::SideNets;
using OpenShortData::TestLine;

constexpr int kSides = 2;
constexpr const char* kOpenFiles[kSides] = {"//OPEN1.CAD", "//OPEN2.CAD"};
constexpr const char* kShortFiles[kSides] = {"//SHORT1.CAD", "//SHORT2.CAD"};
constexpr char kAdjacentFile[] = "//Adjacent.bin";
constexpr char kShortFailed[] = "Generate Short Test File Failed!!!";
// The bar is this much smaller than the status bar it covers.
constexpr int kBarInset = 2;
constexpr std::size_t kMaxBarRange = std::numeric_limits<int>::max();

// A run's outcome: on, or ended by a message already shown.
enum class Run { Going, Ended };

// The bar laid over the main window's status bar while the command runs.
std::unique_ptr<TProgressBar> BarOverStatusBar(int maximum) {
    std::unique_ptr<TProgressBar> bar = TheMainWindow()->NewBarOverStatusBar(kBarInset);
    bar->Min = 0;
    bar->Max = maximum;
    bar->Position = 0;
    bar->Step = 1;
    return bar;
}

void Box(TForm2* board, const AnsiString& text, const char* caption, UINT icon) {
    MessageBox(board->Handle, text.c_str(), caption, MB_OK | icon);
}

// One output file: the lines go to a file beside the one they replace, which
// takes its place only when every line is in it.
class TestDataFile {
public:
    TestDataFile(TForm2* board, const AnsiString& path) : board_(board), path_(path) {}

    Run Begin() {
        if (out_.Begin(path_)) return Run::Going;
        ShowFileErrorBox(board_->Handle, path_);
        return Run::Ended;
    }
    // Writes the line of A and B; a coordinate that does not fit ends the
    // command and leaves no part of this file behind.
    Run Pair(const POINT_DATA& a, const POINT_DATA& b) {
        if (TestLine(a, b, line_)) {
            out_.Write(line_);
            return Run::Going;
        }
        out_.Discard();
        Box(board_, "Generate File Failed!!!", "Error", MB_ICONERROR);
        return Run::Ended;
    }
    Run Commit() {
        if (out_.Commit()) return Run::Going;
        ShowFileErrorBox(board_->Handle, path_);
        return Run::Ended;
    }

private:
    TForm2* board_;
    AnsiString path_;
    Platform::TextWriter out_;
    std::string line_;
};

// Every pair of pins of one net and side, for the nets 1 to N.
Run WriteOpenData(TForm2* board, int side, std::int32_t lastNet, TProgressBar& bar) {
    TestDataFile file(board, board->Caption.get() + kOpenFiles[side]);
    if (file.Begin() == Run::Ended) return Run::Ended;
    const SideNets nets(board->PartsPoints, board->PartsCount, side);
    for (std::int32_t net = 1; net <= lastNet; ++net) {
        const std::vector<int> pins = nets.PinsOf(net);
        for (std::size_t a = 0; a < pins.size(); ++a)
            for (std::size_t b = a + 1; b < pins.size(); ++b)
                if (file.Pair(board->PartsPoints[pins[a]], board->PartsPoints[pins[b]]) == Run::Ended)
                    return Run::Ended;
        bar.StepIt();
    }
    return file.Commit();
}

// One line per pair of adjacent nets: the first pin of net A, unless it lies
// at 0, 0, and the first pin of net B that does not.
Run WriteShortData(TForm2* board, int side, const AdjacentFile& adjacent, TProgressBar& bar) {
    TestDataFile file(board, board->Caption.get() + kShortFiles[side]);
    if (file.Begin() == Run::Ended) return Run::Ended;
    const SideNets nets(board->PartsPoints, board->PartsCount, side);
    for (const ADJACENT_RECORD& record : adjacent.records) {
        bar.StepIt();
        if (record.NetA == 0 || record.NetB == 0) continue;
        const int a = nets.FirstPin(record.NetA);
        if (a < 0 || (board->PartsPoints[a].X == 0 && board->PartsPoints[a].Y == 0)) continue;
        const int b = nets.FirstPlacedPin(record.NetB);
        if (b >= 0 && file.Pair(board->PartsPoints[a], board->PartsPoints[b]) == Run::Ended) return Run::Ended;
    }
    return file.Commit();
}

Run ReadAdjacent(TForm2* board, AdjacentFile& adjacent) {
    const AnsiString path = board->Caption.get() + kAdjacentFile;
    switch (ReadAdjacentFile(path, adjacent)) {
    case AdjacentRead::Ok:
        return Run::Going;
    case AdjacentRead::Missing:
        Box(board, path + "\nAdjacent Check File Not Existed ???\n" + kShortFailed, "Remind Message ",
            MB_ICONWARNING);
        break;
    case AdjacentRead::CannotOpen:
        Box(board, path + "\n" + kShortFailed, "Short Error Warning", MB_ICONWARNING);
        break;
    case AdjacentRead::WrongVersion:
        Box(board, AnsiString("ADJACENT Test Record  Version Incorrect !!!\n") + kShortFailed, "Warning Message",
            MB_ICONWARNING);
        break;
    case AdjacentRead::NoMemory:
        Box(board, AnsiString("Load  ADJ. File\n") + kShortFailed, "Memory Allocate Failed", MB_ICONWARNING);
        break;
    }
    return Run::Ended;
}

}  // namespace

void TForm2::GenerateTestData1Click(TObject*) {
    const HourGlass hourGlass;
    const std::int32_t lastNet = LayerTable ? LayerTable[0].MaxNet : 0;
    const std::unique_ptr<TProgressBar> bar = BarOverStatusBar(2 * std::max(lastNet, 0));
    for (int side = 0; side < kSides; ++side)
        if (WriteOpenData(this, side, lastNet, *bar) == Run::Ended) return;

    AdjacentFile adjacent;
    if (ReadAdjacent(this, adjacent) == Run::Ended) return;
    bar->Position = 0;
    bar->Max = static_cast<int>(std::min<std::size_t>(2 * adjacent.records.size(), kMaxBarRange));
    for (int side = 0; side < kSides; ++side)
        if (WriteShortData(this, side, adjacent, *bar) == Run::Ended) return;
}
