#pragma once
// The converters that the import job runs, reached through one table so that
// a test can put stand-ins in their place. Each returns 1 on success and 0 or
// -1 otherwise, and reports its own errors.
#include "platform/system/text/AnsiString.h"

#include <functional>

struct ConverterTable {
    // Empties the LM-OBJ conversion's working state (each window shown does).
    std::function<void()> ResetLmObj;
    // Writes the layer folders of an object file into the job folder.
    std::function<int(const AnsiString& input, const AnsiString& jobFolder)> ConvertLmObj;
    // An IPC file with its NTD netlist; variant kIpcNtdIgi, kIpcNtdGcCam or kIpcNtdUCam.
    std::function<int(const AnsiString& input, const AnsiString& outputFolder, int variant)> ConvertIpcNtd;
    std::function<int(const AnsiString& input, const AnsiString& outputFolder)> ConvertIpc356;
    // Fabmaster parts data into the window's JobFolder.
    std::function<int()> ConvertFabmasterParts;
};

// The table in use.
ConverterTable& Converters();
// Puts the library's own converters back in the table.
void RestoreConverters();

// The library's own converters.
void ResetLmObjState();
int ConvertLmObj(const AnsiString& input, const AnsiString& jobFolder);
int ConvertIpcNtd(const AnsiString& input, const AnsiString& outputFolder, int variant);
int ConvertIpc356(const AnsiString& input, const AnsiString& outputFolder);
