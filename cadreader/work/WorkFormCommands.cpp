// The work window's commands that forward to others, and the BOM window.
#include "cadreader/work/WorkForm.h"

#include "cadreader/bom/BomForm.h"
#include "platform/forms/Application.h"

// Menu and button handlers that share one implementation by passing their sender on, so a change
// to the target handler changes both ways in. The BOM window lives only for the length of one
// modal call.
void TfrmWork::pop1SaveExitClick(TObject* sender) { btnSaveClick(sender); }
void TfrmWork::popR1RdCadClick(TObject* sender) { btnReadPartClick(sender); }
void TfrmWork::popR2RdCadClick(TObject* sender) { btnReadPartClick(sender); }
void TfrmWork::popR1TranClick(TObject* sender) { btnTranClick(sender); }
void TfrmWork::popR2TranClick(TObject* sender) { btnTranClick(sender); }

void TfrmWork::pop1RdBomClick(TObject*) {
    frmBom = new TfrmBom(Application);
    frmBom->ShowModal();
    delete frmBom;
    // Cleared so that frmBom does not dangle between calls.
    frmBom = nullptr;
    if (CanFocus()) SetFocus();
}

void TfrmWork::btnReadBomClick(TObject* sender) { pop1RdBomClick(sender); }
