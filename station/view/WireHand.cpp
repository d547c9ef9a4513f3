#include "station/view/WireHand.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "station/view/ValueUnitMenu.h"

TWireHand* WireHand = nullptr;

TWireHand::TWireHand(TComponent* owner) : TForm(owner) {
    BuildLayout();
    CopyUnitItemsToHand();
}

TWireHand::~TWireHand() {
    if (WireHand == this) WireHand = nullptr;
}

// The pop-up menu's shortcuts reach only the contents edit; their copies in
// the form's own menu serve the keys wherever the focus is.
void TWireHand::CopyUnitItemsToHand() {
    for (int i = 0; i < PopupMenu1->Items->Count; ++i) {
        const TMenuItem* unit = PopupMenu1->Items->Items[i];
        auto* copy = new TMenuItem(this);
        copy->Caption = unit->Caption.get();
        copy->Enabled = unit->Enabled.get();
        copy->Visible = unit->Visible.get();
        copy->ShortCut = unit->ShortCut.get();
        copy->OnClick = unit->OnClick;
        Hand1->Add(copy);
    }
}

void TWireHand::FormShow(TObject*) {
    const int page = Tag;
    Tag = -1;
    if (page < 0 || page >= PageCount) {
        Close();
        return;
    }
    Notebook1->PageIndex = page;

    ClientWidth = 4 * SpeedButton11->Width;
    const int oneRow = SpeedButton11->Height + SpeedButton10->Height;
    const int twoRows = SpeedButton10->Height + 2 * SpeedButton11->Height;
    switch (page) {
    case PageDefault:
    case PageCopyRotate: ClientHeight = oneRow + Panel1->Height; break;
    // No buttons and no user: the palette keeps the size it had.
    case PageChnbDir: break;
    default: ClientHeight = twoRows + Panel1->Height; break;
    }

    // Just above the first direction button, on the panel's lower edge.
    SetCursorPos(Left + SpeedButton11->Width / 2, Top + Panel1->Height - SpeedButton11->Height / 2);
    Edit1->SetFocus();
    Edit1->SelectAll();
}

void TWireHand::SpeedButton1Click(TObject* Sender) {
    const auto* button = dynamic_cast<const TSpeedButton*>(Sender);
    if (!button) return;
    Tag = button->Tag;
    Close();
}

void TWireHand::SpeedButton9Click(TObject*) { Close(); }

void TWireHand::ohm1Click(TObject* Sender) { AppendValueUnit(Edit2, Sender); }
