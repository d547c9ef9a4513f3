#pragma once
// What a Fabmaster conversion writes from its records into the job folder:
// the part point and part frame layers, "PartsFrameW.QRN", "FrameName.Net",
// the board edge, "ApsW.QRN" and "PartsW.QRN".
#include "converter/fabmaster/FabmasterRecords.h"

#include "platform/system/text/AnsiString.h"

class TMainForm;

struct FabmasterOutputResult {
    // Every file was written whole.
    bool Whole = true;
    // Records the two working point files received together.
    int PointsWritten = 0;
};

// A step's log line: its words, then the file it reads or writes in lime.
void LogFabmasterStep(const AnsiString& words, const AnsiString& file);

// `setFolder` is the folder of the ASC set, ending with "\".
FabmasterOutputResult WriteFabmasterOutputs(TMainForm& form, FabmasterRecords& records, const AnsiString& setFolder);
