// Main window calls whose work this edition does not do yet: the about
// library and the board archives. Each returns at once: no setting is read
// or written, no file opens.
#include "station/shell/Form1.h"

// The About box and the start-up header.
void TForm1::ShowSplash(bool) {}
void TForm1::AboutQZ7101Click(TObject*) {}
