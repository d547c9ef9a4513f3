// The work window's commands that forward to others, the BOM window, and the
// hooks of the commands that come with the part names and the test points.
#include "cadreader/work/WorkForm.h"

#include "cadreader/bom/BomForm.h"
#include "platform/forms/Application.h"

void TfrmWork::pop1SaveExitClick(TObject* sender) { btnSaveClick(sender); }
void TfrmWork::popR1RdCadClick(TObject* sender) { btnReadPartClick(sender); }
void TfrmWork::popR2RdCadClick(TObject* sender) { btnReadPartClick(sender); }
void TfrmWork::popR1TranClick(TObject* sender) { btnTranClick(sender); }
void TfrmWork::popR2TranClick(TObject* sender) { btnTranClick(sender); }

void TfrmWork::pop1RdBomClick(TObject*) {
    frmBom = new TfrmBom(Application);
    frmBom->ShowModal();
    delete frmBom;
    frmBom = nullptr;
    if (CanFocus()) SetFocus();
}

void TfrmWork::btnReadBomClick(TObject* sender) { pop1RdBomClick(sender); }

// Renames a family of parts in the grid; the part-name commands come later.
void TfrmWork::btnReplClick(TObject*) {}

void TfrmWork::btnCancClick(TObject*) {
    if (frmReplName) frmReplName->Hide();
    if (CanFocus()) SetFocus();
}

// Marks the test points in the grid; nothing is marked yet.
void TfrmWork::pop1MarkTPClick(TObject*) {}

// Opens the part-name dialog; it replaces nothing yet.
void TfrmWork::pop1ReplPartClick(TObject*) {}
