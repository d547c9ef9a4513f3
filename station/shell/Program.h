#pragma once
// The station's entry: one running copy per user, the forms, the message loop.
#include <string>

namespace Platform {
class SingleInstance;
}

// Runs the program and returns its exit code (0). A second copy only brings
// the first copy's window forward and says on the console where it runs.
int RunStation();

// A later copy's one console line: a station runs already, on `display`
// (empty when not known), and whether its window came forward.
std::string AlreadyRunningLine(const std::string& display, bool broughtForward);

// A later copy: asks the running station to come forward; the console line.
std::string HandOverToRunningCopy(Platform::SingleInstance& instance);

// The forms of the run, in their order; the first is the main window.
void CreateStationForms();

// What a run does before its message loop: drive C made, the application's
// title set, the outside programs' stand-ins registered, the forms created,
// and settings that cannot be kept told.
void StartStationForms();

// When the settings file cannot be read or written (a damaged file, a folder
// in its place), a message box says so with its path; the run goes on without
// saved settings. Nothing is shown when all is well.
void ReportSettingsNotKept();

// The native programs that stand in for the Windows programs the station
// starts (the text editor...).
void RegisterStationStandIns();

// What the running copy does when a later copy asks it to come forward.
void ActivateRunningCopy();

// Name of the lock that keeps a second copy from starting.
inline constexpr char StationMutexName[] = "WQZQrnX.EXE_Program";
