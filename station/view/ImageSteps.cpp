#include "station/view/ImageSteps.h"

#include "station/view/LayerPainter.h"

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::ImageKindPolygonEnd;
using BoardRecords::ImageKindPolygonStart;
using BoardRecords::ImageKindPolygonVertex;

bool IsLineOrVertex(std::int16_t kind) { return (kind & 7) == 1; }

}  // namespace

// In a buffer the vertices run up to the end marker, which is a step of its
// own; in a file the end marker, or another start once the polygon has its
// points, is taken with it.
ImageStep PolygonStepAt(const IMAGE_OBJ_DATA* records, int count, int first, const StepRules& rules) {
    ImageStep step{.first = first, .takesState = true, .figure = StepFigure::Polygon};
    int i = first + 1;
    if (!rules.fileRules) {
        while (i < count && records[i].Kind != ImageKindPolygonEnd) ++i;
        step.vertexEnd = step.end = i;
        return step;
    }
    int points = 0;
    for (; i < count; ++i) {
        const std::int16_t kind = records[i].Kind;
        if (kind == ImageKindPolygonEnd || (kind == ImageKindPolygonStart && points >= kFilePolygonLeastPoints)) {
            step.vertexEnd = i;
            step.end = i + 1;
            return step;
        }
        ++points;
    }
    step.vertexEnd = step.end = count;
    return step;
}

bool DrawRecord(LayerPainter& painter, const IMAGE_OBJ_DATA& r, bool keepColour) {
    if (!painter.TakeAperture(r)) return false;
    painter.TakePolarity(r, keepColour);
    if (!painter.LinesShown() && IsLineOrVertex(r.Kind)) return false;
    switch (r.Kind) {
    case ImageKindFlash: painter.Flash(r); return false;
    case ImageKindLine: painter.Line(r); return false;
    case ImageKindPolygonStart:
    case ImageKindPolygonVertex: return painter.LinesShown();
    default: return false;
    }
}

int DrawStep(LayerPainter& painter, const IMAGE_OBJ_DATA* records, int count, int first, const StepRules& rules) {
    const IMAGE_OBJ_DATA& r = records[first];
    if (PassedOver(r, rules.objectBoard)) return first + 1;
    // In a buffer a vertex outside a polygon is passed over.
    if (!DrawRecord(painter, r, false) || !StartsPolygon(r.Kind, rules)) return first + 1;
    const ImageStep step = PolygonStepAt(records, count, first, rules);
    for (int i = first + 1; i < step.vertexEnd; ++i) painter.AddVertex(records[i]);
    painter.ClosePolygon();
    return step.end;
}
