/*
 * Writes a layer image whose header depends on records not yet seen. Begin reserves the header's
 * place with zeros, Add appends records while counting them and growing the box, and Finish goes
 * back to write the real header. The calls must come in that order, and one object serves one
 * file, because Begin does not reset the counts or the box.
 */
#include "converter/fabmaster/FabmasterLayers.h"

#include "converter/entry/Console.h"

#include "platform/system/files/SysFiles.h"

#include <algorithm>

using BoardRecords::CountsAsFlash;
using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerPolarityPositive;

namespace {
// The box is widened on every side by this share of its height.
constexpr float kBoxMarginOfHeight = 0.05f;
}  // namespace

bool MakeLayerFolder(const AnsiString& layerFolder) {
    if (DirectoryExists(layerFolder) || CreateDir(layerFolder)) return true;
    // A plain file of this name makes CreateDir fail, so it is removed and the second attempt
    // decides.
    if (FileExists(layerFolder)) DeleteFile(layerFolder);
    return CreateDir(layerFolder);
}

void ReportUnwrittenLayers(const std::vector<AnsiString>& imagePaths) {
    if (imagePaths.empty()) return;
    AnsiString text;
    for (const AnsiString& path : imagePaths) {
        if (!text.IsEmpty()) text += "\n";
        text += "Write Error <" + path + ">";
    }
    ShowWarning(text, "Error");
}

bool FabmasterLayerFile::Begin(const AnsiString& imagePath) {
    const LAYER_HEAD_DATA zero{};
    return out_.Begin(imagePath) && out_.Write(&zero, sizeof zero) == sizeof zero;
}

void FabmasterLayerFile::Add(const IMAGE_OBJ_DATA& record) {
    out_.Write(&record, sizeof record);
    // The first record seeds the box; otherwise its initial zeros would pull the origin into a box
    // of, say, 100 to 200.
    if (flashes_ + lines_ == 0) {
        minX_ = maxX_ = record.X;
        minY_ = maxY_ = record.Y;
    }
    minX_ = std::min({minX_, record.X, record.X2});
    minY_ = std::min({minY_, record.Y, record.Y2});
    maxX_ = std::max({maxX_, record.X, record.X2});
    maxY_ = std::max({maxY_, record.Y, record.Y2});
    if (CountsAsFlash(record.Kind))
        ++flashes_;
    else
        ++lines_;
}

bool FabmasterLayerFile::Finish(LAYER_HEAD_DATA header) {
    // A box 2000 wide and 1000 high grows by 50 on all four sides; a level line has no height and
    // gets no margin.
    const float margin = (maxY_ - minY_) * kBoxMarginOfHeight;
    header.FlashCount = flashes_;
    header.LineCount = lines_;
    header.FirstOffset = static_cast<std::int32_t>(sizeof header);
    // Must be read before the seek below, while the position is still the end of the records.
    header.EndOffset = static_cast<std::int32_t>(out_.Out().Position());
    header.MinX = minX_ - margin;
    header.MinY = minY_ - margin;
    header.MaxX = maxX_ + margin;
    header.MaxY = maxY_ + margin;
    header.Version = LayerFileVersion;
    header.Polarity = LayerPolarityPositive;
    // Commit comes last, so a failed seek or short header write never puts the file in place.
    return out_.Out().Seek(0) && out_.Write(&header, sizeof header) == sizeof header && out_.Commit();
}
