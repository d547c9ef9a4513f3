// Calls of the main window into the key-in notes, which are not built yet.
// Neither touches a file until its Part replaces it here.
#include "station/shell/Form1.h"

void TForm1::LoadSaveKeyInNotes(bool) {}
void TForm1::CreateKeyInNoteReport(int) {}

// The check-state list comes with the key-in notes.
void TForm1::UpdateCheckStateList() {}
