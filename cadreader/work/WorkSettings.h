#pragma once
// Where the work window keeps its settings (position, size and fonts, and
// the file dialogs' last choices), and reading them: a value is taken only
// where it exists with its type, else the caller's default stays.
#include "platform/system/text/AnsiString.h"

class TRegistry;

inline constexpr char kWorkSettingsKey[] = "SoftWare\\Corvane\\ReadCad";

// An integer of the open key into value; false (value unchanged) when there
// is no key, no such value or a value of another type.
bool ReadSetting(TRegistry* settings, const char* name, int& value);
bool ReadSetting(TRegistry* settings, const char* name, AnsiString& value);
