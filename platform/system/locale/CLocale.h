#pragma once
// The "C" locale as a handle, for number text that must not follow the
// process locale (the application object sets the locale from the environment).
#include <locale.h>

namespace Platform {
locale_t ClassicLocale();
}
