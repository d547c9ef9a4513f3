// Board window calls whose work this edition does not do yet. Each returns
// at once: no control, setting or file changes.
#include "station/document/BoardTransforms.h"
#include "station/document/Form2.h"

// The cursor readout of the main window's status bar (position, net, unit):
// the panels stay as they are.
void TForm2::ShowCursorInfo(int, const AnsiString&, float, float, std::uint8_t) {}

// The board's layer-count file ("LayerCnt.ini"): neither read nor written.
void TForm2::LoadSaveLayerCount(bool) {}

// The rules run when the File, Edit and Test Data menus open: the items keep
// their states.
void TForm2::File1Click(TObject*) {}
void TForm2::Edit1Click(TObject*) {}
void TForm2::TestData1Click(TObject*) {}

// The Option menu's bar items and hint switch, and the function bar's page
// switch: the main window's bars, hints and pages stay as they are, and so
// do the check marks.
void TForm2::SyncBarItems() {}
void TForm2::SwitchBar1Click(TObject*) {}
void TForm2::Enable1Click(TObject*) {}
void TForm2::HintText1Click(TObject*) {}
void TForm2::SwitchFunction1Click(TObject*) {}

// Unpacking a board archive and the ZPC931 tester file editor: nothing is
// unpacked and no editor opens.
void TForm2::UnPack1Click(TObject*) {}
void TForm2::EditZpc931iniClick(TObject*) {}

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
