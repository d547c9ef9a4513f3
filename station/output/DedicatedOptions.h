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

// Copies the confirmed choices into the board window's members.
void TakeDedicatedOptions(TForm2* board, const TTPForm& dialog);
