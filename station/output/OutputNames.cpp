/*
 * Derives output names by string work alone, without touching the disk.
 */
#include "station/output/OutputNames.h"

#include "platform/system/files/SysFiles.h"

AnsiString OutputStem(const AnsiString& name) {
    const int dot = name.LastDelimiter(".");
    // Positions count from 1: in "AB12.V2" the dot is at 5, so four characters stay.
    return dot >= 2 ? name.SubString(1, dot - 1) : name;
}

AnsiString SiblingFileName(const AnsiString& chosenFile, const AnsiString& suffix) {
    return ExtractFilePath(chosenFile) + OutputStem(ExtractFileName(chosenFile)) + suffix;
}
