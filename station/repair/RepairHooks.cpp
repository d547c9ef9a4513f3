// The Key In window's tester report readers: no tester report format is read
// yet, so loading a report leaves the key-in list empty.
#include "platform/forms/RichEdit.h"
#include "station/repair/KeyInForm.h"

void TKeyInForm::ImportLmErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportSinkErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportAtgErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportCircuitLineErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportOsErrors(const AnsiString&) { RichEdit1->Clear(); }
