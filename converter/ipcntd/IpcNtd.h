#pragma once
// The IGI, GC-CAM and U-CAM conversion: an ".IPC" file of pads and an ".NTD"
// file of layers and net segments, of one base name, become one layer folder
// "L<n>" per layer of the ".NTD" file, pads as flashes, segments as lines,
// all written through the layer slots.
#include "platform/system/text/AnsiString.h"

class TextPieceReader;

// The ".NTD" file of the chosen input (InputFilePath is its ".IPC" file).
extern AnsiString SecondInputFilePath;
// U-CAM: nets read whole, layer numbers right after their keyword, pad rotations.
extern bool UcamMode;

// Opens both inputs, scans the ".NTD" file's layers, opens the slots (the
// job folder's old layer folders cleared only then) and writes the pads.
// 0 with the ".NTD" file and the image files left open for a net pass; -1
// after its message, with everything closed.
int ReadIpcNtd();
// Whether the ".NTD" file holds segments tagged ",S,NET_"; the file is rewound.
bool NtdHasTaggedNets();
// The net passes: each writes the segments, closes the ".NTD" file and
// finishes the image files. 1, or -1 when an image file could not be
// written whole (after its message).
int ReadNtdNets();
int ReadNtdTaggedNets();

namespace IpcNtd {

// The ".NTD" file, open from ReadIpcNtd to the end of the net pass.
TextPieceReader& NtdInput();

// The pad pass over the open ".IPC" file, into the open slots.
void ReadPads(TextPieceReader& ipc);
// The layer scan of the ".NTD" file: each layer line marks its slot used and
// types it. Logs a layer number beyond the slots; the file is left anywhere.
void ScanLayers(TextPieceReader& ntd);

}  // namespace IpcNtd
