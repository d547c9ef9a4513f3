/*
 * Hands a drawer its layer's records with a spatial index over their steps, then draws only the
 * steps a window can show. ForBuffer and ForFile look up an entry by what the drawer passes in,
 * and Current rebuilds the entry's index when the step rules or layer polarity differ.
 * DrawLayerSteps turns a DrawingWindow into a query box and replays the steps found. A Layer only
 * borrows its pointers, so it must be used before its entry is replaced or FreeImageIndexes runs.
 */
#include "station/view/ImageIndexes.h"

#include "platform/graphics/Canvas.h"
#include "platform/system/files/Files.h"
#include "station/document/Form2.h"
#include "records/LayerFileIO.h"
#include "station/view/LayerPainter.h"
#include "station/view/RenderProgress.h"
#include "station/view/ViewTransform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;

// Pixels added around a canvas: a coordinate is truncated on its way to a
// pixel, and a one-pixel pen reaches past it.
constexpr int kCanvasSlack = 2;

bool indexesUsed = true;

// Byte for byte, so any difference counts as another header; a mismatch makes ForFile treat the
// file as new.
bool SameHeader(const LAYER_HEAD_DATA& a, const LAYER_HEAD_DATA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

IndexBox Around(const IndexBox& a, const IndexBox& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

}  // namespace

void UseImageIndexes(bool use) { indexesUsed = use; }
bool ImageIndexesUsed() { return indexesUsed; }

const LayerIndex& ImageIndexes::Current(std::unique_ptr<LayerIndex>& index, const IMAGE_OBJ_DATA* records, int count,
                                        const StepRules& rules, std::int32_t layerPolarity, bool bins) {
    if (!index || !(index->Rules() == rules) || index->LayerPolarity() != layerPolarity) {
        // Dropped first: the old and the new would be held together.
        index.reset();
        index = std::make_unique<LayerIndex>(records, count, rules, layerPolarity, bins);
    }
    // An index first made for a whole drawing may have no bins; they are added here, and MakeBins
    // returns at once when they exist.
    if (bins) index->MakeBins();
    return *index;
}

ImageIndexes::Layer ImageIndexes::ForBuffer(const IMAGE_OBJ_DATA* records, int count, const StepRules& rules,
                                            std::int32_t layerPolarity, bool bins) {
    Buffer* buffer = nullptr;
    // The key is address and count, not contents: records rewritten in place would still match, so
    // the indexes must be freed first.
    for (Buffer& b : buffers_)
        if (b.records == records && b.count == count) buffer = &b;
    if (!buffer) {
        // The slots are replaced in turn, 0, 1, 0, whichever was used last.
        buffer = &buffers_[nextBuffer_];
        nextBuffer_ = (nextBuffer_ + 1) % static_cast<int>(std::size(buffers_));
        buffer->records = records;
        buffer->count = count;
        buffer->index.reset();
        buffer->drawnWhole = false;
    }
    // Only the first whole drawing goes without an index; the second builds one, and an index
    // already there is handed out either way.
    if (!bins && !buffer->index && !buffer->drawnWhole) {
        buffer->drawnWhole = true;
        return {records, count, nullptr};
    }
    return {records, count, &Current(buffer->index, records, count, rules, layerPolarity, bins)};
}

ImageIndexes::File& ImageIndexes::FileOf(int layer) {
    const auto slot = static_cast<std::size_t>(layer);
    // Growing the vector moves the entries, so a File reference must not be kept across a call for
    // a higher layer.
    if (files_.size() <= slot) files_.resize(slot + 1);
    return files_[slot];
}

ImageIndexes::Layer ImageIndexes::ForFile(int layer, Platform::File& file, const LAYER_HEAD_DATA& header,
                                          const StepRules& rules, bool bins) {
    if (layer < 0) return {};
    File& held = FileOf(layer);
    const std::int64_t size = file.Size();
    const bool same = held.size == size && SameHeader(held.header, header);
    // The first whole drawing of a file only notes its size and header and returns no records; a
    // second with the same two falls through and reads them. A request with bins reads at once.
    if (!bins && !same && (held.drawnWholeSize != size || !SameHeader(held.drawnWholeHeader, header))) {
        held.drawnWholeSize = size;
        held.drawnWholeHeader = header;
        return {};
    }
    if (!same) {
        // Marked as holding nothing before the read, so that after a failure the next call cannot
        // match and tries again.
        held.size = -1;
        held.index.reset();
        held.heldUndrawn = false;
        if (!LayerFiles::ReadEveryRecord(file, held.records, held.count)) return {};
        held.header = header;
        held.size = size;
    }
    // Cleared by a drawing of either sort: after one with bins, a whole drawing no longer counts
    // as the first.
    const bool firstDrawingOfHeld = std::exchange(held.heldUndrawn, false);
    if (!bins && firstDrawingOfHeld && !held.index) return {held.records.get(), held.count, nullptr};
    return {held.records.get(), held.count,
            &Current(held.index, held.records.get(), held.count, rules, header.Polarity, bins)};
}

void ImageIndexes::Hold(int layer, const LAYER_HEAD_DATA& header, std::int64_t fileSize,
                        OwnedRecordBlock<IMAGE_OBJ_DATA> records, int count) {
    if (layer < 0) return;
    File& held = FileOf(layer);
    held.index.reset();
    held.records = std::move(records);
    // An empty block leaves the entry as if nothing were held, and ForFile reads the file itself.
    held.count = held.records ? count : 0;
    held.header = header;
    held.size = held.records ? fileSize : -1;
    held.heldUndrawn = held.records != nullptr;
}

DrawingWindow::DrawingWindow(const TForm2& form, const TCanvas& target, bool band)
    : DrawingWindow(form, target.GetClipRect(), band) {}

DrawingWindow::DrawingWindow(const TForm2& form, const TRect& clip, bool band) : band(band) {
    view = {form.ViewWindow[ViewMinX], form.ViewWindow[ViewMinY], form.ViewWindow[ViewMaxX],
            form.ViewWindow[ViewMaxY]};
    // Leaves known false, which makes DrawLayerSteps draw every step; the negated test also
    // catches a scale that is no number.
    if (clip.IsEmpty() || !(form.ViewScale > 0)) return;
    float x0, y0, x1, y1;
    ScreenToBoard(&form, clip.Left - kCanvasSlack, clip.Top - kCanvasSlack, &x0, &y0);
    ScreenToBoard(&form, clip.Right + kCanvasSlack, clip.Bottom + kCanvasSlack, &x1, &y1);
    // Added on top of the two pixels already put around the clip: at a scale of 5, another 10
    // board units on each side. Min and max keep the box upright whichever way an axis runs.
    const double slack = static_cast<double>(form.ViewScale) * kCanvasSlack;
    canvas = {std::min<double>(x0, x1) - slack, std::min<double>(y0, y1) - slack, std::max<double>(x0, x1) + slack,
              std::max<double>(y0, y1) + slack};
    known = true;
}

// With a canvas from 0 to 100 and a reach of 10, a band asks for -10 to 110; otherwise the view
// box is joined in unwidened.
IndexBox DrawingWindow::Reaching(double reach) const {
    const IndexBox widened{canvas.minX - reach, canvas.minY - reach, canvas.maxX + reach, canvas.maxY + reach};
    return band ? widened : Around(view, widened);
}

void DrawLayerSteps(TForm2& form, LayerPainter& painter, const ImageIndexes::Layer& layer, const StepRules& rules,
                    const DrawingWindow& window, bool progress) {
    const LayerIndex* index = layer.index;
    const IndexBox reach = window.known && index ? window.Reaching(index->PenReach()) : IndexBox{};
    if (!index || !window.known || reach.Holds(index->Bounds())) {
        for (int i = 0; i < layer.count;) {
            const int next = DrawStep(painter, layer.records, layer.count, i, rules);
            if (progress) StepRenderProgress(form, next - i);
            i = next;
        }
        return;
    }
    std::vector<int> found;
    // The steps come back in record order, so later figures still paint over earlier ones.
    index->Query(reach, found);
    // Both counts start at 0, the state before any change. With found steps at aperture counts 2,
    // 2 and 5, the aperture is forgotten before the first and the third, while the second keeps
    // what the first set.
    std::int32_t apertureChanges = 0, polarityChanges = 0;
    for (const int s : found) {
        const LayerIndex::Step& step = index->Steps()[static_cast<std::size_t>(s)];
        // The records passed over changed the aperture or the polarity:
        // the step takes its own afresh, as after any change.
        if (step.apertureChanges != apertureChanges) painter.ForgetAperture();
        const std::int32_t stepPolarityChanges = index->PolarityChanges(static_cast<std::size_t>(s));
        if (stepPolarityChanges != polarityChanges) painter.ForgetPolarity();
        apertureChanges = step.apertureChanges;
        polarityChanges = stepPolarityChanges;
        const int next = DrawStep(painter, layer.records, layer.count, step.first, rules);
        if (progress) StepRenderProgress(form, next - step.first);
    }
}

double LayerPenReach(const IMAGE_OBJ_DATA* records, int count) {
    // Over every record, taken or not: a reach too long only finds more.
    int widestSize = 0, widestCross = 0;
    for (int i = 0; i < count; ++i) {
        const IMAGE_OBJ_DATA& r = records[i];
        widestSize = std::max({widestSize, std::abs(int{r.SizeX}), std::abs(int{r.SizeY})});
        widestCross = std::max(widestCross, int{r.ShapeParam});
    }
    // A widest size of 10 and a widest cross of 500 give 2 * 10 + 0.001 * 500 = 20.5.
    return PenReachOf(widestSize, widestCross);
}

// The form holds the pointer from the first request until FreeImageIndexes deletes it.
ImageIndexes& IndexesOf(TForm2& form) {
    if (!form.ImageIndex) form.ImageIndex = new ImageIndexes;
    return *form.ImageIndex;
}

void TForm2::FreeImageIndexes() {
    delete ImageIndex;
    // Nulled so that the next IndexesOf starts afresh and a second call here deletes nothing.
    ImageIndex = nullptr;
}
