#pragma once
// The converter library's module state: one copy per loaded library, shared
// by the export, the import window, the import job and the converters. It
// lives as long as the library stays loaded.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/SysFiles.h"

#include <cstdint>
#include <vector>

// The export's five texts, each of at most kArgTextMax characters on entry
// and on return (roles: the import job).
constexpr int kArgTextSize = 128;
constexpr int kArgTextMax = kArgTextSize - 1;
extern AnsiString ArgText1;
extern AnsiString ArgText2;
extern AnsiString ArgText3;
extern AnsiString ArgText4;
extern AnsiString ArgText5;

// The export's result.
constexpr std::int32_t kNothingConverted = -1;
constexpr std::int32_t kDialogCancelled = 0;
constexpr std::int32_t kConversionFinished = 1;
extern std::int32_t ExportResult;

// Base output folder, under which job folders are made; ends with "\".
extern AnsiString BaseFolder;

// Window state: a paint happened, the job was started, the open dialog was cancelled.
extern bool PaintedFlag;
extern bool StartedFlag;
extern bool CancelledFlag;

// The input type key of each open-dialog filter, filter 1 first.
extern std::vector<AnsiString> FilterTypeKeys;
// The key of a filter index counted from 1; empty outside the table.
AnsiString FilterTypeKey(int filterIndex);

// Shown in the status panel when a job starts, and when a conversion has finished.
extern AnsiString StatusBanner;
extern AnsiString BlankStatusText;

// The import job's state, reset at each job.
constexpr int kLayerSelectMax = 16384;
extern std::vector<AnsiString> LayerSelectList;   // layer names of the mode's list
int LayerSelectCount();
extern bool SelectMode;
extern bool ReloadMode;
extern AnsiString JobTypeName;   // the Data Format value of the header
extern AnsiString SourceText;    // the Source value of the header, set by the converters
extern AnsiString JobName;       // the job folder's name below BaseFolder, from a caller's folder text
extern TFileNameParts InputNameParts;   // the chosen input file's path in its parts
// The LM-OBJ conversion's input file.
extern AnsiString ObjFilePath;
// The file a netlist converter reads: the chosen input's drive, folder and
// base name with the extension the converter expects.
extern AnsiString InputFilePath;
// Added to every net number that the IGI/NTD and IPC-D-356A readers read.
extern std::int32_t NetNumberOffset;
