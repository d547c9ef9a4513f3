// The design of "Unit Adj".
#include "station/document/UnitAdjForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"

#include <initializer_list>

void TUnitAdjForm::BuildLayout() {
    Name = "UnitAdjForm";
    Caption = "Unit Adj";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 312;
    ClientHeight = 184;

    // The index is set after the items exist, as an empty group has nothing to select. OK without
    // another click thus gives 0 three times: APS data, the first factor, multiply.
    auto addGroup = [this](TRadioGroup*& group, const char* name, std::initializer_list<const char*> items,
                           int left, int width) {
        group = new TRadioGroup(this);
        group->Name = name;
        group->SetBounds(left, 8, width, 105);
        for (const char* item : items) group->Items->Add(item);
        group->ItemIndex = 0;
    };
    // The order is fixed by ItemAps, ItemParts and ItemGerberImage, which are positions in this
    // group.
    addGroup(Item1, "Item1", {"APS Data", "Parts Data", "Gerber Image"}, 8, 128);
    // The caller uses the position as an index into its UnitFactors table, so labels and table
    // must keep the same order.
    addGroup(Factor1, "Factor1", {"2.54", "10", "100", "1000"}, 144, 80);
    // The second entry has to stay the division, since MethodDivide is 1.
    addGroup(Method1, "Method1", {"*", "/"}, 232, 72);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    // Both items start checked, so flashes and lines take part unless the user clears one. They
    // share a handler that toggles the item it was called for.
    auto addItem = [this](TMenuItem*& item, const char* name, const char* caption) {
        item = new TMenuItem(this);
        item->Name = name;
        item->Caption = caption;
        item->Checked = true;
        item->OnClick = [this](TObject* s) { FlashData1Click(s); };
        PopupMenu1->Items->Add(item);
    };
    addItem(FlashData1, "FlashData1", "Flash Data");
    addItem(LineData1, "LineData1", "Line Data");

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(8, 120, 128, 25);
    Panel1->Caption = "Gerber Image";
    // The popup belongs to the panel, while a plain click on the panel selects the image in Item1.
    Panel1->PopupMenu = PopupMenu1;
    Panel1->OnClick = [this](TObject* s) { Panel1Click(s); };

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(144, 150, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // The click also runs the handler below, so the indexes are stored by the time ShowModal
    // returns.
    OKBtn->ModalResult = mrOk;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(229, 150, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;

    OnShow = [this](TObject* s) { FormShow(s); };
}
