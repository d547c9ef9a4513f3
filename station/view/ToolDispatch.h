#pragma once
// The tool that a finished rubber-band gesture runs, chosen by the main
// window's tool mode.
#include "platform/forms/Control.h"

class TForm2;

void RunReleaseTool(TForm2* form, TShiftState shift);
