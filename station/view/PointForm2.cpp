#include "station/view/PointForm2.h"

TPointForm2* PointForm2 = nullptr;

TPointForm2::TPointForm2(TComponent* owner) : TForm(owner) { BuildLayout(); }

TPointForm2::~TPointForm2() {
    if (PointForm2 == this) PointForm2 = nullptr;
}

void TPointForm2::BuildLayout() {
    Name = "PointForm2";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
}
