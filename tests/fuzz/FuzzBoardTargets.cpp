// The board files: the point files, a layer file and the layer list, each
// put in a board folder of its own and loaded and drawn as opening and
// viewing that board does.
#include "tests/fuzz/FuzzEntries.h"

#include "station/document/Form2.h"
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzFiles.h"

#include <string>

using FuzzFiles::Bytes;

namespace {

constexpr int kTopSide = 1;
constexpr int kBottomSide = 0;

}  // namespace

int FuzzPointFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzBoard::FreshFolder();
    const std::string_view rest = Bytes(data + 1, size - 1);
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
