#pragma once
// Test Data > Test Program (BBT) > Dedicate: a test program for a
// dedicated-fixture tester from the board's APS test points. The options
// dialog, the points of the chosen sides, the brand's channel map, the
// order, the output file and the brand's writer; "Auto View" opens what was
// written in the text editor.
#include "station/output/DedicatedWriters.h"

class TForm2;

// The whole command. The writer run is RunDedicatedWriter unless one is given.
void GenerateDedicatedTestProgram(TForm2* board);
void GenerateDedicatedTestProgram(TForm2* board, const DedicatedWriterRun& runWriter);

// Appends the qualifying APS points of one side pass (0 down, 1 up) to
// TForm2::TestPoints; count is the list's length, in and out. False after the
// memory failure was shown.
bool CollectTestPoints(TForm2* board, int& count, int pass);

// Rising channels, the empty channels filled when asked (FOREVER's filler
// nets count down from -1, the others' up from the highest net), then the
// records of each net together. False after the memory failure was shown.
bool SortTestPointsByChannel(TForm2* board, int& count, bool fill);

// The TTI order: rising channels with every empty channel filled.
bool SortAndFillChannels(TForm2* board, int& count);

// Asks for the output file in the main window's shared save dialog, named
// after the board folder (TForm2::TestOutputFile when called), with the
// brand's filter, in the folder last used. True when a file was chosen: it
// is then TForm2::TestOutputFile and TForm2::UnivOutputPath, and its folder
// the one offered next time.
bool SelectTestProgramFile(TForm2* board, int brand);
