#pragma once
// The layer copy writer of the multi-board copy: one layer's image file
// rewritten as a sequence of copies of the records in the top buffer (or,
// for mirrored copies of the outer layers, the bottom buffer), each copy
// moved by a pitch, its nets raised, rotated or mirrored, or the records
// inside the dragged region only shifted.
class TForm2;

enum LayerCopyFlag : int {
    LayerCopyRotate = 1,
    LayerCopyMirror = 2,   // the board turned over
    LayerCopyCopy = 4,     // the first pass keeps the source in place
    LayerCopyShift = 8,    // one pitch, whatever the pass
};

struct LayerCopyRequest {
    int index = 0;         // the layer
    int count = 0;         // records taken from the top buffer
    float pitchX = 0;
    float pitchY = 0;
    int copies = 1;        // passes
    int netStep = 0;       // added to nets above 0 once per copy index
    int flags = 0;         // LayerCopyFlag bits
    int degrees = 180;     // 90, 180 or 270; any other value acts as 180
    float centreX = 0;     // the point copies turn and mirror about
    float centreY = 0;
    bool areaMode = false; // only the records inside the dragged region are copied or shifted
};

// What one run of the command carries from layer to layer: how many records
// of the first layer its first pass kept, which the mirrored last layer takes
// from the bottom buffer. A run starts with a new one.
struct LayerCopyRun {
    int firstLayerKept = 0;
};

// 1 after writing, 0 without a top buffer, -1 when the file could not be
// written ("Save Gerber Image Error..." with the path shown; the old file
// stays). The layer's file handle is left closed: the caller reopens the
// layers once all are written.
int WriteLayerCopies(TForm2& form, LayerCopyRun& run, const LayerCopyRequest& request);
