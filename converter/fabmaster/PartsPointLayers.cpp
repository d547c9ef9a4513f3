// "PartsPoint.Top" and "PartsPoint.Bot": a flash for every pin and test
// point of the side, so that the board viewer shows where they lie.
#include "converter/LayerImageFile.h"
#include "converter/entry/MainForm.h"
#include "converter/fabmaster/FabmasterLayers.h"

#include "platform/system/files/SysFiles.h"

#include <algorithm>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageDark;
using BoardRecords::ImageKindFlash;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerImageFileName;
using BoardRecords::LayerTypeSilkBottom;
using BoardRecords::LayerTypeSilkTop;
using BoardRecords::POINT_DATA;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::ShapeRound;

namespace {

// Half of the flash sizes 16 (pins) and 14 (test points and other shapes).
constexpr std::int16_t kPinFlashSize = 8;
constexpr std::int16_t kOtherFlashSize = 7;

struct PointLayer {
    const char* Name;
    std::int16_t Side;
    std::int32_t LayerType;
};
constexpr PointLayer kPointLayers[] = {
    {"PartsPoint.Top", PointSideTop, LayerTypeSilkTop},
    {"PartsPoint.Bot", PointSideBottom, LayerTypeSilkBottom},
};

// A flash has one position, so the second point repeats the first. Size goes by shape: round pins
// get 8, everything else 7.
IMAGE_OBJ_DATA PointFlash(const POINT_DATA& p) {
    IMAGE_OBJ_DATA flash{};
    flash.Kind = ImageKindFlash;
    flash.Shape = p.Shape;
    flash.Polarity = ImageDark;
    flash.SizeX = flash.SizeY = p.Shape == ShapeRound ? kPinFlashSize : kOtherFlashSize;
    flash.X = flash.X2 = p.X;
    flash.Y = flash.Y2 = p.Y;
    flash.Net = p.Net;
    return flash;
}

}  // namespace

// Scans all records once per side. A layer that fails is noted and the other is still tried; the
// failures are reported together at the end, and any of them makes the result false.
bool TMainForm::WritePartsPointLayers(int count, const POINT_DATA* records, const AnsiString& jobFolder) {
    std::vector<AnsiString> failed;
    for (const PointLayer& layer : kPointLayers) {
        const AnsiString folder = IncludeTrailingBackslash(jobFolder) + layer.Name;
        const AnsiString image = folder + "\\" + LayerImageFileName;
        FabmasterLayerFile file;
        // The file is begun only once its folder exists. A failure here skips Finish, so an image
        // is listed at most once.
        if (!MakeLayerFolder(folder) || !file.Begin(image)) {
            failed.push_back(image);
            continue;
        }
        // Filled while the flashes are added and handed over at Finish, because the highest net is
        // known only after the loop.
        LAYER_HEAD_DATA header{};
        header.LayerType = layer.LayerType;
        header.AuxValue = kConverterAuxValue;
        // Null records or a side without points still give a layer file, just one without flashes.
        for (int i = 0; records && i < count; ++i) {
            if (records[i].Side != layer.Side) continue;
            file.Add(PointFlash(records[i]));
            // Counts this side only: with net 40 highest on top and 55 on the bottom, the top
            // layer's header says 40. Nets of -1 leave the initial 0 in place.
            header.MaxNet = std::max(header.MaxNet, records[i].Net);
        }
        if (!file.Finish(header)) failed.push_back(image);
    }
    ReportUnwrittenLayers(failed);
    return failed.empty();
}
