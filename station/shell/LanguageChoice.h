#pragma once
// The language of the run: the registry value LangMode under
// HKEY_LOCAL_MACHINE "SOFTWARE\Corvane\WQZQRN", shared with the CAD reader
// library; without it the system locale decides and the choice is stored.

// 0 English, 1 traditional Chinese, 2 simplified Chinese, 3 Japanese; a
// stored value is taken as it is, whatever it is.
int ChooseLangMode();

// The mode of a system language identifier text ("0411" -> 3).
int LangModeOfLanguageId(const char* languageId);
