#pragma once
// The application's hint timing behind the Hint Text items of the main and
// the board window.

// Shown: a hint comes after 50 ms and stays 100 s. Not shown: hints are off
// in practice, as one would wait 100 s to come and go at once.
void SetHintsShown(bool shown);
