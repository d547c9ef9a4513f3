#pragma once
// The parameter form's pages that the board window shows or hides. Without
// the parameter form each call does nothing.

// The Compare page, which this edition does not offer while a board is open.
void HideComparePage();
