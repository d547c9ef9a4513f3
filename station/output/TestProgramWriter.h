#pragma once
// The in-circuit test program of the board's part pins, in one of four forms
// chosen by the extension: ".PRO", ".QZN", ".ITP" or "_ZPC931.ITP" (any other
// text is written as ".ITP"). The parts array is put in the form's order in
// place first: by channel for ".PRO" and ".QZN", unmarked, so that a reload
// brings back the stored order; by part name for the ITP forms, marked changed
// when a record moved. "REPORT_ICT.TXT", the report of untested parts, is
// rewritten beside the program on every call.
#include "platform/system/text/AnsiString.h"

class TForm2;

// The program goes to the chosen file's folder under its stem and the
// extension, the whole path upper-cased ("d:\t\board.tx1" and ".ITP" give
// "D:\T\BOARD.ITP"). Returns that path; empty when the board has no parts
// array or the program could not be written whole (the error box names it).
// A report that cannot be written gets the box too, and the path is still
// returned.
AnsiString WriteTestProgram(TForm2* window, const AnsiString& fileName, const AnsiString& extension);
