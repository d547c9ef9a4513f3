#pragma once
// The Input command for parts: the board's parts point file handed to the CAD
// and BOM reader library, whose work window reads a CAD export or a bill of
// materials and saves the file; the board window then reloads the parts.
#include "platform/system/text/AnsiString.h"

class TForm2;

void RunCadReader(TForm2& form);

// "English_" with single-byte captions, else "Chinese_", then "non-Debug".
AnsiString CadReaderModeText();
