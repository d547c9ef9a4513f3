#pragma once
// The language of the run: the registry value LangMode under
// HKEY_LOCAL_MACHINE "SOFTWARE\Corvane\WQZQRN", shared with the CAD reader
// library; without it the system locale decides and the choice is stored.

// 0 English, 1 traditional Chinese, 2 simplified Chinese, 3 Japanese; a
// stored value is taken as it is, whatever it is.
int ChooseLangMode();

// The mode of a system language identifier text ("0411" -> 3).
int LangModeOfLanguageId(const char* languageId);

// Writes LangMode into its key, which is not created: a key that cannot be
// opened or written leaves the choice stored as it was (the run keeps the
// language it was given).
void StoreLanguageChoice(int langMode);

// The table of the language mode becomes the current one, and the layer's
// code page follows it (932 while the Japanese table is current), so that
// its texts are shown and its file names read in their own code page.
void MakeLanguageCurrent(int langMode);
