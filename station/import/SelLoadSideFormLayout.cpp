// The design of "Select Load Side".
#include "station/import/SelLoadSideForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"

// Called from the constructor, so the control pointers are set before a caller can reach the form.
void TSelLoadSideForm::BuildLayout() {
    Name = "SelLoadSideForm";
    Caption = "Select Load Side";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    ClientWidth = 232;
    ClientHeight = 120;

    TopBotPanel = new TPanel(this);
    TopBotPanel->Name = "TopBotPanel";
    TopBotPanel->SetBounds(8, 8, 216, 65);
    TopBotPanel->Caption = "";

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->Parent = TopBotPanel;
    Label1->SetBounds(8, 8, 80, 13);
    Label1->Caption = "Load Side";

    // The pointer is taken by reference so that the new button lands in the form's own member.
    // Sharing TopBotPanel as parent makes the three buttons one exclusive group and their
    // positions relative to the panel: the last starts at 144 and ends at 208, inside its width of
    // 216.
    auto addSide = [this](TRadioButton*& button, const char* name, const char* caption, int left) {
        button = new TRadioButton(this);
        button->Name = name;
        button->Parent = TopBotPanel;
        button->SetBounds(left, 32, 64, 17);
        button->Caption = caption;
    };
    addSide(BotRBtn, "BotRBtn", "BOT", 8);
    addSide(TopRBtn, "TopRBtn", "TOP", 76);
    addSide(BothRBtn, "BothRBtn", "BOTH", 144);
    // One side is checked from the start, so OK without a click still gives a choice.
    BothRBtn->Checked = true;

    OkBtn = new TButton(this);
    OkBtn->Name = "OkBtn";
    OkBtn->SetBounds(40, 84, 75, 25);
    OkBtn->Caption = "OK";
    OkBtn->Default = true;
    // A nonzero ModalResult makes the click end ShowModal with that value.
    OkBtn->ModalResult = mrOk;

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(124, 84, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;
}
