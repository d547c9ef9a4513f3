/*
 * Turns the image records of the two outer buffers into export text, one line for each flash that
 * passes the filters. The top buffer's lines come first, then the bottom's, each in record order.
 * The helpers append to one string, which is returned to the caller; no file is written here.
 */
#include "station/document/PadExport.h"

#include "platform/system/text/Format.h"

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageFlagNoTestPoint;
using BoardRecords::ImageFlagResisted;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeRoundedRectangle;

namespace {

constexpr int kTopSideCode = 0;
constexpr int kBottomSideCode = 1;

// Polarities are compared by the sign of their product: -1 and -1 give 1 and pass, 1 and -1 give
// -1 and are dropped, and a 0 on either side passes.
bool Exported(const IMAGE_OBJ_DATA& r, std::int32_t layerPolarity, bool objectBoard, PadExportOptions options) {
    const int shape = r.Shape & ImageShapeMask;
    if (r.Kind != ImageKindFlash) return false;
    // A clear flash on a negative layer is copper.
    if (static_cast<std::int32_t>(r.Polarity) * layerPolarity < 0) return false;
    if (r.Net <= 0) return false;
    // Both sizes must be below 1 for a flash to be dropped; one of 0 by 5 is still exported.
    if (r.SizeX < 1 && r.SizeY < 1) return false;
    if (options.testPointsOnly && (r.Flags & ImageFlagNoTestPoint)) return false;
    if (options.skipResisted && (r.Flags & ImageFlagResisted)) return false;
    return !(objectBoard && shape == ShapeRoundedRectangle);
}

void AppendLine(std::string& text, const IMAGE_OBJ_DATA& r, int side, PointSets which) {
    const int shape = r.Shape & ImageShapeMask;
    const float none = 0;
    if (which == PointSets::Parts) {
        // Shape 2 turned by 90 gives "FIGDEG:=2X90". Only the parts export uses these labelled
        // fields; the other has plain numbers.
        const AnsiString shapeText = Platform::Format("FIGDEG:=%dX%d", shape, r.Rotation);
        const AnsiString sizeText = Platform::Format("WH:=%dX%d", r.SizeX, r.SizeY);
        text += Platform::Format("%f %f %f %f %d %d %s %s %2d\n", r.X, r.Y, none, none, r.Net, side, shapeText,
                                 sizeText, shape)
                    .str();
        return;
    }
    text += Platform::Format("%f %f %f %f %d %d %d %d %d %d\n", r.X, r.Y, none, none, r.Net, side, shape, r.Rotation,
                             r.SizeX, r.SizeY)
                .str();
}

void AppendBuffer(std::string& text, const PadExportBuffer& buffer, int side, const PadExportImage& image,
                  PointSets which, PadExportOptions options) {
    for (const IMAGE_OBJ_DATA& r : buffer.records)
        if (Exported(r, buffer.layerPolarity, image.objectBoard, options)) AppendLine(text, r, side, which);
}

}  // namespace

std::string PadExportText(const PadExportImage& image, PointSets which, PadExportOptions options) {
    // The top buffer holds the side being viewed, so with the bottom side in view its records get
    // code 1 and those of the bottom buffer get 0.
    const int topSide = image.topSideViewed ? kTopSideCode : kBottomSideCode;
    const int bottomSide = image.topSideViewed ? kBottomSideCode : kTopSideCode;
    std::string text;
    AppendBuffer(text, image.top, topSide, image, which, options);
    AppendBuffer(text, image.bottom, bottomSide, image, which, options);
    return text;
}
