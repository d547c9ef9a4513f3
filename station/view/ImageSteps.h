#pragma once
// One layer's image records as the two record drawers walk them: a step is
// one record, or a polygon with the vertex records it takes. The drawer of a
// buffer in memory and the drawer of a layer file close a polygon by
// different rules, and with lines hidden neither draws lines nor polygons;
// the walk is the same for any scale, colour or pen.
#include "station/document/BoardRecords.h"

class LayerPainter;

struct StepRules {
    bool fileRules = false;   // the layer file's polygon rules, else the buffer's
    bool lines = true;        // lines and polygons drawn
    bool objectBoard = false; // an object-file board: its oblong flashes are outlines' boxes, not drawn

    bool operator==(const StepRules&) const = default;
};

enum class StepFigure { None, Flash, Line, Polygon };

struct ImageStep {
    int first = 0;
    int vertexEnd = 0;        // a polygon's vertices are first + 1 .. vertexEnd - 1
    int end = 0;              // where the next step begins
    bool takesState = false;  // its aperture and polarity become the painter's
    StepFigure figure = StepFigure::None;
};

// The step that begins at record `first` (0 <= first < count).
ImageStep StepAt(const BoardRecords::IMAGE_OBJ_DATA* records, int count, int first, const StepRules& rules);

// Draws one step as the drawer does; returns where the next step begins.
int DrawStep(LayerPainter& painter, const BoardRecords::IMAGE_OBJ_DATA* records, int count, int first,
             const StepRules& rules);

// What both drawers do with one record: its aperture and polarity taken, a
// flash or a line drawn. True when the record begins a polygon whose
// vertices the caller takes from its own source.
bool DrawRecord(LayerPainter& painter, const BoardRecords::IMAGE_OBJ_DATA& record, bool keepColour);

// A record passed over by every drawer outside net mode.
bool PassedOver(const BoardRecords::IMAGE_OBJ_DATA& record, bool objectBoard);

// The number of vertices after which another polygon start closes a
// polygon in a layer file.
inline constexpr int kFilePolygonLeastPoints = 4;
