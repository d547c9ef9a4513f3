// Board window commands of compile, check compile and key-in stepping that
// this edition does not do yet. Each returns at once: no point, net or key-in
// entry changes and no dialog opens.
#include "station/document/Form2.h"

void TForm2::Compile1Click(TObject*) {}
void TForm2::PartsAdvance1Click(TObject*) {}
void TForm2::CompileApsParts1Click(TObject*) {}
void TForm2::CheckCompile_PartialDataClick(TObject*) {}
void TForm2::CheckCompile_FullDataClick(TObject*) {}

// Up, Down and Space: the next layer, key-in note or key-in entry.
void TForm2::ShiftUp2Click(TObject*) {}
