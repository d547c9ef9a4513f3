// Board window commands of the parts advance and key-in stepping that this
// edition does not do yet. Each returns at once: no point, net or key-in
// entry changes and no dialog opens. The compile runs the parts advance when
// it is due.
#include "station/document/Form2.h"

void TForm2::PartsAdvance1Click(TObject*) {}

// Up, Down and Space: the next layer, key-in note or key-in entry.
void TForm2::ShiftUp2Click(TObject*) {}
