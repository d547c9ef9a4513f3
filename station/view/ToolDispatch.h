#pragma once
// The tool that a finished rubber-band gesture runs, chosen by the main
// window's tool mode, and the Key In window's state that the tools take.
#include "platform/forms/Control.h"

class TForm2;

void RunReleaseTool(TForm2* form, TShiftState shift);
int KeyInMode();
// The Key In window's "Net" box: the overview shows the whole board.
bool KeyInWholeBoard();
