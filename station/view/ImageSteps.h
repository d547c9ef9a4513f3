#pragma once
// One layer's image records as the two record drawers walk them: a step is
// one record, or a polygon with the vertex records it takes. The drawer of a
// buffer in memory and the drawer of a layer file close a polygon by
// different rules, and with lines hidden neither draws lines nor polygons;
// the walk is the same for any scale, colour or pen.
#include "records/BoardRecords.h"

class LayerPainter;

struct StepRules {
    bool fileRules = false;   // the layer file's polygon rules, else the buffer's
    bool lines = true;        // lines and polygons drawn
    bool objectBoard = false; // an object-file board: its oblong flashes are outlines' boxes, not drawn

    bool operator==(const StepRules&) const = default;
};

enum class StepFigure : std::uint8_t { None, Flash, Line, Polygon };

struct ImageStep {
    int first = 0;
    int vertexEnd = 0;        // a polygon's vertices are first + 1 .. vertexEnd - 1
    int end = 0;              // where the next step begins
    bool takesState = false;  // its aperture and polarity become the painter's
    StepFigure figure = StepFigure::None;
};

// A record passed over by every drawer outside net mode.
inline bool PassedOver(const BoardRecords::IMAGE_OBJ_DATA& record, bool objectBoard) {
    return objectBoard && (record.Shape & BoardRecords::ImageShapeMask) == BoardRecords::ShapeRoundedRectangle;
}

// Whether a record of that kind begins a polygon: a layer file takes a
// vertex met outside a polygon as the start of one.
inline bool StartsPolygon(std::int16_t kind, const StepRules& rules) {
    using namespace BoardRecords;
    return kind == ImageKindPolygonStart || (rules.fileRules && kind == ImageKindPolygonVertex);
}

// The polygon step begun at record `first`, with its vertices and end.
ImageStep PolygonStepAt(const BoardRecords::IMAGE_OBJ_DATA* records, int count, int first, const StepRules& rules);

// The step that begins at record `first` (0 <= first < count). Every walk
// of a layer asks this for every record: kept inline.
inline ImageStep StepAt(const BoardRecords::IMAGE_OBJ_DATA* records, int count, int first, const StepRules& rules) {
    using namespace BoardRecords;
    // Built from values, never through its address: a step written field by
    // field in memory and then copied whole stalls the walk at every record.
    const IMAGE_OBJ_DATA& r = records[first];
    if (PassedOver(r, rules.objectBoard) || (r.Shape & ImageShapeMask) == ShapeDeleted)
        return {.first = first, .vertexEnd = first + 1, .end = first + 1};
    StepFigure figure = StepFigure::None;
    if (r.Kind == ImageKindFlash) {
        figure = StepFigure::Flash;
    } else if (!rules.lines) {
        // Lines, vertices and starts alike draw nothing.
    } else if (r.Kind == ImageKindLine) {
        figure = StepFigure::Line;
    } else if (StartsPolygon(r.Kind, rules)) {
        return PolygonStepAt(records, count, first, rules);
    }
    return {.first = first, .vertexEnd = first + 1, .end = first + 1, .takesState = true, .figure = figure};
}

// Draws one step as the drawer does; returns where the next step begins.
int DrawStep(LayerPainter& painter, const BoardRecords::IMAGE_OBJ_DATA* records, int count, int first,
             const StepRules& rules);

// What both drawers do with one record: its aperture and polarity taken, a
// flash or a line drawn. True when the record begins a polygon whose
// vertices the caller takes from its own source.
bool DrawRecord(LayerPainter& painter, const BoardRecords::IMAGE_OBJ_DATA& record, bool keepColour);

// The number of vertices after which another polygon start closes a
// polygon in a layer file.
inline constexpr int kFilePolygonLeastPoints = 4;
