#pragma once
// The IPC-D-356A conversion: test points become pad flashes on the top or
// bottom layer, conductors line records on their layer and the board outline
// line records on the board-edge layer, all written through the layer slots.
#include "converter/ipc356/Ipc356Record.h"

#include "platform/system/text/AnsiString.h"

class TextPieceReader;

// Reads InputFilePath and writes the layer folders below JobFolderPath;
// 1 on success, -1 on every failure (after its message).
int ReadIpc356();

namespace Ipc356 {

// What the layer scan found.
struct LayerScan {
    int lowestLayer = -1;
    int highestLayer = -1;
    int conductorRecords = 0;
    int outlines = 0;
    int edgeSlot = -1;           // -1: no board-edge layer
    NetNames names;
};

// The first pass: the conductor layers (their slots marked used with their
// types), the board outline, the named nets and the units. False when the
// units are metric (after the box that names them).
bool ScanLayers(TextPieceReader& input, LayerScan& scan);

// The second pass, from the file's start: every record to its slot.
void ReadRecords(TextPieceReader& input, const LayerScan& scan);

}  // namespace Ipc356
