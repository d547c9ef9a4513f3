#pragma once
// How an output's files are named from the file the user chose: its stem is
// the name cut before its last "." when that "." stands at the second
// character or later ("AB12.V2" gives "AB12"); a name whose only "." leads
// (".hidden") or that has none is its own stem. Fixed extensions or suffixes
// are then appended.
#include "platform/system/text/AnsiString.h"

// The stem of a file name without its folder.
AnsiString OutputStem(const AnsiString& name);

// The chosen file's folder (as given, with its "\"), its stem and the suffix:
// "D:\T\BOARD.TX1" and ".ITP" give "D:\T\BOARD.ITP".
AnsiString SiblingFileName(const AnsiString& chosenFile, const AnsiString& suffix);
