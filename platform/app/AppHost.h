#pragma once
// The one application object of the process, shared by the program and the
// libraries it loads. Qt stays behind this header.

namespace Platform {

// Creates the application object; must run before any window exists.
// argc must outlive the application object.
void CreateApplicationObject(int& argc, char** argv);
bool HasApplicationObject();

// Qt's own texts in the system locale's language (the locale of
// platform/system/locale/Locale.h), in place of any loaded before; the application
// object loads them when it is created. False when the locale has none (or
// names no language): Qt's texts are then English.
bool LoadQtTranslations();
void UnloadQtTranslations();
void DestroyApplicationObject();

// Runs what is waiting in the event loop, deferred deletes included, and
// returns without waiting for more.
void ProcessPendingEvents();

// A plain window with a title, shown until the user closes it. Returns the
// event loop's exit code.
int RunPlaceholderWindow(const char* title);

}  // namespace Platform
