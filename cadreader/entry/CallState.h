#pragma once
// What RdCad was given, for the one call in progress. The library may stay
// mapped between two calls, so each call starts from the load-time state.
#include "platform/system/text/AnsiString.h"

namespace QzRdCad {

// FontMode: the faces of the grid, the panes and the part-name dialog.
constexpr int FontModeChinese = 0;   // the traditional Chinese face
constexpr int FontModeDefault = 1;   // the design's faces

extern AnsiString PartsFilePath;   // the parts point file to write
extern float BoardMaxX;            // board extents in mils, to re-centre the parts
extern float BoardMaxY;
extern float BoardMinX;
extern float BoardMinY;
extern AnsiString ModeText;        // the mode text as TakeModeText leaves it
extern int FontMode;
extern int RdCadResult;            // 1 written, -1 failed, 0 left without saving
extern AnsiString WorkFolder;      // folder of the two temporary files
// Set while the net table's capacity warning may still be shown: it is shown
// at most once between two RdCad calls, however many files are converted.
extern bool NetRecWarnOnce;

// RdCadResult 0, FontMode FontModeDefault, the texts empty, the capacity
// warning armed again.
void ResetCallState();

// The mode text, trimmed of blanks and control characters: "CHINESE_" or
// "ENGLISH_" in front (in any case) sets FontMode; ModeText := the part after
// the last "_", case kept ("Chinese_non-Debug" leaves "non-Debug").
void TakeModeText(const AnsiString& mode);

// Whether the mode text asks to keep the temporary files ("DEBUG", any case).
bool DebugMode();

// The intermediate point text of the last import or load, and the text
// written on save, in WorkFolder.
AnsiString TmpDatPath();
AnsiString TmpEdtPath();

}  // namespace QzRdCad
