#pragma once
// The import job: what the import window does on its first paint. It takes
// the caller's mode keywords, asks for the input file (or takes one the
// caller named), decides the job folder, runs the converter of the input
// type, tells the user, sets the export's result and closes the window.
#include "platform/system/text/AnsiString.h"

class TOpenDialog;
class TMainForm;

void RunImportJob();
// Runs the converter named by the first non-empty text of ArgText1 to
// ArgText4, with the second as input and the last as output folder; 1 when
// it reported success, else 0.
int ConvertByType();
// Writes the job folder into the return-path file the caller named.
void WriteReturnPath();

// Steps of the job, each in a file of its own.
// The layer names of a "User_Select" or "User_Reload" list that the caller named.
void ReadModeList();
// The dialog's filter, folder and file as the last job left them; returns
// the initial folder that was set.
AnsiString RecallDialogValues(TOpenDialog* dialog);
void RememberDialogValues(const TOpenDialog* dialog, const AnsiString& initialFolder);
// The main program's data folder as the converter's settings key names it; empty when absent.
AnsiString ReadMervelPcbDir();
// The Fabmaster branch: the job folder named after the board, the
// conversion and the layer list. True when the conversion finished.
bool RunFabmasterJob(TMainForm* form);
// A path that does not fit a caller's buffer is refused with a message.
bool FitsReturnBuffer(const AnsiString& path);
