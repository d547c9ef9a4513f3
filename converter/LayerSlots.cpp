/*
 * Writes one image file per used layer slot, all held open side by side while records arrive in
 * any layer order. Callers mark slots as used, then OpenLayerSlots makes the folders and files
 * with a blank header, AppendSlotRecord adds records and keeps the counts, and CloseLayerSlots
 * goes back to fill in the headers. The extents and the highest net are shared by all layers, so
 * they must be final before closing. Write failures are collected per slot and reported together
 * at the end.
 */
#include "converter/LayerSlots.h"

#include "converter/LayerImageFile.h"
#include "converter/entry/Console.h"
#include "converter/job/JobFolders.h"

#include "platform/system/files/OpenFileLimit.h"
#include "platform/system/files/SysFiles.h"

#include <algorithm>
#include <vector>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::ImageKindFlash;
using BoardRecords::LAYER_HEAD_DATA;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerPolarityPositive;

LayerSlot LayerSlotTable[kLayerSlotMax];
// One more than the highest used slot, so unused slots can lie below it. After a refused open it
// is 0 or -1, and loops up to it do nothing useful or nothing at all.
int LayerSlotCount = 0;
AnsiString JobFolderPath;
std::int32_t HighestNet = 0;
ImageBox ImageExtents;
bool ImageExtentsStarted = false;

namespace {

// Every header's box lies this far outside the records.
constexpr float kSlotBoxMargin = 200.0f;

void ShowError(const AnsiString& text) { ShowWarning(text, "Error"); }

bool MakeFolder(const AnsiString& folder) {
    if (DirectoryExists(folder) || CreateDir(folder)) return true;
    ShowError("Unable to creat diretory [" + folder + "]");
    return false;
}

// Scans the whole table, since LayerSlotCount is itself worked out from this result.
int HighestUsedSlot() {
    for (int i = kHighestLayerSlot; i >= 0; --i)
        if (LayerSlotTable[i].Used > 0) return i;
    return -1;
}

}  // namespace

void ResetConversionState() {
    ResetLayerSlots();
    LayerSlotCount = 0;
    JobFolderPath = "";
    HighestNet = 0;
    ImageExtents = {};
    ImageExtentsStarted = false;
}

// Closes open files without finishing their headers, so CloseLayerSlots must come first if the
// files are to be kept.
void ResetLayerSlots() {
    for (LayerSlot& slot : LayerSlotTable) {
        if (slot.Image.IsOpen()) slot.Image.Close();
        slot.Used = 0;
        slot.FlashCount = slot.LineCount = 0;
        slot.FirstOffset = slot.EndOffset = 0;
        slot.WriteFailed = false;
        slot.LayerOutputSlot = -1;
        slot.LayerTargetName = "";
    }
}

bool OpenLayerSlots(const SlotFolderRule& folderName, bool clearFolders) {
    const int highest = HighestUsedSlot();
    // Slot 0 alone is not enough; some slot from 1 up must be used. With slots 0 and 5 used, the
    // count becomes 6 and slots 1 to 4 are skipped.
    if (highest <= 0) {
        LayerSlotCount = highest;
        ShowError("Data Layer Less Than one!!");
        return false;
    }
    LayerSlotCount = std::min(highest + 1, kLayerSlotMax);
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& slot = LayerSlotTable[i];
        if (slot.Image.IsOpen()) slot.Image.Close();
        slot.FolderName = "";
        slot.ImagePath = "";
    }
    const AnsiString job = ExcludeTrailingBackslash(JobFolderPath);
    if (!MakeFolder(job)) return false;
    // Runs after the old files are closed and before this job's layer folders are made.
    if (clearFolders) ClearLayerFolders(job);
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& slot = LayerSlotTable[i];
        if (slot.Used <= 0) continue;
        slot.FolderName = folderName(i);
        if (!MakeFolder(job + "\\" + slot.FolderName)) return false;
    }
    // Every layer's file stays open until the end.
    Platform::RaiseOpenFileLimit();
    // Reserves the header's space, as its counts and end offset are known only at the end.
    const LAYER_HEAD_DATA placeholder{};
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& slot = LayerSlotTable[i];
        if (slot.Used <= 0) continue;
        slot.ImagePath = job + "\\" + slot.FolderName + "\\" + kLayerImageName;
        if (!slot.Image.Open(slot.ImagePath, Platform::File::Access::Create)) {
            ShowError("Open Error <" + slot.ImagePath + ">");
            slot.FolderName = "";
            slot.ImagePath = "";
            // A file that cannot be opened drops only its own layer: with Used at 0, later records
            // for it are ignored, and the function still returns true.
            slot.Used = 0;
            continue;
        }
        slot.WriteFailed = slot.Image.Write(&placeholder, kLayerHeaderSize) != kLayerHeaderSize;
        // Records start right after the header; after two of them EndOffset is kLayerHeaderSize +
        // 2 * kLayerRecordSize.
        slot.FirstOffset = slot.EndOffset = kLayerHeaderSize;
    }
    return true;
}

int LowestUsedSlot() {
    for (int i = 0; i < LayerSlotCount; ++i)
        if (LayerSlotTable[i].Used > 0) return i;
    return -1;
}

// Records for a slot that is out of range, unused or not open are dropped silently.
void AppendSlotRecord(int slot, const IMAGE_OBJ_DATA& record) {
    if (slot < 0 || slot > kHighestLayerSlot) return;
    LayerSlot& s = LayerSlotTable[slot];
    if (s.Used <= 0 || !s.Image.IsOpen()) return;
    // A failed write is only noted here; the counts go on, and CloseLayerSlots reports the file.
    if (s.Image.Write(&record, kLayerRecordSize) != kLayerRecordSize) s.WriteFailed = true;
    if (record.Kind == ImageKindFlash) ++s.FlashCount;
    else ++s.LineCount;
    s.EndOffset += kLayerRecordSize;
}

// Needs a box begun by StartImageExtents, or the zeroed box would keep the origin inside. Starting
// at (5, 5), the point (3, 8) gives X 3 to 5 and Y 5 to 8.
void GrowImageExtents(float x, float y) {
    if (x < ImageExtents.MinX) ImageExtents.MinX = x;
    else if (x > ImageExtents.MaxX) ImageExtents.MaxX = x;
    if (y < ImageExtents.MinY) ImageExtents.MinY = y;
    else if (y > ImageExtents.MaxY) ImageExtents.MaxY = y;
}

void StartImageExtents(float x, float y) { ImageExtents = {x, y, x, y}; }

LAYER_HEAD_DATA FinishedSlotHeader(const LayerSlot& slot, float boxMargin) {
    LAYER_HEAD_DATA h{};
    h.FlashCount = slot.FlashCount;
    h.LineCount = slot.LineCount;
    h.FirstOffset = slot.FirstOffset;
    h.EndOffset = slot.EndOffset;
    // The margin widens the box on each side: with 200, a MinX of 100 is stored as -100.
    h.MinX = ImageExtents.MinX - boxMargin;
    h.MinY = ImageExtents.MinY - boxMargin;
    h.MaxX = ImageExtents.MaxX + boxMargin;
    h.MaxY = ImageExtents.MaxY + boxMargin;
    h.LayerType = slot.LayerType;
    h.AuxValue = kConverterAuxValue;
    h.MaxNet = HighestNet;
    h.Version = LayerFileVersion;
    h.Polarity = LayerPolarityPositive;
    return h;
}

void RaiseHighestNet(std::int32_t net) { HighestNet = std::max(HighestNet, net); }

bool CloseLayerSlots() {
    std::vector<AnsiString> failed;
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& slot = LayerSlotTable[i];
        if (!slot.Image.IsOpen()) continue;
        if (slot.Used > 0) {
            slot.Header = FinishedSlotHeader(slot, kSlotBoxMargin);
            // If the seek fails the header is not written, as it could land among the records.
            if (!slot.Image.Seek(0) || slot.Image.Write(&slot.Header, kLayerHeaderSize) != kLayerHeaderSize)
                slot.WriteFailed = true;
        }
        // Closing can fail too, so the slot is judged only after it.
        if (!slot.Image.Close()) slot.WriteFailed = true;
        if (slot.WriteFailed) failed.push_back(slot.ImagePath);
    }
    if (failed.empty()) return true;
    AnsiString text;
    for (const AnsiString& path : failed) {
        if (!text.IsEmpty()) text += "\n";
        text += "Write Error <" + path + ">";
    }
    ShowError(text);
    return false;
}
