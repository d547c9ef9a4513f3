/*
 * Keeps the three radio choices as plain indexes: each show resets them to -1 and OK copies the
 * groups' positions, so a dialog left without OK hands its caller -1.
 */
#include "station/document/UnitAdjForm.h"

#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"

TUnitAdjForm::TUnitAdjForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TUnitAdjForm::FormShow(TObject*) {
    ItemResult = -1;
    FactorResult = -1;
    MethodResult = -1;
}

void TUnitAdjForm::OKBtnClick(TObject*) {
    ItemResult = Item1->ItemIndex;
    FactorResult = Factor1->ItemIndex;
    MethodResult = Method1->ItemIndex;
}

void TUnitAdjForm::Panel1Click(TObject*) { Item1->ItemIndex = ItemGerberImage; }

void TUnitAdjForm::FlashData1Click(TObject* Sender) {
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) item->Checked = !item->Checked;
}
