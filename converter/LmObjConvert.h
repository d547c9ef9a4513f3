#pragma once
// The object-file conversion: the whole LM-OBJ file is read into the record
// tables, its copper layers are ordered, and their pads and lines are written
// in two passes as layer image files below the job folder, with the layer
// input list "LayerIn1.ini" beside them.
#include "platform/system/text/AnsiString.h"

#include "records/BoardRecords.h"

// The job folder the layer folders go into (as the job hands it back).
extern AnsiString LmObjJobFolder;

// Reads ObjFilePath (ConverterState.h: the given file's drive, folder and
// name with ".OBJ") and writes below LmObjJobFolder. 1, or -1 when the file
// cannot be opened or no layer that had records could be written.
int ReadLmObj();

// The slot whose image file takes the records of layer slot `slot`, cached
// in its LayerOutputSlot. Layers whose names end in a digit and share the
// leading digits and first letter go into the first such slot established.
void ResolveOutputLayer(int slot, int count, int& outputSlot);

// 1 when the job folder and the slot's layer folder exist (made now or
// before), -1 when the slot is not in use or has no name, -2 when a folder
// could not be made or the name would leave the job folder.
int CreateLayerFolder(int slot, const AnsiString& jobFolder);

// The name trimmed of blanks and control characters, upper-cased, without
// its trailing digits; a name of digits only is kept whole.
AnsiString NormaliseLayerName(const AnsiString& name);

// Whether records of a layer of this name take part in the run: always,
// unless a select or reload mode has a non-empty list.
bool LmObjLayerSelected(const AnsiString& name);

// Writes one record built from an item of kind `itemKind` on layer slot
// `slot` into its output slot's image file, making the folder and the file
// at its first record.
void WriteLayerRecord(int slot, int itemKind, const BoardRecords::IMAGE_OBJ_DATA& record);

// Whether a folder or image file failed and whether an image file was opened
// since ResetLmObjWriter.
struct LmObjWriteOutcome {
    bool failed = false;
    bool opened = false;
};
const LmObjWriteOutcome& LmObjWriterOutcome();
void ResetLmObjWriter();
