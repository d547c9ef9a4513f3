#pragma once
// The layer slots that the netlist and image converters write through: every
// layer they find is a numbered slot, each slot in use gets a folder in the
// job folder and one layer image file in it, records are appended as the
// input is read, and at the end every file gets its header and is closed.
// The state lives as long as the library stays loaded and is put back as a
// fresh load finds it at each call of the export (ResetConversionState).
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"
#include "records/BoardRecords.h"

#include <cstdint>
#include <functional>

constexpr int kLayerSlotMax = 16384;
constexpr int kHighestLayerSlot = kLayerSlotMax - 1;

// Bits of a slot's state (LayerSlot::Used) as the object-file conversion
// sets them; the other converters only set 1.
constexpr int kSlotDefined = 1;       // a copper layer of this number is defined
constexpr int kSlotFolderMade = 2;    // its layer folder exists
constexpr int kSlotRejected = 4;      // its folder failed, or it kept too few records
constexpr int kSlotNoImage = 8;       // it has no image file

struct LayerSlot {
    int Used = 0;                // state bits; 1 or more: in use
    int LayerType = 0;           // the header's layer type
    AnsiString FolderName;       // below the job folder
    AnsiString ImagePath;        // the folder's layer image file
    Platform::File Image;        // open from OpenLayerSlots to CloseLayerSlots
    int FlashCount = 0;
    int LineCount = 0;
    int FirstOffset = 0;
    int EndOffset = 0;
    BoardRecords::LAYER_HEAD_DATA Header{};
    bool WriteFailed = false;    // a record could not be written whole
    int LayerOutputSlot = -1;    // the slot whose image takes this layer's records; -1 undecided
    AnsiString LayerTargetName;  // the name, once the slot is an output of its own
};

struct ImageBox {
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
};

extern LayerSlot LayerSlotTable[kLayerSlotMax];
// The highest used slot number plus 1 once the slots are open.
extern int LayerSlotCount;
extern AnsiString JobFolderPath;
// The highest net written; only nets above 0 raise it.
extern std::int32_t HighestNet;
// One box for all layers of a conversion, in mils.
extern ImageBox ImageExtents;
// Whether a record has set ImageExtents since the state was reset.
extern bool ImageExtentsStarted;

// Every slot, the highest net and the box as a freshly loaded library has them.
void ResetConversionState();

// Clears the used flags, counts and offsets of all slots (closing any file
// that an earlier conversion left open).
void ResetLayerSlots();

// The folder name of a used slot.
using SlotFolderRule = std::function<AnsiString(int slot)>;

// Makes the job folder (one level) and a folder with a fresh layer image file
// for every used slot, after ClearLayerFolders when asked. A slot whose image
// file cannot be made is reported and dropped; false (after its box) when no
// slot above 0 is used or a folder cannot be made.
bool OpenLayerSlots(const SlotFolderRule& folderName, bool clearFolders);

// The lowest used slot below LayerSlotCount; -1 when none is.
int LowestUsedSlot();

// Appends one record to a used slot's image file and counts it; a slot
// outside the table or not in use takes nothing.
void AppendSlotRecord(int slot, const BoardRecords::IMAGE_OBJ_DATA& record);

// Widens ImageExtents to hold the point; StartImageExtents makes the box the point.
void GrowImageExtents(float x, float y);
void StartImageExtents(float x, float y);

void RaiseHighestNet(std::int32_t net);

// The header of a finished slot's image file: its counts and offsets, the
// conversion's box widened by `boxMargin` on each side, and the highest net.
BoardRecords::LAYER_HEAD_DATA FinishedSlotHeader(const LayerSlot& slot, float boxMargin);

// Writes every open image file's header and closes it. A file that could not
// be written whole is named in one box, and the result is false.
bool CloseLayerSlots();
