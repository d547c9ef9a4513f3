#pragma once
// The text editor that the test data commands open what they wrote in.
inline constexpr char kTextEditor[] = "NOTEPAD.EXE";
