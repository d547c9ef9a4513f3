// The board's layer-count file "LayerCnt.ini": the four image-layer counts of
// the parameter dialog, one digit a line, kept per board.
#include "station/document/Form2.h"

#include "platform/forms/Choices.h"
#include "platform/system/SysFiles.h"
#include "platform/system/TextFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/shell/ParaForm.h"

#include <array>

namespace {

constexpr char kLayerCountFileName[] = "LayerCnt.ini";
constexpr int kCountLines = 4;
constexpr char kDefaultCount = '1';
// Line 1 or 2 alone is not taken: the first two come as a pair.
constexpr int kFewestLinesTaken = 2;

using LayerCounts = std::array<AnsiString, kCountLines>;

std::array<TComboBox*, kCountLines> CountBoxes() {
    return {ParaForm->TopLayerCount, ParaForm->BotLayerCount, ParaForm->TopLayerCbBox2, ParaForm->BotLayerCbBox2};
}

bool IsCountDigit(char c) { return c >= '1' && c <= '9'; }

LayerCounts ReadLayerCounts(const AnsiString& path) {
    LayerCounts counts;
    counts.fill(AnsiString(kDefaultCount));
    Platform::TextReader reader;
    if (!FileExists(path) || !reader.Open(path)) return counts;
    LayerCounts lines;
    int lineCount = 0;
    while (lineCount < kCountLines && reader.ReadLine(lines[lineCount])) ++lineCount;
    if (lineCount < kFewestLinesTaken) return counts;
    for (int i = 0; i < lineCount; ++i)
        if (lines[i].Length() > 0 && IsCountDigit(lines[i][1])) counts[i] = AnsiString(lines[i][1]);
    return counts;
}

}  // namespace

void TForm2::LoadSaveLayerCount(bool save) {
    if (!ParaForm) return;
    const AnsiString path = BoardFilePath(kLayerCountFileName);
    const auto boxes = CountBoxes();
    if (save) {
        Platform::TextWriter out;
        bool written = out.Begin(path);
        if (written) {
            for (const TComboBox* box : boxes) out.WriteLine(box->Text.get().c_str());
            written = out.Commit();
        }
        // The counts stay in the dialog; only this board's copy is not kept.
        if (!written) ShowFileErrorBox(Handle, path);
        return;
    }
    const LayerCounts counts = ReadLayerCounts(path);
    for (int i = 0; i < kCountLines; ++i) boxes[i]->Text = counts[i];
}
