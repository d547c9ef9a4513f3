/*
 * Gives the main form the program's folder as a Windows path.
 */
#include "station/shell/Form1.h"

#include "platform/system/files/Paths.h"

AnsiString TForm1::GetProgramFolder() { return Platform::WindowsPath(Platform::ProgramFolder()); }
