// The board's layer-count file "LayerCnt.ini": the four image-layer counts of
// the parameter dialog, one digit a line, kept per board.
#include "station/document/Form2.h"

#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/ImageLayerCounts.h"

#include <array>

namespace {

constexpr char kLayerCountFileName[] = "LayerCnt.ini";
constexpr int kCountLines = 4;
constexpr char kDefaultCount = '1';
// Line 1 or 2 alone is not taken: the first two come as a pair.
constexpr int kFewestLinesTaken = 2;

using LayerCounts = std::array<AnsiString, kCountLines>;

// The file's line order.
LayerCounts FileLines(const ImageLayerCounts& c) { return {c.topMerged, c.bottomMerged, c.topLight, c.bottomLight}; }
ImageLayerCounts FromFileLines(const LayerCounts& l) { return {l[0], l[1], l[2], l[3]}; }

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
    const std::optional<ImageLayerCounts> shown = ReadImageLayerCounts();
    if (!shown) return;
    const AnsiString path = BoardFilePath(kLayerCountFileName);
    if (save) {
        Platform::TextWriter out;
        bool written = out.Begin(path);
        if (written) {
            for (const AnsiString& line : FileLines(*shown)) out.WriteLine(line.c_str());
            written = out.Commit();
        }
        // The counts stay in the dialog; only this board's copy is not kept.
        if (!written) ShowFileErrorBox(Handle, path);
        return;
    }
    WriteImageLayerCounts(FromFileLines(ReadLayerCounts(path)));
}
