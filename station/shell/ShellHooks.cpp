// Main window calls whose work this edition does not do yet: steps of the
// window's start (user tools, help and launchers). Each returns at once: no
// setting is read or written, no file opens.
#include "station/shell/Form1.h"

// User tools, help, about and launch commands.
void TForm1::LoadSaveCustomTools(bool) {}
void TForm1::ShowHelpFile(bool, int) {}
void TForm1::ShowIntroduction(bool) {}
void TForm1::CheckSiblingProgramItem() {}
void TForm1::RunFileManager(bool) {}
void TForm1::ShowSplash(bool) {}
void TForm1::AboutQZ7101Click(TObject*) {}
