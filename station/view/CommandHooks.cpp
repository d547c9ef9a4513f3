// Board window commands on nets and points that this edition does not do
// yet: board copy.
// Each returns at once; the points, nets, marks and view stay as they are.
#include "station/document/Form2.h"

void TForm2::MultiBoard1Click(TObject*) {}
