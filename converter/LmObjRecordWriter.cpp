// The writing of an object file's image records: each goes to its layer's
// output slot, whose folder and image file are made at its first record.
#include "converter/LmObjConvert.h"

#include "converter/LayerImageFile.h"
#include "converter/LayerSlots.h"
#include "converter/LmObjRecords.h"
#include "converter/entry/Console.h"
#include "converter/job/JobFolders.h"

#include "platform/system/files/SysFiles.h"

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;

AnsiString LmObjJobFolder;

namespace {

constexpr int kSlotWritable = kSlotDefined | kSlotFolderMade;

LmObjWriteOutcome Outcome;

bool IsWritable(int state) { return state >= kSlotDefined && state <= kSlotWritable; }

// Marks both the layer and the slot it writes to, which differ once layers are merged; failed then
// stays set until ResetLmObjWriter.
void Reject(LayerSlot& layer, LayerSlot& output, int bit) {
    layer.Used |= bit;
    output.Used |= bit;
    Outcome.failed = true;
}

// Reserves the header's room with a zeroed block, so that the first record starts right behind it,
// at FirstOffset. With no record written yet, EndOffset is the same.
bool OpenImage(LayerSlot& layer, LayerSlot& output) {
    output.ImagePath = ExcludeTrailingBackslash(LmObjJobFolder) + "\\" + output.FolderName + "\\" + kLayerImageName;
    const LAYER_HEAD_DATA placeholder{};
    if (!output.Image.Open(output.ImagePath, Platform::File::Access::Create) ||
        output.Image.Write(&placeholder, kLayerHeaderSize) != static_cast<std::size_t>(kLayerHeaderSize)) {
        // An image left open would pass the IsOpen test in WriteLayerRecord, and records would
        // follow an incomplete header.
        if (output.Image.IsOpen()) output.Image.Close();
        Reject(layer, output, kSlotNoImage);
        return false;
    }
    output.FirstOffset = output.EndOffset = static_cast<std::int32_t>(output.Image.Position());
    Outcome.opened = true;
    LogLine("< " + output.ImagePath + " >", kLogNewLine, kLogWarning);
    return true;
}

void WidenExtents(const IMAGE_OBJ_DATA& record) {
    // The extents start at a point of the first record, so that no initial value counts as part of
    // the image.
    if (!ImageExtentsStarted) {
        StartImageExtents(record.X, record.Y);
        ImageExtentsStarted = true;
    }
    GrowImageExtents(record.X, record.Y);
    GrowImageExtents(record.X2, record.Y2);
}

}  // namespace

const LmObjWriteOutcome& LmObjWriterOutcome() { return Outcome; }
void ResetLmObjWriter() { Outcome = {}; }

void WriteLayerRecord(int slot, int itemKind, const IMAGE_OBJ_DATA& record) {
    LayerSlot& layer = LayerSlotTable[slot];
    if (!IsWritable(layer.Used)) return;
    int target = slot;
    ResolveOutputLayer(slot, LayerSlotCount, target);
    LayerSlot& output = LayerSlotTable[target];
    if (output.Used < kSlotFolderMade) {
        const int made = CreateLayerFolder(target, LmObjJobFolder);
        if (made == -2) {
            Reject(layer, output, kSlotRejected);
            return;
        }
        // Nothing is marked here, so the layer's next record tries again.
        if (made == -1) return;
        output.Used |= kSlotFolderMade;
    }
    // The layer's own name is tested, not the output's, so an unselected layer adds no records to
    // a slot it shares.
    if (!LmObjLayerSelected(layer.FolderName)) return;
    if (!output.Image.IsOpen() && !OpenImage(layer, output)) return;
    // A short write only sets the flag; later records are still written.
    if (output.Image.Write(&record, kLayerRecordSize) != static_cast<std::size_t>(kLayerRecordSize))
        output.WriteFailed = true;
    output.EndOffset = static_cast<std::int32_t>(output.Image.Position());
    // Counted by itemKind, whatever shape the record has, and on the output slot, so merged layers
    // share one count.
    if (itemKind == kLmObjPad) ++output.FlashCount;
    else if (itemKind == kLmObjLine) ++output.LineCount;
    WidenExtents(record);
}
