#pragma once
// The point sets read back from their files after a save: a resize of the
// board window, Side Home and a board loaded into the window take the sets
// as the files hold them. A set that still holds unsaved points (its save
// failed, and the save has said so) is not read over: its points and its
// changed flag stay until a save succeeds or the user declines to save.
class TForm2;

void ReloadSavedPointSets(TForm2& board);
