// The work window's commands that forward to others, and the hook of the
// BOM window.
#include "cadreader/work/WorkForm.h"

void TfrmWork::pop1SaveExitClick(TObject* sender) { btnSaveClick(sender); }
void TfrmWork::popR1RdCadClick(TObject* sender) { btnReadPartClick(sender); }
void TfrmWork::popR2RdCadClick(TObject* sender) { btnReadPartClick(sender); }
void TfrmWork::popR1TranClick(TObject* sender) { btnTranClick(sender); }
void TfrmWork::popR2TranClick(TObject* sender) { btnTranClick(sender); }

// Opens the BOM window; there is none yet.
void TfrmWork::pop1RdBomClick(TObject*) {}
