/*
 * Builds the modal dialog that asks what to delete and by which method. The constructor lays out
 * two radio groups and two buttons; the buttons only end the dialog with mrOk or mrCancel, and the
 * caller then reads the ItemIndex of both groups.
 */
#include "station/view/DeleteDataForm.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"

#include <initializer_list>

TDeleteDataForm::TDeleteDataForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TDeleteDataForm::BuildLayout() {
    Name = "DeleteDataForm";
    Caption = "Delete";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 240;
    ClientHeight = 146;

    auto addGroup = [this](TRadioGroup*& group, const char* name, std::initializer_list<const char*> items, int left,
                           int width) {
        group = new TRadioGroup(this);
        group->Name = name;
        group->Parent = this;
        group->SetBounds(left, 8, width, 97);
        // The order of the items is the meaning of ItemIndex: it must match the Item and Method
        // constants of the class.
        for (const char* item : items) group->Items->Add(item);
        // Set after the items are added, since index 0 needs an item to select.
        group->ItemIndex = 0;
    };
    addGroup(Item1, "Item1", {"APS Data", "Parts Data", "Gerber Image"}, 8, 128);
    addGroup(Method1, "Method1", {"Delete", "Border"}, 144, 88);

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->Parent = this;
    OKBtn->SetBounds(72, 113, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->ModalResult = mrOk;

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->Parent = this;
    CancelBtn->SetBounds(157, 113, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;
}
