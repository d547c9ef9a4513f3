#pragma once
// The board archivers of the Pack and Unpack commands, "cabarc.exe" and
// "ARJ.EXE", and the Debian programs that stand in for them: gcab makes
// cabinets, cabextract opens them, arj opens ARJ archives and sets.
#include "platform/system/text/AnsiString.h"
#include "platform/system/process/ProgramStandIns.h"

#include <vector>

// "-r -p -P <folder> n <cab> <name>\*.*" -> gcab -c -z <cab> <name> (the
// cabinet compressed as cabarc's MSZIP, paths kept below the working
// folder); "-p x <cab>" -> cabextract -q -e <code page> -d . <cab>. Any other
// argument list names no program.
Platform::NativeCommand CabarcCommand(const std::vector<AnsiString>& args);

// "x -y -va <archive> <folder>" -> arj x -y -va <archive> <folder>/. A set
// starts at its first volume: X.A01 with X.ARJ beside it is read from X.ARJ,
// by its name on disk (ArjVolumes::SetOf).
Platform::NativeCommand ArjCommand(const std::vector<AnsiString>& args);

// Both stand-ins, under their Windows names.
void RegisterArchiverStandIns();
