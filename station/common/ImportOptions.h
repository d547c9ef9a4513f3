#pragma once
// The parameter setup's Load APS File group, as the APS import reads it at
// the time of use: whether an APS file that lies far off the board is moved
// onto it and saved. Checked in the design, which holds without the dialog.
bool ShiftApsOntoBoard();
