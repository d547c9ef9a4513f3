// Main window calls whose work this edition does not do yet: the About box
// and the start-up header. Each returns at once: nothing is shown.
#include "station/shell/Form1.h"

void TForm1::ShowSplash(bool) {}
void TForm1::AboutQZ7101Click(TObject*) {}
