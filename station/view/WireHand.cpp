#include "station/view/WireHand.h"

TWireHand* WireHand = nullptr;

TWireHand::TWireHand(TComponent* owner) : TForm(owner) { BuildLayout(); }

TWireHand::~TWireHand() {
    if (WireHand == this) WireHand = nullptr;
}

void TWireHand::BuildLayout() {
    Name = "WireHand";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
}
