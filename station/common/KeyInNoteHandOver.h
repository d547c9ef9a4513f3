#pragma once
// What a located query hands to the main window's key-in notes: with "Auto
// Create Note" a new note, open or short; without it the note panel's boxes
// are checked, "Open" or "Short" and "Repair", for the operator to add it.
// Without the main window nothing is handed over.
void HandKeyInToNotes(bool open, bool createNote);
