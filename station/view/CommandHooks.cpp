// The board window's copy to other boards, which this edition does not do
// yet: it returns at once, and the points, nets, marks and view stay as they
// are.
#include "station/document/Form2.h"

void TForm2::MultiBoard1Click(TObject*) {}
