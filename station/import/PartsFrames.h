#pragma once
// Part frames: one outline rectangle per part, built from its pins' pads,
// kept as the board's parts frame point file and drawn on the frame layers
// "PartsFrame.Top" and "PartsFrame.Bot".
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

class TForm2;

// Groups the pins into parts and writes their frames to `path` (empty: the
// board folder's "PartsFrameW.QRN") and to the frame layers. Returns the
// frames written, 0 when nothing was written (too few pins, the overwrite
// refused, a file that could not be written). `noLayerFailed`, when given, is
// set true only when the frames were written and no frame layer failed.
int GeneratePartsFrame(TForm2* board, const BoardRecords::POINT_FILE_HEADER& partsHeader,
                       const BoardRecords::POINT_DATA* parts, int count, const AnsiString& path,
                       bool* noLayerFailed = nullptr);

// Writes both frame layers of the board folder from any point records
// (frames of shape 5; pins of shape 2 are labelled with the text after the
// "." of their names), advancing the main window's progress bar when it is
// shown and raising the board's highest net. A layer file that cannot be
// written is named in a box; false then.
bool WritePartsFrameImage(TForm2* board, const BoardRecords::POINT_FILE_HEADER& header,
                          const BoardRecords::POINT_DATA* records, const AnsiString& boardFolder);

// Load Parts Frame once its PINS.ASC is chosen: the set folder's PINS.ASC
// and NETS.ASC become the frame point file and layers and the parts point file.
void LoadPartsFrameSet(TForm2& board, const AnsiString& setFolder);

// Asks before an existing frame point file is replaced; true for Yes.
bool ConfirmPartsFrameOverwrite(const AnsiString& path);
// The box of the record arrays that cannot be had.
void ShowFrameMemoryError();
// The frame point file's path in the board folder; empty when the folder
// name is too short to be one.
AnsiString PartsFramePath(const TForm2& board);
