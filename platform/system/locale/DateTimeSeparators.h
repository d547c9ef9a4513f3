#pragma once
// The characters the user's settings put between the parts of a date and of a
// time when the system writes them as text; a test or a setting may change them.
extern char DateSeparator;   // "/" unless set
extern char TimeSeparator;   // ":" unless set
