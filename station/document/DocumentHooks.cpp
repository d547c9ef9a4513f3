// Board window calls whose work this edition does not do yet. Each returns
// at once: no control, setting or file changes.
#include "station/document/BoardTransforms.h"
#include "station/document/Form2.h"

// Parameter setup from the board window: no dialog opens.
void TForm2::ParaSetup2Click(TObject*) {}

// Rotate, mirror, reverse side and unit adjust of the whole board: the
// layers and points stay as they are.
void TForm2::Rotate1Click(TObject*) {}
void TForm2::Mirror1Click(TObject*) {}
void TForm2::Reverse1Click(TObject*) {}
void TForm2::UnitAdj1Click(TObject*) {}

// The point-set and fixture transforms: the points stay where they are and
// no set is marked changed.
void TForm2::TransformPoints(int, int) {}
void TransformFixture(TForm2*, int, int) {}
