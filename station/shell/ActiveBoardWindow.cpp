/*
 * Gives the active MDI child as a board window, or null when there is no main form, no active
 * child or a child of another type.
 */
#include "station/common/ActiveBoardWindow.h"

#include "station/document/Form2.h"
#include "station/shell/Form1.h"

TForm2* ActiveBoardWindow() { return Form1 ? dynamic_cast<TForm2*>(Form1->ActiveMDIChild.get()) : nullptr; }
