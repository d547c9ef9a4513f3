/*
 * Hands out a menu item of the main form, or null without a form.
 */
#include "station/common/MainFileItems.h"

#include "station/shell/Form1.h"

TMenuItem* MainInputGerberItem() { return Form1 ? Form1->InputGerber1 : nullptr; }
