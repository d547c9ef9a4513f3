/*
 * Runs an input as one of a board's own files: the point files, a layer file or the layer list.
 * Each run starts from a fresh folder, puts the input beside sound files so that the load gets as
 * far as the part under test, and then loads and draws the board.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "station/document/Form2.h"
#include "tests/fuzz/FuzzArchives.h"
#include "tests/fuzz/FuzzBoard.h"

#include <string>

namespace {

std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

constexpr int kTopSide = 1;
constexpr int kBottomSide = 0;

}  // namespace

int FuzzPointFile(const std::uint8_t* data, std::size_t size) {
    // The first byte is a selector, so an empty input has nothing to choose with, and size - 1
    // would wrap round.
    if (size == 0) return 0;
    FuzzBoard::FreshFolder();
    const std::string_view rest = Bytes(data + 1, size - 1);
    // An odd first byte selects the old pair of file names, an even one the new pair; both files
    // of the pair get the same remaining bytes.
    const bool old = data[0] % 2 != 0;
    FuzzBoard::Put(old ? "QRNAPS.DAT" : "ApsW.QRN", rest);
    FuzzBoard::Put(old ? "QRNPARTS.REF" : "PartsW.QRN", rest);
    FuzzBoard::Put("LayerName.QRN", "TOP\r\n");
    FuzzBoard::Put("TOP/QRNW.QZL", FuzzBoard::SoundLayer());
    TForm2& window = FuzzBoard::LoadAndDraw(kTopSide);
    window.Side = kBottomSide;
    FuzzBoard::Draw(window);
    return 0;
}

int FuzzLayerFile(const std::uint8_t* data, std::size_t size) {
    FuzzBoard::FreshFolder();
    const std::string_view layer = Bytes(data, size);
    FuzzBoard::Put("TOP/QRNW.QZL", layer);
    // The input serves as two of the three layers, with a sound one after them.
    FuzzBoard::Put("MID/QRNW.QZL", layer);
    FuzzBoard::Put("BOT/QRNW.QZL", FuzzBoard::SoundLayer());
    FuzzBoard::Put("LayerName.QRN", "TOP\r\nMID\r\nBOT\r\n");
    TForm2& window = FuzzBoard::LoadAndDraw(kTopSide);
    if (window.ZoomToNets(1, 2)) FuzzBoard::Draw(window);
    return 0;
}

int FuzzLayerList(const std::uint8_t* data, std::size_t size) {
    FuzzBoard::FreshFolder();
    for (const char* name : {"L0", "L1", "L2"}) FuzzBoard::Put(std::string(name) + "/QRNW.QZL", FuzzBoard::SoundLayer());
    // A layer file one level up, where a name leaving the folder would lead.
    FuzzBoard::Put("../QRNW.QZL", FuzzBoard::SoundLayer());
    FuzzBoard::Put("LayerName.QRN", Bytes(data, size));
    FuzzBoard::LoadAndDraw(kTopSide);
    return 0;
}

FuzzEntry FuzzTargetNamed(std::string_view name) {
    if (name == "point_file") return FuzzPointFile;
    if (name == "layer_file") return FuzzLayerFile;
    if (name == "layer_list") return FuzzLayerList;
    return FuzzArchiveTargetNamed(name);
}
