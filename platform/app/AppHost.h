#pragma once
// The one application object of the process, shared by the program and the
// libraries it loads. Qt stays behind this header.

namespace Platform {

// Creates the application object; must run before any window exists.
// argc must outlive the application object.
void CreateApplicationObject(int& argc, char** argv);
bool HasApplicationObject();
void DestroyApplicationObject();

// Runs what is waiting in the event loop, deferred deletes included, and
// returns without waiting for more.
void ProcessPendingEvents();

// A plain window with a title, shown until the user closes it. Returns the
// event loop's exit code.
int RunPlaceholderWindow(const char* title);

}  // namespace Platform
