// The board window's layer image files: opening the layer list, the two outer
// buffers (one layer each or several merged), the rewrite of the top buffer
// and closing.
#include "station/document/Form2.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "records/LayerFileIO.h"
#include "station/document/LayerMergeSetting.h"
#include "station/document/LayerRewrite.h"
#include "records/RecordBlocks.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::int64_t kRecordSize = sizeof(BoardRecords::IMAGE_OBJ_DATA);
constexpr std::int64_t kHeaderSize = sizeof(BoardRecords::LAYER_HEAD_DATA);

void Warn(HWND owner, const AnsiString& text, const char* caption) {
    MessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONWARNING);
}

// Results of the buffer reads and merges.
constexpr int kBufferRead = 1;
constexpr int kReadSingleLayer = -1;
constexpr int kNoBuffer = -2;
constexpr int kReadFailed = kLayerRecordsUnreadable;
constexpr int kNoMemory = 254;

// The layers merged into a buffer, outermost first: the outer layer of the
// buffer's side and the ones behind it. While the bottom side is viewed the
// first and last layers have been exchanged, so the inner ones count from
// the other end.
std::vector<int> OuterLayerOrder(bool top, int layers, int layerCount, int side) {
    std::vector<int> order;
    for (int i = 0; i < layers; ++i) {
        const bool innerWhileBottomViewed = side <= 0 && i > 0 && i < layerCount - 1;
        const int fromOwnEnd = top ? i : layerCount - 1 - i;
        const int fromOtherEnd = top ? layerCount - 1 - i : i;
        order.push_back(innerWhileBottomViewed ? fromOtherEnd : fromOwnEnd);
    }
    return order;
}

}  // namespace

bool TForm2::LayerNameUsable(int index) const {
    return LayerList && index >= 0 && index < LayerList->Count &&
           Platform::IsPlainComponent(LayerList->Strings[index]);
}

AnsiString TForm2::LayerFilePath(int index) const {
    const AnsiString name = LayerList && index >= 0 && index < LayerList->Count ? LayerList->Strings[index].get() : "";
    return (IncludeTrailingBackslash(BoardFolder) + name + "\\" + BoardRecords::LayerImageFileName).UpperCase();
}

int TForm2::OpenGerberImage() {
    LayerCount = 0;
    CloseGerberImage(1);
    auto clearCaches = [this] {
        TopOverviewCached = BottomOverviewCached = TopHomeCached = BottomHomeCached = false;
    };
    if (!LayerList || LayerList->Count == 0) {
        AtHomeView = false;
        clearCaches();
        return 0;
    }

    // Each name is tried once: a layer that opens takes the next place, one
    // that does not is dropped with its message, and the list is closed up
    // in the same pass (one name at a time would cost the square of a long list).
    int next = 0;
    for (; next < LayerList->Count && LayerCount < MaxLayers; ++next) {
        const int i = LayerCount;
        const AnsiString path = LayerFilePath(next);
        Platform::File& file = LayerFile[i];
        file.Close();
        // A name that would lead out of the board folder is dropped like a
        // layer whose file cannot be opened.
        if (!LayerNameUsable(next) || !file.Open(path, Platform::File::Access::Read)) {
            if (file.RefusedSpecialFile()) Warn(Handle, "PAD Data Reading Error...", "Data Error");
            else Warn(Handle, path, "Open Gerber Image Error...");
            continue;
        }
        if (!LayerFiles::ReadHeader(file, LayerTable[i]) || LayerTable[i].Version != BoardRecords::LayerFileVersion) {
            Warn(Handle, "Data in Incorrect version !!", "Version Error...");
            file.Close();
            continue;
        }
        // Counts and offsets that the file cannot hold: the renderer would
        // read past its records.
        if (!LayerFiles::HeaderFitsFile(LayerTable[i], file.Size())) {
            Warn(Handle, "PAD Data Reading Error...", "Data Error");
            file.Close();
            continue;
        }
        if (next != i) LayerList->Strings[i] = LayerList->Strings[next].get();
        ++LayerCount;
    }
    // The names past the last layer opened stay, after the opened ones.
    if (const int dropped = next - LayerCount; dropped > 0) {
        for (int rest = next; rest < LayerList->Count; ++rest)
            LayerList->Strings[rest - dropped] = LayerList->Strings[rest].get();
        for (int i = 0; i < dropped; ++i) LayerList->Delete(LayerList->Count - 1);
    }
    for (int i = LayerCount; i < MaxLayers; ++i) LayerFile[i].Close();

    int count = 0;
    if (MergeTopLayers(count) < 0) ReadTopImageBuffer(0, count);
    TopImageCount = TopImage ? count : 0;
    if (LayerCount > 1) {
        count = 0;
        if (MergeBottomLayers(count) < 0) ReadBottomImageBuffer(LayerCount - 1, count);
        BottomImageCount = BottomImage ? count : 0;
    }
    clearCaches();

    if ((LayerCount >= 1 && !TopImage) || (LayerCount >= 2 && !BottomImage)) {
        const AnsiString text =
            MessageText(MessageRow::GerberImageLoading) + "\n\n" + MessageText(MessageRow::MemoryFailure);
        MessageBox(Handle, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
        FreeImageBuffers();
        TopImageCount = BottomImageCount = 0;
        CloseGerberImage(1);
        LayerList->Clear();
        // The main window's copy of the list.
        if (MainWindowSeam* mainWindow = TheMainWindow(); mainWindow && mainWindow->SharedLayerList())
            mainWindow->SharedLayerList()->Clear();
        return 0;
    }
    BuildNetIndex();
    return LayerCount;
}

void TForm2::CloseGerberImage(int resetCount) {
    for (auto& file : LayerFile) file.Close();
    FreeImageBuffers();
    if (resetCount == 1) LayerCount = 0;
}

void TForm2::FreeImageBuffers() {
    FreeImageIndexes();
    FreeRecordBlock(TopImage);
    FreeRecordBlock(BottomImage);
    TopImage = BottomImage = nullptr;
    TopImageHandle = BottomImageHandle = nullptr;
}

int TForm2::ReadOuterImageBuffer(bool top, int index, int& count) {
    IMAGE_OBJ_DATA*& buffer = top ? TopImage : BottomImage;
    void*& handle = top ? TopImageHandle : BottomImageHandle;
    FreeImageIndexes();
    FreeRecordBlock(buffer);
    buffer = nullptr;
    handle = nullptr;
    if (index < 0 || index >= MaxLayers) return kNoBuffer;
    Platform::File& file = LayerFile[index];
    LAYER_HEAD_DATA header;
    if (!LayerFiles::ReadHeader(file, header)) return kNoBuffer;
    const std::int64_t records = LayerFiles::RecordCount(header);
    if (records == 0) return kNoBuffer;
    LayerTable[index] = header;

    auto readFailed = [&] {
        if (top) {
            file.Close();
        } else {
            Warn(Handle, "PAD Data Reading Error...", "Data Error");
        }
        return kReadFailed;
    };
    // Nothing is allocated for counts that the file cannot hold.
    if (!LayerFiles::HeaderFitsFile(header, file.Size())) return readFailed();
    IMAGE_OBJ_DATA* block = AllocateRecordBlockToFill<IMAGE_OBJ_DATA>(records);
    if (!block) {
        Warn(Handle, "Work Pad Buffer Allocation...", "Memory Edrror");
        return kNoBuffer;
    }
    const std::size_t bytes = static_cast<std::size_t>(records * kRecordSize);
    if (!file.Seek(kHeaderSize) || file.Read(block, bytes) != bytes) {
        FreeRecordBlock(block);
        return readFailed();
    }
    buffer = block;
    handle = block;
    count = static_cast<int>(records);
    file.Seek(0);
    LayerTable[index] = header;
    return kBufferRead;
}

int TForm2::ReadTopImageBuffer(int index, int& count) { return ReadOuterImageBuffer(true, index, count); }
int TForm2::ReadBottomImageBuffer(int index, int& count) { return ReadOuterImageBuffer(false, index, count); }

int TForm2::MergeOuterLayers(bool top, int layers, int& count) {
    if (LayerCount <= 1) return kReadSingleLayer;
    layers = std::min(layers, LayerCount);
    if (layers <= 1) return kReadSingleLayer;
    const std::vector<int> order = OuterLayerOrder(top, layers, LayerCount, Side);

    IMAGE_OBJ_DATA*& buffer = top ? TopImage : BottomImage;
    void*& handle = top ? TopImageHandle : BottomImageHandle;
    FreeImageIndexes();
    FreeRecordBlock(buffer);
    buffer = nullptr;
    handle = nullptr;

    // Pass 1, deepest layer first: headers, sums, union box, highest net.
    std::int64_t flashes = 0;
    std::int64_t lines = 0;
    LAYER_HEAD_DATA merged;
    for (int n = layers - 1; n >= 0; --n) {
        const int layer = order[n];
        LAYER_HEAD_DATA& header = LayerTable[layer];
        if (!LayerFiles::ReadHeader(LayerFile[layer], header) ||
            !LayerFiles::HeaderFitsFile(header, LayerFile[layer].Size()))
            return kNoBuffer;
        flashes += header.FlashCount;
        lines += header.LineCount;
        if (n == layers - 1) {
            merged = header;
        } else {
            merged.MinX = std::min(merged.MinX, header.MinX);
            merged.MinY = std::min(merged.MinY, header.MinY);
            merged.MaxX = std::max(merged.MaxX, header.MaxX);
            merged.MaxY = std::max(merged.MaxY, header.MaxY);
            merged.MaxNet = std::max(merged.MaxNet, header.MaxNet);
        }
    }
    const std::int64_t total = flashes + lines;
    if (total == 0) return kNoBuffer;
    // The merged counts are stored as int32 and the buffer is indexed by int.
    if (total * kRecordSize > std::numeric_limits<std::int32_t>::max()) return kNoBuffer;
    IMAGE_OBJ_DATA* block = AllocateRecordBlockToFill<IMAGE_OBJ_DATA>(total);
    if (!block) {
        Warn(Handle, "Work Pad Buffer Allocation...", "Memory Edrror");
        return kNoMemory;
    }

    // Pass 2 in the same order: the outermost layer's records come last.
    std::int64_t read = 0;
    for (int n = layers - 1; n >= 0; --n) {
        Platform::File& file = LayerFile[order[n]];
        const std::int64_t records = LayerFiles::RecordCount(LayerTable[order[n]]);
        const std::size_t bytes = static_cast<std::size_t>(records * kRecordSize);
        if (read + records > total || !file.Seek(kHeaderSize) || file.Read(block + read, bytes) != bytes) {
            Warn(Handle, "PAD Data Reading Error...", "Data Error");
            FreeRecordBlock(block);
            return kReadFailed;
        }
        read += records;
        file.Seek(0);
    }
    if (read != total) {
        FreeRecordBlock(block);
        return kReadFailed;
    }
    buffer = block;
    handle = block;
    count = static_cast<int>(read);
    LAYER_HEAD_DATA& outer = LayerTable[order[0]];
    outer.FlashCount = static_cast<std::int32_t>(flashes);
    outer.LineCount = static_cast<std::int32_t>(lines);
    outer.MinX = merged.MinX;
    outer.MinY = merged.MinY;
    outer.MaxX = merged.MaxX;
    outer.MaxY = merged.MaxY;
    outer.MaxNet = merged.MaxNet;
    return kBufferRead;
}

int TForm2::MergeTopLayers(int& count) {
    return MergeOuterLayers(true, MergedLayerSetting(Side >= 1 ? MergedLayerBox::Top : MergedLayerBox::Bottom), count);
}

int TForm2::MergeBottomLayers(int& count) {
    return MergeOuterLayers(false, MergedLayerSetting(Side >= 1 ? MergedLayerBox::Bottom : MergedLayerBox::Top),
                            count);
}

int TForm2::SaveTopImageBuffer(int index, int count) {
    if (!TopImage) return 0;
    // Never more records than the buffer holds.
    return SaveLayerRecords(index, TopImage, std::clamp(count, 0, TopImageCount), {});
}

int TForm2::SaveLayerRecords(int index, const IMAGE_OBJ_DATA* records, int count,
                             const LayerFiles::LayerWriteChoices& choices) {
    if (index < 0 || index >= MaxLayers) return -1;
    LayerFile[index].Close();
    const AnsiString path = LayerFilePath(index);
    LAYER_HEAD_DATA header = LayerTable[index];
    if (!LayerNameUsable(index) || !LayerFiles::WriteLayerFile(path, header, records, count, choices)) {
        Warn(Handle, path, "Save Gerber Image Error...");
        return -1;
    }
    MaxNetNumber = std::max(MaxNetNumber, header.MaxNet);
    return 1;
}
