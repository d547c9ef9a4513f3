// Board window commands on nets and points that this edition does not do
// yet: board copy and the point editing commands.
// Each returns at once; the points, nets, marks and view stay as they are.
#include "station/document/Form2.h"

void TForm2::MultiBoard1Click(TObject*) {}

void TForm2::ChangePins1Click(TObject*) {}
void TForm2::AdjustApsPartsSize1Click(TObject*) {}
void TForm2::DeleteDPoint1Click(TObject*) {}
void TForm2::DeleteCoverPoint1Click(TObject*) {}
