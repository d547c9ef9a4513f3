#pragma once
// The dedicated generator's side of its options dialog: the dialog filled
// from the board window's choices and shown, and the confirmed choices taken
// back into the board window.
#include "station/output/TPForm.h"

class TForm2;

// Creates the options dialog owned by the board window, fills it (the board
// folder from the window's caption, the channel-map files of the program's
// TCRT folder, the board's last choices) and shows it. When the user
// confirmed, the dialog is returned for the caller to read and free; after
// Cancel it is freed and the result is null.
TTPForm* ShowDedicatedOptions(TForm2* board);

// Copies the confirmed choices into the board window's members: first those
// that collecting the points needs (brand, filling, start channel, the
// FOREVER options), then those of the output (Auto View, channel map, pin
// code, format, the test values).
void TakeDedicatedChoices(TForm2* board, const TTPForm& dialog);
void TakeDedicatedOutputChoices(TForm2* board, const TTPForm& dialog);
