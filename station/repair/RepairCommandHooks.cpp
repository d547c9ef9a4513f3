// Board window commands of the parts advance that this edition does not do
// yet. It returns at once: no point or net changes and no dialog opens. The
// compile runs the parts advance when it is due.
#include "station/document/Form2.h"

void TForm2::PartsAdvance1Click(TObject*) {}
