#pragma once
// The version text of a program file from its version resource.
#include "platform/system/text/AnsiString.h"

// "V major.minor.release.build " (with the trailing blank). False, with the
// text left empty, when the file has no version resource or it cannot be read.
bool GetFileVersionText(const AnsiString& fileName, AnsiString& text);
