#pragma once
// The board window's spatial indexes of its image layers, made when a view
// that does not hold a layer whole first draws it, and dropped whenever the
// layers are read again: the outer buffers' indexes, and the middle layers'
// records held in memory with theirs, so that a view reads no file. The
// middle layers read whole for the net index as the board opens are held
// from then on. A drawer asks with what it would draw from; an index made
// from anything else is never handed out.
#include "records/BoardRecords.h"
#include "records/RecordBlocks.h"
#include "platform/graphics/Geometry.h"
#include "station/view/LayerIndex.h"

#include <memory>
#include <vector>

class TCanvas;
class TForm2;
class LayerPainter;
namespace Platform { class File; }

class ImageIndexes {
public:
    struct Layer {
        const BoardRecords::IMAGE_OBJ_DATA* records = nullptr;
        int count = 0;
        const LayerIndex* index = nullptr;   // null: draw every step
    };

    // With bins false the index may have none yet (a layer drawn whole
    // walks its steps and their boxes only), and a layer is held only from its
    // second drawing whole on: one picture of a board (an image written, a
    // print) holds nothing. A layer held since the board opened is handed
    // out without an index at its first drawing whole, as if read for it.
    // True makes the bins for a query.
    Layer ForBuffer(const BoardRecords::IMAGE_OBJ_DATA* records, int count, const StepRules& rules,
                    std::int32_t layerPolarity, bool bins = true);
    // A middle layer's records after the header given (read from the file
    // just now) up to the end of the file; nothing when the file cannot be
    // read whole.
    Layer ForFile(int layer, Platform::File& file, const BoardRecords::LAYER_HEAD_DATA& header,
                  const StepRules& rules, bool bins = true);
    // Keeps a middle layer's records as ForFile reads them (after the header,
    // to the end of the file), read from its file of that size and header:
    // ForFile hands them out while the file has both.
    void Hold(int layer, const BoardRecords::LAYER_HEAD_DATA& header, std::int64_t fileSize,
              OwnedRecordBlock<BoardRecords::IMAGE_OBJ_DATA> records, int count);

private:
    struct Buffer {
        const BoardRecords::IMAGE_OBJ_DATA* records = nullptr;
        int count = 0;
        std::unique_ptr<LayerIndex> index;
        bool drawnWhole = false;
    };
    struct File {
        BoardRecords::LAYER_HEAD_DATA header;
        std::int64_t size = -1;
        OwnedRecordBlock<BoardRecords::IMAGE_OBJ_DATA> records;
        int count = 0;
        std::unique_ptr<LayerIndex> index;
        // The file as it was last drawn whole without being held.
        BoardRecords::LAYER_HEAD_DATA drawnWholeHeader;
        std::int64_t drawnWholeSize = -1;
        // Held from the opening on and not drawn whole yet.
        bool heldUndrawn = false;
    };
    // The layer's entry (layer 0 or more), made when it is first asked for.
    File& FileOf(int layer);
    static const LayerIndex& Current(std::unique_ptr<LayerIndex>& index, const BoardRecords::IMAGE_OBJ_DATA* records,
                                     int count, const StepRules& rules, std::int32_t layerPolarity, bool bins);

    Buffer buffers_[2];
    int nextBuffer_ = 0;
    std::vector<File> files_;
};

// The window's indexes, made empty when it has none.
ImageIndexes& IndexesOf(TForm2& form);

// False makes every drawer take the full pass over its records (for the
// comparison of the two; the picture is the same).
void UseImageIndexes(bool use);
bool ImageIndexesUsed();

// The part of the board a drawing on `canvas` can show in the window's view:
// the view window (where flashes and lines are culled) and the board box of
// the target canvas's clip rectangle (where polygons land). Unknown when the canvas
// has no clip rectangle.
//
// A band of a picture drawn by several threads shows only what reaches its
// own rows: no figure of the layer draws farther than the layer's pen reach
// from its indexed box (a flash's centre, a line's ends, a polygon's
// vertices), so the band's box widened by it holds every step that can
// change one of its pixels.
struct DrawingWindow {
    IndexBox view;
    IndexBox canvas;
    bool known = false;
    bool band = false;

    DrawingWindow(const TForm2& form, const TCanvas& target, bool band = false);
    // The same for a target clipped to `clip`.
    DrawingWindow(const TForm2& form, const TRect& clip, bool band);
    // Both boxes together, the canvas's widened by `reach` board units; a
    // band's own box only.
    IndexBox Reaching(double reach) const;
};

// Draws the records of a layer in memory step by step: every step when the
// window shows the whole indexed layer or there is no index, else the steps
// the index finds, each drawn with the aperture and polarity the full pass
// would have left.
// The progress bar is stepped as the records go unless `progress` is false
// (a band's thread).
void DrawLayerSteps(TForm2& form, LayerPainter& painter, const ImageIndexes::Layer& layer, const StepRules& rules,
                    const DrawingWindow& window, bool progress = true);

// How far a figure of the layer's widest aperture reaches beyond its step's
// box, in board units, at least (every record's aperture counted).
double LayerPenReach(const BoardRecords::IMAGE_OBJ_DATA* records, int count);
