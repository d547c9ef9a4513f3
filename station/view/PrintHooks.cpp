// Printing of the board view, until it is built.
#include "station/document/Form2.h"

void TForm2::Print1Click(TObject*) {}
