#pragma once
// The main window's data input dialog, as the board window's import
// commands use it: one or more files of a chosen format.
#include "platform/system/text/AnsiString.h"

struct ChosenInput {
    AnsiString first;
    AnsiString second;    // empty when only one file was chosen
    int filterIndex = 0;  // from 1
};

// Runs the dialog with no file name, in `folder`; false when it was cancelled
// or there is no main window.
bool AskInputFiles(const AnsiString& folder, const AnsiString& title, const AnsiString& filter, ChosenInput& chosen);
