#pragma once
// The readers of PINS.ASC and NAILS.ASC: each line's fields become pin,
// part frame and test point records of the conversion's array.
#include "converter/TextPieces.h"
#include "converter/fabmaster/FabmasterNets.h"
#include "converter/fabmaster/FabmasterRecords.h"

class TMainForm;

// False when the array could not grow; the records made so far stay.
// `milsPerUnit` starts as the caller has it and ends as the file left it.
bool ReadPins(TMainForm& form, TextPieceReader& pins, const FabmasterNetTable& nets, FabmasterRecords& records,
              double& milsPerUnit);
bool ReadNails(TMainForm& form, TextPieceReader& nails, FabmasterRecords& records, double& milsPerUnit);
