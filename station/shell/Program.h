#pragma once
// The station's entry: one running copy per user, the forms, the message loop.

// Runs the program and returns its exit code (0). A second copy only brings
// the first copy's window forward.
int RunStation();

// The forms of the run, in their order; the first is the main window.
void CreateStationForms();

// What a run does before its message loop: drive C made, the application's
// title set, the outside programs' stand-ins registered, the forms created.
void StartStationForms();

// The native programs that stand in for the Windows programs the station
// starts (the text editor...).
void RegisterStationStandIns();

// What the running copy does when a later copy asks it to come forward.
void ActivateRunningCopy();

// Name of the lock that keeps a second copy from starting.
inline constexpr char StationMutexName[] = "WQZQrnX.EXE_Program";
