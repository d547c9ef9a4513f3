// The main window's key-in notes (the repair notes kept per board): loading,
// saving and the note report. The notes grid is not filled yet, so each call
// returns at once and no note file is read or written.
#include "station/shell/Form1.h"

void TForm1::LoadSaveKeyInNotes(bool) {}
void TForm1::CreateKeyInNoteReport(int) {}

// The check-state list of the notes: nothing to list while there are no notes.
void TForm1::UpdateCheckStateList() {}
