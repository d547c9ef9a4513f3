#pragma once
// Names of the files a tester writer makes beside the file the user chose.
#include "platform/system/text/AnsiString.h"

// The name without the text from its last "." on, wherever that "." stands
// (".hidden" gives an empty name); the whole name when it has no ".".
AnsiString NameBeforeLastDot(const AnsiString& name);

// The separator that ends a folder path such as ExtractFilePath gives: "/"
// for a native path outside the drives, "\" otherwise. Names joined below
// that folder use it too, so that a path shown reads in one style.
AnsiString SeparatorEnding(const AnsiString& folderPath);
