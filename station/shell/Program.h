#pragma once
// The station's entry: one running copy per user, the forms, the message loop.

// Runs the program and returns its exit code (0). A second copy only brings
// the first copy's window forward.
int RunStation();

// The forms of the run, in their order; the first is the main window.
void CreateStationForms();

// What a run does before its message loop: drive C made, the application's
// title set, the forms created.
void StartStationForms();

// What the running copy does when a later copy asks it to come forward.
void ActivateRunningCopy();

// Name of the lock that keeps a second copy from starting.
inline constexpr char StationMutexName[] = "WQZQrnX.EXE_Program";
