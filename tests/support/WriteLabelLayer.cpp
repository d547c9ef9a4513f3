// write_label_layer BOARD_FOLDER: writes a part frame layer whose labels
// hold every character of the stroke font into the board folder (a Windows
// path, as the station names it) and enters the layer in the board's layer
// list after its first layer, so that File > Open shows the labels.
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/FieldCopy.h"
#include "records/FrameLayers.h"
#include "records/LayerFileIO.h"

#include <cstdio>
#include <string>
#include <vector>

using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerListFileName;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRectangle;

namespace {

// The printable characters but the blank and the comma, in rows of labels.
constexpr int kLabelLength = 12;
// The frames fill this share of the board's width and of their row's height.
constexpr float kFrameWidthShare = 0.9f;
constexpr float kFrameHeightShare = 0.7f;

// The 93 characters from '!' to '~' without the comma are cut into pieces of 12: seven full labels
// and an eighth of 9, where substr stops at the end of the string.
std::vector<std::string> Labels() {
    std::string all;
    for (int c = '!'; c <= '~'; ++c)
        if (c != ',') all.push_back(static_cast<char>(c));
    std::vector<std::string> labels;
    for (std::size_t at = 0; at < all.size(); at += kLabelLength) labels.push_back(all.substr(at, kLabelLength));
    return labels;
}

// Appends to `lines` without clearing it, and drops empty lines. A list with no names still
// returns true, so a caller that needs a first line must check for that itself.
bool ReadLines(const AnsiString& path, std::vector<AnsiString>& lines) {
    Platform::TextReader in;
    if (!in.Open(path)) return false;
    AnsiString line;
    while (in.ReadLine(line))
        if (!line.IsEmpty()) lines.push_back(line);
    return true;
}

// The first non-empty line of the list names the layer's subfolder, and the header of the image
// file there supplies the box that the frames are laid out in. Use the outputs only on true:
// `firstLayer` is already set when opening or reading the image fails.
bool FirstLayerBox(const AnsiString& board, AnsiString& firstLayer, LAYER_HEAD_DATA& header) {
    std::vector<AnsiString> lines;
    if (!ReadLines(board + "\\" + LayerListFileName, lines) || lines.empty()) return false;
    firstLayer = lines.front();
    Platform::File file;
    return file.Open(board + "\\" + firstLayer + "\\" + LayerImageFileName, Platform::File::Access::Read) &&
           LayerFiles::ReadHeader(file, header);
}

// The whole list is read before the writer begins on the same path, since the new list is built
// from the old lines.
bool EnterLayer(const AnsiString& board, const AnsiString& firstLayer) {
    std::vector<AnsiString> lines;
    if (!ReadLines(board + "\\" + LayerListFileName, lines)) return false;
    Platform::TextWriter out;
    if (!out.Begin(board + "\\" + LayerListFileName)) return false;
    for (const AnsiString& line : lines) {
        // An entry left by an earlier run is dropped, whatever its case, so running the tool again
        // does not list the layer twice.
        if (line.AnsiCompareIC(FrameLayers::FrameLayerTop) == 0) continue;
        out.WriteLine(line);
        if (line == firstLayer) out.WriteLine(FrameLayers::FrameLayerTop);
    }
    return out.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_label_layer BOARD_FOLDER\n");
        return 2;
    }
    const AnsiString board = argv[1];
    AnsiString firstLayer;
    LAYER_HEAD_DATA box{};
    if (!FirstLayerBox(board, firstLayer, box)) {
        std::fprintf(stderr, "no layer list or first layer in %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::string> labels = Labels();
    // One row for each label: a box 800 high gives eight rows of 100.
    const float rowHeight = (box.MaxY - box.MinY) / static_cast<float>(labels.size());
    const float centreX = (box.MinX + box.MaxX) / 2;
    std::vector<POINT_DATA> frames;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        POINT_DATA frame{};
        frame.Shape = ShapeRectangle;
        frame.Side = PointSideTop;
        frame.Net = static_cast<std::int32_t>(i + 1);
        frame.X = frame.ImportX = centreX;
        // Rows run down from MaxY, each frame centred in its row: with MaxY 800 and rows of 100,
        // the centres are 750, 650 and so on to 50.
        frame.Y = frame.ImportY = box.MaxY - rowHeight * (static_cast<float>(i) + 0.5f);
        // Half sizes, measured from the centre: a box 1000 wide gives 450 to either side, which
        // leaves 50 free at each edge.
        frame.PadHalfWidth = TruncToInt16((box.MaxX - box.MinX) * kFrameWidthShare / 2);
        frame.PadHalfHeight = TruncToInt16(rowHeight * kFrameHeightShare / 2);
        CopyTextField(frame.PartsId, std::string_view(labels[i]));
        frames.push_back(frame);
    }
    POINT_FILE_HEADER header{};
    header.Version = PointFileVersion;
    header.DataOffset = sizeof header;
    header.Count = static_cast<std::int32_t>(frames.size());
    const FrameLayers::FrameLayerResult result = FrameLayers::WriteFrameLayers(&header, frames.data(), board);
    // The list is changed only after the layer has been written, so a failed write leaves no entry
    // for it.
    if (!result.Ok() || result.WrittenFiles.empty() || !EnterLayer(board, firstLayer)) {
        std::fprintf(stderr, "the frame layer could not be written\n");
        return 1;
    }
    for (const std::string& label : labels) std::printf("%s\n", label.c_str());
    return 0;
}
