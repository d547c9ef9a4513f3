#include "station/view/MainFileItems.h"

#include "station/shell/Form1.h"

TMenuItem* MainInputGerberItem() { return Form1 ? Form1->InputGerber1 : nullptr; }
